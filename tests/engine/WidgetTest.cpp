/*
 * Builds one small interface scene and checks the engine's widgets against it: where they land in
 * the window, which one a point hits, and what buttons, sticks, toggles and sliders do with
 * pointer input. Positions start as anchors and offsets in canvas units, become window pixels, and
 * go back to canvas units for the hit test. Pointer events are handed to Input first and a Tick
 * follows before the results are read, while calls made straight on a widget are checked at once.
 * Button clicks collect by name in a list that the tests compare with what they expect.
 */
#include "EngineFixture.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"

using namespace engine;

namespace {

// A hub-like overlay: two corner buttons, a stick at the bottom left, a centred shop panel with a buy
// button, and an overlay drawn after the panel that covers the right half of the buy button.
class WidgetTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Load("Widgets", [this](Scene& s) {
            GameObject& ui = s.CreateObject("UI");
            ui.AddComponent<RectTransform>().Stretch();
            Widget(s, ui, "background", {0, 0}, {0, 0}, {0, 0}).Stretch();
            // The background fills the canvas below the other widgets. As a raycast target it
            // would catch the points that miss them, and a hit test on an empty spot could not
            // return null.
            ui.Find("background")->AddComponent<Image>().raycastTarget = false;
            AddButton(Widget(s, ui, "btnBack", {0, 0}, {20, 20}, {100, 50}, {0, 0}));
            // Anchor and pivot are both the top right corner, so the right edge stays 20 units
            // inside the canvas at any width. On a 1280-unit canvas the button spans x 1160 to
            // 1260, with its centre at 1210.
            AddButton(Widget(s, ui, "btnShop", {1, 0}, {-20, 20}, {100, 50}, {1, 0}));
            // Hung from the bottom left corner. Since y grows downwards, the offset of -40 lifts
            // it: on a canvas 720 units high its centre is at (140, 580).
            Widget(s, ui, "stick", {0, 1}, {40, -40}, {200, 200}, {0, 1})
                .gameObject()
                .AddComponent<Joystick>();
            GameObject& panel = Widget(s, ui, "panel", {0.5f, 0.5f}, {0, 0}, {400, 300}).gameObject();
            panel.AddComponent<Image>();
            AddButton(Widget(s, panel, "btnBuy", {0.5f, 0.5f}, {0, 0}, {100, 40}));
            // On a 1280 x 720 canvas this spans x 640 to 840, while the buy button spans 590 to
            // 690. The overlay therefore starts exactly at the button's centre, and tests aim left
            // or right of it to choose between the two.
            Widget(s, ui, "overlay", {0.5f, 0.5f}, {100, 0}, {200, 100}).gameObject().AddComponent<Image>();
            Widget(s, ui, "toggle", {0.5f, 1}, {0, -20}, {60, 30}, {0.5f, 1})
                .gameObject()
                .AddComponent<Toggle>();
            // A volume slider at the top: its handle travels 360 units, from x 460 to 820.
            auto& volume = Widget(s, ui, "volume", {0.5f, 0}, {0, 80}, {400, 40}, {0.5f, 0})
                               .gameObject()
                               .AddComponent<Slider>();
            volume.interactable = true;
            // Over the range 0 to 1 this grid has 21 resting places, 18 canvas units apart along
            // the handle's travel.
            volume.step = 0.05f;
            volume.handleShare = 0.5f;
        });
    }

    // Creates a child object and places it: the anchor is a share of the parent's size, the
    // position an offset from there in canvas units, and the pivot the point of the widget that
    // lands on the result. Siblings are drawn in the order of these calls, so moving a call
    // changes which widget is on top.
    RectTransform& Widget(Scene& s, GameObject& parent, const std::string& name, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
        auto& rect = s.CreateObject(name, &parent).AddComponent<RectTransform>();
        rect.Place(anchor, position, size, pivot);
        return rect;
    }

    // The listener takes its own copy of the name because it runs long after this function has
    // returned. It also writes to the fixture's list, so the fixture must still exist when a
    // button is clicked.
    void AddButton(RectTransform& rect) {
        const std::string name = rect.gameObject().name;
        rect.gameObject().AddComponent<Button>().onClick.AddListener(
            [this, name] { clicks.push_back(name); });
    }

    // The name must belong to an object in the current scene, since the result of the search is
    // dereferenced as it comes.
    GameObject& Object(const std::string& name) { return *SceneManager::Current()->Find(name); }
    // Takes window pixels, as the pointer functions do, and converts them first because the hit
    // test works in canvas units. Null means that no raycast target lies under the point.
    GameObject* HitAt(glm::vec2 window) {
        return Canvas::HitTest(*SceneManager::Current(), Canvas::WindowToCanvas(window));
    }

    // Names of the clicked buttons, oldest first.
    std::vector<std::string> clicks;
};

struct LayoutCase {
    const char* name;
    int width;
    int height;
    CanvasScaleMode mode;
    const char* widget;
    // Expected centre in window pixels: the canvas centre times the scale, plus the bar in Fit
    // mode. For WideFitShop the canvas centre (1210, 45) at scale 1.5 with a 240-pixel side bar
    // gives (2055, 67.5).
    glm::vec2 windowCentre;
};

class WidgetLayout : public WidgetTest, public ::testing::WithParamInterface<LayoutCase> {};

// Checks both directions of the mapping: the widget's centre must come out at the expected window
// point, and a window point beside that centre must lead back to the same widget.
TEST_P(WidgetLayout, WidgetSitsWhereTheScaledCanvasPutsItAndIsHitThere) {
    const LayoutCase& c = GetParam();
    // Size and mode are set before the centre is asked for, because the result depends on both.
    Screen::SetSize(c.width, c.height);
    Canvas::SetScaleMode(c.mode);
    const glm::vec2 centre = Input::WindowPointOf(Object(c.widget));
    EXPECT_NEAR(centre.x, c.windowCentre.x, 0.01f);
    EXPECT_NEAR(centre.y, c.windowCentre.y, 0.01f);
    // Left of centre: the buy button's right half lies under the overlay.
    EXPECT_EQ(HitAt(centre - glm::vec2(5, 0)), &Object(c.widget));
}

// 2400 x 1080: scale 1.5, expanded canvas 1600 x 720, or 1280 x 720 with 240-pixel bars.
// 800 x 600: scale 0.625, expanded canvas 1280 x 960, or 1280 x 720 with 75-pixel bars.
INSTANTIATE_TEST_SUITE_P(
    Windows, WidgetLayout,
    ::testing::Values(
        LayoutCase{"WideBack", 2400, 1080, CanvasScaleMode::Expand, "btnBack", {105, 67.5f}},
        LayoutCase{"WideShop", 2400, 1080, CanvasScaleMode::Expand, "btnShop", {2295, 67.5f}},
        LayoutCase{"WideStick", 2400, 1080, CanvasScaleMode::Expand, "stick", {210, 870}},
        LayoutCase{"WideBuy", 2400, 1080, CanvasScaleMode::Expand, "btnBuy", {1200, 540}},
        LayoutCase{"WideFitBack", 2400, 1080, CanvasScaleMode::Fit, "btnBack", {345, 67.5f}},
        LayoutCase{"WideFitShop", 2400, 1080, CanvasScaleMode::Fit, "btnShop", {2055, 67.5f}},
        LayoutCase{"SmallShop", 800, 600, CanvasScaleMode::Expand, "btnShop", {756.25f, 28.125f}},
        LayoutCase{"SmallStick", 800, 600, CanvasScaleMode::Expand, "stick", {87.5f, 512.5f}},
        LayoutCase{"SmallBuy", 800, 600, CanvasScaleMode::Expand, "btnBuy", {400, 300}},
        LayoutCase{"SmallFitBack", 800, 600, CanvasScaleMode::Fit, "btnBack", {43.75f, 103.125f}},
        LayoutCase{"SmallFitStick", 800, 600, CanvasScaleMode::Fit, "stick", {87.5f, 437.5f}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WidgetTest, CanvasMappingRoundTrips) {
    // The first entry names std::pair so that the list's element type can be deduced; the bare
    // braces after it convert to that type.
    for (const auto& [w, h] : {std::pair{2400, 1080}, {800, 600}, {1280, 720}}) {
        Screen::SetSize(w, h);
        for (CanvasScaleMode mode : {CanvasScaleMode::Expand, CanvasScaleMode::Fit}) {
            Canvas::SetScaleMode(mode);
            // In the 2400-wide window with Fit this point lies inside the 240-pixel left bar, at
            // canvas x (123 - 240) / 1.5 = -78. The round trip holds there only if the mapping
            // does not clamp to the canvas.
            const glm::vec2 window(123, 456);
            const glm::vec2 back = Canvas::CanvasToWindow(Canvas::WindowToCanvas(window));
            EXPECT_NEAR(back.x, window.x, 1e-3f);
            EXPECT_NEAR(back.y, window.y, 1e-3f);
        }
    }
}

TEST_F(WidgetTest, TopmostIsTheLaterSiblingOrTheDeeperChild) {
    const glm::vec2 buy = Input::WindowPointOf(Object("btnBuy"));
    EXPECT_EQ(HitAt(buy + glm::vec2(-25, 0)), &Object("btnBuy")); // child over its panel
    EXPECT_EQ(HitAt(buy + glm::vec2(25, 0)), &Object("overlay")); // later sibling over the panel's child
    // At x 490 the point is still on the panel, which starts at 440, but clear of the button and
    // the overlay.
    EXPECT_EQ(HitAt(buy + glm::vec2(-150, 0)), &Object("panel"));
    // Ten units above the panel's top edge at y 210, where the background alone lies under the
    // point.
    EXPECT_EQ(HitAt({640, 200}), nullptr); // the background is no raycast target
    // Hiding the panel must take its child out of the hit test as well. The point at x 615 is left
    // of the overlay, so nothing remains there to hit.
    Object("panel").SetActive(false);
    EXPECT_EQ(HitAt(buy + glm::vec2(-25, 0)), nullptr);
}

TEST_F(WidgetTest, ClickNeedsDownAndUpOnTheSameInteractableButton) {
    const glm::vec2 back = Input::WindowPointOf(Object("btnBack"));
    const glm::vec2 shop = Input::WindowPointOf(Object("btnShop"));
    Input::ClickWidget(Object("btnBack"));
    Tick();
    EXPECT_EQ(clicks, (std::vector<std::string>{"btnBack"}));
    // Pressed on one button and released on another: neither may count it, so the list keeps its
    // single entry from the click before.
    Input::PointerDown(0, back);
    Input::PointerUp(0, shop);
    Tick();
    EXPECT_EQ(clicks.size(), 1u);
    Object("btnBack").GetComponent<Button>()->interactable = false;
    Input::Tap(back);
    Tick();
    EXPECT_EQ(clicks.size(), 1u);
    // The covered half of the buy button belongs to the overlay.
    Input::Tap(Input::WindowPointOf(Object("btnBuy")) + glm::vec2(25, 0));
    Tick();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(WidgetTest, ClickRunsListenersInOrder) {
    std::vector<int> order;
    Button& shop = *Object("btnShop").GetComponent<Button>();
    // The fixture's own listener was added first and records the name, so the numbering here
    // starts at 2. These listeners refer to a local vector, so the button must not be clicked once
    // this test has ended.
    shop.onClick.AddListener([&] { order.push_back(2); });
    shop.onClick.AddListener([&] { order.push_back(3); });
    // Called directly, without Input or a Tick, so the listeners have to run inside the call.
    EXPECT_TRUE(shop.Click());
    EXPECT_EQ(clicks, (std::vector<std::string>{"btnShop"}));
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
}

TEST_F(WidgetTest, EachFingerDrivesItsOwnControl) {
    Joystick& stick = *Object("stick").GetComponent<Joystick>();
    const glm::vec2 centre = Input::WindowPointOf(Object("stick"));
    // The stick is 200 units wide, so its rim is 100 from the centre and an offset of 50 reads as
    // 0.5. Window and canvas units are the same here.
    Input::PointerDown(1, centre + glm::vec2(50, 0)); // half way right
    Input::PointerDown(2, Input::WindowPointOf(Object("btnShop")));
    Tick();
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick.Vertical(), 0.0f, 1e-4f);
    // Up is negative in window coordinates but positive on the stick's vertical axis. 300 units
    // are three times the radius, and the reading stops at 1.
    Input::PointerMove(1, centre + glm::vec2(0, -300)); // far up: clamped to the rim
    Input::PointerUp(2, Input::WindowPointOf(Object("btnShop")));
    Tick();
    EXPECT_NEAR(stick.Horizontal(), 0.0f, 1e-4f);
    EXPECT_NEAR(stick.Vertical(), 1.0f, 1e-4f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"btnShop"}));
    // Letting go returns both axes to exactly zero, even though this finger was last held at the
    // rim.
    Input::PointerUp(1, centre);
    Tick();
    EXPECT_EQ(stick.Axes(), glm::vec2(0.0f));
    // Each axis is limited to the range -1 to 1: 2.0 becomes 1.0, while -0.3 passes unchanged.
    stick.SetAxes(2.0f, -0.3f); // the keyboard's way in
    EXPECT_EQ(stick.Axes(), glm::vec2(1.0f, -0.3f));
}

TEST_F(WidgetTest, ToggleClickNotifiesAndQuietSetDoesNot) {
    Toggle& toggle = *Object("toggle").GetComponent<Toggle>();
    std::vector<bool> changes;
    // Starts the toggle as on, so that the click below turns it off.
    toggle.SetIsOnWithoutNotify(true);
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Input::ClickWidget(Object("toggle"));
    Tick();
    EXPECT_FALSE(toggle.IsOn());
    // The click already turned it off, so this call changes nothing and must not notify. The list
    // therefore holds false from the click and true from the next call, with no second false.
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

// Canvas == window at the fixture's 1280 x 720: the point at `share` of the volume handle's travel.
glm::vec2 AlongVolume(float share, float y = 100.0f) {
    return {460.0f + 360.0f * share, y};
}

TEST_F(WidgetTest, ASliderJumpsToATapAndFollowsTheFingerThatHoldsIt) {
    Slider& volume = *Object("volume").GetComponent<Slider>();
    Joystick& stick = *Object("stick").GetComponent<Joystick>();
    std::vector<float> moved;
    std::vector<float> set;
    volume.onValueChanged.AddListener([&](float v) { moved.push_back(v); });
    volume.onValueSet.AddListener([&](float v) { set.push_back(v); });

    // 0.62 lies 12.4 steps of 0.05 along the range, so the value settles on step 12, which is 0.6.
    Input::Tap(AlongVolume(0.62f));
    Tick();
    EXPECT_FLOAT_EQ(volume.value, 0.6f) << "kept on the step grid";
    ASSERT_EQ(set.size(), 1u);
    EXPECT_FLOAT_EQ(set[0], 0.6f);

    // One finger drags the slider while another holds the stick; each keeps its own control.
    const glm::vec2 centre = Input::WindowPointOf(Object("stick"));
    Input::PointerDown(3, AlongVolume(0.2f));
    Input::PointerDown(4, centre + glm::vec2(50, 0));
    Tick();
    EXPECT_TRUE(volume.Held());
    EXPECT_FLOAT_EQ(volume.value, 0.2f);
    // At y 300 the finger is over the shop panel. The slider has to keep the finger that pressed
    // it and not hand it to whatever lies underneath.
    Input::PointerMove(3, AlongVolume(0.9f, 300.0f)); // slid off the track downwards: still dragging
    Input::PointerMove(4, centre + glm::vec2(-50, 0));
    Tick();
    EXPECT_FLOAT_EQ(volume.value, 0.9f);
    EXPECT_NEAR(stick.Horizontal(), -0.5f, 1e-4f);
    Input::PointerMove(3, AlongVolume(1.5f)); // past the end
    Tick();
    EXPECT_FLOAT_EQ(volume.value, 1.0f);
    EXPECT_EQ(set.size(), 1u) << "nothing is kept while the finger is down";
    // The value is already 1.0 from the last move, so the release adds an entry to the set list
    // but none to the moved list.
    Input::PointerUp(3, AlongVolume(1.5f));
    Input::PointerUp(4, centre);
    Tick();
    EXPECT_FALSE(volume.Held());
    // A fatal assertion leaves just this lambda, which must return void for it to compile.
    // Comparing the sizes first keeps the loop inside both lists.
    const auto expectValues = [](const std::vector<float>& got, const std::vector<float>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i], want[i]) << i;
        }
    };
    expectValues(set, {0.6f, 1.0f});
    expectValues(moved, {0.6f, 0.2f, 0.9f, 1.0f});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WidgetTest, KeysStepASliderOnItsGridAndStopAtItsEnds) {
    Slider& volume = *Object("volume").GetComponent<Slider>();
    std::vector<float> set;
    volume.onValueSet.AddListener([&](float v) { set.push_back(v); });
    volume.value = 0.93f; // as stored, off the grid
    // One step up gives 0.98, whose nearest grid point is 1.0. Snapping 0.93 to 0.95 before the
    // step would end in the same place.
    EXPECT_TRUE(volume.StepBy(1));
    EXPECT_FLOAT_EQ(volume.value, 1.0f);
    EXPECT_FALSE(volume.StepBy(1));
    EXPECT_FLOAT_EQ(volume.value, 1.0f);
    // Three steps of 0.05 down from 1.0 make 0.85.
    EXPECT_TRUE(volume.StepBy(-3));
    EXPECT_FLOAT_EQ(volume.value, 0.85f);
    // The count equals the three StepBy calls made so far, the one that returned false at the end
    // among them.
    ASSERT_EQ(set.size(), 3u) << "each step is kept";
    EXPECT_FLOAT_EQ(set[2], 0.85f);
    volume.step = 0.0f; // no grid: a tenth of the range
    // A tenth of the range 0 to 1 is 0.1, so 0.85 goes down to 0.75 although that slider has no
    // step of its own.
    EXPECT_TRUE(volume.StepBy(-1));
    EXPECT_FLOAT_EQ(volume.value, 0.75f);
}

TEST_F(WidgetTest, ADisplayOnlyBarTakesNoFingerAndNoKey) {
    Slider& volume = *Object("volume").GetComponent<Slider>();
    volume.interactable = false;
    volume.value = 0.3f;
    int events = 0;
    // Both events share one counter, and the listeners are added after the value is written, so
    // the final zero covers just the drag and the key step.
    volume.onValueChanged.AddListener([&](float) { ++events; });
    volume.onValueSet.AddListener([&](float) { ++events; });
    Input::PointerDown(0, AlongVolume(0.8f));
    Input::PointerMove(0, AlongVolume(0.1f));
    Input::PointerUp(0, AlongVolume(0.1f));
    Tick();
    EXPECT_FALSE(volume.StepBy(1));
    EXPECT_FLOAT_EQ(volume.value, 0.3f);
    EXPECT_EQ(events, 0);
}

TEST_F(WidgetTest, SliderFillAndDrawOrder) {
    // A slider without a game object or scene is enough here, because the fill is worked out from
    // its own numbers: 10 of 40 is 0.25. Values below the minimum count as 0, and so does an empty
    // range, where a plain division would have a zero divisor.
    Slider slider;
    slider.maxValue = 40;
    slider.value = 10;
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    slider.value = -5;
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f);
    slider.maxValue = 0;
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f);

    std::vector<RectTransform*> order;
    // The walk lists a parent before its children and siblings in the order they were created, so
    // btnBuy comes right after its panel and before the overlay. Objects that take no pointer,
    // such as the background, are listed too.
    Canvas::CollectDrawOrder(*SceneManager::Current(), order);
    std::vector<std::string> names;
    for (RectTransform* rect : order) {
        names.push_back(rect->gameObject().name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"UI", "background", "btnBack", "btnShop", "stick", "panel",
                                               "btnBuy", "overlay", "toggle", "volume"}));
}

} // namespace
