#include "model/save/PlayerGraphWriter.h"

#include "model/save/StoredClasses.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/StringObject.h"

namespace Assets::Scriptts::Models {
namespace {

using platform::nrbf::ArrayObject;
using platform::nrbf::ClassObject;
using platform::nrbf::StringObject;
using platform::nrbf::Value;
using Info = StoredClasses::Info;

class GraphBuilder {
public:
    explicit GraphBuilder(const StoredClasses& classes) : c_(classes) {}

    std::shared_ptr<ClassObject> PlayerObject(const Player& p) {
        auto object = std::make_shared<ClassObject>(c_.player);
        auto& v = object->Values();
        v[0] = Value::Int32(p.LastVersion);
        v[1] = Enum(c_.culture, p.SelectedLanguage);
        v[2] = Value::Boolean(p.EnableSound);
        v[3] =
            ListOf(c_.talentList, c_.talentElement, p.Talents, [this](const auto& t) { return Talent(t); });
        v[4] = MapOf(p.ZonesStatus, c_.zoneMapEmpty, c_.zoneMap, c_.zonePair, c_.zonePairElement,
                     c_.zoneTypes, zoneComparer_, c_.zoneComparer);
        v[5] = ListOf(c_.itemList, c_.itemElement, p.Inventory, [this](const auto& i) { return Item(i); });
        v[6] = Text(p.Name);
        v[7] = Value::Int32(p.Level);
        v[8] = Value::Int32(p.CurrentExp);
        v[9] = Value::Int32(p.CurrentHealth);
        v[10] = Value::Int32(p.CurrentMana);
        v[11] = Value::Int32(p.CarriedHealthPotions);
        v[12] = Value::Int32(p.CarriedManaPotions);
        v[13] = Value::Boolean(p.IsAlive);
        v[14] = Value::Int32(p.SpellFreeShotsAvailable);
        v[15] = Value::Boolean(p.IsBlessed);
        v[16] = Value::Int32(p.MasterOfLifeAvailableCharges);
        return object;
    }

private:
    template <class E> Value Enum(const Info& info, E value) {
        return Value::Nest(c_.EnumValue(info, static_cast<int>(value)));
    }

    static Value Text(const std::optional<std::string>& text) {
        return text ? Value::Ref(std::make_shared<StringObject>(*text)) : Value::Null();
    }

    Value Talent(const TalentsPlayer& t) {
        auto object = std::make_shared<ClassObject>(c_.talent);
        auto& v = object->Values();
        v[0] = Value::Int32(t.Id);
        v[1] = Enum(c_.dictionary, t.nameId);
        v[2] = Enum(c_.dictionary, t.descriptionId);
        v[3] = Value::Int32(t.CurrentLevel);
        v[4] = Value::Int32(t.MaxLevel);
        v[5] = Value::Int32(t.RankSet);
        v[6] = Text(t.unlockRequisit);
        v[7] = MapOf(t.UnlockConditions, c_.talentMapEmpty, c_.talentMap, c_.talentPair, c_.talentPairElement,
                     c_.talentsTypes, talentComparer_, c_.talentComparer);
        return Value::Ref(std::move(object));
    }

    Value Item(const ItemDrop& item) {
        auto object = std::make_shared<ClassObject>(c_.itemDrop);
        object->Values()[0] = Enum(c_.itemTypes, item.Id);
        object->Values()[1] = Value::Int32(item.Quantity);
        return Value::Ref(std::move(object));
    }

    // Capacity-long array, entries past the count null.
    template <class T, class Element>
    static Value ListOf(const Info& info, const platform::nrbf::TypeInfo& elementType, const List<T>& list,
                        Element element) {
        auto items = ArrayObject::Binary(elementType);
        items->Elements().reserve(static_cast<std::size_t>(std::max(list.Capacity, list.Count())));
        for (const T& entry : list) {
            items->Elements().push_back(element(entry));
        }
        items->Elements().resize(static_cast<std::size_t>(std::max(list.Capacity, list.Count())));
        auto object = std::make_shared<ClassObject>(info);
        object->Values()[0] = Value::Ref(std::move(items));
        object->Values()[1] = Value::Int32(list.Count());
        object->Values()[2] = Value::Int32(list.Version);
        return Value::Ref(std::move(object));
    }

    // Pairs are stored only once the map has buckets; entries are never dropped, whatever HashSize says.
    template <class K>
    Value MapOf(const Map<K, int>& map, const Info& emptyInfo, const Info& info, const Info& pairInfo,
                const platform::nrbf::TypeInfo& pairElement, const Info& keyInfo,
                std::shared_ptr<ClassObject>& comparer, const Info& comparerInfo) {
        const bool withPairs = map.HashSize != 0 || !map.Empty();
        auto object = std::make_shared<ClassObject>(withPairs ? info : emptyInfo);
        if (!comparer) {
            comparer = std::make_shared<ClassObject>(comparerInfo);
        }
        auto& v = object->Values();
        v[0] = Value::Int32(map.Version);
        v[1] = Value::Ref(comparer);
        v[2] = Value::Int32(map.HashSize);
        if (withPairs) {
            auto pairs = ArrayObject::Binary(pairElement);
            pairs->Elements().reserve(static_cast<std::size_t>(map.Count()));
            for (const auto& [key, value] : map) {
                auto pair = std::make_shared<ClassObject>(pairInfo);
                pair->Values()[0] = Enum(keyInfo, key);
                pair->Values()[1] = Value::Int32(value);
                pairs->Elements().push_back(Value::Nest(std::move(pair)));
            }
            v[3] = Value::Ref(std::move(pairs));
        }
        return Value::Ref(std::move(object));
    }

    const StoredClasses& c_;
    std::shared_ptr<ClassObject> zoneComparer_;
    std::shared_ptr<ClassObject> talentComparer_;
};

} // namespace

std::shared_ptr<ClassObject> PlayerGraphWriter::ToGraph(const Player& player, const std::string& library) {
    return GraphBuilder(StoredClasses::For(library)).PlayerObject(player);
}

} // namespace Assets::Scriptts::Models
