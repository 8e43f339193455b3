/*
 * Instantiates its template under its own object on waking.
 */
#include "scenes/GameZoneLook.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

void GameZoneLook::Awake() {
    scene().Instantiate(look, gameObject());
}
