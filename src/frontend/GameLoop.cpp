/*
 * Runs the game on top of a backend. Start opens the window, renderer, data folder and sound, then
 * Run calls Frame until it returns false. Each frame reads events, applies the player's settings,
 * ticks the engine unless the loop is paused, draws and presents. There are two kinds of pause:
 * paused_ belongs to the loop and stops engine ticks, while the engine's own pause still receives
 * ticks of zero time. Start must have succeeded before any frame runs, since the backend and the
 * renderer are used without a check.
 */
#include "frontend/GameLoop.h"

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/FileTransfer.h"
#include "engine/Haptics.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "frontend/Screenshot.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace frontend {

namespace {
constexpr float FixedStepSeconds = 1.0f / 60.0f;
// Faster game time is handed over in steps no longer than this, as a real frame would be.
constexpr float LongestStep = 1.0f / 30.0f;
// The note stays for at most 12 seconds, and input can remove it only after the first 2, so that
// it is not gone before it was seen.
constexpr float HintSeconds = 12.0f;
constexpr float HintMinimumSeconds = 2.0f;

const char* const HintText =
    "Mover: WASD o flechas · Lanzar: Espacio · Pociones: 1 y 2 · Volver: B · Ajustes: Tab\n"
    "Move: WASD or arrows · Cast: Space · Potions: 1 and 2 · Back: B · Settings: Tab";
} // namespace

GameLoop::GameLoop() = default;

// The order matters: the haptics and file transfer callbacks hold a plain pointer to the backend,
// so they are taken out first. The renderer was built on the backend's GL functions, so it goes
// while the backend still exists.
GameLoop::~GameLoop() {
    engine::Audio::SetOutput(nullptr);
    engine::Haptics::SetOutput(nullptr);
    engine::FileTransfer::Set({});
    volumes_.reset();
    audio_.reset();
    renderer_.reset();
    backend_.reset();
}

namespace {

// A file made and removed again: what the save and the settings will need.
bool Writable(const std::string& folder) {
    // The folder ends with a slash, so the probe file lands inside it.
    const std::string probe = folder + ".write-test";
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fputc('x', file) != EOF;
    // The byte may sit in the stream's buffer until the file is closed, so a full disk can show up
    // only in the result of fclose.
    const bool closed = std::fclose(file) == 0;
    std::remove(probe.c_str());
    return written && closed;
}

} // namespace

// A window or renderer that cannot be created ends the start with false and a reason. A missing
// data folder or sound device only logs a warning, and the game goes on without it.
bool GameLoop::Start(const Settings& settings, std::string& error) {
    settings_ = settings;
    backend_ = MakeBackend();
    // Taken before the window opens, so the time to the first frame includes creating the window
    // and the renderer.
    startSeconds_ = backend_->Seconds();
    if (!backend_->Open(settings.window, error)) {
        return false;
    }
    try {
        renderer_ =
            std::make_unique<Renderer>(backend_->Gl(), backend_->IsEs(), backend_->MakeTextRasteriser());
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    // Without a folder to write in the game still plays; it only keeps nothing.
    std::string folderError;
    dataDirectory_ = backend_->DataDirectory(folderError);
    if (!dataDirectory_.empty() && !Writable(dataDirectory_)) {
        folderError = "the data folder " + dataDirectory_ + " cannot be written";
        dataDirectory_.clear();
    }
    if (dataDirectory_.empty()) {
        platform::Log::Warning(folderError + "; progress will not be kept");
    }
    // Cuts the trailing slash, so "/data/game/" becomes "/data/game". An empty path is tested
    // first because size() - 1 would wrap around.
    engine::Application::SetPersistentDataPath(
        dataDirectory_.empty() ? std::string() : dataDirectory_.substr(0, dataDirectory_.size() - 1));
    std::string soundError;
    audio_ = backend_->OpenAudio(soundError);
    if (audio_) {
        // The engine talks to the wrapper and the wrapper to the device. Without a device volumes_
        // stays null, which ApplySettings checks.
        volumes_ = std::make_shared<ChannelVolumes>(audio_);
        engine::Audio::SetOutput(volumes_);
    }
    if (!soundError.empty()) {
        platform::Log::Warning(soundError);
    }
    engine::Haptics::SetOutput(
        [backend = backend_.get()](float seconds, float strength) { backend->Vibrate(seconds, strength); });
    if (backend_->MovesFiles()) {
        Backend* backend = backend_.get();
        engine::FileTransfer::Set({[backend](const std::string& path, const std::string& name) {
                                       return backend->ExportFile(path, name);
                                   },
                                   [backend](engine::FileTransfer::Imported done) {
                                       return backend->ImportFile(std::move(done));
                                   }});
    }
    hintSeconds_ = settings.showHint ? HintSeconds : 0.0f;
    return true;
}

void GameLoop::ShowCursorAsAsked() {
    const bool visible = engine::Application::CursorVisible();
    if (visible != cursorShown_) {
        backend_->ShowCursor(visible);
        cursorShown_ = visible;
    }
}

void GameLoop::SetHint(bool show) {
    hintSeconds_ = show ? HintSeconds : 0.0f;
}

void GameLoop::Save() {
    if (settings_.save) {
        settings_.save();
    }
}

// Repeated events of the same kind stop at this test, so the backend is told about the audio only
// on a real change.
void GameLoop::SetPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (audio_) {
        backend_->PauseAudio(paused);
    }
}

// Returns true for events that are used up here; the rest go on to the input mapper.
bool GameLoop::HandleLifecycle(const DeviceEvent& event) {
    switch (event.type) {
    case DeviceEvent::Type::Quit:
        // Closing the window (or the phone ending the app) leaves as the exit buttons do: saved.
        Save();
        quit_ = true;
        return true;
    case DeviceEvent::Type::Background:
        if (!paused_) {
            SetPaused(true);
            Save();
        }
        return true;
    case DeviceEvent::Type::Foreground:
        SetPaused(false);
        return true;
    case DeviceEvent::Type::FocusLost:
        // A key let go while another window has the focus may never be reported, so held keys are
        // released now, even if the game does not pause.
        input_.ReleaseKeys();
        if (settings_.pauseOnFocusLoss) {
            SetPaused(true);
        }
        return true;
    case DeviceEvent::Type::FocusGained:
        SetPaused(false);
        return true;
    default:
        return false;
    }
}

bool GameLoop::PollEvents() {
    const glm::ivec2 drawable = backend_->DrawableSize();
    // A minimised window can report a size of 0, and at least 1 keeps later divisions by the size
    // valid.
    engine::Screen::SetSize(std::max(drawable.x, 1), std::max(drawable.y, 1));
    events_.clear();
    backend_->PollEvents(events_);
    input_.SetPads(backend_->Pads());
    for (const DeviceEvent& event : events_) {
        if (HandleLifecycle(event)) {
            continue;
        }
        if (paused_ &&
            (event.type == DeviceEvent::Type::KeyDown || event.type == DeviceEvent::Type::PointerDown)) {
            // Any key or tap on the pause note resumes; it does not reach the game.
            SetPaused(false);
            continue;
        }
        input_.Handle(event, engine::SceneManager::Current());
    }
    return !quit_;
}

void GameLoop::TickEngine(float realSeconds) {
    // A stall of 0.5 s counts as 0.1 s. With a fixed step the real time is ignored altogether.
    const float frame = settings_.fixedStep ? FixedStepSeconds : std::min(realSeconds, MaxFrameSeconds);
    // A paused scene still gets frames, of no time, so its resume button works.
    const float total = engine::Application::Paused() ? 0.0f : frame * std::max(settings_.speed, 0.0f);
    // Splits the time into equal steps: 0.1 s gives 3 steps of 1/30 s. The small subtraction keeps
    // a rounding error from turning an exact 3 into 4, and a total of 0 still gives one step.
    const int steps = std::max(1, static_cast<int>(std::ceil(total / LongestStep - 1e-4f)));
    for (int step = 0; step < steps && !engine::Application::QuitRequested(); ++step) {
        const float dt = total / static_cast<float>(steps);
        // The current scene is asked for again in every step, since the previous tick may have
        // replaced it.
        input_.Apply(engine::SceneManager::Current());
        if (settings_.beforeTick) {
            settings_.beforeTick(dt);
        }
        engine::SceneManager::Tick(dt);
        // A scene that replaced the current one at the end of this frame has not run a frame yet.
        engine::Scene* scene = engine::SceneManager::Current();
        // The frame count also catches a scene reloaded under the same name, which comparing names
        // alone would miss.
        const bool fresh = scene != nullptr && scene->FrameCount() == 0;
        if (fresh || engine::SceneManager::CurrentName() != sceneName_) {
            sceneName_ = engine::SceneManager::CurrentName();
            input_.Forget();
            hands_.Forget();
        }
        if (fresh) {
            // The new scene has not started: its panels all show and its labels are empty. A frame of no
            // time runs its start handlers before anything is drawn.
            engine::SceneManager::Tick(0.0f);
        }
        // After the scene's own layout has placed its widgets this frame.
        if (engine::Scene* now = engine::SceneManager::Current()) {
            hands_.Apply(*now, platform::Settings::Current().leftHanded);
        }
    }
}

void GameLoop::DrawNotes(UiRenderer& ui) {
    const glm::vec2 screen = engine::Screen::Size();
    const float scale = engine::Canvas::Scale();
    if (hintSeconds_ > 0.0f) {
        // The width is 94% of the screen but no more than 1180 scaled units: at 1000 pixels and
        // scale 0.5 the box is 590 wide and starts at 205.
        const float width = std::min(screen.x * 0.94f, 1180.0f * scale);
        const engine::Rect box{(screen.x - width) * 0.5f, screen.y * 0.80f, width, 74.0f * scale};
        ui.Panel(box, {0.0f, 0.0f, 0.0f, 0.62f}, 12.0f * scale);
        ui.Text(HintText, box, 19.0f * scale, {1.0f, 0.95f, 0.8f, 1.0f}, engine::TextAlignment::MiddleCenter);
    }
    // Drawn after the hint, so the dark panel covers that as well.
    if (paused_) {
        ui.Panel({0.0f, 0.0f, screen.x, screen.y}, {0.0f, 0.0f, 0.0f, 0.55f}, 0.0f);
        ui.Text("Pausa — Paused", {0.0f, 0.0f, screen.x, screen.y}, 56.0f * scale, {1.0f, 1.0f, 1.0f, 1.0f},
                engine::TextAlignment::MiddleCenter, false);
    }
}

void GameLoop::Draw() {
    renderer_->Draw(
        engine::SceneManager::Current(), backend_->DrawableSize(),
        [this](std::uint64_t id) { return input_.Pressed(id); }, [this](UiRenderer& ui) { DrawNotes(ui); });
}

// Runs every frame, also while paused, so a changed setting works at once. Unchanged volumes cost
// little, as SetVolumes returns early.
void GameLoop::ApplySettings() {
    const platform::PlayerSettings& settings = platform::Settings::Current();
    if (volumes_) {
        volumes_->SetVolumes(settings.musicVolume, settings.effectsVolume);
    }
    engine::Haptics::SetEnabled(settings.vibration);
    if (engine::Scene* scene = engine::SceneManager::Current()) {
        hands_.Apply(*scene, settings.leftHanded);
    }
}

bool GameLoop::Frame(float realSeconds) {
    if (!PollEvents()) {
        return false;
    }
    ApplySettings();
    if (!paused_) {
        TickEngine(realSeconds);
    }
    if (hintSeconds_ > 0.0f) {
        hintSeconds_ -= std::min(realSeconds, MaxFrameSeconds);
        // TakeActivity is called on each frame while the note shows, before the time is compared,
        // so input during the first 2 seconds is asked for but does not close the note.
        if (input_.TakeActivity() && hintSeconds_ < HintSeconds - HintMinimumSeconds) {
            hintSeconds_ = 0.0f;
        }
    }
    ShowCursorAsAsked();
    Draw();
    ++framesRun_;
    if (framesRun_ == 1) {
        firstFrameSeconds_ = backend_->Seconds() - startSeconds_;
    }
    backend_->Present();
    if (engine::Application::QuitRequested()) {
        return false;
    }
    // Paused frames count too, because the counter goes up whether or not the engine was ticked.
    if (settings_.frames > 0 && framesRun_ >= settings_.frames) {
        // Running out of frames ends the program as closing the window does.
        Save();
        return false;
    }
    return true;
}

// The callback keeps a pointer to this object, so the loop must outlive the last frame. Returning
// false ends the frames, and `done` runs just before that.
void GameLoop::Run(std::function<void()> done) {
    // Copied: in a browser this object lives on after Run, but `done` is the caller's.
    backend_->RunFrames([this, done = std::move(done)](float elapsed) {
        if (Frame(elapsed)) {
            return true;
        }
        if (done) {
            done();
        }
        return false;
    });
}

bool GameLoop::SaveScreenshot(const std::string& path, std::string& error) {
    // After a present the back buffer's content is not guaranteed, so the picture is drawn again
    // before its pixels are read.
    Draw();
    const glm::ivec2 size = backend_->DrawableSize();
    return Screenshot::SavePng(path, renderer_->ReadPixels(size), size, error);
}

} // namespace frontend
