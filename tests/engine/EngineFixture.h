/*
 * Gives the engine tests their common ground: a reset around each test, a way to load a scene from
 * a lambda, and a component that logs the calls it gets. A test calls Load, drives the scene with
 * Tick and then counts log entries with CountOf. The engine's state belongs to the process, so the
 * reset runs both before and after a test.
 */
#pragma once

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Every engine test starts from the engine as a new process has it.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    static void ResetEngine() { engine::Application::Reset(); }

    // Registers and loads a scene built by `build`; returns it.
    static engine::Scene& Load(const std::string& name, std::function<void(engine::Scene&)> build) {
        // The builder stays registered until a reset; one that captures a test's locals by
        // reference must not be loaded after they are gone.
        engine::SceneManager::RegisterBuilder(name, std::move(build));
        engine::SceneManager::LoadScene(name);
        // Needs the new scene in place when LoadScene returns, so call this between frames, and do
        // not keep the reference past the next load.
        return *engine::SceneManager::Current();
    }

    // Each frame gets the full dt: Tick(0.1f, 3) advances 0.3 s in three steps.
    static void Tick(float dt = 1.0f / 60.0f, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::SceneManager::Tick(dt);
        }
    }
};

// Writes "<name>.<handler>" into a shared journal for every handler it gets.
class Journal : public engine::Component {
public:
    Journal(std::string label, std::shared_ptr<std::vector<std::string>> log)
        : label_(std::move(label)), log_(std::move(log)) {}

    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnTriggerEnter(engine::Collider&) override { Note("Enter"); }
    void OnTriggerExit(engine::Collider&) override { Note("Exit"); }
    void OnTap() override { Note("Tap"); }
    void OnDestroy() override { Note("Destroy"); }

    void Note(const std::string& what) { log_->push_back(label_ + "." + what); }

private:
    std::string label_;
    // Shared with the test, since the reset in TearDown can still write Destroy after the test's
    // own pointer is gone.
    std::shared_ptr<std::vector<std::string>> log_;
};

inline std::shared_ptr<std::vector<std::string>> NewLog() {
    return std::make_shared<std::vector<std::string>>();
}

inline int CountOf(const std::vector<std::string>& log, const std::string& entry) {
    int count = 0;
    for (const auto& line : log) {
        count += line == entry ? 1 : 0;
    }
    return count;
}
