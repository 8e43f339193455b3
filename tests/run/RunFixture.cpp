/*
 * Puts the game's and the engine's global state in a known condition around each test, and gives
 * tests ways to load a crypt, run frames and place monsters. That state is shared by the whole
 * process, so both set-up and tear-down reset it. Most helpers look into the current scene and
 * need one loaded first, usually through EnterCrypt. Time moves only when a test or helper ticks
 * the scene manager.
 */
#include "RunFixture.h"

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "model/DataManagement.h"
#include "platform/Random.h"
#include "run/MonsterManager.h"
#include "run/PlayerController.h"
#include "scenes/GameZone.h"

#include <atomic>
#include <unistd.h>

using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::ZoneTypes;

void RunFixture::SetUp() {
    static std::atomic<int> counter{0};
    // The reset and start-up come first, so the path, callbacks and player set below are not
    // replaced by them.
    GameManager::ResetForTests();
    GameManager::Startup();
    // The process id keeps test programs running side by side apart, and the counter separates
    // tests within one process.
    folder = std::filesystem::temp_directory_path() /
             ("spellcrypt-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    engine::Application::ClearQuitRequest();
    GameManager::DataPath = (folder / "player.pj").string();
    engine::SceneManager::Reset();
    engine::Input::ClearQueue();
    RegisterGameZone();
    engine::SceneManager::RegisterBuilder("RestZone",
                                          [](engine::Scene& scene) { scene.CreateObject("StubRestZone"); });
    GameManager::LoadScene = [](const std::string& name) { engine::SceneManager::LoadScene(name); };
    GameManager::QuitApplication = [] { engine::Application::Quit(); };
    saves = 0;
    // The hook holds this fixture's address, so TearDown clears it before the fixture goes.
    DataManagement::SaveHook = [this] { ++saves; };
    GameManager::Player = DataManagement::CreateNewPlayer();
    audio = std::make_shared<engine::RecordingAudioOutput>();
    engine::Audio::SetOutput(audio);
    platform::Random::Seed(20261223);
}

void RunFixture::TearDown() {
    // Scenes go first, while the audio output and the save hook are still in place.
    engine::SceneManager::Reset();
    engine::Audio::SetOutput(nullptr);
    DataManagement::SaveHook = nullptr;
    GameManager::ResetForTests();
    // With an error code, remove_all reports a folder it cannot delete without throwing out of the
    // tear-down.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

engine::Scene& RunFixture::EnterCrypt(ZoneTypes crypt, int level) {
    // Level and zone are set before loading, because the scene's entry uses them to choose what it
    // activates.
    Hero().ZonesStatus.Set(crypt, level);
    GameManager::SelectedZone = crypt;
    engine::SceneManager::LoadScene(GameZoneSceneName);
    // Two frames: the scene's entry starts, then the crypt it activated.
    engine::SceneManager::Tick(1.0f / 60.0f);
    engine::SceneManager::Tick(1.0f / 60.0f);
    return Current();
}

bool RunFixture::Advance(float seconds, float dt) {
    // The half frame absorbs rounding in the summed time. For 0.1 s at 1/60 the limit is about
    // 0.092: the sixth frame starts at 0.083 and runs, and a seventh at 0.1 does not.
    for (float t = 0.0f; t < seconds - dt * 0.5f; t += dt) {
        engine::Scene* scene = engine::SceneManager::Current();
        const auto frame = scene->FrameCount();
        engine::SceneManager::Tick(dt);
        // A new scene may reuse the old one's address; its frame count gives it away.
        if (engine::SceneManager::Current() != scene || scene->FrameCount() != frame + 1) {
            return false;
        }
    }
    return true;
}

void RunFixture::QuietCrypt() {
    for (engine::GameObject* group : Current().RootObjects()) {
        if (group->name.find("Spawns") != std::string::npos) {
            Current().Destroy(*group);
        }
    }
    // Destroyed objects leave with a frame, so one runs here before a test spawns its own.
    Advance(1.0f / 60.0f);
}

MonsterManager& RunFixture::SpawnMonster(Assets::Scriptts::Models::MonsterTypes type,
                                         const glm::vec3& position) {
    engine::GameObject& holder = Current().CreateObject("TestMonsters");
    engine::GameObject* monster = Current().Instantiate(GameZoneMonsterTemplate(type), holder, position,
                                                        glm::quat{1.0f, 0.0f, 0.0f, 0.0f});
    Advance(1.0f / 60.0f);
    return *monster->GetComponent<MonsterManager>();
}

void RunFixture::SetTalent(Assets::Scriptts::Models::TalentsTypes talent, int level) {
    auto* row =
        Hero().Talents.FindFirst([talent](const auto& t) { return t.Id == static_cast<int>(talent); });
    // ASSERT_NE returns from this helper only, so the calling test continues after a failure. It
    // also needs the helper to return void.
    ASSERT_NE(row, nullptr);
    row->CurrentLevel = level;
}

PlayerController& RunFixture::Controller() {
    return *Current().FindWithTag("Player")->GetComponent<PlayerController>();
}

engine::Scene& RunFixture::Current() {
    return *engine::SceneManager::Current();
}

std::string RunFixture::CurrentName() const {
    return engine::SceneManager::CurrentName();
}

engine::GameObject& RunFixture::Object(const std::string& name) {
    // Inactive objects too: panels and notices are found while hidden.
    for (const auto& object : Current().Objects()) {
        if (object->name == name && !object->IsDestroyed()) {
            return *object;
        }
    }
    // A reference cannot be empty, so a missing name throws, which GoogleTest reports as a failure
    // of that test.
    throw std::runtime_error("no object named " + name);
}
