#include "HubFixture.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Toggle.h"

#include <vector>

using namespace Assets::Scriptts::Models;

class HubLayout : public HubFixture {
protected:
    // Every control a finger can reach now must sit inside the safe area and clear of the others.
    void ExpectControlsApartAndInside(const std::string& state) {
        std::vector<std::pair<std::string, engine::Rect>> controls;
        for (const auto& object : Scene().Objects()) {
            if (!object->ActiveInHierarchy() || (object->GetComponent<engine::Button>() == nullptr &&
                                                 object->GetComponent<engine::Toggle>() == nullptr)) {
                continue;
            }
            controls.emplace_back(object->name, object->GetComponent<engine::RectTransform>()->CanvasRect());
        }
        const float marginX = engine::Canvas::ReferenceWidth * 0.03f;
        const float marginY = engine::Canvas::ReferenceHeight * 0.03f;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const auto& [name, rect] = controls[i];
            EXPECT_GE(rect.x, marginX) << state << ": " << name;
            EXPECT_GE(rect.y, marginY) << state << ": " << name;
            EXPECT_LE(rect.x + rect.width, engine::Canvas::ReferenceWidth - marginX) << state << ": " << name;
            EXPECT_LE(rect.y + rect.height, engine::Canvas::ReferenceHeight - marginY)
                << state << ": " << name;
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const engine::Rect& other = controls[j].second;
                const bool apart = rect.x + rect.width <= other.x || other.x + other.width <= rect.x ||
                                   rect.y + rect.height <= other.y || other.y + other.height <= rect.y;
                EXPECT_TRUE(apart) << state << ": " << name << " overlaps " << controls[j].first;
            }
        }
    }
};

TEST_F(HubLayout, EveryScreenKeepsItsControlsApartAndClearOfTheEdges) {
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
    Click("BtnShop");

    Click("BtnSettings");
    ExpectControlsApartAndInside("settings");
}
