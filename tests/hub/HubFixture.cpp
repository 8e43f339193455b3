/*
 * Gives the hub tests a private data folder, cleared game state and helpers that drive the hub
 * through player input. SetUp has to come first, since it points the persistent data path at the
 * new folder and registers the scenes. EnterHub then puts a record in memory and loads the hub,
 * and the input helpers send a click or tap through LoopBot and tick a frame to deliver it.
 */
#include "HubFixture.h"

#include "model/PlayerNotices.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/SceneManager.h"
#include "model/DataManagement.h"
#include "model/save/SaveFile.h"
#include "scenes/GameZone.h"
#include "scenes/LoopBot.h"
#include "scenes/SceneRegistry.h"

#include <fstream>
#include <iterator>
#include <random>

using namespace Assets::Scriptts::Models;

void HubFixture::SetUp() {
    std::random_device seed;
    dataDir = std::filesystem::temp_directory_path() / ("hub-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir);
    engine::SceneManager::Reset();
    engine::Input::ClearQueue();
    engine::Application::ClearQuitRequest();
    engine::Application::SetPersistentDataPath(dataDir.string());
    GameManager::ResetForTests();
    PlayerNotices::Reset();
    RegisterScenes();
    // Has to follow RegisterScenes, so that the stub replaces the real crypt builder.
    UseStubCrypt();
}

void HubFixture::TearDown() {
    engine::SceneManager::Reset();
    engine::Input::ClearQueue();
    GameManager::ResetForTests();
    // With an error_code, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void HubFixture::UseStubCrypt(std::function<void()> loot) {
    // The builder runs later, when the crypt scene is loaded, so it keeps its own copy of loot.
    engine::SceneManager::RegisterBuilder(GameZoneSceneName, [loot](engine::Scene& scene) {
        struct Stub : engine::Component {
            std::function<void()> loot;
            void Start() override {
                // Replaced before loot runs; the other order would throw away what loot added.
                GameManager::LootedInventory = GameManager::InitializeLootedInventory();
                if (loot) {
                    loot();
                }
                GameManager::BackToRestZone();
            }
        };
        scene.CreateObject("StubCrypt").AddComponent<Stub>().loot = loot;
    });
}

void HubFixture::EnterHub(const std::function<void(Assets::Scriptts::Models::Player&)>& prepare) {
    GameManager::Player = DataManagement::CreateNewPlayer();
    if (prepare) {
        // Runs before the scene loads, so the hub already starts with the prepared values.
        prepare(*GameManager::Player);
    }
    EnterHubFresh();
}

void HubFixture::EnterHubFresh() {
    engine::SceneManager::LoadScene(RestZoneSceneName);
    Frames(2);
}

void HubFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::SceneManager::Tick(Frame);
    }
}

void HubFixture::Seconds(float seconds) {
    // The cast drops the fraction and the extra frame makes up for it: 1.0f divided by the rounded
    // Frame falls just below 30 and is cut to 29, which gives 30 frames.
    Frames(static_cast<int>(seconds / Frame) + 1);
}

engine::Scene& HubFixture::Scene() const {
    return *engine::SceneManager::Current();
}

engine::GameObject& HubFixture::Object(const std::string& name) const {
    engine::GameObject* object = LoopBot::FindObject(Scene(), name);
    if (object == nullptr) {
        ADD_FAILURE() << "no object named " << name;
        // The caller gets a reference, so a missing object has to end the test here.
        throw std::runtime_error("no object named " + name);
    }
    return *object;
}

bool HubFixture::Visible(const std::string& name) const {
    // A misspelt name fails the test through Object instead of counting as hidden.
    return Object(name).ActiveInHierarchy();
}

std::string HubFixture::Text(const std::string& name) const {
    return Get<engine::Label>(name).text;
}

void HubFixture::Click(const std::string& widget) {
    EXPECT_TRUE(LoopBot::ClickWidget(Scene(), widget)) << widget << " cannot be clicked";
    Frames(1);
}

void HubFixture::Tap(const std::string& object) {
    EXPECT_TRUE(LoopBot::TapObject(Scene(), object)) << object << " cannot be tapped";
    Frames(1);
}

void HubFixture::Visit(const std::string& station) {
    Tap(station);
    Seconds(1.2f);
}

int HubFixture::Owned(ItemTypes id) const {
    const ItemDrop* row = Player().Inventory.FindFirst([id](const ItemDrop& drop) { return drop.Id == id; });
    // An item without a row counts as none owned.
    return row != nullptr ? row->Quantity : 0;
}

SavedPlayer HubFixture::ReadSave() const {
    std::ifstream in(SavePath(), std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no save file at " << SavePath();
        throw std::runtime_error("no save file");
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return SaveFile::Read(bytes);
}

std::filesystem::file_time_type HubFixture::SaveStamp() const {
    std::error_code error;
    // With no file, the standard library returns its minimum time instead of throwing.
    return std::filesystem::last_write_time(SavePath(), error);
}
