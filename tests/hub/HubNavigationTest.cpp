/*
 * Checks how the hub moves between its normal view and its stations: which buttons and panels
 * show, which state the camera's animator reaches and when a tap is ignored. A station tap
 * switches the buttons at once, and the panel follows when the camera arrives; BtnBack restores
 * the buttons and hides the panel while the camera flies home. Where a click could not reach the
 * case, or would run a frame too many, the test calls the UI component or the camera's operation
 * directly.
 */
#include "HubFixture.h"

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/RecordingAudioOutput.h"
#include "engine/SceneManager.h"
#include "engine/Toggle.h"
#include "hub/baseUIManager.h"
#include "hub/shopManagerUI.h"
#include "model/GameManager.h"
#include "scenes/LoopBot.h"
#include "scenes/RestZoneTunables.h"

#include <fstream>

#include <glm/glm.hpp>

using namespace Assets::Scriptts::Models;

namespace {

const char* const Panels[] = {"TalentsPanel", "DiaryPanel", "AlchemyPanel",
                              "MapPanel",     "CriptInfo",  "Description"};

} // namespace

class HubNavigation : public HubFixture {
protected:
    // Looks at buttons and panels only. The camera is left out because it may still be flying home
    // when this is called right after BtnBack.
    void ExpectNormalView() {
        EXPECT_FALSE(Visible("BtnBack"));
        EXPECT_TRUE(Visible("BtnSettings"));
        EXPECT_TRUE(Visible("BtnShop"));
        for (const char* panel : Panels) {
            EXPECT_FALSE(Visible(panel)) << panel;
        }
    }
    std::string CameraState() { return Get<engine::Animator>("MainCamera").CurrentState(); }
};

TEST_F(HubNavigation, StartsInTheNormalViewWithTheThemePlaying) {
    auto audio = std::make_shared<engine::RecordingAudioOutput>();
    // Installed before EnterHub, so that the theme started on entry is recorded. The output is
    // shared by the whole process, so the previous one goes back at the end.
    const auto previous = engine::Audio::SetOutput(audio);
    EnterHub();
    ExpectNormalView();
    EXPECT_EQ(GameManager::DataPath, (dataDir / "player.pj").string());
    EXPECT_EQ(audio->PlayedClips(), std::vector<std::string>{"BaseTheme"});
    engine::Audio::SetOutput(previous);
}

TEST_F(HubNavigation, WithSoundOffTheEntryIsSilentAndSwitchingItOnStartsTheTheme) {
    auto audio = std::make_shared<engine::RecordingAudioOutput>();
    const auto previous = engine::Audio::SetOutput(audio);
    EnterHub([](PlayerRecord& p) { p.EnableSound = false; });
    EXPECT_TRUE(audio->Calls().empty());
    Click("BtnSettings");
    EXPECT_FALSE(Get<engine::Toggle>("SoundToggle").IsOn());
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "setting the toggle at start is no choice";
    Click("SoundToggle");
    // The earlier click on BtnSettings left no clip, as sound was still off. The list starts with
    // the click that switched it on, and the theme comes after it.
    EXPECT_EQ(audio->PlayedClips(), (std::vector<std::string>{"BtnClick", "BaseTheme"}));
    engine::Audio::SetOutput(previous);
}

struct StationCase {
    const char* station;
    const char* panel;
    const char* cameraState;
};

class StationVisit : public HubNavigation, public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationVisit, FliesToTheStationShowsItsPanelOnArrivalAndComesBack) {
    const StationCase& c = GetParam();
    EnterHub();
    Tap(c.station);
    EXPECT_TRUE(Visible("BtnBack"));
    EXPECT_FALSE(Visible("BtnSettings"));
    EXPECT_FALSE(Visible("BtnShop"));
    // Lets the animator take up the station's state while the flight is still under way, which is
    // the moment the next two checks need.
    Frames(2);
    EXPECT_EQ(CameraState(), c.cameraState);
    EXPECT_FALSE(Visible(c.panel)) << "the panel waits for the camera";
    // Adds 30 frames to the three already run, so the panel is looked for after 33 frames, or 1.1
    // seconds.
    Seconds(1.0f);
    EXPECT_TRUE(Visible(c.panel));

    Click("BtnBack");
    // Only one frame has passed since the click: buttons and panels must not wait for the camera
    // to get home.
    ExpectNormalView();
    Seconds(1.5f);
    EXPECT_EQ(CameraState(), "Normal");
    const glm::vec3 home = RestZoneTunables::NormalView.position;
    EXPECT_LT(glm::distance(Object("MainCamera").transform().Position(), home), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Stations, StationVisit,
                         ::testing::Values(StationCase{"TalentTree", "TalentsPanel", "TalentsView"},
                                           StationCase{"AlchemyTable", "AlchemyPanel", "AlchemyView"},
                                           StationCase{"CryptMap", "MapPanel", "MapView"}));

TEST_F(HubNavigation, TheCameraEndsFacingTheStation) {
    EnterHub();
    Visit("TalentTree");
    const auto& pose = RestZoneTunables::TalentsView;
    const engine::Transform& camera = Object("MainCamera").transform();
    EXPECT_LT(glm::distance(camera.Position(), pose.position), 0.01f);
    // For unit vectors the dot product is the cosine of the angle between them, so a value above
    // 0.999 means the camera points within about 2.6 degrees of the target.
    EXPECT_GT(glm::dot(camera.Forward(), glm::normalize(pose.target - pose.position)), 0.999f);
}

TEST_F(HubNavigation, TheDiaryOnlySwitchesTheButtons) {
    EnterHub();
    Tap("Diary");
    Seconds(1.5f);
    EXPECT_TRUE(Visible("BtnBack"));
    EXPECT_FALSE(Visible("BtnSettings"));
    EXPECT_FALSE(Visible("BtnShop"));
    EXPECT_EQ(CameraState(), "Normal");
    // DiaryPanel is in this list too, so it is expected to stay hidden after a tap on the diary.
    for (const char* panel : Panels) {
        EXPECT_FALSE(Visible(panel)) << panel;
    }
}

TEST_F(HubNavigation, ASecondStationTapDuringAViewDoesNothing) {
    EnterHub();
    Visit("AlchemyTable");
    // Calls the bot directly because the fixture's Tap would fail the test if the bot reported
    // that the object cannot be tapped. Here only the outcome in the hub counts.
    LoopBot::TapObject(Scene(), "CryptMap");
    Seconds(1.5f);
    EXPECT_EQ(CameraState(), "AlchemyView");
    EXPECT_FALSE(Visible("MapPanel"));
    // A trigger left set could still send the camera to the map later, so the current state alone
    // is not enough.
    EXPECT_FALSE(Get<engine::Animator>("MainCamera").IsTriggerSet("ShowMapView"));
}

TEST_F(HubNavigation, StationTapsAreIgnoredWhileTheShopOrTheSettingsAreOpen) {
    EnterHub();
    Click("BtnShop");
    ASSERT_TRUE(Visible("ShopPanel"));
    LoopBot::TapObject(Scene(), "TalentTree");
    Seconds(1.5f);
    EXPECT_EQ(CameraState(), "Normal");
    EXPECT_FALSE(Visible("BtnBack"));
    // Closes the shop, so that the second half tests the settings alone.
    Click("BtnShop");

    Click("BtnSettings");
    ASSERT_TRUE(GameManager::IsSettingsOpen);
    LoopBot::TapObject(Scene(), "TalentTree");
    Seconds(1.5f);
    EXPECT_EQ(CameraState(), "Normal");
    EXPECT_FALSE(Visible("BtnBack"));
}

TEST_F(HubNavigation, ALateCameraCallbackShowsNoPanelWhileTheShopIsOpen) {
    EnterHub();
    Get<shopManagerUI>("UI").SwapShopState();
    // Calls the camera's operation by name, so that it comes when the shop is already open,
    // without having to time a real flight.
    Object("MainCamera").CallOperation("ShowMapView");
    EXPECT_FALSE(Visible("MapPanel"));
    Get<shopManagerUI>("UI").SwapShopState();
    // The same call now shows the panel, so it was the open shop that held it back before.
    Object("MainCamera").CallOperation("ShowMapView");
    EXPECT_TRUE(Visible("MapPanel"));
}

TEST_F(HubNavigation, TheBackHandlerDoesNothingWhileTheBackButtonIsHidden) {
    EnterHub();
    // A hidden button cannot be clicked, so the handler is called on its component.
    Get<baseUIManager>("UI").BtnBack();
    Frames(2);
    EXPECT_FALSE(Get<engine::Animator>("MainCamera").IsTriggerSet("ReturnToNormalView"));
    EXPECT_EQ(CameraState(), "Normal");
}

TEST_F(HubNavigation, ABackAndANewStationInOneFrameEndAtTheNewStation) {
    EnterHub();
    Visit("AlchemyTable");
    // Click would run a frame before the tap. Called this way, going back and the new tap meet in
    // the same frame.
    Get<baseUIManager>("UI").BtnBack();
    ASSERT_TRUE(LoopBot::TapObject(Scene(), "CryptMap"));
    Seconds(1.5f);
    EXPECT_EQ(CameraState(), "MapView");
    EXPECT_TRUE(Visible("MapPanel"));
}

TEST_F(HubNavigation, TheTalentMarkerFollowsThePointsOnEveryReturn) {
    EnterHub([](PlayerRecord& p) { p.SetValueItemInventory(ItemTypes::TalentPoint, 1); });
    EXPECT_TRUE(Visible("TalentsAvailables"));
    Visit("AlchemyTable");
    EXPECT_TRUE(Visible("TalentsAvailables")) << "only the talent station hides it";
    Click("BtnBack");
    Seconds(1.2f);
    Tap("TalentTree");
    EXPECT_FALSE(Visible("TalentsAvailables"));
    // The points go while the marker is hidden. On return it has to follow the new count and not
    // simply come back as it was.
    Player().SetValueItemInventory(ItemTypes::TalentPoint, 0);
    Seconds(1.2f);
    Click("BtnBack");
    EXPECT_FALSE(Visible("TalentsAvailables"));
}

TEST_F(HubNavigation, ReturningFromACryptKeepsTheRecordInMemory) {
    EnterHub([](PlayerRecord& p) { p.Level = 7; });
    // If the hub read this file on its return, the level set above would be lost.
    std::ofstream(SavePath()) << "not a save file";
    Visit("CryptMap");
    Click("Cript0");
    Click("BtnStartRun");
    // Covers the way out of the hub, the stub crypt, which goes back on its first frame, and the
    // hub's new start.
    Seconds(1.5f);
    Frames(3);
    ASSERT_EQ(engine::SceneManager::CurrentName(), "RestZone");
    EXPECT_EQ(Player().Level, 7);
}
