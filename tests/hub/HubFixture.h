#pragma once

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "model/save/SavedPlayer.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// A fresh process for each test: game state reset, a private data folder, both scenes registered (the
// crypt scene replaced by a stub unless a test asks for the real one).
class HubFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 30.0f;
    using PlayerRecord = Assets::Scriptts::Models::Player;

    void SetUp() override;
    void TearDown() override;

    // A stub crypt: on its first frame it adds `loot` to the looted inventory and goes back to the hub.
    void UseStubCrypt(std::function<void()> loot = {});
    // Prepares the record the hub will find in memory (as after a crypt run), then enters the hub.
    void EnterHub(const std::function<void(Assets::Scriptts::Models::Player&)>& prepare = {});
    // First launch: no record in memory, whatever is on disk.
    void EnterHubFresh();

    void Frames(int count = 1);
    void Seconds(float seconds);
    engine::Scene& Scene() const;
    engine::GameObject& Object(const std::string& name) const;
    template <typename T> T& Get(const std::string& name) const {
        T* component = Object(name).GetComponent<T>();
        if (component == nullptr) {
            ADD_FAILURE() << name << " has no such component";
            throw std::runtime_error(name + " lacks the component");
        }
        return *component;
    }
    bool Visible(const std::string& name) const;
    std::string Text(const std::string& name) const;
    // Through the player's inputs, then one frame to deliver them.
    void Click(const std::string& widget);
    void Tap(const std::string& object);
    // A station tap followed by the camera's flight.
    void Visit(const std::string& station);

    Assets::Scriptts::Models::Player& Player() const {
        return *Assets::Scriptts::Models::GameManager::Player;
    }
    int Owned(Assets::Scriptts::Models::ItemTypes id) const;
    std::filesystem::path SavePath() const { return dataDir / "player.pj"; }
    // The record as the save file holds it now.
    Assets::Scriptts::Models::SavedPlayer ReadSave() const;
    std::filesystem::file_time_type SaveStamp() const;

    std::filesystem::path dataDir;
};
