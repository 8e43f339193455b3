#pragma once

#include "texts/GameSounds.h"
#include "texts/Sound.h"

#include <memory>
#include <vector>

namespace engine {
struct AudioClip;
}

// The game's sounds, synthesised in code the first time they are asked for and shared afterwards.
class SoundBank {
public:
    SoundBank() = delete;

    static constexpr int SampleRate = 22050;

    static std::shared_ptr<const engine::AudioClip> Clip(GameSounds id);
    // A clip of that sound's name without samples.
    static std::shared_ptr<const engine::AudioClip> SilentClip(GameSounds id);
    // All nine sounds with their volume, pitch and loop, ready for an AudioManager; silent clips while
    // nothing is presented.
    static std::vector<Sound> AllSounds();
};
