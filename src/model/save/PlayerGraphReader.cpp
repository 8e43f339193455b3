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
#include <type_traits>
#include <utility>
#include <vector>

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

const ClassObject& GameObject(const Value& value, const Where& where, std::string_view type) {
    const ClassObject* object = ClassIn(value);
    if (!object || !IsModel(object->Info().name, type)) {
        FailFound(where, value, "an object of class ", kModel, type);
    }
    return *object;
}

// The platform's collections are named with their element types; the library and core names may vary.
const ClassObject& SystemObject(const Value& value, const Where& where, std::string_view prefix) {
    const ClassObject* object = ClassIn(value);
    if (!object || !object->Info().name.starts_with(prefix)) {
        FailFound(where, value, "a ", prefix, "...]");
    }
    return *object;
}

// The values of a class's members by name. The positions are worked out once per class description,
// which every object of the class in a stream shares; the last two are kept, as a map with pairs and
// one without, described apart, come in turns.
template <std::size_t N> class Members {
public:
    explicit Members(std::array<std::string_view, N> names) : names_(names) {}

    const std::array<const Value*, N>& Of(const ClassObject& object, const Where& where) {
        const std::array<int, N>& index = PositionsIn(object.Info());
        for (std::size_t n = 0; n < N; ++n) {
            if (index[n] < 0) {
                Fail(where, "member " + std::string(names_[n]) + " is missing");
            }
            values_[n] = &object.Values()[static_cast<std::size_t>(index[n])];
        }
        return values_;
    }

private:
    struct Known {
        const platform::nrbf::ClassInfo* info = nullptr;
        std::array<int, N> index{};
    };

    const std::array<int, N>& PositionsIn(const platform::nrbf::ClassInfo& info) {
        if (known_[0].info != &info) {
            if (known_[1].info != &info) {
                known_[1] = {&info, {}};
                for (std::size_t n = 0; n < N; ++n) {
                    known_[1].index[n] = -1;
                    for (std::size_t i = 0; i < info.members.size(); ++i) {
                        if (info.members[i].name == names_[n]) {
                            known_[1].index[n] = static_cast<int>(i);
                            break;
                        }
                    }
                }
            }
            std::swap(known_[0], known_[1]);
        }
        return known_[0].index;
    }

    std::array<std::string_view, N> names_;
    std::array<Known, 2> known_{};
    std::array<const Value*, N> values_{};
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

// One pass over a player graph; keeps the member positions of each class it meets.
class GraphReader {
public:
    // Each member as the record's table row says; a collection is named by its property in messages.
    template <class Record> void ReadRecord(const ClassObject& object, Record& record, const Where& w) {
        const auto& v = MembersOf<Record>().Of(object, w);
        ForEachField<Record>([&](const auto& field, std::size_t i) {
            using T = typename std::decay_t<decltype(field)>::Type;
            const bool collection = IsList<T>::value || IsMap<T>::value;
            Load(*v[i], w.Member(collection ? field.Property() : field.stored), record.*field.member);
        });
    }

private:
    // GameObject, with the class descriptions already found right remembered: objects of a class share one.
    const ClassObject& Game(const Value& value, const Where& where, std::string_view type) {
        if (const ClassObject* object = ClassIn(value)) {
            for (const auto& [info, name] : verified_) {
                if (info == &object->Info() && name == type.data()) {
                    return *object;
                }
            }
            const ClassObject& checked = GameObject(value, where, type);
            verified_.emplace_back(&checked.Info(), type.data());
            return checked;
        }
        return GameObject(value, where, type);
    }

    template <class E> E EnumOf(const Value& value, const Where& where, std::string_view type) {
        const auto& v = enum_.Of(Game(value, where, type), where);
        return static_cast<E>(Int(*v[0], where.Member("value__")));
    }

    template <class Record> Record RecordIn(const Value& value, const Where& w) {
        Record record;
        ReadRecord(Game(value, w, StoredName<Record>()), record, w);
        return record;
    }

    void Load(const Value& value, const Where& w, int& out) { out = Int(value, w); }
    void Load(const Value& value, const Where& w, bool& out) { out = Bool(value, w); }
    void Load(const Value& value, const Where& w, std::optional<std::string>& out) { out = Text(value, w); }
    template <class E>
    requires std::is_enum_v<E>
    void Load(const Value& value, const Where& w, E& out) { out = EnumOf<E>(value, w, StoredName<E>()); }
    template <class T> void Load(const Value& value, const Where& w, List<T>& out) {
        const bool talents = std::is_same_v<T, TalentsPlayer>;
        out = ListOf<T>(value, w, talents ? kTalentList : kItemList, talents ? talentList_ : itemList_,
                        [this](const Value& e, const Where& ew) { return RecordIn<T>(e, ew); });
    }
    template <class K> void Load(const Value& value, const Where& w, Map<K, int>& out) {
        out = MapOf<K>(value, w, std::is_same_v<K, ZoneTypes> ? kZoneMap : kTalentMap, StoredName<K>());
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

    template <class T, class Element>
    List<T> ListOf(const Value& value, const Where& where, std::string_view type, Members<3>& members,
                   Element element) {
        List<T> list;
        if (value.IsNull()) {
            list.StoredNull = true;
            return list;
        }
        const auto& v = members.Of(SystemObject(value, where, type), where);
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
                list.Add(element(entry, where.At(i)));
            }
        }
        list.Capacity = capacity;
        list.Version = version;
        return list;
    }

    template <class K>
    Map<K, int> MapOf(const Value& value, const Where& where, std::string_view type,
                      std::string_view keyType) {
        Map<K, int> map;
        if (value.IsNull()) {
            map.StoredNull = true;
            return map;
        }
        const ClassObject& object = SystemObject(value, where, type);
        const auto& v = map_.Of(object, where);
        const int version = Int(*v[0], where.Member("Version"));
        const int hashSize = Int(*v[2], where.Member("HashSize"));
        // A map with buckets must store its pairs; one without may still carry them, and they are kept.
        const Value* pairsValue = object.Info().members.size() > 3 ? object.Find("KeyValuePairs") : nullptr;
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
                const Value& entry = pairs.At(i);
                const ClassObject* pair = ClassIn(entry);
                if (!pair || !pair->Info().name.starts_with(kPair)) {
                    FailFound(at, entry, "a key/value pair");
                }
                const auto& kv = pair_.Of(*pair, at);
                const K key = EnumOf<K>(*kv[0], at.Member("key"), keyType);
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

    Members<FieldCount<Player>()> player_{StoredNames<Player>()};
    Members<FieldCount<TalentsPlayer>()> talent_{StoredNames<TalentsPlayer>()};
    Members<FieldCount<ItemDrop>()> item_{StoredNames<ItemDrop>()};
    Members<1> enum_{{"value__"}};
    Members<3> talentList_{{"_items", "_size", "_version"}};
    Members<3> itemList_{{"_items", "_size", "_version"}};
    Members<3> map_{{"Version", "Comparer", "HashSize"}};
    Members<2> pair_{{"key", "value"}};
    std::vector<std::pair<const platform::nrbf::ClassInfo*, const char*>> verified_;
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
