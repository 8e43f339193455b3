#include "PeerText.h"

#include <cstdio>

using namespace Assets::Scriptts::Models;

namespace {

std::string Bool(bool value) {
    return value ? "true" : "false";
}

std::string Quote(const std::optional<std::string>& text) {
    if (!text) {
        return "null";
    }
    std::string quoted = "\"";
    for (char c : *text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                quoted += escape;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

template <class K> void MapLines(std::string& out, const std::string& key, const Map<K, int>& map) {
    if (map.StoredNull) {
        out += key + "=null\n";
        return;
    }
    out += key + ".Count=" + std::to_string(map.Count()) + "\n";
    int i = 0;
    for (const auto& [k, v] : map) {
        out += key + "[" + std::to_string(i++) + "]=" + ToString(k) + ":" + std::to_string(v) + "\n";
    }
}

// "key=null" for a null list; otherwise the count, then each entry's lines or "key[i]=null".
template <class T, class Lines>
void ListLines(std::string& out, const std::string& key, const List<T>& list, Lines lines) {
    if (list.StoredNull) {
        out += key + "=null\n";
        return;
    }
    out += key + ".Count=" + std::to_string(list.StoredCount()) + "\n";
    int i = 0;
    list.ForEachStored([&](const T* entry) {
        const std::string k = key + "[" + std::to_string(i++) + "]";
        if (entry) {
            lines(k + ".", *entry);
        } else {
            out += k + "=null\n";
        }
    });
}

} // namespace

std::string PeerText(const Player& p) {
    std::string out;
    auto line = [&out](const std::string& key, const std::string& value) { out += key + "=" + value + "\n"; };
    line("LastVersion", std::to_string(p.LastVersion));
    line("SelectedLanguage", ToString(p.SelectedLanguage));
    line("EnableSound", Bool(p.EnableSound));
    ListLines(out, "Talents", p.Talents, [&](const std::string& k, const TalentsPlayer& t) {
        line(k + "Id", std::to_string(t.Id));
        line(k + "nameId", ToString(t.nameId));
        line(k + "descriptionId", ToString(t.descriptionId));
        line(k + "CurrentLevel", std::to_string(t.CurrentLevel));
        line(k + "MaxLevel", std::to_string(t.MaxLevel));
        line(k + "RankSet", std::to_string(t.RankSet));
        line(k + "unlockRequisit", Quote(t.unlockRequisit));
        MapLines(out, k + "UnlockConditions", t.UnlockConditions);
    });
    MapLines(out, "ZonesStatus", p.ZonesStatus);
    ListLines(out, "Inventory", p.Inventory, [&](const std::string& k, const ItemDrop& item) {
        line(k + "Id", ToString(item.Id));
        line(k + "Quantity", std::to_string(item.Quantity));
    });
    line("Name", Quote(p.Name));
    line("Level", std::to_string(p.Level));
    line("CurrentExp", std::to_string(p.CurrentExp));
    line("CurrentHealth", std::to_string(p.CurrentHealth));
    line("CurrentMana", std::to_string(p.CurrentMana));
    line("CarriedHealthPotions", std::to_string(p.CarriedHealthPotions));
    line("CarriedManaPotions", std::to_string(p.CarriedManaPotions));
    line("IsAlive", Bool(p.IsAlive));
    line("SpellFreeShotsAvailable", std::to_string(p.SpellFreeShotsAvailable));
    line("IsBlessed", Bool(p.IsBlessed));
    line("MasterOfLifeAvailableCharges", std::to_string(p.MasterOfLifeAvailableCharges));
    return out;
}
