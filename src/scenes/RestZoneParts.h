#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

class alchemyLabUI;
class baseUIManager;
class chestLoot;
class miniMapUI;
class settingsMenuUI;
class shopManagerUI;
class UiLayout;

// What the pieces of the hub are built into.
struct RestZoneParts {
    engine::Scene& scene;
    engine::GameObject& ui;
    baseUIManager& hub;
    shopManagerUI& shop;
    alchemyLabUI& lab;
    settingsMenuUI* settings = nullptr;
    chestLoot* chest = nullptr;
    miniMapUI* map = nullptr;
    // The second places of widgets that reflow in a tall window.
    UiLayout* layout = nullptr;
};

// The builders of the hub's pieces, in the order BuildRestZone calls them.
void BuildRestZoneAudio(RestZoneParts& parts);
void BuildRestZoneRoom(RestZoneParts& parts);
void BuildRestZoneHud(RestZoneParts& parts);
void BuildRestZoneTalentsPanel(RestZoneParts& parts);
void BuildRestZoneAlchemyPanel(RestZoneParts& parts);
void BuildRestZoneMapPanel(RestZoneParts& parts);
void BuildRestZoneLootView(RestZoneParts& parts);
void BuildRestZoneShopPanel(RestZoneParts& parts);
void BuildRestZoneSettingsPanel(RestZoneParts& parts);
void BuildRestZoneNotices(RestZoneParts& parts);
void BuildRestZoneTransition(RestZoneParts& parts);
