/*
 * Checks that the banner tells the player, in the right language, about a record that cannot be
 * read, a save that fails or a missing data folder. Each test brings about one of these, lets a
 * few frames run and compares the banner's label with the caption table.
 */
#include "HubFixture.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "model/Culture.h"
#include "model/PlayerNotices.h"
#include "scenes/HubCaptions.h"

#include <filesystem>
#include <fstream>

using namespace Assets::Scriptts::Models;

class HubNotices : public HubFixture {
protected:
    std::string Notice() const {
        return Object("NoticeBanner").Find("text")->GetComponent<engine::Label>()->text;
    }
};

TEST_F(HubNotices, AnUnreadableRecordIsToldInThePlayersLanguageAndTappedAway) {
    std::ofstream(SavePath(), std::ios::binary) << "not a save at all";
    // EnterHub would put a record in memory, and the hub would then not read the file.
    EnterHubFresh();
    Frames(2);
    ASSERT_TRUE(Visible("NoticeBanner"));
    // No language can be read from this file, and the notice is expected in Spanish.
    EXPECT_EQ(Notice(), HubCaptions::Text(HubCaption::RecordSetAside, Culture::Spanish));
    Click("NoticeBanner");
    EXPECT_FALSE(Visible("NoticeBanner"));
}

TEST_F(HubNotices, ASaveThatFailsIsToldAndTheNoticeLeavesByItself) {
    EnterHub([](PlayerRecord& p) { p.SelectedLanguage = Culture::English; });
    EXPECT_FALSE(Visible("NoticeBanner")) << "nothing went wrong yet";
    // A folder where the save file should be: the next save cannot replace it.
    std::filesystem::remove(SavePath());
    // The inner folder matters: a plain remove deletes an empty folder but not one with contents.
    std::filesystem::create_directories(SavePath() / "in-the-way");
    Click("BtnShop");
    Click("TabHealthPotions");
    Click("BtnHp1");
    Frames(2);
    ASSERT_TRUE(Visible("NoticeBanner"));
    EXPECT_EQ(Notice(), HubCaptions::Text(HubCaption::SaveFailed, Culture::English));
    Seconds(10.0f);
    EXPECT_FALSE(Visible("NoticeBanner"));
}

TEST_F(HubNotices, WithoutAFolderNothingIsSavedAndThePlayerIsTold) {
    engine::Application::SetPersistentDataPath("");
    // Posted by the test itself, so the hub only has to show it.
    PlayerNotices::Post(PlayerNotice::NoDataFolder);
    EnterHubFresh();
    Frames(2);
    EXPECT_TRUE(GameManager::DataPath.empty());
    EXPECT_EQ(Notice(), HubCaptions::Text(HubCaption::NoDataFolder, Culture::Spanish));
    Click("NoticeBanner");
    Click("BtnShop");
    Click("TabHealthPotions");
    Click("BtnHp1");
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    // An empty folder joined with the file name would give this path at the root.
    EXPECT_FALSE(std::filesystem::exists("/player.pj"));
}
