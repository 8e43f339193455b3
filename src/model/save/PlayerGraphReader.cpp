#include "model/save/PlayerGraphReader.h"

#include "model/save/SaveFileError.h"
#include "model/save/StoredTypes.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/StringObject.h"

#include <string_view>

namespace Assets::Scriptts::Models {
namespace {

using platform::nrbf::ArrayObject;
using platform::nrbf::ClassObject;
using platform::nrbf::Object;
using platform::nrbf::PrimitiveType;
using platform::nrbf::StringObject;
using platform::nrbf::Value;

constexpr std::string_view kModel = "Assets.Scriptts.Models.";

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
        return "an object of class " + static_cast<const ClassObject&>(*value.object).Info().name;
    case Object::Kind::String:
        return "a string";
    case Object::Kind::Array:
        return "an array";
    }
    return "an unknown value";
}

bool IsModel(const std::string& name, std::string_view type) {
    return name.size() == kModel.size() + type.size() && name.starts_with(kModel) && name.ends_with(type);
}

const ClassObject* ClassIn(const Value& value) {
    if ((value.kind == Value::Kind::Reference || value.kind == Value::Kind::Nested) && value.object &&
        value.object->GetKind() == Object::Kind::Class) {
        return static_cast<const ClassObject*>(value.object.get());
    }
    return nullptr;
}

const ClassObject& GameObject(const Value& value, const Where& where, std::string_view type) {
    const ClassObject* object = ClassIn(value);
    if (!object || !IsModel(object->Info().name, type)) {
        Fail(where, "expected an object of class " + std::string(kModel) + std::string(type) + ", found " +
                        Describe(value));
    }
    return *object;
}

// The platform's collections are named with their element types; the library and core names may vary.
const ClassObject& SystemObject(const Value& value, const Where& where, std::string_view generic,
                                std::string_view argument) {
    const ClassObject* object = ClassIn(value);
    const std::string prefix = "System.Collections.Generic." + std::string(generic) + "[[" +
                               std::string(kModel) + std::string(argument) + ",";
    if (!object || !object->Info().name.starts_with(prefix)) {
        Fail(where, "expected a " + prefix + "...], found " + Describe(value));
    }
    return *object;
}

const Value& MemberOf(const ClassObject& object, std::string_view member, const Where& where) {
    const Value* value = object.Find(member);
    if (!value) {
        Fail(where, "member " + std::string(member) + " is missing");
    }
    return *value;
}

const Value& PrimitiveOf(const ClassObject& object, std::string_view member, const Where& where,
                         PrimitiveType type, std::string_view typeName) {
    const Value& value = MemberOf(object, member, where);
    if (value.kind != Value::Kind::Primitive || value.primitive.type != type) {
        Fail(where.Member(member), "expected " + std::string(typeName) + ", found " + Describe(value));
    }
    return value;
}

int Int(const ClassObject& object, std::string_view member, const Where& where) {
    return PrimitiveOf(object, member, where, PrimitiveType::Int32, "an Int32").primitive.AsInt32();
}

bool Bool(const ClassObject& object, std::string_view member, const Where& where) {
    return PrimitiveOf(object, member, where, PrimitiveType::Boolean, "a Boolean").primitive.AsBoolean();
}

template <class E> E EnumOf(const Value& value, const Where& where, std::string_view type) {
    return static_cast<E>(Int(GameObject(value, where, type), "value__", where));
}

template <class E>
E EnumMember(const ClassObject& object, std::string_view member, const Where& where, std::string_view type) {
    return EnumOf<E>(MemberOf(object, member, where), where.Member(member), type);
}

std::optional<std::string> Text(const ClassObject& object, std::string_view member, const Where& where) {
    const Value& value = MemberOf(object, member, where);
    if (value.IsNull()) {
        return std::nullopt;
    }
    if (value.kind != Value::Kind::Reference || value.object->GetKind() != Object::Kind::String) {
        Fail(where.Member(member), "expected a string, found " + Describe(value));
    }
    return static_cast<const StringObject&>(*value.object).Text();
}

const ArrayObject& ArrayMember(const ClassObject& object, std::string_view member, const Where& where) {
    const Value& value = MemberOf(object, member, where);
    if (value.kind != Value::Kind::Reference || value.object->GetKind() != Object::Kind::Array) {
        Fail(where.Member(member), "expected an array, found " + Describe(value));
    }
    return static_cast<const ArrayObject&>(*value.object);
}

template <class T, class Element>
List<T> ListOf(const Value& value, const Where& where, std::string_view elementType, Element element) {
    const ClassObject& object = SystemObject(value, where, "List`1", elementType);
    const ArrayObject& items = ArrayMember(object, "_items", where);
    const int size = Int(object, "_size", where);
    const int capacity = static_cast<int>(items.Elements().size());
    if (size < 0 || size > capacity) {
        Fail(where,
             "_size " + std::to_string(size) + " does not fit an array of " + std::to_string(capacity));
    }
    List<T> list;
    for (int i = 0; i < size; ++i) {
        const Value& entry = items.Elements()[static_cast<std::size_t>(i)];
        if (entry.IsNull()) {
            Fail(where.At(i), "null entry inside the list's count");
        }
        list.Add(element(entry, where.At(i)));
    }
    list.Capacity = capacity;
    list.Version = Int(object, "_version", where);
    return list;
}

template <class K> Map<K, int> MapOf(const Value& value, const Where& where, std::string_view keyType) {
    const ClassObject& object = SystemObject(value, where, "Dictionary`2", keyType);
    const int version = Int(object, "Version", where);
    const int hashSize = Int(object, "HashSize", where);
    MemberOf(object, "Comparer", where);
    Map<K, int> map;
    // A map with buckets must store its pairs; one without may still carry them, and they are kept.
    if (hashSize != 0 || object.Find("KeyValuePairs")) {
        const ArrayObject& pairs = ArrayMember(object, "KeyValuePairs", where);
        for (std::size_t i = 0; i < pairs.Elements().size(); ++i) {
            const Where at = where.At(static_cast<int>(i));
            const Value& entry = pairs.Elements()[i];
            const ClassObject* pair = ClassIn(entry);
            if (!pair || !pair->Info().name.starts_with("System.Collections.Generic.KeyValuePair`2")) {
                Fail(at, "expected a key/value pair, found " + Describe(entry));
            }
            const K key = EnumOf<K>(MemberOf(*pair, "key", at), at.Member("key"), keyType);
            if (map.ContainsKey(key)) {
                Fail(at, "key " + std::to_string(static_cast<int>(key)) + " appears twice");
            }
            map.Add(key, Int(*pair, "value", at));
        }
    }
    map.Version = version;
    map.HashSize = hashSize;
    return map;
}

TalentsPlayer Talent(const Value& value, const Where& where) {
    const ClassObject& o = GameObject(value, where, "TalentsPlayer");
    TalentsPlayer t;
    t.Id = Int(o, "<Id>k__BackingField", where);
    t.nameId = EnumMember<Dictionary>(o, "nameId", where, "Dictionary");
    t.descriptionId = EnumMember<Dictionary>(o, "descriptionId", where, "Dictionary");
    t.CurrentLevel = Int(o, "<CurrentLevel>k__BackingField", where);
    t.MaxLevel = Int(o, "<MaxLevel>k__BackingField", where);
    t.RankSet = Int(o, "<RankSet>k__BackingField", where);
    t.unlockRequisit = Text(o, "unlockRequisit", where);
    t.UnlockConditions = MapOf<TalentsTypes>(MemberOf(o, "<UnlockConditions>k__BackingField", where),
                                             where.Member("UnlockConditions"), "TalentsTypes");
    return t;
}

ItemDrop Item(const Value& value, const Where& where) {
    const ClassObject& o = GameObject(value, where, "ItemDrop");
    return ItemDrop(EnumMember<ItemTypes>(o, "<Id>k__BackingField", where, "ItemTypes"),
                    Int(o, "<Quantity>k__BackingField", where));
}

void ReadFields(const ClassObject& o, Player& p, const Where& where) {
    p.LastVersion = Int(o, "<LastVersion>k__BackingField", where);
    p.SelectedLanguage = EnumMember<Culture>(o, "<SelectedLanguage>k__BackingField", where, "Culture");
    p.EnableSound = Bool(o, "<EnableSound>k__BackingField", where);
    p.Talents = ListOf<TalentsPlayer>(MemberOf(o, "<Talents>k__BackingField", where), where.Member("Talents"),
                                      "TalentsPlayer", Talent);
    p.ZonesStatus = MapOf<ZoneTypes>(MemberOf(o, "<ZonesStatus>k__BackingField", where),
                                     where.Member("ZonesStatus"), "ZoneTypes");
    p.Inventory = ListOf<ItemDrop>(MemberOf(o, "<Inventory>k__BackingField", where),
                                   where.Member("Inventory"), "ItemDrop", Item);
    p.Name = Text(o, "<Name>k__BackingField", where);
    p.Level = Int(o, "<Level>k__BackingField", where);
    p.CurrentExp = Int(o, "<CurrentExp>k__BackingField", where);
    p.CurrentHealth = Int(o, "<CurrentHealth>k__BackingField", where);
    p.CurrentMana = Int(o, "<CurrentMana>k__BackingField", where);
    p.CarriedHealthPotions = Int(o, "<CarriedHealthPotions>k__BackingField", where);
    p.CarriedManaPotions = Int(o, "<CarriedManaPotions>k__BackingField", where);
    p.IsAlive = Bool(o, "<IsAlive>k__BackingField", where);
    p.SpellFreeShotsAvailable = Int(o, "<SpellFreeShotsAvailable>k__BackingField", where);
    p.IsBlessed = Bool(o, "<IsBlessed>k__BackingField", where);
    p.MasterOfLifeAvailableCharges = Int(o, "<MasterOfLifeAvailableCharges>k__BackingField", where);
}

} // namespace

SavedPlayer PlayerGraphReader::FromGraph(const Object& root) {
    const Where where{nullptr, "Player", -1};
    const ClassObject* object =
        root.GetKind() == Object::Kind::Class ? static_cast<const ClassObject*>(&root) : nullptr;
    if (!object || !IsModel(object->Info().name, "Player")) {
        throw SaveFileError(
            "the root is not a player record: it is " +
            (object ? "an object of class " + object->Info().name
                    : std::string(root.GetKind() == Object::Kind::String ? "a string" : "an array")));
    }
    SavedPlayer saved{
        std::make_shared<Player>(Player::Blank{}),
        object->Info().library.value_or(StoredTypes::LibraryIdentity(StoredTypes::GameLibrary))};
    ReadFields(*object, *saved.player, where);
    return saved;
}

} // namespace Assets::Scriptts::Models
