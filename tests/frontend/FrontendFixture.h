/*
 * Opens the game loop with the demo scene for a test, on SDL's offscreen driver and in a data
 * folder of its own, and removes both afterwards. Tests push input into the SDL queue, call Frames
 * to let the loop handle it, then look at scene objects, widget rects or a Shot of the pixels.
 * Most helpers need a scene that is already loaded, so they work only after Open has succeeded.
 */
#pragma once

#include "FrameImage.h"
#include "SdlInput.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "frontend/DemoScene.h"
#include "frontend/GameLoop.h"
#include "frontend/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The real front end on Mesa's software renderer without a display, showing the demo room.
class FrontendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Open({}, error)) << error;
    }

    bool Open(frontend::WindowSettings window, std::string& error) {
        // SDL picks its drivers from the environment when it initialises, so these variables must
        // be set before the loop starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", audioDriver.c_str(), 1);
        // The process id keeps test programs that run at the same time out of each other's data.
        dataHome =
            std::filesystem::temp_directory_path() / ("spellcrypt-frontend-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataHome);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        frontend::GameLoop::Settings settings;
        settings.window = window;
        // These three override or complete what the caller asked for: frames don't wait for a
        // display, each Frame advances by a fixed step, and a window that never gets the focus
        // doesn't pause the game.
        settings.window.vsync = false;
        settings.fixedStep = true;
        settings.pauseOnFocusLoss = false;
        loop = std::make_unique<frontend::GameLoop>();
        if (!loop->Start(settings, error)) {
            return false;
        }
        frontend::DemoScene::Register();
        engine::SceneManager::LoadScene(frontend::DemoScene::Name);
        return true;
    }

    void TearDown() override {
        // The folder goes last, after the loop that was started with it as its data home.
        engine::SceneManager::Reset();
        loop.reset();
        std::filesystem::remove_all(dataHome);
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            loop->Frame(1.0f / 60.0f);
        }
    }

    FrameImage Shot() {
        FrameImage image;
        image.size = loop->GetBackend().DrawableSize();
        // Draw the state once more into the back buffer and read it before anything swaps it away.
        std::string error;
        const std::string path = (dataHome / "shot.png").string();
        // Saving the screenshot serves here for its drawing; the pixels themselves come from
        // ReadPixels straight afterwards, so no frame may run between the two calls.
        EXPECT_TRUE(loop->SaveScreenshot(path, error)) << error;
        image.rgba = loop->GetRenderer().ReadPixels(image.size);
        return image;
    }

    // The cast is unchecked and holds only while the loop runs on the SDL backend.
    frontend::Window& Window() { return static_cast<frontend::SdlBackend&>(loop->GetBackend()).GetWindow(); }
    static engine::Scene& Scene() { return *engine::SceneManager::Current(); }
    static engine::GameObject& Object(const std::string& name) {
        engine::GameObject* object = Scene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // The widget's rect in window pixels.
    static engine::Rect WindowRect(const std::string& name) {
        return engine::Canvas::CanvasToWindow(
            Object(name).GetComponent<engine::RectTransform>()->CanvasRect());
    }

    static void Push(const SDL_Event& event) { SdlInput::Push(event); }
    static void Mouse(Uint32 type, const glm::vec2& at) { SdlInput::Mouse(type, at); }
    // SDL touch events give positions as fractions of the window, hence the screen size beside the
    // pixel position.
    static void Finger(Uint32 type, SDL_FingerID id, const glm::vec2& at, const glm::vec2& screen) {
        SdlInput::Finger(type, id, at, screen);
    }
    static void Key(SDL_Keycode key, Uint32 type = SDL_KEYDOWN) { SdlInput::Key(key, type); }

    // Open reads this, so another driver has to be set before SetUp runs.
    std::string audioDriver = "dummy";
    std::filesystem::path dataHome;
    std::unique_ptr<frontend::GameLoop> loop;
};
