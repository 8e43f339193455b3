/*
 * Turns a plan's name or a written goal list into a TalentPlan and picks the goal that the next
 * talent point serves. Parse replaces a known name with its list, splits it at commas and lets
 * ParseGoal check each item; a filled error string stops the work and yields an empty plan. Next
 * keeps no progress of its own but compares the goals with the player's current levels on each
 * call.
 */
#include "scenes/TalentPlan.h"

#include "model/Player.h"

#include <charconv>
#include <sstream>

using namespace Assets::Scriptts::Models;

namespace {

struct NamedPlan {
    const char* name;
    const char* goals;
};

// Each ends in a talent without cap, so no point is ever left unspent.
const NamedPlan Plans[] = {
    // A bit of everything: slowing first, then what opens blocking, stronger potions and the reflection.
    {"rounded",
     "WinterHasCome=2,UndeadArmor=10,DefensivePosition=3,BigSockets=5,GoodAlchemist=5,PowerGrowth=10,"
     "AccurateShots=2,TheBestDefense=3,WinterHasCome=4,BodyAndSoul=20,UndeadArmor=15,Blessed=5,"
     "PowerGrowth=25,ExpertCollector=3,SoulDrain=2,SecondaryEffects=5,BloodIsLife=5,PowerGrowth=40,"
     "MasterShooter=5,MasterOfDeath=1,UndeadArmor=25,MasterOfLife=1,BigSockets=15,MasterAlchemist=1,"
     "BodyAndSoul=500"},
    // Damage above all: criticals, double shots and the killing blow.
    {"power", "PowerGrowth=10,AccurateShots=2,WinterHasCome=4,PowerGrowth=25,PowerGrowth=40,MasterShooter=5,"
              "MasterOfDeath=1,BodyAndSoul=10,UndeadArmor=5,BloodIsLife=5,PowerGrowth=999"},
    // Staying alive: armour, blocks, reflection, the blessing, healing on kills and a revival.
    {"guard",
     "UndeadArmor=10,DefensivePosition=3,WinterHasCome=2,PowerGrowth=10,TheBestDefense=3,BodyAndSoul=20,"
     "UndeadArmor=15,Blessed=5,BigSockets=5,GoodAlchemist=5,PowerGrowth=20,BloodIsLife=5,UndeadArmor=25,"
     "MasterOfLife=1,WinterHasCome=4,BodyAndSoul=500"},
};

// Signals failure only through error; the goal returned with it carries no meaning.
TalentPlan::Goal ParseGoal(const std::string& text, std::string& error) {
    const auto equals = text.find('=');
    TalentsTypes talent{};
    if (equals == std::string::npos) {
        error = "'" + text + "' is not Talent=level (for example PowerGrowth=10)";
        return {};
    }
    const std::string name = text.substr(0, equals);
    if (!TryParse(name, talent)) {
        error = "'" + text + "': no talent named '" + name + "'";
        return {};
    }
    int level = 0;
    const char* first = text.data() + equals + 1;
    const char* last = text.data() + text.size();
    const auto [end, problem] = std::from_chars(first, last, level);
    // The whole rest of the item must be digits: "10x", "+10" and "10 " fail, as do an empty level
    // and one too large for an int.
    if (problem != std::errc{} || end != last || first == last || level < 1) {
        error = "'" + text + "': the level must be a whole number of 1 or more";
        return {};
    }
    return {talent, level};
}

} // namespace

std::vector<std::string> TalentPlan::Names() {
    std::vector<std::string> names;
    for (const NamedPlan& plan : Plans) {
        names.emplace_back(plan.name);
    }
    return names;
}

TalentPlan TalentPlan::Parse(const std::string& text, std::string& error) {
    // Must start empty, because the loop below takes any text in it as a failure.
    error.clear();
    std::string list = text;
    for (const NamedPlan& plan : Plans) {
        if (text == plan.name) {
            list = plan.goals;
        }
    }
    // Without an equals sign the text can only be a mistyped name. Empty text ends here too.
    if (list.find('=') == std::string::npos) {
        error = "no plan named '" + text + "' (rounded, power, guard, or Talent=level,...)";
        return {};
    }
    std::vector<Goal> goals;
    std::istringstream items(list);
    std::string item;
    int position = 0;
    // An empty item between two commas is reported as a bad goal, while a single trailing comma
    // adds no item.
    while (std::getline(items, item, ',')) {
        ++position;
        const Goal goal = ParseGoal(item, error);
        if (!error.empty()) {
            error = "goal " + std::to_string(position) + " of the plan: " + error;
            return {};
        }
        goals.push_back(goal);
    }
    return TalentPlan(std::move(goals));
}

const TalentPlan::Goal* TalentPlan::Next(const Player& player) const {
    for (const Goal& goal : goals) {
        const auto* row = player.Talents.FindFirst(
            [&](const TalentsPlayer& t) { return t.Id == static_cast<int>(goal.talent); });
        // Goals that are reached, capped, locked or without a row are passed over, so a locked
        // talent does not hold up those after it; it gets its turn on a later call once open.
        if (row != nullptr && row->CurrentLevel < goal.level && row->CurrentLevel < row->MaxLevel &&
            !row->IsLocked()) {
            // Points into this plan's own list, so it is valid only while the plan lives
            // unchanged.
            return &goal;
        }
    }
    return nullptr;
}
