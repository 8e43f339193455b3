/*
 * Counts how often each hub action saves and checks that the file then matches the record in
 * memory. A row of SaveCases holds a preparation, a step and the exact number of saves expected.
 * The test enters a hub stocked with points, gems and loot, runs the preparation and only then
 * installs DataManagement::SaveHook, so that the step alone is counted. HubSaves makes the
 * fixture's protected helpers public because the functions in the table are not its members.
 */
#include "HubFixture.h"

#include "hub/alchemyLabUI.h"
#include "hub/baseUIManager.h"
#include "hub/shopManagerUI.h"
#include "model/DataManagement.h"

#include <functional>

using namespace Assets::Scriptts::Models;

// Declared ahead because the two types need each other: SaveCase's functions take a HubSaves, and
// HubSaves takes SaveCase as its parameter.
class HubSaves;

struct SaveCase {
    const char* name;
    // Brings the hub to where the step starts; nothing counted yet.
    std::function<void(HubSaves&)> before;
    std::function<void(HubSaves&)> step;
    int saves;
};

// Each step from a hub holding some of everything: how often it saves, and that the file then holds the
// record as it is in memory.
class HubSaves : public HubFixture, public ::testing::WithParamInterface<SaveCase> {
public:
    using HubFixture::Click;
    using HubFixture::Frames;
    using HubFixture::Get;
    using HubFixture::Player;
    using HubFixture::Seconds;
    using HubFixture::Tap;
    using HubFixture::Visit;
};

namespace {

// Stands in the table where a case has nothing to do, since calling an empty std::function throws.
void Nothing(HubSaves&) {}

const SaveCase SaveCases[] = {
    {"HubEntry", Nothing, Nothing, 0},
    {"StationVisitAndBack", Nothing,
     [](HubSaves& t) {
         t.Visit("AlchemyTable");
         t.Click("BtnBack");
         // The wait belongs to the step, so a save made during the flight home would be counted.
         t.Seconds(1.2f);
     },
     0},
    {"TalentDescription", [](HubSaves& t) { t.Visit("TalentTree"); }, [](HubSaves& t) { t.Click("Talent2"); },
     0},
    {"TalentUpgrade",
     [](HubSaves& t) {
         t.Visit("TalentTree");
         t.Click("Talent2");
     },
     [](HubSaves& t) { t.Click("BtnTalentUp"); }, 1},
    {"TalentUpgradeWithoutPoints",
     [](HubSaves& t) {
         t.Visit("TalentTree");
         t.Click("Talent2");
         // Taken away once the talent is open, so it is the handler called in the step that has to
         // refuse.
         t.Player().SetValueItemInventory(ItemTypes::TalentPoint, 0);
     },
     [](HubSaves& t) { t.Get<baseUIManager>("UI").UpgradeTalent(); }, 0},
    {"CraftChoiceAndQuantity", [](HubSaves& t) { t.Visit("AlchemyTable"); },
     [](HubSaves& t) {
         t.Click("BtnRocksMenu");
         t.Click("CraftElementalRock");
         t.Click("AddQuantity");
         t.Click("MaxQuantity");
     },
     0},
    {"Craft",
     [](HubSaves& t) {
         t.Visit("AlchemyTable");
         t.Click("BtnRocksMenu");
         t.Click("CraftElementalRock");
         // Without this click the quantity is still zero and the step would be the CraftOfNothing
         // case below, which saves nothing.
         t.Click("AddQuantity");
     },
     [](HubSaves& t) { t.Click("BtnCraft"); }, 1},
    {"CraftOfNothing",
     [](HubSaves& t) {
         t.Visit("AlchemyTable");
         t.Click("BtnRocksMenu");
         t.Click("CraftElementalRock");
     },
     [](HubSaves& t) { t.Get<alchemyLabUI>("UI").CraftSelectedItem(); }, 0},
    {"ShopOpenTabAndClose", Nothing,
     [](HubSaves& t) {
         t.Click("BtnShop");
         t.Click("TabManaPotions");
         t.Click("BtnShop");
     },
     0},
    {"Purchase",
     [](HubSaves& t) {
         t.Click("BtnShop");
         t.Click("TabHealthPotions");
     },
     [](HubSaves& t) { t.Click("BtnHp1"); }, 1},
    {"PurchaseTooDear",
     [](HubSaves& t) {
         // Unlike the upgrade without points and the craft of nothing, this case expects a save.
         t.Click("BtnShop");
         t.Click("TabTalents");
     },
     [](HubSaves& t) { t.Get<shopManagerUI>("UI").BuyProduct(4); }, 1},
    {"ChestOpening", Nothing,
     [](HubSaves& t) {
         t.Tap("Chest");
         // The chest needs time to open, and waiting inside the step lets a save made along the
         // way count.
         t.Seconds(1.0f);
     },
     1},
    {"ChestClosing",
     [](HubSaves& t) {
         // Opening the chest saves once, as the case above expects. Done here, that save stays out
         // of the count for closing it.
         t.Tap("Chest");
         t.Seconds(1.0f);
     },
     [](HubSaves& t) { t.Click("BtnCloseLoot"); }, 0},
    {"SettingsCreditsAndAbout", Nothing,
     [](HubSaves& t) {
         t.Click("BtnSettings");
         t.Click("BtnCredits");
         t.Click("BtnCloseCredits");
         t.Click("BtnAbout");
         t.Click("BtnCloseAbout");
         t.Click("BtnCloseSettings");
     },
     0},
    {"SoundOff", [](HubSaves& t) { t.Click("BtnSettings"); }, [](HubSaves& t) { t.Click("SoundToggle"); }, 1},
    {"SoundOffAndOnAgain", [](HubSaves& t) { t.Click("BtnSettings"); },
     [](HubSaves& t) {
         t.Click("SoundToggle");
         // Each click saves on its own, and returning to the first setting does not take back the
         // first save.
         t.Click("SoundToggle");
     },
     2},
    {"Language", [](HubSaves& t) { t.Click("BtnSettings"); }, [](HubSaves& t) { t.Click("BtnEnglish"); }, 1},
    {"CryptPick", Nothing,
     [](HubSaves& t) {
         t.Visit("CryptMap");
         t.Click("Cript0");
     },
     0},
    {"Exit", [](HubSaves& t) { t.Click("BtnSettings"); }, [](HubSaves& t) { t.Click("BtnExit"); }, 1},
};

} // namespace

TEST_P(HubSaves, EachStepSavesExactlyWhenItShould) {
    const SaveCase& c = GetParam();
    // The rows are indexed by item id in the next lines, so the inventory has to be built first.
    GameManager::LootedInventory = GameManager::InitializeLootedInventory();
    GameManager::LootedInventory[static_cast<int>(ItemTypes::SpecialCoins)].Quantity = 30;
    GameManager::LootedInventory[static_cast<int>(ItemTypes::LuminicGem)].Quantity = 2;
    EnterHub([](PlayerRecord& p) {
        p.SetValueItemInventory(ItemTypes::TalentPoint, 3);
        p.SetValueItemInventory(ItemTypes::LuminicGem, 4);
    });
    c.before(*this);
    // Some preparations save already, such as opening the chest. A step without saves is therefore
    // judged by whether the file's presence stays the same, not by its absence.
    const bool savedBefore = std::filesystem::exists(SavePath());
    int saves = 0;
    DataManagement::SaveHook = [&saves] { ++saves; };
    c.step(*this);
    // The hook stays in place for two more frames, so a save that comes a little after the step is
    // counted too.
    Frames(2);
    // The hook refers to the local counter, so it has to go before the test returns.
    DataManagement::SaveHook = nullptr;
    EXPECT_EQ(saves, c.saves);
    if (c.saves > 0) {
        EXPECT_EQ(*ReadSave().player, Player()) << "the file holds the record as the step left it";
    } else {
        EXPECT_EQ(std::filesystem::exists(SavePath()), savedBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, HubSaves, ::testing::ValuesIn(SaveCases),
                         [](const auto& test) { return std::string(test.param.name); });
