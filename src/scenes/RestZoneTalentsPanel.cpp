#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "hub/baseUIManager.h"
#include "model/TalentTable.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneTalentsLook.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "texts/btnClickSound.h"

#include <array>
#include <string>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;
using Assets::Scriptts::Models::TalentRows;

namespace {

struct TalentSlot {
    int id;
    Dictionary name;
    int tier;
    int column;
    int columns;
};

// The tree's five tiers, bottom tier first on screen.
constexpr std::array<TalentSlot, 18> Tree{{
    {1, Dictionary::TalentNamePowerGrowth, 0, 0, 4},
    {2, Dictionary::TalentNameUndeadArmor, 0, 1, 4},
    {5, Dictionary::TalentNameExpertCollector, 0, 2, 4},
    {6, Dictionary::TalentNameBigSockets, 0, 3, 4},
    {3, Dictionary::TalentNameDefensivePosition, 1, 0, 4},
    {4, Dictionary::TalentNameAccurateShots, 1, 1, 4},
    {7, Dictionary::TalentNameGoodAlchemist, 1, 2, 4},
    {8, Dictionary::TalentNameBodyAndSoul, 1, 3, 4},
    {9, Dictionary::TalentNameSoulDrain, 2, 0, 3},
    {10, Dictionary::TalentNameTheBestDefense, 2, 1, 3},
    {11, Dictionary::TalentNameSecondaryEffects, 2, 2, 3},
    {12, Dictionary::TalentNameBloodIsLife, 3, 0, 4},
    {13, Dictionary::TalentNameWinterHasCome, 3, 1, 4},
    {14, Dictionary::TalentNameMasterShooter, 3, 2, 4},
    {15, Dictionary::TalentNameBlessed, 3, 3, 4},
    {16, Dictionary::TalentNameMasterOfDeath, 4, 0, 3},
    {17, Dictionary::TalentNameMasterOfLife, 4, 1, 3},
    {18, Dictionary::TalentNameMasterAlchemist, 4, 2, 3},
}};

constexpr float TreeWidth = 760.0f;
constexpr float SlotWidth = 170.0f;
constexpr float SlotHeight = 90.0f;
constexpr float SlotPitch = 185.0f;
constexpr float TierPitch = 104.0f;
constexpr float TreeTop = 66.0f;
constexpr float LinkWidth = 4.0f;

UiPlace SlotPlace(const TalentSlot& slot) {
    const float left = 20.0f + (TreeWidth - static_cast<float>(slot.columns) * SlotPitch) / 2.0f +
                       static_cast<float>(slot.column) * SlotPitch;
    // The first tier sits at the bottom, as a tree grows.
    const float top = TreeTop + static_cast<float>(4 - slot.tier) * TierPitch;
    return UiPlace::In(left, top, SlotWidth, SlotHeight);
}

void BuildTalentButton(RestZoneParts& parts, engine::GameObject& panel, const TalentSlot& slot) {
    engine::Button& button = UiBuilder::PictureButton(parts.scene, &panel, "Talent" + std::to_string(slot.id),
                                                      SlotPlace(slot), ButtonColor);
    baseUIManager& hub = parts.hub;
    const int id = slot.id;
    button.onClick.AddListener([&hub, id] { hub.ShowTalentDescription(id); });
    button.gameObject().AddComponent<btnClickSound>();
    engine::Image& background = UiBuilder::Panel(parts.scene, &button.gameObject(), "backGround",
                                                 UiPlace::In(50.0f, 56.0f, 70.0f, 28.0f), SlotColor);
    background.raycastTarget = false;
    UiBuilder::Text(parts.scene, &background.gameObject(), "level", UiPlace::In(0.0f, 0.0f, 70.0f, 28.0f),
                    "0", 20.0f);
    UiBuilder::Translated(parts.scene, &button.gameObject(), "name",
                          UiPlace::In(4.0f, 4.0f, SlotWidth - 8.0f, 50.0f), slot.name, 17.0f);
    engine::Image& lock = UiBuilder::Panel(parts.scene, &button.gameObject(), "lock",
                                           UiPlace::In(SlotWidth - 34.0f, 58.0f, 28.0f, 28.0f),
                                           glm::vec4(1.0f), engine::PictureId::Lock);
    lock.raycastTarget = false;
    hub.talentsButons[static_cast<std::size_t>(slot.id - 1)] = &button.gameObject();
}

const TalentSlot& SlotOf(int id) {
    for (const TalentSlot& slot : Tree) {
        if (slot.id == id) {
            return slot;
        }
    }
    return Tree.front();
}

engine::Image& Segment(engine::Scene& scene, engine::GameObject& panel, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 min = glm::min(from, to) - glm::vec2(LinkWidth / 2.0f);
    const glm::vec2 size = glm::abs(to - from) + glm::vec2(LinkWidth);
    engine::Image& segment =
        UiBuilder::Panel(scene, &panel, "link", UiPlace::In(min.x, min.y, size.x, size.y), LinkColor);
    segment.raycastTarget = false;
    return segment;
}

// Lines from each prerequisite's top up to the gap under the talent it opens, then across and up into it;
// drawn before the buttons, so they show in the gaps between them.
void BuildLinks(engine::Scene& scene, engine::GameObject& panel, RestZoneTalentsLook& look) {
    for (const auto& row : TalentRows()) {
        const UiPlace target = SlotPlace(SlotOf(static_cast<int>(row.Id)));
        const float gapY = target.position.y + SlotHeight + (TierPitch - SlotHeight) / 2.0f;
        const float targetX = target.position.x + SlotWidth / 2.0f;
        for (const auto& [prerequisite, level] : row.Conditions) {
            const UiPlace from = SlotPlace(SlotOf(static_cast<int>(prerequisite)));
            const float fromX = from.position.x + SlotWidth / 2.0f;
            RestZoneTalentsLook::Link link;
            link.segments = {
                &Segment(scene, panel, {fromX, from.position.y}, {fromX, gapY}),
                &Segment(scene, panel, {fromX, gapY}, {targetX, gapY}),
                &Segment(scene, panel, {targetX, gapY}, {targetX, target.position.y + SlotHeight})};
            link.prerequisite = prerequisite;
            link.level = level;
            look.links.push_back(link);
        }
    }
}

void BuildDescription(RestZoneParts& parts, engine::GameObject& panel) {
    engine::Scene& scene = parts.scene;
    baseUIManager& hub = parts.hub;
    engine::Image& box =
        UiBuilder::Panel(scene, &panel, "Description", UiPlace::In(800.0f, 66.0f, 364.0f, 514.0f), BoxColor);
    hub.description = &box.gameObject();
    hub.talentTitle = &UiBuilder::Text(scene, &box.gameObject(), "TalentTitle",
                                       UiPlace::In(12.0f, 10.0f, 340.0f, 48.0f), "", 26.0f);
    hub.talentDescription = &UiBuilder::Text(scene, &box.gameObject(), "TalentDescription",
                                             UiPlace::In(12.0f, 64.0f, 340.0f, 200.0f), "", BodyFont,
                                             engine::TextAlignment::UpperLeft);
    engine::Label& unlock =
        UiBuilder::Text(scene, &box.gameObject(), "TalentUnlock", UiPlace::In(12.0f, 272.0f, 340.0f, 150.0f),
                        "", 18.0f, engine::TextAlignment::UpperLeft);
    unlock.color = {1.0f, 0.55f, 0.45f, 1.0f};
    hub.talentUnlock = &unlock;
    engine::Button& up = UiBuilder::CaptionButton(scene, &box.gameObject(), "BtnTalentUp",
                                                  UiPlace::In(72.0f, 440.0f, 220.0f, 56.0f), AccentColor,
                                                  HubCaption::Upgrade, ButtonFont);
    up.onClick.AddListener([&hub] { hub.UpgradeTalent(); });
    up.gameObject().AddComponent<btnClickSound>().sound = GameSounds::TalentUp;
    hub.btnTalentUp = &up;
}

} // namespace

void BuildRestZoneTalentsPanel(RestZoneParts& parts) {
    engine::Scene& scene = parts.scene;
    engine::Image& panel = UiBuilder::Panel(scene, &parts.ui, "TalentsPanel",
                                            UiPlace::Middle(SafeX, 92.0f, 1184.0f, 600.0f), PanelColor);
    parts.hub.talentsPanel = &panel.gameObject();
    UiBuilder::Captioned(scene, &panel.gameObject(), "Title", UiPlace::In(20.0f, 10.0f, 300.0f, 46.0f),
                         HubCaption::Talents, TitleFont, engine::TextAlignment::MiddleLeft);
    UiBuilder::Captioned(scene, &panel.gameObject(), "TalentPointsCaption",
                         UiPlace::In(760.0f, 10.0f, 300.0f, 46.0f), HubCaption::TalentPoints, ButtonFont,
                         engine::TextAlignment::MiddleRight);
    parts.hub.talentPoints = &UiBuilder::Text(scene, &panel.gameObject(), "TalentPoints",
                                              UiPlace::In(1070.0f, 10.0f, 94.0f, 46.0f), "0", TitleFont);
    auto& look = panel.gameObject().AddComponent<RestZoneTalentsLook>();
    look.hub = &parts.hub;
    BuildLinks(scene, panel.gameObject(), look);
    engine::Image& frame = UiBuilder::Panel(scene, &panel.gameObject(), "ChosenTalent",
                                            UiPlace::In(0.0f, 0.0f, SlotWidth, SlotHeight), ChosenColor);
    frame.raycastTarget = false;
    frame.gameObject().SetActive(false);
    look.highlight = &frame.gameObject();
    for (const TalentSlot& slot : Tree) {
        BuildTalentButton(parts, panel.gameObject(), slot);
    }
    BuildDescription(parts, panel.gameObject());
}
