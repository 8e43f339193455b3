/*
 * Builds the class descriptions of a player graph for one library, all inside the graph that the
 * result owns. Build describes the records first, taking their members from the StoredRecords
 * tables, then the enums, lists, maps, pairs and comparers; the shared enum objects come last
 * because they are made from the enum descriptions. Members name their types by text, so a record
 * can refer to a list or enum that is described after it. EnumValue later hands out the shared
 * objects.
 */
#include "model/save/StoredClasses.h"

#include "model/save/StoredRecords.h"
#include "model/save/StoredTypes.h"

#include <type_traits>

namespace Assets::Scriptts::Models {
namespace {

using platform::nrbf::ClassInfo;
using platform::nrbf::ClassObject;
using platform::nrbf::Graph;
using platform::nrbf::MemberInfo;
using platform::nrbf::PrimitiveType;
using platform::nrbf::TypeInfo;

TypeInfo Int32() {
    return TypeInfo::Primitive(PrimitiveType::Int32);
}

TypeInfo Boolean() {
    return TypeInfo::Primitive(PrimitiveType::Boolean);
}

// Names are views: the graph keeps their text, the descriptions' lifetime.
StoredClasses::Info Describe(Graph& graph, std::string_view name, std::optional<std::string_view> library,
                             std::vector<MemberInfo> members) {
    // Stays empty for the platform's collection types: they have no library of their own, and the
    // game library appears inside their names, in the type argument.
    std::optional<std::string_view> kept;
    if (library) {
        kept = graph.Keep(*library);
    }
    return &graph.NewInfo(ClassInfo{graph.Keep(name), kept, members});
}

TypeInfo ClassType(Graph& graph, std::string_view name, std::string_view library) {
    return TypeInfo::Class(graph.Keep(name), graph.Keep(library));
}

TypeInfo SystemClassType(Graph& graph, std::string_view name) {
    return TypeInfo::SystemClass(graph.Keep(name));
}

ClassObject& NewEnumValue(Graph& graph, StoredClasses::Info info, int value) {
    ClassObject& object = graph.NewClass(*info);
    // Descriptions made by Enum have value__ as their sole member, so the number belongs in slot
    // 0.
    object.Values()[0] = platform::nrbf::Value::Int32(value);
    return object;
}

StoredClasses::Info Enum(Graph& graph, std::string_view name, const std::string& library) {
    return Describe(graph, StoredTypes::Model(name), library, {{"value__", Int32()}});
}

// The list itself is a platform class, but its _items array is declared as a game class: for
// ItemDrop the array type is "Assets.Scriptts.Models.ItemDrop[]" with the game library beside it.
StoredClasses::Info ListDescription(Graph& graph, std::string_view element, const std::string& library) {
    return Describe(graph, StoredTypes::List(element, library), std::nullopt,
                    {{"_items", ClassType(graph, StoredTypes::Model(element) + "[]", library)},
                     {"_size", Int32()},
                     {"_version", Int32()}});
}

StoredClasses::Info MapClass(Graph& graph, std::string_view key, const std::string& library, bool withPairs) {
    std::vector<MemberInfo> members{{"Version", Int32()},
                                    {"Comparer", SystemClassType(graph, StoredTypes::Comparer(key, library))},
                                    {"HashSize", Int32()}};
    // Appended last, so Version, Comparer and HashSize keep positions 0 to 2 in both forms of the
    // map, and KeyValuePairs is at 3 when present.
    if (withPairs) {
        members.push_back({"KeyValuePairs", SystemClassType(graph, StoredTypes::Pair(key, library) + "[]")});
    }
    return Describe(graph, StoredTypes::Map(key, library), std::nullopt, std::move(members));
}

StoredClasses::Info Pair(Graph& graph, std::string_view key, const std::string& library) {
    return Describe(graph, StoredTypes::Pair(key, library), std::nullopt,
                    {{"key", ClassType(graph, StoredTypes::Model(key), library)}, {"value", Int32()}});
}

// How a record's member of type T is declared in the file.
template <class T> TypeInfo StoredTypeOf(Graph& graph, const std::string& library) {
    if constexpr (std::is_same_v<T, int>) {
        return Int32();
    } else if constexpr (std::is_same_v<T, bool>) {
        return Boolean();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return TypeInfo::String();
    } else if constexpr (std::is_enum_v<T>) {
        return ClassType(graph, StoredTypes::Model(StoredName<T>()), library);
    } else if constexpr (IsList<T>::value) {
        return SystemClassType(graph, StoredTypes::List(StoredName<typename IsList<T>::Element>(), library));
    } else {
        // The condition depends on T, so compilation stops here just for a member type that none
        // of the branches handles. A new kind of stored member needs its own branch above.
        static_assert(IsMap<T>::value, "a stored member is an int, a bool, a text, an enum, a list or a map");
        return SystemClassType(graph, StoredTypes::Map(StoredName<typename IsMap<T>::Key>(), library));
    }
}

// A record's class, member by member from its table.
template <class Record> StoredClasses::Info RecordClass(Graph& graph, const std::string& library) {
    std::vector<MemberInfo> members;
    // ForEachField walks the rows in table order, so the members of the description line up by
    // index with the rows of the record's table.
    ForEachField<Record>([&](const auto& field, std::size_t) {
        using T = typename std::decay_t<decltype(field)>::Type;
        members.push_back({graph.Keep(field.stored), StoredTypeOf<T>(graph, library)});
    });
    return Describe(graph, StoredTypes::Model(StoredName<Record>()), library, std::move(members));
}

} // namespace

// Everything is created in c.graph, and the Info pointers point into it. Returning c is sound
// because descriptions keep their addresses when the graph moves.
StoredClasses StoredClasses::Build(const std::string& library) {
    StoredClasses c;
    c.library = library;
    c.player = RecordClass<Player>(c.graph, library);
    c.talent = RecordClass<TalentsPlayer>(c.graph, library);
    c.itemDrop = RecordClass<ItemDrop>(c.graph, library);
    c.culture = Enum(c.graph, "Culture", library);
    c.dictionary = Enum(c.graph, "Dictionary", library);
    c.itemTypes = Enum(c.graph, "ItemTypes", library);
    c.talentsTypes = Enum(c.graph, "TalentsTypes", library);
    c.zoneTypes = Enum(c.graph, "ZoneTypes", library);
    c.talentList = ListDescription(c.graph, "TalentsPlayer", library);
    c.itemList = ListDescription(c.graph, "ItemDrop", library);
    // Each map gets two descriptions under the same class name, without and with KeyValuePairs,
    // because a description has a fixed list of members.
    c.zoneMapEmpty = MapClass(c.graph, "ZoneTypes", library, false);
    c.zoneMap = MapClass(c.graph, "ZoneTypes", library, true);
    c.talentMapEmpty = MapClass(c.graph, "TalentsTypes", library, false);
    c.talentMap = MapClass(c.graph, "TalentsTypes", library, true);
    c.zonePair = Pair(c.graph, "ZoneTypes", library);
    c.talentPair = Pair(c.graph, "TalentsTypes", library);
    c.zoneComparer = Describe(c.graph, StoredTypes::Comparer("ZoneTypes", library), std::nullopt, {});
    c.talentComparer = Describe(c.graph, StoredTypes::Comparer("TalentsTypes", library), std::nullopt, {});
    c.talentElement = ClassType(c.graph, StoredTypes::Model("TalentsPlayer"), library);
    c.itemElement = ClassType(c.graph, StoredTypes::Model("ItemDrop"), library);
    c.zonePairElement = SystemClassType(c.graph, StoredTypes::Pair("ZoneTypes", library));
    c.talentPairElement = SystemClassType(c.graph, StoredTypes::Pair("TalentsTypes", library));
    // The second argument is a count starting from zero: 2 prepares the values 0 and 1, and 101
    // prepares 0 to 100. An enum that gains values needs a larger count here for them to be
    // shared.
    c.ShareEnumValues(c.culture, 2);
    c.ShareEnumValues(c.dictionary, 101);
    c.ShareEnumValues(c.itemTypes, 10);
    c.ShareEnumValues(c.talentsTypes, 19);
    c.ShareEnumValues(c.zoneTypes, 7);
    return c;
}

void StoredClasses::ShareEnumValues(const Info& info, int count) {
    Values values{info, {}};
    for (int value = 0; value < count; ++value) {
        // Pushed in rising order from 0, so the position in byValue equals the enum number, which
        // is how EnumValue looks it up.
        values.byValue.push_back(&NewEnumValue(graph, info, value));
    }
    enumValues_.push_back(std::move(values));
}

// Finds the enum by the address of its description, so info must come from this same object for
// sharing to work. With a count of 2, value 1 returns the shared object, while 2 or -1 gets a new
// one in the other graph. Callers must not alter a shared object, since its other uses would
// change with it.
ClassObject& StoredClasses::EnumValue(Info info, int value, Graph& other) const {
    for (const auto& values : enumValues_) {
        if (values.info == info && value >= 0 && value < static_cast<int>(values.byValue.size())) {
            return *values.byValue[static_cast<std::size_t>(value)];
        }
    }
    return NewEnumValue(other, info, value);
}

} // namespace Assets::Scriptts::Models
