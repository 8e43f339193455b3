/*
 * Checks the talents screen from its labels down to the saved record. Open prepares points and
 * levels in the record before the hub is entered, then visits the screen. Clicking a talent
 * selects it and works out its requisite text and whether the upgrade button is usable; an upgrade
 * then spends one point on the selected talent, saves, and updates its level and the point count.
 * Selection therefore has to come before any upgrade.
 */
#include "HubFixture.h"

#include "engine/Button.h"
#include "hub/baseUIManager.h"
#include "scenes/LoopBot.h"

using namespace Assets::Scriptts::Models;

class TalentsScreen : public HubFixture {
protected:
    void Open(int points, const std::function<void(PlayerRecord&)>& more = {}) {
        // The record is prepared before the screen is built, and more runs after the points are
        // set, so it can change levels or language too.
        EnterHub([points, more](PlayerRecord& p) {
            p.SetValueItemInventory(ItemTypes::TalentPoint, points);
            if (more) {
                more(p);
            }
        });
        Visit("TalentTree");
        ASSERT_TRUE(Visible("TalentsPanel"));
    }
    std::string LevelText(int id) {
        return Object("Talent" + std::to_string(id))
            .Find("backGround/level")
            ->GetComponent<engine::Label>()
            ->text;
    }
    bool CanUpgrade() { return Get<engine::Button>("BtnTalentUp").interactable; }
    void Upgrade() {
        // Straight to the handler: the button's state is what is under test.
        Get<baseUIManager>("UI").UpgradeTalent();
    }
};

TEST_F(TalentsScreen, ButtonsShowLevelAndCapOnlyForCapsBelowTen) {
    Open(0, [](PlayerRecord& p) {
        // Writes the level straight into the record without spending points, so the label has to
        // come from the stored level.
        p.Talents.FindFirst([](const TalentsPlayer& t) { return t.Id == 8; })->CurrentLevel = 42;
    });
    EXPECT_EQ(LevelText(1), "0") << "Power Growth, cap 999";
    EXPECT_EQ(LevelText(8), "42") << "Body and Soul, cap 500";
    EXPECT_EQ(LevelText(5), "0/3") << "Expert Collector";
    EXPECT_EQ(LevelText(16), "0/1");
    EXPECT_EQ(Text("TalentPoints"), "0");
    EXPECT_EQ(Object("Talent5").Find("name")->GetComponent<engine::Label>()->text, "Recolector Experto");
}

TEST_F(TalentsScreen, AThreeLevelTalentFillsUpAndLocksItsButtonSavingEachLevel) {
    Open(5);
    Click("Talent5");
    ASSERT_TRUE(Visible("Description"));
    EXPECT_EQ(Text("TalentTitle"), "Recolector Experto");
    EXPECT_EQ(Text("TalentUnlock"), "");
    // Each level costs one point, so three levels leave 2 of the 5. The button then locks because
    // of the cap, not for lack of points.
    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(CanUpgrade());
        Click("BtnTalentUp");
        EXPECT_EQ(ReadSave().player->GetTalentCurrentLevel(TalentsTypes::ExpertCollector), level);
    }
    EXPECT_EQ(LevelText(5), "3/3");
    EXPECT_FALSE(CanUpgrade());
    EXPECT_EQ(Text("TalentPoints"), "2");
    EXPECT_EQ(ReadSave().player->TalentsPointsAvailables(), 2);
}

TEST_F(TalentsScreen, AHighCapTalentShowsItsLevelAlone) {
    Open(1);
    Click("Talent1");
    Click("BtnTalentUp");
    // The cap of 999 is not below ten, so the label is 1 and not 1/999.
    EXPECT_EQ(LevelText(1), "1");
}

TEST_F(TalentsScreen, SpendingTheLastPointDisablesTheButton) {
    Open(1);
    Click("Talent2");
    Click("BtnTalentUp");
    EXPECT_FALSE(CanUpgrade()) << "Undead Armor could rise further, but no point is left";
    EXPECT_EQ(Text("TalentPoints"), "0");
    // Calls the handler although the button is off, to show that it checks the points itself: the
    // level stays at 1.
    Upgrade();
    EXPECT_EQ(Player().GetTalentCurrentLevel(TalentsTypes::UndeadArmor), 1)
        << "nothing happens with 0 points";
}

TEST_F(TalentsScreen, ALockedTalentShowsItsRequisiteAndCannotRise) {
    // With 3 points in hand, only the unmet requisite can be what disables the button.
    Open(3, [](PlayerRecord& p) { p.SelectedLanguage = Culture::English; });
    Click("Talent3");
    EXPECT_EQ(Text("TalentUnlock"), "Requires:\n-10 points on 'Undead Armor'");
    EXPECT_FALSE(CanUpgrade());
}

TEST_F(TalentsScreen, AnUpgradeThatOpensAnotherTalentLeavesItsButtonAlone) {
    Open(2, [](PlayerRecord& p) {
        // Level 9 is one short of the 10 that talent 3 requires, so a single upgrade of talent 2
        // meets it.
        p.Talents.FindFirst([](const TalentsPlayer& t) { return t.Id == 2; })->CurrentLevel = 9;
    });
    Click("Talent3");
    EXPECT_FALSE(CanUpgrade());
    Click("Talent2");
    Click("BtnTalentUp");
    EXPECT_EQ(LevelText(3), "0/3");
    // The requisite is worked out again on selection, so talent 3 must be clicked once more. One
    // of the two points is left for it, which enables the button.
    Click("Talent3");
    EXPECT_EQ(Text("TalentUnlock"), "");
    EXPECT_TRUE(CanUpgrade());
}

TEST_F(TalentsScreen, TheMarkerIsLeftAloneByUpgradesAndSetOnTheWayBack) {
    Open(1);
    Click("Talent1");
    Click("BtnTalentUp");
    EXPECT_FALSE(Visible("TalentsAvailables"));
    Get<baseUIManager>("UI").UpdateTalentsAvailablesImage(true);
    EXPECT_FALSE(Visible("TalentsAvailables")) << "ignored while the talents panel is visible";
    // Going back sets the marker from the points left. The only one was spent, so it stays off
    // despite the true passed above.
    Click("BtnBack");
    EXPECT_FALSE(Visible("TalentsAvailables"));
}

TEST_F(TalentsScreen, ManyPointsAllowAManyLevelClimb) {
    // 600 points exceed the cap of 500, so the cap is what ends the climb and 100 points remain.
    // One click on the talent is enough, as the selection holds through the upgrades.
    Open(600);
    Click("Talent8");
    for (int i = 0; i < 500; ++i) {
        Upgrade();
    }
    EXPECT_EQ(LevelText(8), "500");
    EXPECT_FALSE(CanUpgrade()) << "Body and Soul stops at its cap of 500";
    EXPECT_EQ(Text("TalentPoints"), "100");
}
