/*
 * Gives the configured sounds an audio source on the manager's own object, then starts and stops
 * them by id. The static forms look the manager up in the scene at the call and do nothing without
 * one.
 */
#include "texts/AudioManager.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "model/GameManager.h"
#include "platform/Log.h"

using Assets::Scriptts::Models::GameManager;

// `sounds` has to be filled before this runs; a sound added later has no source, and Play and Stop
// skip it.
void AudioManager::Awake() {
    for (Sound& sound : sounds) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        sound.source = &source;
        source.clip = sound.clip;
        source.volume = sound.volume;
        source.pitch = sound.pitch;
        source.loop = sound.loop;
    }
}

void AudioManager::Play(GameSounds id) {
    // No record yet counts as sound off: nothing has been chosen to hear.
    if (!GameManager::Player || !GameManager::Player->EnableSound) {
        return;
    }
    Sound* sound = Find(id);
    if (sound != nullptr && sound->source != nullptr) {
        sound->source->Play();
    }
}

// Ignores the sound setting on purpose of order: settingsMenuUI clears EnableSound before stopping
// the theme, so a check as in Play would leave it running.
void AudioManager::Stop(GameSounds id) {
    Sound* sound = Find(id);
    if (sound != nullptr && sound->source != nullptr) {
        sound->source->Stop();
    }
}

Sound* AudioManager::Find(GameSounds id) {
    for (Sound& sound : sounds) {
        if (sound.id == id) {
            return &sound;
        }
    }
    platform::Log::Warning("Sound: " + ToString(id) + " not found!");
    return nullptr;
}

AudioManager* AudioManager::In(const engine::Scene& scene) {
    return scene.FindObjectOfType<AudioManager>();
}

void AudioManager::PlayIn(const engine::Scene& scene, GameSounds id) {
    if (AudioManager* manager = In(scene)) {
        manager->Play(id);
    }
}

void AudioManager::StopIn(const engine::Scene& scene, GameSounds id) {
    if (AudioManager* manager = In(scene)) {
        manager->Stop(id);
    }
}
