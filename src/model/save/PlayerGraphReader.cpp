#include "model/save/PlayerGraphReader.h"

#include "model/save/SaveFileError.h"
#include "model/save/StoredRecords.h"
#include "model/save/StoredTypes.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/StringObject.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Assets::Scriptts::Models {
namespace {

using platform::nrbf::ArrayObject;
using platform::nrbf::ClassObject;
using platform::nrbf::Object;
using platform::nrbf::PrimitiveType;
using platform::nrbf::StringObject;
using platform::nrbf::Value;

constexpr std::string_view kModel = "Assets.Scriptts.Models.";
// Lists and maps reserve up to this many entries: null runs make claimed counts cheap to inflate.
constexpr int kMostReserved = 1024;

// Where a value sits in the record, spelled out only when something is wrong with it.
struct Where {
    const Where* parent = nullptr;
    std::string_view name;
    int index = -1;

    std::string Text() const {
        std::string text = parent ? parent->Text() : std::string();
        if (!name.empty()) {
            if (!text.empty()) {
                text.push_back('.');
            }
            text.append(name);
        }
        if (index >= 0) {
            text.push_back('[');
            text.append(std::to_string(index));
            text.push_back(']');
        }
        return text;
    }
    Where Member(std::string_view member) const { return {this, member, -1}; }
    Where At(int i) const { return {this, {}, i}; }
};

[[noreturn]] void Fail(const Where& where, const std::string& what) {
    throw SaveFileError(where.Text() + ": " + what);
}

std::string Describe(const Value& value) {
    switch (value.kind) {
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Primitive:
        return "a primitive of type " + std::to_string(static_cast<int>(value.primitive.type));
    default:
        break;
    }
    switch (value.object->GetKind()) {
    case Object::Kind::Class:
        return "an object of class " +
               std::string(static_cast<const ClassObject&>(*value.object).Info().name);
    case Object::Kind::String:
        return "a string";
    case Object::Kind::Array:
        return "an array";
    }
    return "an unknown value";
}

// "expected <parts>, found <what the value is>"; cold, so that the checks on the way stay small.
template <class... Parts>
[[noreturn, gnu::cold, gnu::noinline]] void FailFound(const Where& where, const Value& found,
                                                      Parts... expected) {
    std::string text = "expected ";
    (text.append(expected), ...);
    Fail(where, text + ", found " + Describe(found));
}

bool IsModel(std::string_view name, std::string_view type) {
    return name.size() == kModel.size() + type.size() && name.starts_with(kModel) && name.ends_with(type);
}

const ClassObject* ClassIn(const Value& value) {
    if ((value.kind == Value::Kind::Reference || value.kind == Value::Kind::Nested) && value.object &&
        value.object->GetKind() == Object::Kind::Class) {
        return static_cast<const ClassObject*>(value.object);
    }
    return nullptr;
}

// The classes a value may be of: a game type (named with any library), or the platform's classes whose
// names start with `prefix` (its collections are named with their element types).
struct ClassCheck {
    std::string_view prefix;
    std::string_view type;
    // How a message names them, when not by the prefix.
    std::string_view named;

    static ClassCheck Game(std::string_view type) { return {kModel, type, {}}; }
    static ClassCheck System(std::string_view prefix, std::string_view named = {}) {
        return {prefix, {}, named};
    }

    bool Accepts(std::string_view name) const {
        return type.empty() ? name.starts_with(prefix) : IsModel(name, type);
    }
    [[noreturn]] void Fail(const Where& where, const Value& found) const {
        if (!type.empty()) {
            FailFound(where, found, "an object of class ", kModel, type);
        }
        if (!named.empty()) {
            FailFound(where, found, named);
        }
        FailFound(where, found, "a ", prefix, "...]");
    }
};

// The values of the named members of objects of the classes a check accepts. The check and the positions
// are worked out once per class description, which every object of the class in a stream shares; the last
// two are kept, as a map with pairs and one without, described apart, come in turns.
template <std::size_t N> class Members {
public:
    // Members past the first `required` may be missing; their values are then null.
    Members(ClassCheck check, std::array<std::string_view, N> names, std::size_t required = N)
        : check_(check), names_(names), required_(required) {}

    // The values of one object's members, in the order of the names; null for a missing one. It keeps
    // its own positions, as reading the members may learn other descriptions.
    struct Values {
        const ClassObject& object;
        std::array<int, N> index;

        const Value* operator[](std::size_t n) const {
            return index[n] < 0 ? nullptr : &object.Values()[static_cast<std::size_t>(index[n])];
        }
    };

    Values Of(const Value& value, const Where& where) {
        const ClassObject* object = ClassIn(value);
        if (object && known_[0].info == &object->Info()) {
            return {*object, known_[0].index};
        }
        if (!object || (known_[1].info != &object->Info() && !check_.Accepts(object->Info().name))) {
            check_.Fail(where, value);
        }
        return {*object, Learn(object->Info(), where)};
    }

    // An object of an accepted class.
    Values Of(const ClassObject& object, const Where& where) {
        return {object, known_[0].info == &object.Info() ? known_[0].index : Learn(object.Info(), where)};
    }

private:
    struct Known {
        const platform::nrbf::ClassInfo* info = nullptr;
        std::array<int, N> index{};
    };

    // The positions in a description other than the last one met, which becomes the last.
    [[gnu::noinline]] const std::array<int, N>& Learn(const platform::nrbf::ClassInfo& info,
                                                      const Where& where) {
        if (known_[1].info != &info) {
            Known found{&info, {}};
            for (std::size_t n = 0; n < N; ++n) {
                found.index[n] = -1;
                for (std::size_t i = 0; i < info.members.size(); ++i) {
                    if (info.members[i].name == names_[n]) {
                        found.index[n] = static_cast<int>(i);
                        break;
                    }
                }
                if (found.index[n] < 0 && n < required_) {
                    Fail(where, "member " + std::string(names_[n]) + " is missing");
                }
            }
            known_[1] = found;
        }
        std::swap(known_[0], known_[1]);
        return known_[0].index;
    }

    ClassCheck check_;
    std::array<std::string_view, N> names_;
    std::size_t required_;
    std::array<Known, 2> known_{};
};

const Value& PrimitiveIn(const Value& value, const Where& where, PrimitiveType type,
                         std::string_view typeName) {
    if (value.kind != Value::Kind::Primitive || value.primitive.type != type) {
        FailFound(where, value, typeName);
    }
    return value;
}

int Int(const Value& value, const Where& where) {
    return PrimitiveIn(value, where, PrimitiveType::Int32, "an Int32").primitive.AsInt32();
}

bool Bool(const Value& value, const Where& where) {
    return PrimitiveIn(value, where, PrimitiveType::Boolean, "a Boolean").primitive.AsBoolean();
}

std::optional<std::string> Text(const Value& value, const Where& where) {
    if (value.IsNull()) {
        return std::nullopt;
    }
    if (value.kind != Value::Kind::Reference || value.object->GetKind() != Object::Kind::String) {
        FailFound(where, value, "a string");
    }
    return std::string(static_cast<const StringObject&>(*value.object).Text());
}

const ArrayObject& ArrayIn(const Value& value, const Where& where) {
    if (value.kind != Value::Kind::Reference || value.object->GetKind() != Object::Kind::Array) {
        FailFound(where, value, "an array");
    }
    return static_cast<const ArrayObject&>(*value.object);
}

constexpr std::string_view kTalentList =
    "System.Collections.Generic.List`1[[Assets.Scriptts.Models.TalentsPlayer,";
constexpr std::string_view kItemList = "System.Collections.Generic.List`1[[Assets.Scriptts.Models.ItemDrop,";
constexpr std::string_view kZoneMap =
    "System.Collections.Generic.Dictionary`2[[Assets.Scriptts.Models.ZoneTypes,";
constexpr std::string_view kTalentMap =
    "System.Collections.Generic.Dictionary`2[[Assets.Scriptts.Models.TalentsTypes,";
constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2[[Assets.Scriptts.Models.";

template <class Record> Members<FieldCount<Record>()> RecordMembers() {
    return {ClassCheck::Game(StoredName<Record>()), StoredNames<Record>()};
}

Members<3> ListMembers(std::string_view type) {
    return {ClassCheck::System(type), {"_items", "_size", "_version"}};
}

// A map that never held an entry may have no KeyValuePairs member.
Members<4> MapMembers(std::string_view type) {
    return {ClassCheck::System(type), {"Version", "Comparer", "HashSize", "KeyValuePairs"}, 3};
}

template <class E> struct EnumMembers { Members<1> members{ClassCheck::Game(StoredName<E>()), {"value__"}}; };

// One pass over a player graph; keeps what it learnt of each class description it meets.
class GraphReader {
public:
    // Each member as the record's table row says; a collection is named by its property in messages.
    template <class Record> void ReadRecord(const ClassObject& object, Record& record, const Where& w) {
        Fill(MembersOf<Record>().Of(object, w), record, w);
    }

private:
    template <class Record, class Values> void Fill(const Values& v, Record& record, const Where& w) {
        ForEachField<Record>([&](const auto& field, std::size_t i) {
            using T = typename std::decay_t<decltype(field)>::Type;
            const bool collection = IsList<T>::value || IsMap<T>::value;
            Load(*v[i], w.Member(collection ? field.Property() : field.stored), record.*field.member);
        });
    }

    template <class E> E EnumOf(const Value& value, const Where& where) {
        const auto v = std::get<EnumMembers<E>>(enums_).members.Of(value, where);
        return static_cast<E>(Int(*v[0], where.Member("value__")));
    }

    template <class Record> Record RecordIn(const Value& value, const Where& w) {
        Record record;
        Fill(MembersOf<Record>().Of(value, w), record, w);
        return record;
    }

    void Load(const Value& value, const Where& w, int& out) { out = Int(value, w); }
    void Load(const Value& value, const Where& w, bool& out) { out = Bool(value, w); }
    void Load(const Value& value, const Where& w, std::optional<std::string>& out) { out = Text(value, w); }
    template <class E>
    requires std::is_enum_v<E>
    void Load(const Value& value, const Where& w, E& out) { out = EnumOf<E>(value, w); }
    template <class T> void Load(const Value& value, const Where& w, List<T>& out) {
        out = ListOf<T>(value, w, std::is_same_v<T, TalentsPlayer> ? talentList_ : itemList_);
    }
    template <class K> void Load(const Value& value, const Where& w, Map<K, int>& out) {
        out = MapOf<K>(value, w, std::is_same_v<K, ZoneTypes> ? zoneMap_ : talentMap_);
    }

    template <class Record> auto& MembersOf() {
        if constexpr (std::is_same_v<Record, Player>) {
            return player_;
        } else if constexpr (std::is_same_v<Record, TalentsPlayer>) {
            return talent_;
        } else {
            return item_;
        }
    }

    template <class T> List<T> ListOf(const Value& value, const Where& where, Members<3>& members) {
        List<T> list;
        if (value.IsNull()) {
            list.StoredNull = true;
            return list;
        }
        const auto v = members.Of(value, where);
        const int size = Int(*v[1], where.Member("_size"));
        const int version = Int(*v[2], where.Member("_version"));
        // A list that never had room has no array in some writers' files; it holds nothing.
        const ArrayObject* items =
            v[0]->IsNull() && size == 0 ? nullptr : &ArrayIn(*v[0], where.Member("_items"));
        const int capacity = items ? static_cast<int>(items->Length()) : 0;
        if (size < 0 || size > capacity) {
            Fail(where,
                 "_size " + std::to_string(size) + " does not fit an array of " + std::to_string(capacity));
        }
        list.Reserve(std::min(size, kMostReserved));
        for (int i = 0; i < size; ++i) {
            const Value& entry = items->At(static_cast<std::size_t>(i));
            if (entry.IsNull()) {
                list.AddNull();
            } else {
                list.Add(RecordIn<T>(entry, where.At(i)));
            }
        }
        list.Capacity = capacity;
        list.Version = version;
        return list;
    }

    template <class K> Map<K, int> MapOf(const Value& value, const Where& where, Members<4>& members) {
        Map<K, int> map;
        if (value.IsNull()) {
            map.StoredNull = true;
            return map;
        }
        const auto v = members.Of(value, where);
        const int version = Int(*v[0], where.Member("Version"));
        const int hashSize = Int(*v[2], where.Member("HashSize"));
        // A map with buckets must store its pairs; one without may still carry them, and they are kept.
        const Value* pairsValue = v[3];
        // Without buckets the platform does not look at the pairs, so a null array is no pairs.
        if (pairsValue && pairsValue->IsNull() && hashSize == 0) {
            pairsValue = nullptr;
        }
        if (hashSize != 0 && !pairsValue) {
            Fail(where, "member KeyValuePairs is missing");
        }
        if (hashSize != 0 && pairsValue->IsNull()) {
            Fail(where, "KeyValuePairs is null while HashSize is " + std::to_string(hashSize) +
                            " (the platform refuses such a map too)");
        }
        if (pairsValue) {
            const ArrayObject& pairs = ArrayIn(*pairsValue, where.Member("KeyValuePairs"));
            map.Reserve(static_cast<int>(std::min<std::size_t>(pairs.Length(), kMostReserved)));
            for (std::size_t i = 0; i < pairs.Length(); ++i) {
                const Where at = where.At(static_cast<int>(i));
                const auto kv = pair_.Of(pairs.At(i), at);
                const K key = EnumOf<K>(*kv[0], at.Member("key"));
                if (map.ContainsKey(key)) {
                    Fail(at, "key " + std::to_string(static_cast<int>(key)) + " appears twice");
                }
                map.Add(key, Int(*kv[1], at.Member("value")));
            }
        }
        map.Version = version;
        map.HashSize = hashSize;
        return map;
    }

    Members<FieldCount<Player>()> player_ = RecordMembers<Player>();
    Members<FieldCount<TalentsPlayer>()> talent_ = RecordMembers<TalentsPlayer>();
    Members<FieldCount<ItemDrop>()> item_ = RecordMembers<ItemDrop>();
    std::tuple<EnumMembers<Culture>, EnumMembers<Dictionary>, EnumMembers<ItemTypes>,
               EnumMembers<TalentsTypes>, EnumMembers<ZoneTypes>>
        enums_;
    Members<3> talentList_ = ListMembers(kTalentList);
    Members<3> itemList_ = ListMembers(kItemList);
    Members<4> zoneMap_ = MapMembers(kZoneMap);
    Members<4> talentMap_ = MapMembers(kTalentMap);
    Members<2> pair_{ClassCheck::System(kPair, "a key/value pair"), {"key", "value"}};
};

} // namespace

SavedPlayer PlayerGraphReader::FromGraph(const Object& root) {
    const Where where{nullptr, "Player", -1};
    const ClassObject* object =
        root.GetKind() == Object::Kind::Class ? static_cast<const ClassObject*>(&root) : nullptr;
    if (!object || !IsModel(object->Info().name, "Player")) {
        throw SaveFileError(
            "the root is not a player record: it is " +
            (object ? "an object of class " + std::string(object->Info().name)
                    : std::string(root.GetKind() == Object::Kind::String ? "a string" : "an array")));
    }
    SavedPlayer saved{std::make_shared<Player>(Player::Blank{}),
                      object->Info().library ? std::string(*object->Info().library)
                                             : StoredTypes::LibraryIdentity(StoredTypes::GameLibrary),
                      {}};
    GraphReader().ReadRecord(*object, *saved.player, where);
    return saved;
}

} // namespace Assets::Scriptts::Models
