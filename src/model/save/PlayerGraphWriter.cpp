/*
 * Lays a player record out as a graph of class, array, string and primitive values, keeping what
 * the last call built wherever it still fits. PlayerGraphWriter::Update hands its root slot to a
 * GraphFiller made for that call; RecordObject walks the record's fields, and the Store overloads
 * choose the helper for each field's type, coming back to RecordObject for list elements. The
 * helpers look at what a slot holds before they make a new object. The graph and the root slot
 * live on between calls, while the comparers and the empty string are picked anew by each filler.
 */
#include "model/save/PlayerGraphWriter.h"

#include "model/save/StoredClasses.h"
#include "model/save/StoredRecords.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/StringObject.h"

#include <algorithm>

namespace Assets::Scriptts::Models {
namespace {

using platform::nrbf::ArrayObject;
using platform::nrbf::ClassObject;
using platform::nrbf::Graph;
using platform::nrbf::Object;
using platform::nrbf::StringObject;
using platform::nrbf::TypeInfo;
using platform::nrbf::Value;
using Info = StoredClasses::Info;

// Fills the slots of a graph from a record, reusing the objects already in them when they fit.
class GraphFiller {
public:
    // New objects are made in `graph`.
    GraphFiller(const StoredClasses& classes, Graph& graph) : c_(classes), graph_(graph) {}

    // The record's object in `slot`, each member filled as its table row says.
    template <class Record> void RecordObject(Value& slot, const Record& record) {
        // Slots and fields run in step by index, so the class description must list its members in
        // the order of the record's table, or values land in the wrong members.
        const auto v = ClassIn(slot, c_.ClassOf<Record>(), Value::Kind::Reference).Values();
        ForEachField<Record>([&](const auto& field, std::size_t i) { Store(v[i], record.*field.member); });
    }

private:
    // Descriptions are compared by address, not by name: an object of an equal description built
    // elsewhere does not match and gets replaced.
    static ClassObject* ClassOf(const Value& slot, Info info) {
        if (slot.object && slot.object->GetKind() == Object::Kind::Class) {
            auto* object = static_cast<ClassObject*>(slot.object);
            return &object->Info() == info ? object : nullptr;
        }
        return nullptr;
    }

    // How the slot holds the object counts too: one held by reference is not reused where a nested
    // one is wanted, nor the other way round. A reused object still has its old members, so
    // callers go on to set each of them.
    ClassObject& ClassIn(Value& slot, Info info, Value::Kind kind) {
        if (ClassObject* object = slot.kind == kind ? ClassOf(slot, info) : nullptr) {
            return *object;
        }
        ClassObject& object = graph_.NewClass(*info);
        slot = kind == Value::Kind::Nested ? Value::Nest(object) : Value::Ref(object);
        return object;
    }

    // `held` elements, null past them up to `length`.
    ArrayObject& ArrayIn(Value& slot, const TypeInfo& elementType, std::size_t held, std::size_t length) {
        if (slot.kind != Value::Kind::Reference || !slot.object ||
            slot.object->GetKind() != Object::Kind::Array ||
            !(static_cast<ArrayObject&>(*slot.object).ElementType() == elementType)) {
            slot = Value::Ref(graph_.NewBinaryArray(elementType));
        }
        auto& array = static_cast<ArrayObject&>(*slot.object);
        // Shrinking cuts from the end, so the leading elements keep their objects for reuse. With
        // 3 held and a length of 8, three elements exist and the length alone stands for the five
        // nulls after them.
        array.Elements().resize(held);
        array.SetLength(length);
        return array;
    }

    static void Int(Value& slot, int value) {
        if (slot.kind != Value::Kind::Primitive) {
            slot = Value::Int32(value);
        } else {
            // The type is set along with the bits, as the slot may have held another primitive.
            // The cast keeps a negative number to 32 bits: -1 becomes 0xFFFFFFFF.
            slot.primitive.type = platform::nrbf::PrimitiveType::Int32;
            slot.primitive.bits = static_cast<std::uint32_t>(value);
        }
    }

    static void Bool(Value& slot, bool value) {
        if (slot.kind != Value::Kind::Primitive) {
            slot = Value::Boolean(value);
        } else {
            slot.primitive.type = platform::nrbf::PrimitiveType::Boolean;
            slot.primitive.bits = value ? 1 : 0;
        }
    }

    // The slot is pointed at the object for the value; the number inside the old object is not
    // rewritten, as other slots may nest that same object and would change with it.
    template <class E> void Enum(Value& slot, Info info, E value) {
        ClassObject& shared = c_.EnumValue(info, static_cast<int>(value), graph_);
        if (slot.kind != Value::Kind::Nested || slot.object != &shared) {
            slot = Value::Nest(shared);
        }
    }

    // The platform has one empty string object, so every empty text of a record is one string in its file.
    void Text(Value& slot, const std::optional<std::string>& text) {
        if (!text) {
            slot = Value::Null();
        } else if (text->empty()) {
            // The first empty text met picks the string for the whole call: the one in its slot if
            // that is already empty, otherwise a new one. Later empty texts are pointed at it.
            if (!empty_) {
                const bool fits = slot.kind == Value::Kind::Reference && slot.object &&
                                  slot.object->GetKind() == Object::Kind::String &&
                                  static_cast<const StringObject&>(*slot.object).Text().empty();
                empty_ = fits ? static_cast<StringObject*>(slot.object) : &graph_.NewString(std::string());
            }
            if (slot.object != empty_) {
                slot = Value::Ref(*empty_);
            }
        } else if (slot.kind != Value::Kind::Reference || !slot.object ||
                   slot.object->GetKind() != Object::Kind::String ||
                   static_cast<const StringObject&>(*slot.object).Text() != *text) {
            slot = Value::Ref(graph_.NewString(*text));
        }
    }

    void Store(Value& slot, int value) { Int(slot, value); }
    void Store(Value& slot, bool value) { Bool(slot, value); }
    void Store(Value& slot, const std::optional<std::string>& text) { Text(slot, text); }
    template <class E>
    requires std::is_enum_v<E>
    void Store(Value& slot, E value) { Enum(slot, c_.EnumClass<E>(), value); }
    template <class T> void Store(Value& slot, const List<T>& list) {
        // List elements are records themselves, so their fields go through Store again; this is
        // how a talent's own map gets written.
        ListOf(slot, c_.ListClass<T>(), c_.ElementType<T>(), list,
               [this](Value& entry, const T& element) { RecordObject(entry, element); });
    }
    void Store(Value& slot, const Map<ZoneTypes, int>& map) {
        MapOf(slot, map, c_.zoneMapEmpty, c_.zoneMap, c_.zonePair, c_.zonePairElement, c_.zoneTypes,
              zoneComparer_, c_.zoneComparer);
    }
    void Store(Value& slot, const Map<TalentsTypes, int>& map) {
        MapOf(slot, map, c_.talentMapEmpty, c_.talentMap, c_.talentPair, c_.talentPairElement,
              c_.talentsTypes, talentComparer_, c_.talentComparer);
    }

    // Capacity-long array, entries past the count null, null entries where the list keeps them.
    template <class T, class Element>
    void ListOf(Value& slot, const Info& info, const TypeInfo& elementType, const List<T>& list,
                Element element) {
        if (list.StoredNull) {
            slot = Value::Null();
            return;
        }
        const auto v = ClassIn(slot, info, Value::Kind::Reference).Values();
        const auto stored = static_cast<std::size_t>(list.StoredCount());
        // A negative Capacity counts as 0, since cast directly it would become a huge length. The
        // array is never shorter than its entries: Capacity 4 with 5 stored gives 5, Capacity 8
        // with 5 stored gives 8.
        const std::size_t length = std::max(static_cast<std::size_t>(std::max(list.Capacity, 0)), stored);
        auto& items = ArrayIn(v[0], elementType, stored, length).Elements();
        std::size_t i = 0;
        // The array was sized to StoredCount(), so the walk must visit exactly that many entries,
        // nulls included; one more would write past the end.
        list.ForEachStored([&](const T* entry) {
            if (entry) {
                element(items[i++], *entry);
            } else {
                items[i++] = Value::Null();
            }
        });
        Int(v[1], list.StoredCount());
        Int(v[2], list.Version);
    }

    // Pairs are stored only once the map has buckets; entries are never dropped, whatever HashSize says.
    template <class K>
    void MapOf(Value& slot, const Map<K, int>& map, const Info& emptyInfo, const Info& info,
               const Info& pairInfo, const TypeInfo& pairElement, const Info& keyInfo, ClassObject*& comparer,
               Info comparerInfo) {
        if (map.StoredNull) {
            slot = Value::Null();
            return;
        }
        // The two shapes have separate descriptions, so a map that gains its first entry gets a
        // new object instead of a refilled one. With buckets but no entries the pairs are an array
        // of length 0, because PlayerGraphReader refuses a nonzero HashSize without them.
        const bool withPairs = map.HashSize != 0 || !map.Empty();
        const auto v = ClassIn(slot, withPairs ? info : emptyInfo, Value::Kind::Reference).Values();
        Int(v[0], map.Version);
        // One comparer per key type in a graph, as the platform shares its default comparer.
        if (!comparer) {
            // The first map of this key type offers the comparer already in its slot; the maps
            // after it are pointed at the same one.
            comparer = v[1].kind == Value::Kind::Reference ? ClassOf(v[1], comparerInfo) : nullptr;
            if (!comparer) {
                comparer = &graph_.NewClass(*comparerInfo);
            }
        }
        if (v[1].object != comparer) {
            v[1] = Value::Ref(*comparer);
        }
        Int(v[2], map.HashSize);
        if (withPairs) {
            const auto count = static_cast<std::size_t>(map.Count());
            auto& pairs = ArrayIn(v[3], pairElement, count, count).Elements();
            std::size_t i = 0;
            for (const auto& [key, value] : map) {
                // Pairs are reused by position, not by key, so both key and value are written each
                // time.
                const auto pair = ClassIn(pairs[i++], pairInfo, Value::Kind::Nested).Values();
                Enum(pair[0], keyInfo, key);
                Int(pair[1], value);
            }
        }
    }

    const StoredClasses& c_;
    Graph& graph_;
    // Chosen at first use and dropped with the filler: kept for longer, they could point into a
    // graph that Update has since replaced.
    ClassObject* zoneComparer_ = nullptr;
    ClassObject* talentComparer_ = nullptr;
    StringObject* empty_ = nullptr;
};

} // namespace

// The argument has been moved from by the time the classes are built, so Build takes the member;
// this relies on library_ being declared before classes_.
PlayerGraphWriter::PlayerGraphWriter(std::string library)
    : library_(std::move(library)), classes_(StoredClasses::Build(library_)) {}

ClassObject& PlayerGraphWriter::Update(const Player& player) {
    // Objects a refill replaced stay in the graph until it is built afresh, which a record that keeps
    // changing shape makes happen now and then.
    if (graph_.ObjectCount() > kRebuildFactor * filledCount_) {
        // The root slot still points into the old graph. Left as it is, its object would match the
        // description and be refilled instead of made in the new graph.
        graph_ = Graph();
        root_ = Value::Null();
    }
    GraphFiller(classes_, graph_).RecordObject(root_, player);
    // The yardstick is the first fill's count, and a rebuild leaves it alone. At 100 objects, a
    // later call starts afresh once the graph holds 401.
    if (filledCount_ == 0) {
        filledCount_ = graph_.ObjectCount();
    }
    return static_cast<ClassObject&>(*root_.object);
}

} // namespace Assets::Scriptts::Models
