/*
 * Checks at several window sizes that the buttons and toggles in reach stay inside a margin and do
 * not overlap. HubLayout sets the window size before a test enters the hub and puts the reference
 * size back afterwards. One test walks through the hub's views and measures each of them; the
 * other swaps width and height while a panel is open, then swaps them back. Both measure the scene
 * as it stands at the moment of the call.
 */
#include "HubFixture.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Toggle.h"
#include "scenes/LoopBot.h"
#include "scenes/UiLayout.h"

#include <vector>

using namespace Assets::Scriptts::Models;

struct Window {
    const char* name;
    int width;
    int height;
};

// At the window sizes players have: a phone held upright, a small old screen, the reference, a wide phone.
class HubLayout : public HubFixture, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        engine::Screen::SetSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        HubFixture::TearDown();
        // The screen size outlives the test, so without this later tests would run in the last
        // window used here.
        engine::Screen::SetSize(static_cast<int>(engine::Canvas::ReferenceWidth),
                                static_cast<int>(engine::Canvas::ReferenceHeight));
    }

    // Every control a finger can reach now must sit inside the window's safe area and clear of the others.
    void ExpectControlsApartAndInside(const std::string& state) {
        std::vector<std::pair<std::string, engine::Rect>> controls;
        for (const auto& object : Scene().Objects()) {
            // Hidden controls are skipped, so each call judges only the view that is open at the
            // time.
            if (!object->ActiveInHierarchy() || (object->GetComponent<engine::Button>() == nullptr &&
                                                 object->GetComponent<engine::Toggle>() == nullptr)) {
                continue;
            }
            controls.emplace_back(object->name, object->GetComponent<engine::RectTransform>()->CanvasRect());
        }
        const glm::vec2 canvas = engine::Canvas::Size();
        // The margins come from the reference size, not from the current canvas, so they are the
        // same for each window. A reference of 1280 by 720 gives 38.4 and 21.6 canvas units.
        const float marginX = engine::Canvas::ReferenceWidth * 0.03f;
        const float marginY = engine::Canvas::ReferenceHeight * 0.03f;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const auto& [name, rect] = controls[i];
            EXPECT_GE(rect.x, marginX) << state << ": " << name;
            EXPECT_GE(rect.y, marginY) << state << ": " << name;
            EXPECT_LE(rect.x + rect.width, canvas.x - marginX) << state << ": " << name;
            EXPECT_LE(rect.y + rect.height, canvas.y - marginY) << state << ": " << name;
            // Starting at i + 1 compares each pair once and leaves out a control against itself.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const engine::Rect& other = controls[j].second;
                // Two rectangles are apart when one ends at or before the start of the other on
                // either axis. Touching edges pass: x from 0 to 100 and x from 100 to 200 are
                // apart whatever their heights.
                const bool apart = rect.x + rect.width <= other.x || other.x + other.width <= rect.x ||
                                   rect.y + rect.height <= other.y || other.y + other.height <= rect.y;
                EXPECT_TRUE(apart) << state << ": " << name << " overlaps " << controls[j].first;
            }
        }
    }
};

TEST_P(HubLayout, EveryScreenKeepsItsControlsApartAndClearOfTheEdges) {
    // Put in place before the hub starts, since the chest is tapped below to bring up the loot
    // view.
    GameManager::LootedInventory[0].Quantity = 5;
    EnterHub([](PlayerRecord& p) {
        p.SetValueItemInventory(ItemTypes::TalentPoint, 2);
        p.SetValueItemInventory(ItemTypes::LuminicGem, 3);
    });
    ExpectControlsApartAndInside("normal view");
    Tap("Chest");
    Seconds(1.0f);
    ExpectControlsApartAndInside("loot view");
    Click("BtnCloseLoot");

    Visit("TalentTree");
    Click("Talent1");
    ExpectControlsApartAndInside("talents");
    Click("BtnBack");
    // Gives the camera time to fly home before the next station is tapped.
    Seconds(1.2f);

    Visit("AlchemyTable");
    Click("BtnPotionsMenu");
    ExpectControlsApartAndInside("alchemy, potions");
    Click("BtnRocksMenu");
    Click("CraftElementalRock");
    ExpectControlsApartAndInside("alchemy, rocks");
    Click("BtnBack");
    Seconds(1.2f);

    Visit("CryptMap");
    Click("Cript0");
    ExpectControlsApartAndInside("map");
    Click("BtnBack");
    Seconds(1.2f);

    Click("BtnShop");
    for (const char* tab : {"TabHealthPotions", "TabManaPotions", "TabTalents"}) {
        Click(tab);
        ExpectControlsApartAndInside(tab);
    }
    // The button works as a switch, so the click that opened the shop closes it here.
    Click("BtnShop");

    Click("BtnSettings");
    ExpectControlsApartAndInside("settings");
}

// A phone turned while a panel is open: the panel lays itself out for the new shape at once, and comes
// back to where it was when turned back.
TEST_P(HubLayout, APanelOpenWhileTheWindowTurnsFitsEachShape) {
    EnterHub([](PlayerRecord& p) { p.SetValueItemInventory(ItemTypes::TalentPoint, 2); });
    Visit("TalentTree");
    Click("Talent1");
    const auto rectOf = [this](const char* name) {
        // Looks the object up on each call, so it gives the current rectangle and not the one from
        // before a turn.
        return LoopBot::FindObject(Scene(), name)->GetComponent<engine::RectTransform>()->CanvasRect();
    };
    const engine::Rect before = rectOf("BtnTalentUp");
    const bool tall = UiLayout::Tall();
    // Width and height change places: 412 by 915 becomes 915 by 412.
    engine::Screen::SetSize(GetParam().height, GetParam().width);
    Frames(1);
    ExpectControlsApartAndInside("talents, turned");
    // Only a turn that crosses between tall and not tall has to change the button's size. Where
    // Tall gives the same answer for both shapes, this check is left out.
    if (UiLayout::Tall() != tall) {
        EXPECT_NE(rectOf("BtnTalentUp").Size(), before.Size()) << "laid out for the new shape";
    }
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    Frames(1);
    const engine::Rect after = rectOf("BtnTalentUp");
    // Compared without a tolerance, so any drift left behind by the two turns fails the test.
    EXPECT_EQ(glm::vec4(after.x, after.y, after.width, after.height),
              glm::vec4(before.x, before.y, before.width, before.height));
}

// The last argument names each instance after its window. GoogleTest takes only letters, digits
// and underscores in these names and needs them to be unique, which also holds for a window added
// later.
INSTANTIATE_TEST_SUITE_P(Windows, HubLayout,
                         ::testing::Values(Window{"w412x915", 412, 915}, Window{"w800x600", 800, 600},
                                           Window{"w1280x720", 1280, 720}, Window{"w2400x1080", 2400, 1080}),
                         [](const auto& test) { return std::string(test.param.name); });
