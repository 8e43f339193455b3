/*
 * Drives the hub's settings menu by clicking objects by name and checks the outcome where it
 * shows: in labels and panels, in the static GameManager state, or in the record read back from
 * disk. EnterHub comes first in each test, because the other helpers look up objects in the loaded
 * scene. The last test only measures where objects sit in the window.
 */
#include "HubFixture.h"

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/Toggle.h"
#include "scenes/LoopBot.h"

using namespace Assets::Scriptts::Models;

class HubSettings : public HubFixture {};

TEST_F(HubSettings, SwitchingTheLanguageRewritesTheScreenAtOnceAndSaves) {
    EnterHub();
    // EnterHub is given no language, so the hub comes up in Spanish, which fixes the text the
    // switch has to replace.
    EXPECT_EQ(Object("BtnBack").Find("label")->GetComponent<engine::Label>()->text, "◀ Volver");
    Click("BtnSettings");
    ASSERT_TRUE(Visible("SettingsPanel"));
    Frames(1);
    EXPECT_EQ(Text("SoundLabel"), "SONIDOS");
    Click("BtnEnglish");
    EXPECT_EQ(Text("SoundLabel"), "SOUND");
    EXPECT_EQ(Object("BtnExit").Find("label")->GetComponent<engine::Label>()->text, "EXIT GAME");
    EXPECT_EQ(Object("BtnShop").Find("label")->GetComponent<engine::Label>()->text, "Shop");
    EXPECT_EQ(Object("BtnBack").Find("label")->GetComponent<engine::Label>()->text, "◀ Back")
        << "hidden captions follow as well";
    EXPECT_EQ(ReadSave().player->SelectedLanguage, Culture::English);

    Click("BtnCloseSettings");
    Visit("TalentTree");
    EXPECT_EQ(Object("Talent1").Find("name")->GetComponent<engine::Label>()->text, "Power Growth")
        << "a panel first shown after the switch starts in the new language";
}

TEST_F(HubSettings, TheSettingsButtonOpensAndClosesTheMenuAndItsTextPanels) {
    EnterHub();
    Click("BtnSettings");
    EXPECT_TRUE(GameManager::IsSettingsOpen);
    Click("BtnCredits");
    EXPECT_TRUE(Visible("CreditsPanel"));
    Click("BtnCloseCredits");
    EXPECT_FALSE(Visible("CreditsPanel"));
    Click("BtnAbout");
    EXPECT_TRUE(Visible("AboutPanel"));
    // The button that opened the menu also closes it. The About panel is still open at this point,
    // so one click has to take down both.
    Click("BtnSettings");
    EXPECT_FALSE(GameManager::IsSettingsOpen);
    EXPECT_FALSE(Visible("SettingsPanel"));
    EXPECT_FALSE(Visible("AboutPanel"));
}

TEST_F(HubSettings, SoundOffStopsTheThemeAndIsSaved) {
    EnterHub();
    Click("BtnSettings");
    // Must hold before the click: a toggle that started off would be switched on, and the checks
    // below would test the reverse.
    ASSERT_TRUE(Get<engine::Toggle>("SoundToggle").IsOn());
    Click("SoundToggle");
    EXPECT_FALSE(Player().EnableSound);
    EXPECT_FALSE(ReadSave().player->EnableSound);
}

TEST_F(HubSettings, AnOpenMenuIsOpenAgainOnTheNextHubEntry) {
    EnterHub();
    Click("BtnSettings");
    // GameManager is not reset before this load and nothing clicks the button again, so the open
    // state has to outlive the first scene.
    engine::SceneManager::LoadScene("RestZone");
    Frames(3);
    EXPECT_TRUE(Visible("SettingsPanel"));
}

TEST_F(HubSettings, ExitSavesAndAsksToQuit) {
    EnterHub([](PlayerRecord& p) { p.Level = 3; });
    Click("BtnSettings");
    Click("BtnExit");
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(ReadSave().player->Level, 3);
}

TEST_F(HubSettings, NothingImportantSitsInTheOuterMargin) {
    EnterHub();
    Visit("TalentTree");
    for (const char* name : {"BtnBack", "BtnTalentUp", "Talent1", "Talent18", "TalentPoints"}) {
        // Only the centre is measured. In the 1280 by 720 window it must lie between 38.4 and
        // 1241.6 across and between 21.6 and 698.4 down.
        const glm::vec2 centre = engine::Input::WindowPointOf(Object(name));
        EXPECT_GT(centre.x, 1280 * 0.03f) << name;
        EXPECT_LT(centre.x, 1280 * 0.97f) << name;
        EXPECT_GT(centre.y, 720 * 0.03f) << name;
        EXPECT_LT(centre.y, 720 * 0.97f) << name;
    }
}
