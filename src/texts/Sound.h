#pragma once

#include "texts/GameSounds.h"

#include <memory>
#include <string>

namespace engine {
struct AudioClip;
class AudioSource;
} // namespace engine

// One configured sound of a scene's AudioManager.
struct Sound {
    GameSounds id = GameSounds::BtnClick;
    // For the scene's author only.
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // Made by the AudioManager when it is created.
    engine::AudioSource* source = nullptr;
};
