/*
 * Connects the game model to the engine: scene builders are registered by name, and GameManager's
 * hooks forward scene changes and quitting to engine calls.
 */
#include "scenes/SceneRegistry.h"

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "model/GameManager.h"
#include "scenes/GameZone.h"
#include "scenes/RestZone.h"

using Assets::Scriptts::Models::GameManager;

void RegisterScenes() {
    GameManager::Startup();
    engine::SceneManager::RegisterBuilder(RestZoneSceneName, BuildRestZone);
    RegisterGameZone();
    GameManager::LoadScene = [](const std::string& name) { engine::SceneManager::LoadScene(name); };
    GameManager::QuitApplication = [] { engine::Application::Quit(); };
}
