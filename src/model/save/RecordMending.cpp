/*
 * Finds and repairs nulls in a player record's collections: talents, inventory, zone map and each
 * talent's unlock conditions. Needed only looks, while Mend changes the record in place and
 * reports each repair; both cover the same places.
 */
#include "model/save/RecordMending.h"

namespace Assets::Scriptts::Models {
namespace {

template <class T> bool HasNulls(const List<T>& list) {
    return list.StoredNull || !list.NullEntries.empty();
}

// A null list becomes an empty one for `fill`; null entries are dropped from the count.
template <class T, class Fill>
void MendList(List<T>& list, const std::string& name, Fill fill, std::vector<std::string>& mended) {
    if (list.StoredNull) {
        // The fresh list also clears the null flag, and it must come before the fill, which works
        // on an empty list.
        list = List<T>();
        fill();
        mended.push_back(name + " was null: filled as a new record's");
        return;
    }
    for (const int position : list.NullEntries) {
        // Positions are those before the drop: nulls at 1 and 3 are reported as [1] and [3].
        mended.push_back(name + "[" + std::to_string(position) + "] was null: dropped");
    }
    list.NullEntries.clear();
}

} // namespace

bool RecordMending::Needed(const Player& p) {
    if (HasNulls(p.Talents) || HasNulls(p.Inventory) || p.ZonesStatus.StoredNull) {
        return true;
    }
    for (const TalentsPlayer& talent : p.Talents) {
        if (talent.UnlockConditions.StoredNull) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> RecordMending::Mend(Player& p) {
    std::vector<std::string> mended;
    // In the constructor's order: talents, inventory, crypts.
    MendList(
        p.Talents, "Talents", [&] { p.InitializeTalents(); }, mended);
    MendList(
        p.Inventory, "Inventory", [&] { p.InitializeInventory(); }, mended);
    if (p.ZonesStatus.StoredNull) {
        p.ZonesStatus = Map<ZoneTypes, int>();
        p.InitializeZonesStatus();
        mended.emplace_back("ZonesStatus was null: filled as a new record's");
    }
    // Counts the talents left after the drop, so with a null stored first, the talent stored at 1
    // is reported as Talents[0].
    int index = 0;
    for (TalentsPlayer& talent : p.Talents) {
        if (talent.UnlockConditions.StoredNull) {
            talent.UnlockConditions = Map<TalentsTypes, int>();
            mended.push_back("Talents[" + std::to_string(index) + "].UnlockConditions was null: left empty");
        }
        ++index;
    }
    return mended;
}

} // namespace Assets::Scriptts::Models
