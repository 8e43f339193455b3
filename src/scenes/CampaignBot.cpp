/*
 * Plays one visit to the rest zone through its objects and buttons: chest, alchemy, shop, talents
 * and map, in that order. Plan queues the outer tasks; those that depend on the hero's state
 * decide when they run and pass their follow-up steps to Next. Buying and spending repeat by
 * placing a fresh copy of themselves after each completed step. Results gather in visit, and the
 * visit ends by starting a run or by noting that no crypt is left.
 */
#include "scenes/CampaignBot.h"

#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/SceneManager.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "scenes/GameZone.h"
#include "scenes/SceneRegistry.h"

#include <algorithm>

using namespace Assets::Scriptts::Models;

namespace {

// Dereferenced without a test, so tasks may use it only once the player record exists.
Player& Hero() {
    return *GameManager::Player;
}

int Held(ItemTypes item) {
    // An item without a row in the inventory counts as zero held.
    const auto* row = Hero().Inventory.FindFirst([&](const ItemDrop& drop) { return drop.Id == item; });
    return row != nullptr ? row->Quantity : 0;
}

// A craft's ingredients, as the lab's counts show them.
bool CanCraft(const char* choice) {
    // Copied into a string so that the comparisons below test the text and not the pointers.
    const std::string what = choice;
    if (what == "CraftHealthPotion") {
        return Held(ItemTypes::ElementalRock) >= 1 && Held(ItemTypes::BonePart) >= 4 &&
               Held(ItemTypes::DeadEye) >= 3;
    }
    if (what == "CraftManaPotion") {
        return Held(ItemTypes::SpectralRock) >= 1 && Held(ItemTypes::SpectralFeather) >= 5 &&
               Held(ItemTypes::DeadEye) >= 2;
    }
    // Reached by the two rock choices, which both need a single gem.
    return Held(ItemTypes::LuminicGem) >= 1;
}

} // namespace

CampaignBot::CampaignBot(TalentPlan _plan, MapRule _map, Logger _log)
    : LoopBot(std::move(_log)), plan(std::move(_plan)), map(_map) {}

void CampaignBot::Plan() {
    Then(WaitScene(RestZoneSceneName, 10.0f));
    using TaskList = std::vector<Task> (CampaignBot::*)();
    // The parts are called here only to build their tasks. Whatever depends on the hero's state
    // therefore has to be read inside a task's lambda, not in the function that returns the list.
    for (TaskList part : {&CampaignBot::ChestTasks, &CampaignBot::AlchemyTasks, &CampaignBot::ShopVisitTasks,
                          &CampaignBot::TalentPlanTasks, &CampaignBot::MapTasks}) {
        for (Task& task : (this->*part)()) {
            Then(std::move(task));
        }
    }
}

std::vector<LoopBot::Task> CampaignBot::ChestTasks() {
    return {{"open the chest if it stands", [this] {
                 // Without a chest the task ends at once and adds no steps, so the plan never
                 // waits for a view that will not open.
                 if (IsVisible(*Scene(), "Chest")) {
                     Next({Tap("Chest"), WaitVisible("LootView"), Click("BtnCloseLoot"),
                           WaitVisible("Chest", false)});
                 }
                 return Outcome::Done;
             }}};
}

std::vector<LoopBot::Task> CampaignBot::AlchemyTasks() {
    return {Tap("AlchemyTable"),
            WaitVisible("AlchemyPanel"),
            {"note the potions",
             [this] {
                 // Noted before brewing so that the later count can subtract it: 4 before and 9
                 // after records 5 crafted.
                 healthBefore = Hero().CurrentHealthPotions();
                 manaBefore = Hero().CurrentManaPotions();
                 return Outcome::Done;
             }},
            {"turn the gems into rocks",
             [this] {
                 // The gems all go to the rock the hero has fewer of, which evens out the two
                 // potions' supplies; a tie goes to the elemental rock.
                 const bool elemental = Held(ItemTypes::ElementalRock) <= Held(ItemTypes::SpectralRock);
                 Next({CraftAll("BtnRocksMenu", elemental ? "CraftElementalRock" : "CraftSpectralRock")});
                 return Outcome::Done;
             }},
            {"brew the potions",
             [this] {
                 // Both recipes use dead eyes, so the potion in shorter supply is brewed first.
                 // With 7 eyes and plenty of the rest, two health potions take 6, and the one left
                 // is short of the 2 a mana potion needs.
                 const bool healthFirst = Hero().CurrentHealthPotions() <= Hero().CurrentManaPotions();
                 const char* first = healthFirst ? "CraftHealthPotion" : "CraftManaPotion";
                 const char* second = healthFirst ? "CraftManaPotion" : "CraftHealthPotion";
                 Next({CraftAll("BtnPotionsMenu", first), CraftAll("BtnPotionsMenu", second)});
                 return Outcome::Done;
             }},
            {"count the potions brewed",
             [this] {
                 visit.craftedHealthPotions = Hero().CurrentHealthPotions() - healthBefore;
                 visit.craftedManaPotions = Hero().CurrentManaPotions() - manaBefore;
                 return Outcome::Done;
             }},
            Click("BtnBack"),
            WaitVisible("BtnSettings")};
}

// Both names are captured as bare pointers and read only when the task runs, so callers have to
// pass string literals or text that lives as long.
LoopBot::Task CampaignBot::CraftAll(const char* menu, const char* choice) {
    return {std::string("craft all ") + choice, [this, menu, choice] {
                // The same test starts the craft and ends the wait: it turns false once the
                // maximum quantity has used up an ingredient. Without enough ingredients the menu
                // is not opened at all.
                if (CanCraft(choice)) {
                    Next({Click(menu),
                          Click(choice),
                          Click("MaxQuantity"),
                          Click("BtnCraft"),
                          // Crafting lands with the next frame; wait for it before the next choice.
                          {"wait for the craft",
                           [choice] { return CanCraft(choice) ? Outcome::Wait : Outcome::Done; }}});
                }
                return Outcome::Done;
            }};
}

std::vector<LoopBot::Task> CampaignBot::ShopVisitTasks() {
    return {Click("BtnShop"),          WaitVisible("ShopPanel"),
            Click("TabHealthPotions"), BuyPotions(true),
            Click("TabManaPotions"),   BuyPotions(false),
            Click("TabTalents"),       BuyTalentPoints(),
            Click("BtnShop"),          WaitVisible("ShopPanel", false)};
}

// Buys once per pass, waits for the count to change, then queues itself again. The chain ends when
// the hero is at the limit or the chosen button cannot be used.
LoopBot::Task CampaignBot::BuyPotions(bool health) {
    return {health ? "buy health potions" : "buy mana potions", [this, health] {
                const int held = health ? Hero().CurrentHealthPotions() : Hero().CurrentManaPotions();
                const int missing = Hero().MaxPotions() - held;
                const std::string pack = health ? "BtnHp10" : "BtnMp10";
                const std::string single = health ? "BtnHp1" : "BtnMp1";
                if (missing <= 0) {
                    return Outcome::Done;
                }
                // The larger pack is chosen only from 8 missing upwards. With 12 held of 20 the
                // pack button is used if it can be pressed; with 13 held the single one is.
                const std::string button = missing >= 8 && IsInteractable(*Scene(), pack) ? pack : single;
                if (!IsInteractable(*Scene(), button)) {
                    return Outcome::Done;
                }
                Next({Click(button),
                      {"see the purchase",
                       [this, health, held] {
                           const int now =
                               health ? Hero().CurrentHealthPotions() : Hero().CurrentManaPotions();
                           // An unchanged count means the purchase has not shown yet. The
                           // difference is what gets recorded, so packs and singles are both
                           // counted by what arrived.
                           if (now == held) {
                               return Outcome::Wait;
                           }
                           (health ? visit.boughtHealthPotions : visit.boughtManaPotions) += now - held;
                           return Outcome::Done;
                       }},
                      BuyPotions(health)});
                return Outcome::Done;
            }};
}

LoopBot::Task CampaignBot::BuyTalentPoints() {
    return {"buy talent points", [this] {
                // The button's state is the only limit: points are bought one after another until
                // it can no longer be pressed.
                if (!IsInteractable(*Scene(), "BtnTp1")) {
                    return Outcome::Done;
                }
                // Captured by value, so the next step can compare the new total with the one
                // before the click.
                const int held = Hero().TalentsPointsAvailables();
                Next({Click("BtnTp1"),
                      {"see the purchase",
                       [this, held] {
                           if (Hero().TalentsPointsAvailables() == held) {
                               return Outcome::Wait;
                           }
                           ++visit.boughtTalentPoints;
                           return Outcome::Done;
                       }},
                      BuyTalentPoints()});
                return Outcome::Done;
            }};
}

std::vector<LoopBot::Task> CampaignBot::TalentPlanTasks() {
    return {Tap("TalentTree"), WaitVisible("TalentsPanel"), SpendPoint(), Click("BtnBack"),
            WaitVisible("BtnSettings")};
}

LoopBot::Task CampaignBot::SpendPoint() {
    return {"spend a talent point", [this] {
                // The plan is asked only while a point is free; no point and no goal both end the
                // chain here.
                const TalentPlan::Goal* goal =
                    Hero().TalentsPointsAvailables() > 0 ? plan.Next(Hero()) : nullptr;
                if (goal == nullptr) {
                    return Outcome::Done;
                }
                // Copied out of the goal so that the later steps do not depend on the plan's
                // pointer.
                const TalentsTypes talent = goal->talent;
                const int before = Hero().GetTalentCurrentLevel(talent);
                // The button's name ends in the talent's numeric value, so value 3 is looked up as
                // Talent3.
                Next({Click("Talent" + std::to_string(static_cast<int>(talent))),
                      Click("BtnTalentUp"),
                      {"see the talent rise",
                       [this, talent, before] {
                           // The next point is not considered until this level has risen, so the
                           // plan is asked again with up-to-date levels.
                           if (Hero().GetTalentCurrentLevel(talent) == before) {
                               return Outcome::Wait;
                           }
                           ++visit.talentPointsSpent;
                           return Outcome::Done;
                       }},
                      SpendPoint()});
                return Outcome::Done;
            }};
}

std::vector<LoopBot::Task> CampaignBot::MapTasks() {
    return {Tap("CryptMap"),
            WaitVisible("MapPanel"),
            {"pick a crypt by the map rule", [this] {
                 int best = -1;
                 for (int id = 0; id < 7; ++id) {
                     // A crypt whose button cannot be pressed takes no part in the choice.
                     if (!IsInteractable(*Scene(), "Cript" + std::to_string(id))) {
                         continue;
                     }
                     const int level = Hero().ZonesStatus.At(static_cast<ZoneTypes>(id));
                     // Both comparisons are strict, so the lower id wins a tie. Levels 3, 1, 1 for
                     // crypts 0 to 2 give crypt 1 under the lowest rule and crypt 0 otherwise.
                     const bool better = map == MapRule::Lowest ? level < visit.level : level > visit.level;
                     // The first usable crypt is taken whatever visit.level held before; from then
                     // on it holds the level of the best so far.
                     if (best < 0 || better) {
                         best = id;
                         visit.level = level;
                     }
                 }
                 if (best < 0) {
                     visit.gameComplete = true;
                     Say("map: no crypt left to open");
                     Next({{"read what the map says", [this] {
                                const engine::GameObject* box = FindObject(*Scene(), "GameComplete");
                                const engine::GameObject* text = box != nullptr ? box->Find("text") : nullptr;
                                const auto* label =
                                    text != nullptr ? text->GetComponent<engine::Label>() : nullptr;
                                // A label can only have been found through the box, so the box
                                // needs no test of its own. The task waits until the notice is
                                // active and has text.
                                if (label == nullptr || !box->ActiveInHierarchy() || label->text.empty()) {
                                    return Outcome::Wait;
                                }
                                visit.completeNotice = label->text;
                                return Outcome::Done;
                            }}});
                     return Outcome::Done;
                 }
                 // Recorded before the steps that leave this scene for the game zone.
                 visit.crypt = best;
                 Next({Click("Cript" + std::to_string(best)), WaitVisible("CriptInfo"), Click("BtnStartRun"),
                       WaitScene(GameZoneSceneName, 5.0f)});
                 return Outcome::Done;
             }}};
}
