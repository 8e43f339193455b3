#include "frontend/GameLoop.h"

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "frontend/IconPainter.h"
#include "frontend/Screenshot.h"
#include "platform/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#ifdef __linux__
#include <sched.h>
#endif

namespace frontend {

namespace {
constexpr float FixedStepSeconds = 1.0f / 60.0f;
// Faster game time is handed over in steps no longer than this, as a real frame would be.
constexpr float LongestStep = 1.0f / 30.0f;
constexpr float HintSeconds = 12.0f;
constexpr float HintMinimumSeconds = 2.0f;

const char* const HintText =
    "Mover: WASD o flechas · Lanzar: Espacio · Pociones: 1 y 2 · Volver: B · Ajustes: Tab\n"
    "Move: WASD or arrows · Cast: Space · Potions: 1 and 2 · Back: B · Settings: Tab";
} // namespace

GameLoop::GameLoop() = default;

GameLoop::~GameLoop() {
    engine::Audio::SetOutput(nullptr);
    audio_.reset();
    renderer_.reset();
    window_.reset();
    if (ttfStarted_) {
        TTF_Quit();
    }
    if (sdlStarted_) {
        SDL_Quit();
    }
}

bool GameLoop::Start(const Settings& settings, std::string& error) {
    settings_ = settings;
    startCounter_ = SDL_GetPerformanceCounter();
    MatchRendererThreads();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    ttfStarted_ = true;
    window_ = std::make_unique<Window>();
    if (!window_->Open(settings.window, error)) {
        return false;
    }
    SetWindowIcon();
    try {
        renderer_ = std::make_unique<Renderer>(window_->Gl(), window_->IsEs());
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    if (char* path = SDL_GetPrefPath("spellcrypt", "spellcrypt")) {
        dataDirectory_ = path;
        SDL_free(path);
    } else {
        error = std::string("no directory for the save file: ") + SDL_GetError();
        return false;
    }
    engine::Application::SetPersistentDataPath(dataDirectory_.substr(0, dataDirectory_.size() - 1));
    std::string soundError;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        auto audio = std::make_shared<SdlAudioOutput>();
        if (audio->Open(soundError)) {
            audio_ = audio;
            engine::Audio::SetOutput(audio_);
        }
    } else {
        soundError = std::string("no sound: ") + SDL_GetError();
    }
    if (!soundError.empty()) {
        platform::Log::Warning(soundError);
    }
    hintSeconds_ = settings.showHint ? HintSeconds : 0.0f;
    return true;
}

void GameLoop::MatchRendererThreads() {
#ifdef __linux__
    // Mesa's software renderer starts a thread per CPU of the machine, also when we may use only one; on
    // a single CPU it is faster drawing on our own thread than handing over to a second one.
    cpu_set_t cpus;
    if (std::getenv("LP_NUM_THREADS") == nullptr && sched_getaffinity(0, sizeof(cpus), &cpus) == 0) {
        const int count = CPU_COUNT(&cpus);
        setenv("LP_NUM_THREADS", std::to_string(count > 1 ? count : 0).c_str(), 0);
    }
#endif
}

void GameLoop::SetWindowIcon() {
    const IconCanvas icon = IconPainter::Paint(engine::PictureId::Cast, 64);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.Pixels().data()),
                                                              64, 64, 32, 64 * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window_->Handle(), surface);
        SDL_FreeSurface(surface);
    }
}

void GameLoop::ShowCursorAsAsked() {
    const bool visible = engine::Application::CursorVisible();
    if (visible != cursorShown_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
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

void GameLoop::SetPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (audio_) {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }
}

bool GameLoop::HandleLifecycle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        // Closing the window (or the phone ending the app) leaves as the exit buttons do: saved.
        Save();
        quit_ = true;
        return true;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        if (!paused_) {
            SetPaused(true);
            Save();
        }
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input_.ReleaseKeys();
            if (settings_.pauseOnFocusLoss) {
                SetPaused(true);
            }
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            SetPaused(false);
        }
        return true;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            window_->ToggleFullscreen();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool GameLoop::PollEvents() {
    const glm::ivec2 drawable = window_->DrawableSize();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_->Handle(), &width, &height);
    engine::Screen::SetSize(std::max(drawable.x, 1), std::max(drawable.y, 1));
    input_.SetDrawableSize(drawable);
    input_.SetWindowScale(glm::vec2(drawable) / glm::max(glm::vec2(width, height), glm::vec2(1.0f)));
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (HandleLifecycle(event)) {
            continue;
        }
        if (paused_ && (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
                        event.type == SDL_FINGERDOWN)) {
            // Any key or tap on the pause note resumes; it does not reach the game.
            SetPaused(false);
            continue;
        }
        input_.Handle(event, engine::SceneManager::Current());
    }
    return !quit_;
}

void GameLoop::TickEngine(float realSeconds) {
    const float frame = settings_.fixedStep ? FixedStepSeconds : std::min(realSeconds, MaxFrameSeconds);
    const float total = frame * std::max(settings_.speed, 0.0f);
    const int steps = std::max(1, static_cast<int>(std::ceil(total / LongestStep - 1e-4f)));
    for (int step = 0; step < steps && !engine::Application::QuitRequested(); ++step) {
        const float dt = total / static_cast<float>(steps);
        input_.Apply(engine::SceneManager::Current());
        if (settings_.beforeTick) {
            settings_.beforeTick(dt);
        }
        engine::SceneManager::Tick(dt);
        if (engine::SceneManager::CurrentName() != sceneName_) {
            sceneName_ = engine::SceneManager::CurrentName();
            input_.Forget();
        }
    }
}

void GameLoop::DrawNotes(UiRenderer& ui) {
    const glm::vec2 screen = engine::Screen::Size();
    const float scale = engine::Canvas::Scale();
    if (hintSeconds_ > 0.0f) {
        const float width = std::min(screen.x * 0.94f, 1180.0f * scale);
        const engine::Rect box{(screen.x - width) * 0.5f, screen.y * 0.80f, width, 74.0f * scale};
        ui.Panel(box, {0.0f, 0.0f, 0.0f, 0.62f}, 12.0f * scale);
        ui.Text(HintText, box, 19.0f * scale, {1.0f, 0.95f, 0.8f, 1.0f}, engine::TextAlignment::MiddleCenter);
    }
    if (paused_) {
        ui.Panel({0.0f, 0.0f, screen.x, screen.y}, {0.0f, 0.0f, 0.0f, 0.55f}, 0.0f);
        ui.Text("Pausa — Paused", {0.0f, 0.0f, screen.x, screen.y}, 56.0f * scale, {1.0f, 1.0f, 1.0f, 1.0f},
                engine::TextAlignment::MiddleCenter, false);
    }
}

void GameLoop::Draw() {
    renderer_->Draw(
        engine::SceneManager::Current(), window_->DrawableSize(),
        [this](std::uint64_t id) { return input_.Pressed(id); }, [this](UiRenderer& ui) { DrawNotes(ui); });
}

bool GameLoop::Frame(float realSeconds) {
    if (!PollEvents()) {
        return false;
    }
    if (!paused_) {
        TickEngine(realSeconds);
    }
    if (hintSeconds_ > 0.0f) {
        hintSeconds_ -= std::min(realSeconds, MaxFrameSeconds);
        if (input_.TakeActivity() && hintSeconds_ < HintSeconds - HintMinimumSeconds) {
            hintSeconds_ = 0.0f;
        }
    }
    ShowCursorAsAsked();
    Draw();
    ++framesRun_;
    if (framesRun_ == 1) {
        firstFrameSeconds_ = static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
    }
    window_->Swap();
    // Without a display nothing waits for the frame: a software renderer would queue frames without end.
    window_->Gl().Finish();
    if (engine::Application::QuitRequested()) {
        return false;
    }
    if (settings_.frames > 0 && framesRun_ >= settings_.frames) {
        // Running out of frames ends the program as closing the window does.
        Save();
        return false;
    }
    return true;
}

void GameLoop::Run() {
    std::uint64_t last = SDL_GetPerformanceCounter();
    const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    float elapsed = 0.0f;
    while (Frame(elapsed)) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        elapsed = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
    }
}

bool GameLoop::SaveScreenshot(const std::string& path, std::string& error) {
    Draw();
    const glm::ivec2 size = window_->DrawableSize();
    return Screenshot::SavePng(path, renderer_->ReadPixels(size), size, error);
}

} // namespace frontend
