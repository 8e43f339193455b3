/*
 * Runs the game's desktop side on SDL2: it opens the window, turns SDL's events into DeviceEvents,
 * reads the controllers and drives the frame loop. Open must succeed first, because Present, the
 * pointer translation and the fullscreen key use the window without checking for it. PollEvents
 * drains SDL's queue through Translate, which hands keys, mouse and fingers to a helper each and
 * keeps the set of open controllers up to date. Pads and Vibrate then work on that same set. Sound
 * starts separately in OpenAudio, so a machine without it can still open the window.
 */
#include "frontend/sdl/SdlBackend.h"

#include "frontend/IconPainter.h"
#include "frontend/sdl/SdlAudioOutput.h"
#include "frontend/sdl/SdlTextRasteriser.h"

#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cstdlib>
#ifdef __linux__
#include <sched.h>
#endif

namespace frontend {

namespace {

// Matched by key symbol, so the binding follows the letter or digit the layout gives, not the
// key's place.
struct KeyAction {
    SDL_Keycode key;
    PlayerAction action;
};
// The keypad digits have symbols of their own, hence a second row for each potion.
const KeyAction KeyActions[] = {
    {SDLK_SPACE, PlayerAction::Cast},
    {SDLK_1, PlayerAction::HealthPotion},
    {SDLK_KP_1, PlayerAction::HealthPotion},
    {SDLK_2, PlayerAction::ManaPotion},
    {SDLK_KP_2, PlayerAction::ManaPotion},
    {SDLK_BACKSPACE, PlayerAction::Back},
    {SDLK_b, PlayerAction::Back},
    {SDLK_TAB, PlayerAction::Settings},
    {SDLK_ESCAPE, PlayerAction::Close},
};

// Movement (and Enter) goes by the key's place, so it suits every keyboard layout.
struct KeyMove {
    SDL_Scancode key;
    KeyRole role;
};
// Checked after KeyActions in TranslateKey, so a place listed here wins over a symbol listed
// there.
const KeyMove KeyMoves[] = {
    {SDL_SCANCODE_A, KeyRole::MoveLeft},     {SDL_SCANCODE_LEFT, KeyRole::MoveLeft},
    {SDL_SCANCODE_D, KeyRole::MoveRight},    {SDL_SCANCODE_RIGHT, KeyRole::MoveRight},
    {SDL_SCANCODE_W, KeyRole::MoveUp},       {SDL_SCANCODE_UP, KeyRole::MoveUp},
    {SDL_SCANCODE_S, KeyRole::MoveDown},     {SDL_SCANCODE_DOWN, KeyRole::MoveDown},
    {SDL_SCANCODE_RETURN, KeyRole::Confirm}, {SDL_SCANCODE_KP_ENTER, KeyRole::Confirm},
};

struct PadAction {
    SDL_GameControllerButton button;
    PlayerAction action;
};
// The direction pad is absent because it is no action: Strongest reads its state as a push of the
// left stick.
const PadAction PadActions[] = {
    {SDL_CONTROLLER_BUTTON_A, PlayerAction::Cast},
    {SDL_CONTROLLER_BUTTON_X, PlayerAction::HealthPotion},
    {SDL_CONTROLLER_BUTTON_Y, PlayerAction::ManaPotion},
    {SDL_CONTROLLER_BUTTON_B, PlayerAction::Back},
    {SDL_CONTROLLER_BUTTON_START, PlayerAction::Settings},
};

} // namespace

std::unique_ptr<Backend> MakeBackend() {
    return std::make_unique<SdlBackend>();
}

// Controllers, window and font library must go before SDL_Quit. The window is reset by hand
// because members are destroyed after this body, when SDL would already be shut down. The two
// flags make this right after a failed Open too: what never started is not stopped.
SdlBackend::~SdlBackend() {
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad);
    }
    window_.reset();
    if (ttfStarted_) {
        TTF_Quit();
    }
    if (sdlStarted_) {
        SDL_Quit();
    }
}

// Each stage needs the one before it, and a failure returns at once with the reason in `error`;
// the destructor then undoes the stages that were reached.
bool SdlBackend::Open(const WindowSettings& settings, std::string& error) {
    // Comes before any GL context is made, so that the driver finds the variable when it starts.
    MatchRendererThreads();
    // Both hints stop SDL from inventing mouse events for touches and touches for the mouse, so
    // one press does not arrive as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    // Set directly after the start succeeded, so that the destructor calls SDL_Quit even when a
    // later stage fails.
    sdlStarted_ = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    ttfStarted_ = true;
    window_ = std::make_unique<Window>();
    if (!window_->Open(settings, error)) {
        return false;
    }
    SetWindowIcon();
    // Made last, since Describe asks the current GL context for its renderer and version.
    pins_.emplace(window_->Describe());
    return true;
}

void SdlBackend::MatchRendererThreads() {
#ifdef __linux__
    // Mesa's software renderer starts a thread per CPU of the machine, also when we may use only one; on
    // a single CPU it is faster drawing on our own thread than handing over to a second one.
    cpu_set_t cpus;
    if (std::getenv("LP_NUM_THREADS") == nullptr && sched_getaffinity(0, sizeof(cpus), &cpus) == 0) {
        const int count = CPU_COUNT(&cpus);
        // The count covers the CPUs this process may run on, not those of the machine: allowed 4
        // gives "4", allowed 1 gives "0", meaning no extra thread. The final 0 tells setenv not to
        // replace an existing value.
        setenv("LP_NUM_THREADS", std::to_string(count > 1 ? count : 0).c_str(), 0);
    }
#endif
}

void SdlBackend::SetWindowIcon() {
    const IconCanvas icon = IconPainter::Paint(engine::PictureId::Cast, 64);
    // The surface borrows the icon's pixels instead of copying them, so `icon` must live until the
    // surface is freed. A row is 64 pixels of 4 bytes, a pitch of 256.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.Pixels().data()),
                                                              64, 64, 32, 64 * 4, SDL_PIXELFORMAT_RGBA32);
    // Without a surface the window just keeps its default icon; this is no reason to fail Open.
    if (surface != nullptr) {
        SDL_SetWindowIcon(window_->Handle(), surface);
        // SDL keeps its own copy of the icon, so the surface can go right away.
        SDL_FreeSurface(surface);
    }
}

void SdlBackend::Present() {
    window_->Swap();
    // Without a display nothing waits for the frame: a software renderer would queue frames without end.
    window_->Gl().Finish();
    pins_->AfterFrame();
}

// Appends to `events` without clearing it, until SDL's queue is empty.
void SdlBackend::PollEvents(std::vector<DeviceEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // A new one for each SDL event, so that no role, id or action carries over from the one
        // before.
        DeviceEvent out;
        if (Translate(event, out)) {
            events.push_back(out);
        }
    }
}

// True means `out` is filled and goes to the game. False means the event was ignored or dealt with
// here, as with controllers coming and going.
bool SdlBackend::Translate(const SDL_Event& event, DeviceEvent& out) {
    using Type = DeviceEvent::Type;
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        out.type = Type::Quit;
        return true;
    // Both steps of going to the background give the same event, so one switch away can deliver
    // Background twice.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        out.type = Type::Background;
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        out.type = Type::Foreground;
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            out.type = Type::FocusLost;
            return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            out.type = Type::FocusGained;
            return true;
        }
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return TranslateKey(event.key, out);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return TranslateMouse(event, out);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateFinger(event.tfinger, out);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        // Changes pads_ on the spot; the game sees the difference through Pads, not through an
        // event.
        PadDevice(event.cdevice);
        return false;
    // Presses alone are translated; a release falls to the default branch. Buttons without a row
    // in PadActions give nothing.
    case SDL_CONTROLLERBUTTONDOWN:
        for (const PadAction& binding : PadActions) {
            if (binding.button == event.cbutton.button) {
                out.type = Type::PadButton;
                out.action = binding.action;
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

bool SdlBackend::TranslateKey(const SDL_KeyboardEvent& key, DeviceEvent& out) {
    // F11 belongs to the window, so its press never reaches the game. Holding it sends repeats,
    // which are skipped here or the window would flip back and forth.
    if (key.type == SDL_KEYDOWN && key.keysym.sym == SDLK_F11) {
        if (key.repeat == 0) {
            window_->ToggleFullscreen();
        }
        return false;
    }
    out.type = key.type == SDL_KEYDOWN ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp;
    // The id is the key's place, so press and release match even if the layout changes in between.
    out.id = key.keysym.scancode;
    out.repeat = key.repeat != 0;
    for (const KeyAction& binding : KeyActions) {
        if (binding.key == key.keysym.sym) {
            out.role = KeyRole::Action;
            out.action = binding.action;
        }
    }
    for (const KeyMove& binding : KeyMoves) {
        // On a French layout the key at the place of A types Q; its scancode is still
        // SDL_SCANCODE_A, so it moves left.
        if (binding.key == key.keysym.scancode) {
            out.role = binding.role;
        }
    }
    // Keys without a binding go out too, with the role left at its default.
    return true;
}

bool SdlBackend::TranslateMouse(const SDL_Event& event, DeviceEvent& out) const {
    // Touches arrive as finger events; their mouse echo would be a second pointer.
    const bool motion = event.type == SDL_MOUSEMOTION;
    if ((motion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) {
        return false;
    }
    // Motion passes whatever button is held; presses and releases count for the left button alone.
    if (!motion && event.button.button != SDL_BUTTON_LEFT) {
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_->Handle(), &width, &height);
    // SDL reports the mouse in window units, the game works in drawable pixels. With a window of
    // 800x600 and a drawable of 1600x1200 the scale is 2, so a click at (100, 50) becomes (200,
    // 100). The lower bound of 1 prevents a division by zero.
    const glm::vec2 scale =
        glm::vec2(window_->DrawableSize()) / glm::max(glm::vec2(width, height), glm::vec2(1.0f));
    out.mouse = true;
    if (motion) {
        out.type = DeviceEvent::Type::PointerMove;
        out.point = glm::vec2(event.motion.x, event.motion.y) * scale;
    } else {
        out.type =
            event.type == SDL_MOUSEBUTTONDOWN ? DeviceEvent::Type::PointerDown : DeviceEvent::Type::PointerUp;
        out.point = glm::vec2(event.button.x, event.button.y) * scale;
    }
    return true;
}

bool SdlBackend::TranslateFinger(const SDL_TouchFingerEvent& touch, DeviceEvent& out) const {
    // A touch that SDL made from the mouse; the real mouse event already covers it.
    if (touch.touchId == SDL_MOUSE_TOUCHID) {
        return false;
    }
    out.type = touch.type == SDL_FINGERDOWN     ? DeviceEvent::Type::PointerDown
               : touch.type == SDL_FINGERMOTION ? DeviceEvent::Type::PointerMove
                                                : DeviceEvent::Type::PointerUp;
    out.id = touch.fingerId;
    // Finger positions are fractions of the window, so they need only the drawable size: 0.5
    // across 1600 pixels is 800.
    out.point = glm::vec2(touch.x, touch.y) * glm::vec2(window_->DrawableSize());
    return true;
}

// `which` changes its meaning: on arrival it is a device index, on removal an instance id. The map
// is therefore keyed by the instance id, asked from the opened controller, or the removal would
// not find it.
void SdlBackend::PadDevice(const SDL_ControllerDeviceEvent& device) {
    if (device.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(device.which)) {
            pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        }
    } else if (const auto found = pads_.find(device.which); found != pads_.end()) {
        SDL_GameControllerClose(found->second);
        pads_.erase(found);
    }
}

// Gives the stick pushed furthest among the open controllers, so whichever one the player holds
// steers. On a tie the earlier one stays; with no controller the result is zero.
glm::vec2 SdlBackend::Strongest(SDL_GameControllerAxis x, SDL_GameControllerAxis y, bool withPad) const {
    glm::vec2 strongest{0.0f};
    for (const auto& [id, pad] : pads_) {
        // SDL's y grows downwards; the joystick's up is +1.
        glm::vec2 axes{SDL_GameControllerGetAxis(pad, x) / 32767.0f,
                       -SDL_GameControllerGetAxis(pad, y) / 32767.0f};
        // The direction pad pushes the left stick all the way.
        const auto pressed = [pad](SDL_GameControllerButton button) {
            return SDL_GameControllerGetButton(pad, button) != 0 ? 1.0f : 0.0f;
        };
        // Opposite directions cancel out: left and right together give 0.
        const glm::vec2 arrows{
            pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
            pressed(SDL_CONTROLLER_BUTTON_DPAD_UP) - pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN)};
        // Right and up give (1, 1), which normalize shortens to about (0.71, 0.71), so diagonals
        // are no faster. The strict comparison also keeps a zero vector away from normalize, which
        // would divide by its length.
        if (withPad && glm::length(arrows) > glm::length(axes)) {
            axes = glm::normalize(arrows);
        }
        if (glm::length(axes) > glm::length(strongest)) {
            strongest = axes;
        }
    }
    return strongest;
}

PadSticks SdlBackend::Pads() const {
    return {Strongest(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, true),
            Strongest(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY, false), pads_.size()};
}

void SdlBackend::ShowCursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// Returns null with the reason in `error` when there is no sound. The audio subsystem is started
// here and not in Open, so its failure leaves window and input working.
std::shared_ptr<engine::AudioOutput> SdlBackend::OpenAudio(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    auto audio = std::make_shared<SdlAudioOutput>();
    if (!audio->Open(error)) {
        return nullptr;
    }
    return audio;
}

void SdlBackend::PauseAudio(bool paused) {
    // Channel -1 stands for every mixer channel.
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

std::unique_ptr<TextRasteriser> SdlBackend::MakeTextRasteriser() {
    return std::make_unique<SdlTextRasteriser>();
}

// The counter starts at an arbitrary point, so only the difference between two results means
// anything.
double SdlBackend::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string SdlBackend::DataDirectory(std::string& error) {
    char* path = SDL_GetPrefPath("spellcrypt", "spellcrypt");
    if (path == nullptr) {
        error = std::string("no directory for the save file: ") + SDL_GetError();
        return {};
    }
    std::string directory = path;
    // SDL allocated the path, so it is released with SDL_free, after the string has taken its
    // copy.
    SDL_free(path);
    return directory;
}

// Strength must lie between 0 and 1 and seconds must not be negative, as the casts do not clamp.
// Strength 0.5 for 0.25 seconds gives level 32767 on both motors for 250 milliseconds.
void SdlBackend::Vibrate(float seconds, float strength) {
    const auto level = static_cast<Uint16>(strength * 65535.0f);
    const auto milliseconds = static_cast<Uint32>(seconds * 1000.0f);
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerRumble(pad, level, level, milliseconds);
    }
}

// Blocks until `frame` returns false. Each call receives the length of the previous round in
// seconds, the first one 0.
void SdlBackend::RunFrames(std::function<bool(float)> frame) {
    std::uint64_t last = SDL_GetPerformanceCounter();
    const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    float elapsed = 0.0f;
    while (frame(elapsed)) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        // Subtracted as integers first, so a large counter loses no precision: 16,000,000 ticks at
        // 1,000,000,000 per second make 0.016.
        elapsed = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
    }
}

} // namespace frontend
