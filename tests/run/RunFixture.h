#pragma once

#include "engine/RecordingAudioOutput.h"
#include "model/GameManager.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/MonsterTypes.h"
#include "model/TalentsTypes.h"

#include <glm/vec3.hpp>

class MonsterManager;
class PlayerController;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

// A fresh process for each test: shared state, a temporary save folder, the crypt scene and a stub rest
// zone registered, a new level-1 player and a recording audio output.
class RunFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads "GameZone" for the crypt at that level and runs its first frame.
    engine::Scene& EnterCrypt(
        Assets::Scriptts::Models::ZoneTypes crypt = Assets::Scriptts::Models::ZoneTypes::CriptSkeletons,
        int level = 0);
    // Removes the crypt's spawn points, so only the monsters a test makes are there.
    void QuietCrypt();
    // A monster of that kind at the point, started (one frame has run).
    MonsterManager& SpawnMonster(Assets::Scriptts::Models::MonsterTypes type, const glm::vec3& position);
    // Frames of dt until `seconds` have passed or the scene has changed; false when it changed.
    bool Advance(float seconds, float dt = 1.0f / 60.0f);
    engine::Scene& Current();
    std::string CurrentName() const;
    // The first object of that name, active or not.
    engine::GameObject& Object(const std::string& name);
    PlayerController& Controller();
    void SetTalent(Assets::Scriptts::Models::TalentsTypes talent, int level);
    Assets::Scriptts::Models::Player& Hero() { return *Assets::Scriptts::Models::GameManager::Player; }
    // Saves written since set-up.
    int Saves() const { return saves; }

    std::shared_ptr<engine::RecordingAudioOutput> audio;
    std::filesystem::path folder;
    int saves = 0;
};
