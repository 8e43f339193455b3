/*
 * Adds a click listener at start that plays the chosen sound through the scene's audio manager,
 * looked up at each click.
 */
#include "texts/btnClickSound.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "texts/AudioManager.h"

void btnClickSound::Start() {
    btn = gameObject().GetComponent<engine::Button>();
    if (btn == nullptr) {
        return;
    }
    btn->onClick.AddListener([this] { AudioManager::PlayIn(scene(), sound); });
}
