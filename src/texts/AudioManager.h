#pragma once

#include "engine/Component.h"
#include "texts/GameSounds.h"
#include "texts/Sound.h"

#include <vector>

namespace engine {
class Scene;
}

// Plays the scene's sounds by id, silent while the player has switched sound off.
class AudioManager : public engine::Component {
public:
    std::vector<Sound> sounds;

    // Makes one audio source per sound, before any start handler can ask for one.
    void Awake() override;

    void Play(GameSounds id);
    void Stop(GameSounds id);

    // The scene's audio manager at the moment of the call; null when the scene has none.
    static AudioManager* In(const engine::Scene& scene);
    // Play or Stop through the scene's audio manager, if it has one.
    static void PlayIn(const engine::Scene& scene, GameSounds id);
    static void StopIn(const engine::Scene& scene, GameSounds id);

private:
    Sound* Find(GameSounds id);
};
