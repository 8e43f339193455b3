#include "frontend/web/WebBackend.h"

#include "frontend/StbTextRasteriser.h"
#include "frontend/web/OpenAlAudioOutput.h"
#include "frontend/web/WebGl.h"
#include "platform/InputDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <emscripten.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace frontend {

namespace {

struct KeyAction {
    std::string_view key;
    PlayerAction action;
};
// By the key's meaning, as the desktop's key codes.
const KeyAction KeyActions[] = {
    {" ", PlayerAction::Cast},         {"1", PlayerAction::HealthPotion}, {"2", PlayerAction::ManaPotion},
    {"Backspace", PlayerAction::Back}, {"b", PlayerAction::Back},         {"B", PlayerAction::Back},
    {"Tab", PlayerAction::Settings},   {"Escape", PlayerAction::Close},
};

struct KeyMove {
    std::string_view code;
    KeyRole role;
};
// By the key's place, so they suit every keyboard layout.
const KeyMove KeyMoves[] = {
    {"KeyA", KeyRole::MoveLeft},        {"ArrowLeft", KeyRole::MoveLeft}, {"KeyD", KeyRole::MoveRight},
    {"ArrowRight", KeyRole::MoveRight}, {"KeyW", KeyRole::MoveUp},        {"ArrowUp", KeyRole::MoveUp},
    {"KeyS", KeyRole::MoveDown},        {"ArrowDown", KeyRole::MoveDown}, {"Enter", KeyRole::Confirm},
    {"NumpadEnter", KeyRole::Confirm},
};

struct PadAction {
    int button;
    PlayerAction action;
};
// The browser's standard gamepad layout: 0 bottom (A), 1 right (B), 2 left (X), 3 top (Y), 9 start.
const PadAction PadActions[] = {
    {0, PlayerAction::Cast},       {1, PlayerAction::Back},     {2, PlayerAction::HealthPotion},
    {3, PlayerAction::ManaPotion}, {9, PlayerAction::Settings},
};

// A software WebGL (what a browser without a usable GPU falls back to) shades every pixel on the CPU, and
// at a phone's pixel ratio one full-screen pass costs about a third of a 30 fps frame there. Its canvas
// then keeps to this many drawing pixels and the browser scales the picture up to the screen, which its
// compositor does anyway; a GPU draws every device pixel.
constexpr double SoftwarePixels = 460000.0;

bool SoftwareWebGl() {
    return EM_ASM_INT({
               var info = GLctx.getExtension("WEBGL_debug_renderer_info");
               var name = String(GLctx.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : GLctx.RENDERER));
               name = name.toLowerCase();
               return name.indexOf("swiftshader") >= 0 || name.indexOf("llvmpipe") >= 0 ||
                              name.indexOf("softpipe") >= 0
                          ? 1
                          : 0;
           }) != 0;
}

std::function<void(std::vector<std::uint8_t>)>& PendingImport() {
    static std::function<void(std::vector<std::uint8_t>)> pending;
    return pending;
}

} // namespace

std::unique_ptr<Backend> MakeBackend() {
    return std::make_unique<WebBackend>();
}

WebBackend::~WebBackend() {
    emscripten_html5_remove_all_event_listeners();
    if (context_ > 0) {
        emscripten_webgl_destroy_context(context_);
    }
}

bool WebBackend::Open(const WindowSettings& settings, std::string& error) {
    // A phone's first hint is for fingers, before the first touch has said so.
    if (EM_ASM_INT({ return navigator.maxTouchPoints > 0 ? 1 : 0; }) != 0) {
        platform::InputDevices::Use(platform::InputDevice::Touch);
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    // As the desktop window: no multisampling, which a software WebGL pays for on every pixel.
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(Canvas, &attributes);
    if (context_ <= 0) {
        error = "this browser offers no WebGL2";
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    TakeWebGl(gl_);
    software_ = SoftwareWebGl();
    (void)settings;
    FitCanvas();
    emscripten_set_touchstart_callback(Canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(Canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(Canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(Canvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(Canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(Canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(Canvas, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);
    emscripten_set_beforeunload_callback(this, OnUnload);
    return true;
}

void WebBackend::FitCanvas() {
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(Canvas, &width, &height);
    double ratio = emscripten_get_device_pixel_ratio();
    if (software_) {
        ratio = std::min(ratio, std::sqrt(SoftwarePixels / std::max(width * height, 1.0)));
    }
    cssSize_ = glm::max(glm::vec2(static_cast<float>(width), static_cast<float>(height)), glm::vec2(1.0f));
    const glm::ivec2 wanted{std::max(1, static_cast<int>(std::lround(width * ratio))),
                            std::max(1, static_cast<int>(std::lround(height * ratio)))};
    if (wanted != drawable_) {
        emscripten_set_canvas_element_size(Canvas, wanted.x, wanted.y);
        drawable_ = wanted;
    }
}

glm::vec2 WebBackend::CanvasPoint(long x, long y) const {
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * glm::vec2(drawable_) / cssSize_;
}

EM_BOOL WebBackend::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    const DeviceEvent::Type kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? DeviceEvent::Type::PointerDown
                                   : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? DeviceEvent::Type::PointerMove
                                                                        : DeviceEvent::Type::PointerUp;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) {
            continue;
        }
        DeviceEvent out;
        out.type = kind;
        out.id = touch.identifier;
        out.point = backend.CanvasPoint(touch.targetX, touch.targetY);
        backend.queued_.push_back(out);
    }
    // Taken: no page scroll, zoom or mouse echo.
    return EM_TRUE;
}

EM_BOOL WebBackend::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && event->button != 0) {
        return EM_FALSE;
    }
    DeviceEvent out;
    out.mouse = true;
    out.type = type == EMSCRIPTEN_EVENT_MOUSEDOWN   ? DeviceEvent::Type::PointerDown
               : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? DeviceEvent::Type::PointerMove
                                                    : DeviceEvent::Type::PointerUp;
    out.point = backend.CanvasPoint(event->targetX, event->targetY);
    backend.queued_.push_back(out);
    return EM_TRUE;
}

EM_BOOL WebBackend::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    const std::string_view code = event->code;
    const std::string_view key = event->key;
    if (code == "F11" || code == "F5" || code == "F12" || event->ctrlKey || event->metaKey) {
        // The browser's own: fullscreen, reload, tools, shortcuts.
        return EM_FALSE;
    }
    DeviceEvent out;
    out.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp;
    out.id = static_cast<std::int64_t>(std::hash<std::string_view>{}(code));
    out.repeat = event->repeat != 0;
    for (const KeyAction& binding : KeyActions) {
        if (binding.key == key) {
            out.role = KeyRole::Action;
            out.action = binding.action;
        }
    }
    for (const KeyMove& binding : KeyMoves) {
        if (binding.code == code) {
            out.role = binding.role;
        }
    }
    backend.queued_.push_back(out);
    // Game keys must not scroll the page or move the focus (Space, arrows, Tab, Backspace).
    return out.role != KeyRole::None ? EM_TRUE : EM_FALSE;
}

EM_BOOL WebBackend::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    DeviceEvent out;
    out.type = event->hidden ? DeviceEvent::Type::Background : DeviceEvent::Type::Foreground;
    backend.queued_.push_back(out);
    if (event->hidden) {
        // A hidden page gets no animation frames: pause and save now.
        backend.FrameNow();
    }
    return EM_FALSE;
}

EM_BOOL WebBackend::OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    DeviceEvent out;
    out.type = type == EMSCRIPTEN_EVENT_BLUR ? DeviceEvent::Type::FocusLost : DeviceEvent::Type::FocusGained;
    backend.queued_.push_back(out);
    return EM_FALSE;
}

const char* WebBackend::OnUnload(int, const void*, void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    DeviceEvent out;
    out.type = DeviceEvent::Type::Background;
    backend.queued_.push_back(out);
    backend.FrameNow();
    // No question to the player.
    return nullptr;
}

void WebBackend::FrameNow() {
    if (frame_ && running_) {
        if (!frame_(0.0f)) {
            running_ = false;
            emscripten_cancel_main_loop();
        }
    }
    framesSincePersist_ = 0;
    EM_ASM({ Module.spellcryptPersist(); });
}

void WebBackend::SamplePads(std::vector<DeviceEvent>& events) {
    sticks_ = PadSticks{};
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    const int count = emscripten_get_num_gamepads();
    for (int index = 0; index < count; ++index) {
        EmscriptenGamepadEvent pad;
        if (emscripten_get_gamepad_status(index, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) {
            continue;
        }
        ++sticks_.count;
        // The page's y grows downwards; the joystick's up is +1.
        const auto stick = [&pad](int x, int y) {
            return pad.numAxes > y
                       ? glm::vec2(static_cast<float>(pad.axis[x]), -static_cast<float>(pad.axis[y]))
                       : glm::vec2(0.0f);
        };
        // The direction pad (12 up, 13 down, 14 left, 15 right) pushes the left stick all the way.
        const auto pressed = [&pad](int button) {
            return button < pad.numButtons && pad.digitalButton[button] ? 1.0f : 0.0f;
        };
        const glm::vec2 arrows{pressed(15) - pressed(14), pressed(12) - pressed(13)};
        const glm::vec2 left =
            glm::length(arrows) > glm::length(stick(0, 1)) ? glm::normalize(arrows) : stick(0, 1);
        const glm::vec2 right = stick(2, 3);
        sticks_.left = glm::length(left) > glm::length(sticks_.left) ? left : sticks_.left;
        sticks_.right = glm::length(right) > glm::length(sticks_.right) ? right : sticks_.right;
        auto& before = padButtons_[pad.index];
        for (const PadAction& binding : PadActions) {
            const bool down = binding.button < pad.numButtons && pad.digitalButton[binding.button];
            if (down && !before[static_cast<std::size_t>(binding.button)]) {
                DeviceEvent out;
                out.type = DeviceEvent::Type::PadButton;
                out.action = binding.action;
                events.push_back(out);
            }
            before[static_cast<std::size_t>(binding.button)] = down;
        }
    }
}

void WebBackend::PollEvents(std::vector<DeviceEvent>& events) {
    FitCanvas();
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
    SamplePads(events);
    PersistWhenChanged();
}

void WebBackend::PersistWhenChanged() {
    // Saves are written by the game's own file code; what changed in the folder goes to IndexedDB
    // about once a second.
    if (++framesSincePersist_ < 60) {
        return;
    }
    framesSincePersist_ = 0;
    // By content: file times here have whole seconds, so two writes of one size within a second (a save,
    // then a loaded save) would look unchanged and the second would never be stored.
    std::int64_t stamp = 0;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder, failure)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        stamp ^= static_cast<std::int64_t>(std::hash<std::string>{}(bytes)) * 31 +
                 static_cast<std::int64_t>(std::hash<std::string>{}(entry.path().filename().string()));
    }
    if (stamp != savedStamp_) {
        savedStamp_ = stamp;
        EM_ASM({ Module.spellcryptPersist(); });
    }
}

void WebBackend::Present() {
    // The browser shows the frame when the animation frame callback returns.
}

std::string WebBackend::Describe() const {
    const auto* renderer = reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(gl_.GetString(GL_VERSION));
    return std::string(renderer != nullptr ? renderer : "?") + " / " + (version != nullptr ? version : "?");
}

void WebBackend::ShowCursor(bool visible) {
    EM_ASM({ document.querySelector('#canvas').style.cursor = $0 ? 'auto' : 'none'; }, visible ? 1 : 0);
}

std::shared_ptr<engine::AudioOutput> WebBackend::OpenAudio(std::string& error) {
    auto audio = std::make_shared<OpenAlAudioOutput>();
    if (!audio->Open(error)) {
        return nullptr;
    }
    audio_ = audio;
    return audio;
}

void WebBackend::PauseAudio(bool paused) {
    if (auto* audio = dynamic_cast<OpenAlAudioOutput*>(audio_.get())) {
        audio->Pause(paused);
    }
}

std::unique_ptr<TextRasteriser> WebBackend::MakeTextRasteriser() {
    return std::make_unique<StbTextRasteriser>(FontPath);
}

double WebBackend::Seconds() const {
    return emscripten_get_now() / 1000.0;
}

std::string WebBackend::DataDirectory(std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(DataFolder, failure);
    if (failure) {
        error = std::string("no folder for the save file: ") + failure.message();
        return {};
    }
    return DataFolder;
}

void WebBackend::Vibrate(float seconds, float strength) {
    // Phones have no strength: a weak buzz is a shorter one.
    const int milliseconds = static_cast<int>(std::lround(seconds * 1000.0f * std::max(strength, 0.3f)));
    EM_ASM(
        {
            if (navigator.vibrate)
                navigator.vibrate($0);
        },
        milliseconds);
}

bool WebBackend::ExportFile(const std::string& path, const std::string& suggestedName) {
    return EM_ASM_INT({ return Module.spellcryptExport(UTF8ToString($0), UTF8ToString($1)); }, path.c_str(),
                      suggestedName.c_str()) != 0;
}

bool WebBackend::ImportFile(std::function<void(std::vector<std::uint8_t>)> done) {
    PendingImport() = std::move(done);
    return EM_ASM_INT({ return Module.spellcryptImport(); }) != 0;
}

void WebBackend::OnFrame(void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    const double now = backend.Seconds();
    const auto elapsed = static_cast<float>(backend.lastFrame_ > 0.0 ? now - backend.lastFrame_ : 0.0);
    backend.lastFrame_ = now;
    if (backend.running_ && !backend.frame_(elapsed)) {
        backend.running_ = false;
        emscripten_cancel_main_loop();
    }
}

void WebBackend::RunFrames(std::function<bool(float)> frame) {
    frame_ = std::move(frame);
    running_ = true;
    EM_ASM({ Module.spellcryptStarted&& Module.spellcryptStarted(); });
    // Simulating an endless loop: main never returns, so its locals (the game loop, the bot) stay alive
    // while the browser calls OnFrame before each repaint.
    emscripten_set_main_loop_arg(OnFrame, this, 0, EM_TRUE);
}

} // namespace frontend

// The page hands an imported file's bytes back here.
extern "C" EMSCRIPTEN_KEEPALIVE void spellcrypt_imported(const std::uint8_t* bytes, int length) {
    auto done = std::move(frontend::PendingImport());
    frontend::PendingImport() = nullptr;
    if (done) {
        done(std::vector<std::uint8_t>(bytes, bytes + std::max(length, 0)));
    }
}
