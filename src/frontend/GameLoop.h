#pragma once

#include "frontend/Backend.h"
#include "frontend/ChannelVolumes.h"
#include "frontend/HandLayout.h"
#include "frontend/InputMapper.h"
#include "frontend/Renderer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace frontend {

// The program around the engine on one backend (window, sound, devices); ticks the engine with the frame
// time and draws each frame. It adds no rule: pausing only stops handing time to the engine.
class GameLoop {
public:
    struct Settings {
        WindowSettings window;
        // Stop after this many frames (0: run until the player quits).
        long frames = 0;
        // Game time runs this many times faster than real time.
        float speed = 1.0f;
        // Every frame lasts 1/60 s of game time whatever the real time (reproducible test runs).
        bool fixedStep = false;
        // A desktop window that loses focus pauses the game (off for bots and tests).
        bool pauseOnFocusLoss = true;
        // Show the short controls note (first start).
        bool showHint = false;
        // Saves the player record: on closing the window and on going to the background.
        std::function<void()> save;
        // Called before each engine frame with its duration (the bot plays from here).
        std::function<void(float)> beforeTick;
    };

    // The longest frame handed to the engine: a stall must not teleport monsters.
    static constexpr float MaxFrameSeconds = 0.1f;

    GameLoop();
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // The backend's window, the renderer and sound; false with the reason. A missing sound device is no
    // error.
    bool Start(const Settings& settings, std::string& error);
    void SetBeforeTick(std::function<void(float)> beforeTick) {
        settings_.beforeTick = std::move(beforeTick);
    }
    // Shows the controls note for a few seconds or until the first input.
    void SetHint(bool show);
    // Frames until the player quits, the engine asks to quit, or the frame count is reached. `done` runs
    // after the last frame (in a browser that is after Run has returned).
    void Run(std::function<void()> done = {});
    // One frame of `realSeconds`: events, engine frame(s), drawing. False once the loop should end.
    bool Frame(float realSeconds);
    // Draws the current state again without advancing it and writes it as PNG.
    bool SaveScreenshot(const std::string& path, std::string& error);
    // The per-user directory for the save file, with a trailing slash (moved by XDG_DATA_HOME on desktop).
    const std::string& DataDirectory() const { return dataDirectory_; }

    bool Paused() const { return paused_; }
    long FramesRun() const { return framesRun_; }
    // Seconds from Start to the end of the first drawn frame.
    double FirstFrameSeconds() const { return firstFrameSeconds_; }
    Backend& GetBackend() { return *backend_; }
    Renderer& GetRenderer() { return *renderer_; }
    InputMapper& Input() { return input_; }
    engine::AudioOutput* Audio() { return audio_.get(); }

private:
    void ShowCursorAsAsked();
    bool PollEvents();
    bool HandleLifecycle(const DeviceEvent& event);
    void SetPaused(bool paused);
    void Save();
    void TickEngine(float realSeconds);
    // The player's device settings, each frame: volumes, vibration, hand layout.
    void ApplySettings();
    void Draw();
    void DrawNotes(UiRenderer& ui);

    Settings settings_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<engine::AudioOutput> audio_;
    std::shared_ptr<ChannelVolumes> volumes_;
    HandLayout hands_;
    std::vector<DeviceEvent> events_;
    InputMapper input_;
    std::string dataDirectory_;
    std::string sceneName_;
    bool paused_ = false;
    bool quit_ = false;
    long framesRun_ = 0;
    double startSeconds_ = 0.0;
    double firstFrameSeconds_ = 0.0;
    float hintSeconds_ = 0.0f;
    bool cursorShown_ = true;
};

} // namespace frontend
