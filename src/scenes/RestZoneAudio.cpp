/*
 * Creates the scene's AudioManager object and gives it the sound bank's full list.
 */
#include "scenes/RestZoneParts.h"
#include "scenes/SoundBank.h"
#include "texts/AudioManager.h"

void BuildRestZoneAudio(RestZoneParts& parts) {
    engine::GameObject& holder = parts.scene.CreateObject("AudioManager");
    holder.AddComponent<AudioManager>().sounds = SoundBank::AllSounds();
}
