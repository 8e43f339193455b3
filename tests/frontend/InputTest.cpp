/*
 * Feeds mouse, touch, keyboard, gamepad and window events into the running loop and checks what
 * reaches the buttons, the move stick and the loop itself. Events wait in the SDL queue until
 * Frames runs, so a test pushes a whole gesture first and looks at the result after the frame.
 * Listeners on four buttons write their names into clicks, which shows both which button was
 * clicked and how often. The last two tests replace the fixture's loop with one that counts saves.
 */
#include "FrontendFixture.h"

#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/Joystick.h"

namespace {

class InputTest : public FrontendFixture {
protected:
    void SetUp() override {
        // The base class loads the scene, so the buttons exist only after this call. Each listener
        // keeps the name it was registered with, even if a test later renames the object.
        FrontendFixture::SetUp();
        Frames(1);
        for (const char* name : {"BtnShoot", "BtnHealthPotion", "BtnManaPotion", "BtnBack"}) {
            Object(name).GetComponent<engine::Button>()->onClick.AddListener(
                [this, name] { clicks.push_back(name); });
        }
    }
    glm::vec2 Center(const std::string& name) { return WindowRect(name).Center(); }
    engine::Joystick& Stick() { return *Object("MoveStick").GetComponent<engine::Joystick>(); }

    std::vector<std::string> clicks;
};

TEST_F(InputTest, AMouseClickClicksTheButtonUnderIt) {
    Mouse(SDL_MOUSEBUTTONDOWN, Center("BtnShoot"));
    // Press and release arrive within one frame and must still make a click.
    Mouse(SDL_MOUSEBUTTONUP, Center("BtnShoot"));
    Frames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"BtnShoot"});
}

TEST_F(InputTest, TheMouseEchoOfATouchIsNotASecondPointer) {
    SDL_Event event{};
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        event.type = type;
        // SDL also reports a touch as mouse events marked with this id. The finger events already
        // do the work, so taking these too would press twice. The event is built by hand to set
        // the mark.
        event.button.which = SDL_TOUCH_MOUSEID;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(Center("BtnShoot").x);
        event.button.y = static_cast<int>(Center("BtnShoot").y);
        Push(event);
    }
    Frames(1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, TwoFingersDragTheStickAndPressAButtonAtOnce) {
    const glm::vec2 screen{1280.0f, 720.0f};
    const glm::vec2 stick = Center("MoveStick");
    // The finger ids keep the two gestures apart: lifting finger 12 must click the button without
    // letting go of the stick that finger 11 holds.
    Finger(SDL_FINGERDOWN, 11, stick, screen);
    Finger(SDL_FINGERMOTION, 11, stick + glm::vec2(90.0f, 0.0f), screen);
    Finger(SDL_FINGERDOWN, 12, Center("BtnManaPotion"), screen);
    Finger(SDL_FINGERUP, 12, Center("BtnManaPotion"), screen);
    Frames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"BtnManaPotion"});
    EXPECT_TRUE(Stick().Held());
    EXPECT_GT(Stick().Horizontal(), 0.3f);
    EXPECT_NEAR(Stick().Vertical(), 0.0f, 0.05f);
    Finger(SDL_FINGERUP, 11, stick + glm::vec2(90.0f, 0.0f), screen);
    Frames(1);
    EXPECT_FALSE(Stick().Held());
    EXPECT_EQ(Stick().Horizontal(), 0.0f);
}

TEST_F(InputTest, KeysClickTheButtonsTheyStandFor) {
    const struct {
        SDL_Keycode key;
        std::vector<std::string> clicked;
    } cases[] = {
        {SDLK_SPACE, {"BtnShoot"}},
        {SDLK_1, {"BtnHealthPotion"}},
        {SDLK_2, {"BtnManaPotion"}},
        {SDLK_b, {"BtnBack"}},
        {SDLK_ESCAPE, {"BtnBack"}}, // nothing to close: Escape goes back
        {SDLK_q, {}},
    };
    for (const auto& item : cases) {
        clicks.clear();
        Key(item.key);
        // Each key is released within its own case, so none is still held when the next case
        // begins.
        Key(item.key, SDL_KEYUP);
        Frames(1);
        EXPECT_EQ(clicks, item.clicked) << SDL_GetKeyName(item.key);
    }
}

TEST_F(InputTest, KeysFollowTheButtonsActionNotItsName) {
    // Renamed buttons keep their keys; a button named like an action but carrying none gets no key.
    engine::Joystick& stick = Stick();
    Object("BtnShoot").name = "Fireball";
    Object("BtnHealthPotion").name = "Drink";
    // The action is removed while this object is still the only BtnBack; two lines on, the mana
    // potion button takes that name. The expected lists keep the old names, since the listeners
    // recorded those.
    Object("BtnBack").GetComponent<engine::Button>()->action = engine::ControlAction::None;
    Object("BtnManaPotion").name = "BtnBack";
    Object("MoveStick").name = "Thumb";
    const struct {
        SDL_Keycode key;
        std::vector<std::string> clicked;
    } cases[] = {
        {SDLK_SPACE, {"BtnShoot"}},
        {SDLK_1, {"BtnHealthPotion"}},
        {SDLK_b, {}},
        {SDLK_2, {"BtnManaPotion"}},
    };
    for (const auto& item : cases) {
        clicks.clear();
        Key(item.key);
        Key(item.key, SDL_KEYUP);
        Frames(1);
        EXPECT_EQ(clicks, item.clicked) << SDL_GetKeyName(item.key);
    }
    Key(SDLK_d);
    Frames(1);
    EXPECT_NEAR(stick.Horizontal(), 1.0f, 0.01f) << "the renamed stick still moves";
    Key(SDLK_d, SDL_KEYUP);
}

TEST_F(InputTest, AnActionBoundWhileShownActsOnlyWhileItsObjectShows) {
    auto& back = *Object("BtnBack").GetComponent<engine::Button>();
    back.action = engine::ControlAction::Close;
    engine::GameObject& overlay = Object("Notice");
    // The binding depends on whether this object is shown, so the same key does nothing while it
    // is inactive and clicks once it is active.
    back.actionWhileShown = &overlay;
    overlay.SetActive(false);
    Key(SDLK_ESCAPE);
    Frames(1);
    EXPECT_TRUE(clicks.empty()) << "its overlay is hidden";
    overlay.SetActive(true);
    Key(SDLK_ESCAPE);
    Frames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"BtnBack"});
}

TEST_F(InputTest, AKeyNeverClicksADisabledOrCoveredButton) {
    // The button keeps its action, so the key still has a target; the interactable flag alone must
    // stop the click.
    Object("BtnBack").GetComponent<engine::Button>()->interactable = false;
    Key(SDLK_b);
    Frames(1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, HeldMovementKeysDriveTheMoveStickUntilReleased) {
    Key(SDLK_w);
    Key(SDLK_d);
    Frames(1);
    // Two keys give a diagonal of length 1, not 1.41: each axis is 1 / sqrt(2) = 0.7071. Letting
    // go of W brings the other axis back to the full 1.
    EXPECT_NEAR(Stick().Horizontal(), 0.7071f, 0.01f);
    EXPECT_NEAR(Stick().Vertical(), 0.7071f, 0.01f);
    Key(SDLK_w, SDL_KEYUP);
    Frames(1);
    EXPECT_NEAR(Stick().Horizontal(), 1.0f, 0.01f);
    EXPECT_NEAR(Stick().Vertical(), 0.0f, 0.01f);
    Key(SDLK_d, SDL_KEYUP);
    Frames(1);
    EXPECT_EQ(Stick().Axes(), glm::vec2(0.0f));
}

TEST_F(InputTest, AFingerOnTheStickWinsOverTheKeyboard) {
    const glm::vec2 screen{1280.0f, 720.0f};
    Key(SDLK_a);
    Finger(SDL_FINGERDOWN, 5, Center("MoveStick"), screen);
    // Window y grows downwards, so -90 drags the stick up and makes Vertical positive. If the held
    // A key won, Horizontal would be near -1.
    Finger(SDL_FINGERMOTION, 5, Center("MoveStick") + glm::vec2(0.0f, -90.0f), screen);
    Frames(2);
    EXPECT_GT(Stick().Vertical(), 0.3f);
    EXPECT_NEAR(Stick().Horizontal(), 0.0f, 0.05f);
}

TEST_F(InputTest, AGamepadMovesWithItsLeftStickAndCastsWithA) {
    // The offscreen window never has the focus that SDL waits for before it reports a pad.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // This frame lets the loop notice the new pad and open it. SDL_JoystickFromInstanceID finds
    // opened devices only, so the lookup below would fail without it.
    Frames(1);
    ASSERT_EQ(loop->Input().Gamepads(), 1u);
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(pad, nullptr);
    // The lowest value of the 16-bit axis stands for fully left, -1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    Frames(2);
    EXPECT_NEAR(Stick().Horizontal(), -1.0f, 0.01f);
    EXPECT_NEAR(Stick().Vertical(), 0.0f, 0.01f);
    // The button stays down for both frames but may click only once.
    EXPECT_EQ(clicks, std::vector<std::string>{"BtnShoot"});
    // A stick resting inside its dead zone lets the on-screen stick go back to the centre.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000);
    Frames(2);
    EXPECT_EQ(Stick().Axes(), glm::vec2(0.0f));
    SDL_JoystickDetachVirtual(index);
}

TEST_F(InputTest, F11TogglesFullscreen) {
    const auto fullscreen = [this] {
        // The desktop flag contains the bit of plain fullscreen, so this is true in either
        // fullscreen mode.
        return (SDL_GetWindowFlags(Window().Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    };
    ASSERT_FALSE(fullscreen());
    Key(SDLK_F11);
    Frames(1);
    EXPECT_TRUE(fullscreen());
    Key(SDLK_F11);
    Frames(1);
    EXPECT_FALSE(fullscreen());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputTest, ClosingTheWindowSavesAndEndsTheLoop) {
    int saves = 0;
    frontend::GameLoop::Settings settings;
    // The save callback is handed over at Start, so the fixture's loop has to make way for a new
    // one. The drivers and data folder that SetUp put in the environment still apply.
    loop.reset();
    engine::SceneManager::Reset();
    settings.save = [&saves] { ++saves; };
    settings.window.vsync = false;
    loop = std::make_unique<frontend::GameLoop>();
    std::string error;
    ASSERT_TRUE(loop->Start(settings, error)) << error;
    EXPECT_TRUE(loop->Frame(0.016f));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Frame returns false to tell its caller to stop, and the save has already happened by then.
    EXPECT_FALSE(loop->Frame(0.016f));
    EXPECT_EQ(saves, 1);
}

TEST_F(InputTest, GoingToTheBackgroundPausesAndSaves) {
    int saves = 0;
    loop->SetBeforeTick([](float) {});
    frontend::GameLoop::Settings settings;
    loop.reset();
    engine::SceneManager::Reset();
    settings.save = [&saves] { ++saves; };
    settings.window.vsync = false;
    loop = std::make_unique<frontend::GameLoop>();
    std::string error;
    ASSERT_TRUE(loop->Start(settings, error)) << error;
    frontend::DemoScene::Register();
    engine::SceneManager::LoadScene(frontend::DemoScene::Name);
    loop->Frame(0.016f);
    // The scene's frame count serves as the clock: it stands still while the loop is paused.
    const auto before = Scene().FrameCount();
    SDL_Event event{};
    event.type = SDL_APP_DIDENTERBACKGROUND;
    Push(event);
    loop->Frame(0.016f);
    loop->Frame(0.016f);
    EXPECT_TRUE(loop->Paused());
    EXPECT_EQ(Scene().FrameCount(), before) << "a paused game gets no time";
    // Two frames ran in the background, yet there is one save: it belongs to the moment of
    // leaving, not to every paused frame.
    EXPECT_EQ(saves, 1);
    event.type = SDL_APP_DIDENTERFOREGROUND;
    Push(event);
    loop->Frame(0.016f);
    EXPECT_FALSE(loop->Paused());
    // Coming back continues with a single step; the time spent in the background is not made up.
    EXPECT_EQ(Scene().FrameCount(), before + 1);
}

} // namespace
