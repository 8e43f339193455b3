#include "model/save/StoredClasses.h"

#include "model/save/StoredTypes.h"

namespace Assets::Scriptts::Models {
namespace {

using platform::nrbf::ClassInfo;
using platform::nrbf::ClassObject;
using platform::nrbf::MemberInfo;
using platform::nrbf::PrimitiveType;
using platform::nrbf::TypeInfo;

TypeInfo Int32() {
    return TypeInfo::Primitive(PrimitiveType::Int32);
}

TypeInfo Boolean() {
    return TypeInfo::Primitive(PrimitiveType::Boolean);
}

StoredClasses::Info Describe(std::string name, std::optional<std::string> library,
                             std::vector<MemberInfo> members) {
    return std::make_shared<const ClassInfo>(
        ClassInfo{std::move(name), std::move(library), std::move(members)});
}

MemberInfo Backing(std::string_view property, TypeInfo type) {
    return {StoredTypes::BackingField(property), std::move(type)};
}

std::shared_ptr<ClassObject> NewEnumValue(const StoredClasses::Info& info, int value) {
    auto object = std::make_shared<ClassObject>(info);
    object->Values()[0] = platform::nrbf::Value::Int32(value);
    return object;
}

StoredClasses::Info Enum(std::string_view name, const std::string& library) {
    return Describe(StoredTypes::Model(name), library, {{"value__", Int32()}});
}

StoredClasses::Info List(std::string_view element, const std::string& library) {
    return Describe(StoredTypes::List(element, library), std::nullopt,
                    {{"_items", TypeInfo::Class(StoredTypes::Model(element) + "[]", library)},
                     {"_size", Int32()},
                     {"_version", Int32()}});
}

StoredClasses::Info Map(std::string_view key, const std::string& library, bool withPairs) {
    std::vector<MemberInfo> members{{"Version", Int32()},
                                    {"Comparer", TypeInfo::SystemClass(StoredTypes::Comparer(key, library))},
                                    {"HashSize", Int32()}};
    if (withPairs) {
        members.push_back({"KeyValuePairs", TypeInfo::SystemClass(StoredTypes::Pair(key, library) + "[]")});
    }
    return Describe(StoredTypes::Map(key, library), std::nullopt, std::move(members));
}

StoredClasses::Info Pair(std::string_view key, const std::string& library) {
    return Describe(StoredTypes::Pair(key, library), std::nullopt,
                    {{"key", TypeInfo::Class(StoredTypes::Model(key), library)}, {"value", Int32()}});
}

StoredClasses::Info Player(const std::string& library) {
    auto model = [&](std::string_view name) { return TypeInfo::Class(StoredTypes::Model(name), library); };
    return Describe(StoredTypes::Model("Player"), library,
                    {Backing("LastVersion", Int32()), Backing("SelectedLanguage", model("Culture")),
                     Backing("EnableSound", Boolean()),
                     Backing("Talents", TypeInfo::SystemClass(StoredTypes::List("TalentsPlayer", library))),
                     Backing("ZonesStatus", TypeInfo::SystemClass(StoredTypes::Map("ZoneTypes", library))),
                     Backing("Inventory", TypeInfo::SystemClass(StoredTypes::List("ItemDrop", library))),
                     Backing("Name", TypeInfo::String()), Backing("Level", Int32()),
                     Backing("CurrentExp", Int32()), Backing("CurrentHealth", Int32()),
                     Backing("CurrentMana", Int32()), Backing("CarriedHealthPotions", Int32()),
                     Backing("CarriedManaPotions", Int32()), Backing("IsAlive", Boolean()),
                     Backing("SpellFreeShotsAvailable", Int32()), Backing("IsBlessed", Boolean()),
                     Backing("MasterOfLifeAvailableCharges", Int32())});
}

StoredClasses::Info Talent(const std::string& library) {
    TypeInfo text = TypeInfo::Class(StoredTypes::Model("Dictionary"), library);
    return Describe(
        StoredTypes::Model("TalentsPlayer"), library,
        {Backing("Id", Int32()),
         {"nameId", text},
         {"descriptionId", text},
         Backing("CurrentLevel", Int32()),
         Backing("MaxLevel", Int32()),
         Backing("RankSet", Int32()),
         {"unlockRequisit", TypeInfo::String()},
         Backing("UnlockConditions", TypeInfo::SystemClass(StoredTypes::Map("TalentsTypes", library)))});
}

StoredClasses::Info ItemDrop(const std::string& library) {
    return Describe(StoredTypes::Model("ItemDrop"), library,
                    {Backing("Id", TypeInfo::Class(StoredTypes::Model("ItemTypes"), library)),
                     Backing("Quantity", Int32())});
}

} // namespace

StoredClasses StoredClasses::Build(const std::string& library) {
    StoredClasses c;
    c.library = library;
    c.player = Player(library);
    c.talent = Talent(library);
    c.itemDrop = ItemDrop(library);
    c.culture = Enum("Culture", library);
    c.dictionary = Enum("Dictionary", library);
    c.itemTypes = Enum("ItemTypes", library);
    c.talentsTypes = Enum("TalentsTypes", library);
    c.zoneTypes = Enum("ZoneTypes", library);
    c.talentList = List("TalentsPlayer", library);
    c.itemList = List("ItemDrop", library);
    c.zoneMapEmpty = Map("ZoneTypes", library, false);
    c.zoneMap = Map("ZoneTypes", library, true);
    c.talentMapEmpty = Map("TalentsTypes", library, false);
    c.talentMap = Map("TalentsTypes", library, true);
    c.zonePair = Pair("ZoneTypes", library);
    c.talentPair = Pair("TalentsTypes", library);
    c.zoneComparer = Describe(StoredTypes::Comparer("ZoneTypes", library), std::nullopt, {});
    c.talentComparer = Describe(StoredTypes::Comparer("TalentsTypes", library), std::nullopt, {});
    c.talentElement = TypeInfo::Class(StoredTypes::Model("TalentsPlayer"), library);
    c.itemElement = TypeInfo::Class(StoredTypes::Model("ItemDrop"), library);
    c.zonePairElement = TypeInfo::SystemClass(StoredTypes::Pair("ZoneTypes", library));
    c.talentPairElement = TypeInfo::SystemClass(StoredTypes::Pair("TalentsTypes", library));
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
        values.byValue.push_back(NewEnumValue(info, value));
    }
    enumValues_.push_back(std::move(values));
}

std::shared_ptr<ClassObject> StoredClasses::EnumValue(const Info& info, int value) const {
    for (const auto& values : enumValues_) {
        if (values.info == info && value >= 0 && value < static_cast<int>(values.byValue.size())) {
            return values.byValue[static_cast<std::size_t>(value)];
        }
    }
    return NewEnumValue(info, value);
}

} // namespace Assets::Scriptts::Models
