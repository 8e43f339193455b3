/*
 * Builds the talents panel under the hub's overlay: title, points counter, talent tree with its
 * links, and the description box with the upgrade button. Elements are mostly registered with
 * parts.layout together with a wide and a tall place, and a few also get a short one, so one set
 * of objects serves the different window shapes. The Tree table and a TreeShape give the slot and
 * link places, while TalentRows supplies the conditions the links stand for. The finished objects
 * are handed to the hub as pointers, and RestZoneTalentsLook, added to the panel, recolours the
 * tree afterwards.
 */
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
#include "scenes/UiLayout.h"
#include "texts/btnClickSound.h"

#include <array>
#include <string>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;
using Assets::Scriptts::Models::TalentRows;

namespace {

// One talent's seat in the tree. The id starts at 1 and also picks the entry in hub.talentsButons;
// tier and column start at 0, and columns is how many talents share the tier, which SlotPlace
// needs to centre the row.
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

// Where the tree and its talents sit in one of the two layouts (panel units).
struct TreeShape {
    float left;
    float top;
    float width;
    float slotWidth;
    float slotHeight;
    // Pitches run from one slot's edge to the same edge of the next, so they include the gap. In
    // Wide that leaves 185 - 170 = 15 units between columns and 104 - 90 = 14 between tiers, and
    // the links turn in the middle of the latter.
    float slotPitch;
    float tierPitch;
    // Inside a talent: the name's height, then the level box's size under it.
    float nameHeight;
    glm::vec2 level;
    float lockSide;
    // Texts in the tall layout are set for the smallest text a phone held upright shows (14 px at
    // 412 px wide is 44 canvas units); 0 keeps the wide layout's.
    float nameFont;
    // Also goes to the layout for the tall shape only; the wide level text keeps the 20 it is
    // built with.
    float levelFont;
};

// clang-format off
constexpr TreeShape Wide{20.0f, 66.0f, 760.0f, 170.0f, 90.0f, 185.0f, 104.0f, 58.0f, {70.0f, 24.0f}, 24.0f,
                         0.0f, 0.0f};
// Upright: the tree takes the panel's whole width, the description goes under it.
constexpr TreeShape Tall{16.0f, 100.0f, 1200.0f, 288.0f, 190.0f, 300.0f, 214.0f, 116.0f, {120.0f, 58.0f}, 46.0f,
                         40.0f, 40.0f};
// clang-format on
constexpr float LinkWidth = 4.0f;

// Centres a row by counting each slot with the gap after it. In Wide a row of three starts at 20 +
// (760 - 3 * 185) / 2 = 122.5, and its column 1 at 307.5. Tier 0 gets top 66 + 4 * 104 = 482 and
// tier 4 gets 66, so the 4 here must follow the highest tier in Tree.
UiPlace SlotPlace(const TalentSlot& slot, const TreeShape& shape) {
    const float left = shape.left +
                       (shape.width - static_cast<float>(slot.columns) * shape.slotPitch) / 2.0f +
                       static_cast<float>(slot.column) * shape.slotPitch;
    // The first tier sits at the bottom, as a tree grows.
    const float top = shape.top + static_cast<float>(4 - slot.tier) * shape.tierPitch;
    return UiPlace::In(left, top, shape.slotWidth, shape.slotHeight);
}

// Places are relative to the talent button. In Wide the box starts at x (170 - 70) / 2 = 50 and y
// 58 + 4 = 62, and ends at 86 of the button's 90.
UiPlace LevelPlace(const TreeShape& shape) {
    return UiPlace::In((shape.slotWidth - shape.level.x) / 2.0f, shape.nameHeight + 4.0f, shape.level.x,
                       shape.level.y);
}

// Sits 6 units from the button's right edge and is centred on the level box's height. In Tall that
// gives x 288 - 46 - 6 = 236 and y 116 + 4 + (58 - 46) / 2 = 126.
UiPlace LockPlace(const TreeShape& shape) {
    return UiPlace::In(shape.slotWidth - shape.lockSide - 6.0f,
                       shape.nameHeight + 4.0f + (shape.level.y - shape.lockSide) / 2.0f, shape.lockSide,
                       shape.lockSide);
}

// Creates the button with its level box, name and lock as children. The child name "lock" is part
// of a contract: RestZoneTalentsLook finds it by that name to show or hide it, so renaming it here
// alone would leave the lock always as built.
void BuildTalentButton(RestZoneParts& parts, engine::GameObject& panel, const TalentSlot& slot) {
    engine::Scene& scene = parts.scene;
    engine::Button& button =
        parts.layout->Add(UiBuilder::PictureButton(scene, &panel, "Talent" + std::to_string(slot.id),
                                                   SlotPlace(slot, Wide), ButtonColor),
                          SlotPlace(slot, Wide), SlotPlace(slot, Tall));
    baseUIManager& hub = parts.hub;
    const int id = slot.id;
    // The id is copied into the listener but the hub is held by reference, so the hub has to
    // outlive the button.
    button.onClick.AddListener([&hub, id] { hub.ShowTalentDescription(id); });
    button.gameObject().AddComponent<btnClickSound>();
    engine::Image& background = parts.layout->Add(
        UiBuilder::Panel(scene, &button.gameObject(), "backGround", LevelPlace(Wide), SlotColor),
        LevelPlace(Wide), LevelPlace(Tall));
    // The box lies over the button, and as a raycast target it would take the tap meant for the
    // button.
    background.raycastTarget = false;
    UiBuilder::Text(scene, &background.gameObject(), "level", UiPlace::Fill(), "0", 20.0f);
    auto* level = background.gameObject().Find("level");
    parts.layout->Add(*level, UiPlace::Fill(), UiPlace::Fill(), Tall.levelFont);
    const UiPlace wideName = UiPlace::In(4.0f, 4.0f, Wide.slotWidth - 8.0f, Wide.nameHeight);
    parts.layout->Add(UiBuilder::Translated(scene, &button.gameObject(), "name", wideName, slot.name, 17.0f),
                      wideName, UiPlace::In(6.0f, 4.0f, Tall.slotWidth - 12.0f, Tall.nameHeight),
                      Tall.nameFont);
    engine::Image& lock =
        parts.layout->Add(UiBuilder::Panel(scene, &button.gameObject(), "lock", LockPlace(Wide),
                                           glm::vec4(1.0f), engine::PictureId::Lock),
                          LockPlace(Wide), LockPlace(Tall));
    lock.raycastTarget = false;
    // Writes into an existing entry and doesn't grow the container, so it must already hold 18
    // entries when the panel is built.
    hub.talentsButons[static_cast<std::size_t>(slot.id - 1)] = &button.gameObject();
}

// An id that isn't in Tree falls back to the first slot, so a link for such a talent would be
// drawn at talent 1.
const TalentSlot& SlotOf(int id) {
    for (const TalentSlot& slot : Tree) {
        if (slot.id == id) {
            return slot;
        }
    }
    return Tree.front();
}

// Turns a horizontal or vertical line into a rectangle, whichever end comes first. Half the line
// width is added at both ends too, so that two segments meeting at a corner overlap and leave no
// notch. From (100, 200) to (100, 150) it gives position (98, 148) and size 4 by 54.
UiPlace SegmentPlace(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 min = glm::min(from, to) - glm::vec2(LinkWidth / 2.0f);
    const glm::vec2 size = glm::abs(to - from) + glm::vec2(LinkWidth);
    return UiPlace::In(min.x, min.y, size.x, size.y);
}

// From the prerequisite's top up to the gap under the talent it opens, then across and up into it.
std::array<UiPlace, 3> LinkPlaces(int prerequisite, int talent, const TreeShape& shape) {
    const UiPlace target = SlotPlace(SlotOf(talent), shape);
    const UiPlace from = SlotPlace(SlotOf(prerequisite), shape);
    // Y grows downwards here, so the gap under the target lies at its top plus its height plus
    // half the space between tiers. For a target in tier 1 of Wide that is 378 + 90 + 7 = 475,
    // just above the tier 0 tops at 482.
    const float gapY = target.position.y + shape.slotHeight + (shape.tierPitch - shape.slotHeight) / 2.0f;
    const float targetX = target.position.x + shape.slotWidth / 2.0f;
    const float fromX = from.position.x + shape.slotWidth / 2.0f;
    return {SegmentPlace({fromX, from.position.y}, {fromX, gapY}),
            SegmentPlace({fromX, gapY}, {targetX, gapY}),
            SegmentPlace({targetX, gapY}, {targetX, target.position.y + shape.slotHeight})};
}

// Drawn before the buttons, so they show in the gaps between them.
void BuildLinks(RestZoneParts& parts, engine::GameObject& panel, RestZoneTalentsLook& look) {
    for (const auto& row : TalentRows()) {
        // Each condition gets its own link, so a talent with two prerequisites has two links
        // ending in the same place.
        for (const auto& [prerequisite, level] : row.Conditions) {
            const auto wide = LinkPlaces(static_cast<int>(prerequisite), static_cast<int>(row.Id), Wide);
            const auto tall = LinkPlaces(static_cast<int>(prerequisite), static_cast<int>(row.Id), Tall);
            // The link keeps plain pointers to the three images and the level to reach, which is
            // all that RestZoneTalentsLook needs to recolour them.
            RestZoneTalentsLook::Link link;
            for (std::size_t i = 0; i < link.segments.size(); ++i) {
                engine::Image& segment = parts.layout->Add(
                    UiBuilder::Panel(parts.scene, &panel, "link", wide[i], LinkColor), wide[i], tall[i]);
                segment.raycastTarget = false;
                link.segments[i] = &segment;
            }
            link.prerequisite = prerequisite;
            link.level = level;
            look.links.push_back(link);
        }
    }
}

// Fills the hub's description, talentTitle, talentDescription, talentUnlock and btnTalentUp. The
// texts start empty.
void BuildDescription(RestZoneParts& parts, engine::GameObject& panel) {
    engine::Scene& scene = parts.scene;
    baseUIManager& hub = parts.hub;
    // Upright, the box lies under the tree, as wide as the panel.
    const float tallTop = Tall.top + 5.0f * Tall.tierPitch + 10.0f;
    // In the tall shape the box starts at 100 + 5 * 214 + 10 = 1180 and ends at 1800, which still
    // fits the panel's height of 1820. Raising the tier pitch pushes it down.
    engine::Image& box = parts.layout->Add(
        UiBuilder::Panel(scene, &panel, "Description", UiPlace::In(800.0f, 66.0f, 364.0f, 514.0f), BoxColor),
        UiPlace::In(800.0f, 66.0f, 364.0f, 514.0f), UiPlace::In(16.0f, tallTop, 1200.0f, 620.0f));
    hub.description = &box.gameObject();
    engine::GameObject& inside = box.gameObject();
    hub.talentTitle = &parts.layout->Add(
        UiBuilder::Text(scene, &inside, "TalentTitle", UiPlace::In(12.0f, 10.0f, 340.0f, 48.0f), "", 26.0f),
        UiPlace::In(12.0f, 10.0f, 340.0f, 48.0f), UiPlace::In(16.0f, 10.0f, 1168.0f, 60.0f), 44.0f);
    hub.talentDescription = &parts.layout->Add(
        UiBuilder::Text(scene, &inside, "TalentDescription", UiPlace::In(12.0f, 64.0f, 340.0f, 200.0f), "",
                        BodyFont, engine::TextAlignment::UpperLeft),
        UiPlace::In(12.0f, 64.0f, 340.0f, 200.0f), UiPlace::In(16.0f, 72.0f, 1168.0f, 170.0f), 40.0f);
    engine::Label& unlock = parts.layout->Add(
        UiBuilder::Text(scene, &inside, "TalentUnlock", UiPlace::In(12.0f, 272.0f, 340.0f, 150.0f), "", 18.0f,
                        engine::TextAlignment::UpperLeft),
        UiPlace::In(12.0f, 272.0f, 340.0f, 150.0f), UiPlace::In(16.0f, 250.0f, 1168.0f, 200.0f), 38.0f);
    unlock.color = {1.0f, 0.55f, 0.45f, 1.0f};
    hub.talentUnlock = &unlock;
    engine::Button& up = parts.layout->Add(
        UiBuilder::CaptionButton(scene, &inside, "BtnTalentUp", UiPlace::In(72.0f, 440.0f, 220.0f, 56.0f),
                                 AccentColor, HubCaption::Upgrade, ButtonFont),
        UiPlace::In(72.0f, 440.0f, 220.0f, 56.0f), UiPlace::In(404.0f, 462.0f, 400.0f, 140.0f));
    parts.layout->Add(*up.gameObject().Find("label"), UiPlace::Fill(), UiPlace::Fill(), 44.0f);
    // The short shape needs a taller button, so it starts 16 units higher: 424 + 88 = 512 stays
    // inside the box's 514.
    parts.layout->Short(up, UiPlace::In(72.0f, 424.0f, 220.0f, ShortThumb));
    up.onClick.AddListener([&hub] { hub.UpgradeTalent(); });
    up.gameObject().AddComponent<btnClickSound>().sound = GameSounds::TalentUp;
    hub.btnTalentUp = &up;
}

} // namespace

// Creation order matters here: links first, then the frame, then the talent buttons, so that the
// later ones cover the earlier.
void BuildRestZoneTalentsPanel(RestZoneParts& parts) {
    engine::Scene& scene = parts.scene;
    const UiPlace wide = UiPlace::Middle(SafeX, 92.0f, 1184.0f, 600.0f);
    engine::Image& panel =
        parts.layout->Add(UiBuilder::Panel(scene, &parts.ui, "TalentsPanel", wide, PanelColor), wide,
                          UiPlace::Centered(1232.0f, 1820.0f));
    // The short panel is 696 - 114 = 582 high, just enough for the description box, which ends at
    // 66 + 514 = 580.
    parts.layout->Short(panel, UiPlace::Middle(SafeX, ShortPanelTop, 1184.0f, ShortPanelHeight));
    engine::GameObject& inside = panel.gameObject();
    parts.hub.talentsPanel = &inside;
    parts.layout->Add(UiBuilder::Captioned(scene, &inside, "Title", UiPlace::In(20.0f, 10.0f, 300.0f, 46.0f),
                                           HubCaption::Talents, TitleFont, engine::TextAlignment::MiddleLeft),
                      UiPlace::In(20.0f, 10.0f, 300.0f, 46.0f), UiPlace::In(20.0f, 14.0f, 420.0f, 70.0f),
                      52.0f);
    parts.layout->Add(
        UiBuilder::Captioned(scene, &inside, "TalentPointsCaption", UiPlace::In(760.0f, 10.0f, 300.0f, 46.0f),
                             HubCaption::TalentPoints, ButtonFont, engine::TextAlignment::MiddleRight),
        UiPlace::In(760.0f, 10.0f, 300.0f, 46.0f), UiPlace::In(440.0f, 14.0f, 660.0f, 70.0f), 44.0f);
    parts.hub.talentPoints = &parts.layout->Add(
        UiBuilder::Text(scene, &inside, "TalentPoints", UiPlace::In(1070.0f, 10.0f, 94.0f, 46.0f), "0",
                        TitleFont),
        UiPlace::In(1070.0f, 10.0f, 94.0f, 46.0f), UiPlace::In(1102.0f, 14.0f, 110.0f, 70.0f), 52.0f);
    auto& look = inside.AddComponent<RestZoneTalentsLook>();
    look.hub = &parts.hub;
    BuildLinks(parts, inside, look);
    // Being behind the buttons, the frame shows only as a rim around the chosen one. It isn't
    // registered with the layout because RestZoneTalentsLook copies the chosen button's rectangle
    // on every pass, so it follows any shape.
    engine::Image& frame =
        UiBuilder::Panel(scene, &inside, "ChosenTalent",
                         UiPlace::In(0.0f, 0.0f, Wide.slotWidth, Wide.slotHeight), ChosenColor);
    frame.raycastTarget = false;
    // Stays hidden until RestZoneTalentsLook finds a selected talent with a button.
    frame.gameObject().SetActive(false);
    look.highlight = &frame.gameObject();
    for (const TalentSlot& slot : Tree) {
        BuildTalentButton(parts, inside, slot);
    }
    BuildDescription(parts, inside);
}
