/*
 * Pins the talent tree of a newly created player: its rows, the levels that open each talent, and
 * the text that tells what is still required. The tests read the record through the fixture's
 * player and talent helpers, change levels through SetTalent, and then ask a talent for its lock
 * state or its text. Both answers are worked out from the talent's own conditions and from the
 * levels in the player that GameManager::Player holds at that moment. The texts also depend on
 * that player's SelectedLanguage, so a test sets the language before it reads them, or relies on
 * the Spanish a new player starts with.
 */
#include "ModelFixture.h"

#include <algorithm>

namespace Assets::Scriptts::Models::Testing {
namespace {

using T = TalentsTypes;

class TalentsTest : public ModelTest {};

TEST_F(TalentsTest, TreeOrderCapsAndTiersOfANewRecord) {
    // One expected row: the talent, its level cap, its tier, and how many other talents it depends
    // on.
    struct Row {
        T id;
        int maxLevel;
        int rankSet;
        int conditions;
    };
    // The row index is part of the expectation, because other data is matched to it:
    // DefensivePosition in row 4 must carry name key 4 and description key 22. The last column
    // adds up to the 24 conditions that ConditionsKeepTheirInsertionOrder counts.
    const Row rows[] = {
        {T::PowerGrowth, 999, 1, 0},  {T::UndeadArmor, 999, 1, 0},     {T::ExpertCollector, 3, 1, 0},
        {T::BigSockets, 999, 1, 0},   {T::DefensivePosition, 3, 2, 1}, {T::AccurateShots, 2, 2, 1},
        {T::GoodAlchemist, 5, 2, 1},  {T::BodyAndSoul, 500, 2, 0},     {T::SoulDrain, 2, 3, 2},
        {T::TheBestDefense, 3, 3, 2}, {T::SecondaryEffects, 5, 3, 1},  {T::BloodIsLife, 5, 4, 3},
        {T::WinterHasCome, 4, 4, 0},  {T::MasterShooter, 5, 4, 2},     {T::Blessed, 5, 4, 4},
        {T::MasterOfDeath, 1, 5, 2},  {T::MasterOfLife, 1, 5, 2},      {T::MasterAlchemist, 1, 5, 3},
    };
    const auto& talents = player().Talents;
    // A fatal check, since the loop below indexes 18 entries and would run past a shorter list.
    ASSERT_EQ(talents.Count(), 18);
    for (int i = 0; i < 18; ++i) {
        const auto& t = talents[i];
        EXPECT_EQ(t.Id, int(rows[i].id)) << "row " << i;
        EXPECT_EQ(t.MaxLevel, rows[i].maxLevel) << ToString(rows[i].id);
        EXPECT_EQ(t.RankSet, rows[i].rankSet) << ToString(rows[i].id);
        EXPECT_EQ(t.UnlockConditions.Count(), rows[i].conditions) << ToString(rows[i].id);
        EXPECT_EQ(t.CurrentLevel, 0);
        EXPECT_EQ(int(t.nameId), i) << "name keys follow the rows";
        EXPECT_EQ(int(t.descriptionId), 18 + i);
        // The stored text starts unset and is filled only when UnlockRequisit is called on a
        // talent that has conditions.
        EXPECT_FALSE(t.unlockRequisit.has_value());
    }
}

TEST_F(TalentsTest, ConditionsKeepTheirInsertionOrder) {
    // Copied into a vector so that the comparison depends on order; a comparison by key would
    // accept the same conditions in another sequence, and the requisite text lists them in this
    // one.
    std::vector<std::pair<T, int>> blessed(talent(T::Blessed).UnlockConditions.begin(),
                                           talent(T::Blessed).UnlockConditions.end());
    EXPECT_EQ(
        blessed,
        (std::vector<std::pair<T, int>>{
            {T::UndeadArmor, 15}, {T::BodyAndSoul, 20}, {T::DefensivePosition, 3}, {T::TheBestDefense, 3}}));
    // HashSize is a table size and not the entry count: four conditions give 7.
    EXPECT_EQ(talent(T::Blessed).UnlockConditions.HashSize, 7);
    std::vector<std::pair<T, int>> alchemist(talent(T::MasterAlchemist).UnlockConditions.begin(),
                                             talent(T::MasterAlchemist).UnlockConditions.end());
    EXPECT_EQ(alchemist, (std::vector<std::pair<T, int>>{
                             {T::BigSockets, 15}, {T::GoodAlchemist, 5}, {T::ExpertCollector, 3}}));
    // The sum over the whole tree catches a condition added or lost in a talent that the two lists
    // above don't spell out.
    int total = 0;
    for (const auto& t : player().Talents) {
        total += t.UnlockConditions.Count();
    }
    EXPECT_EQ(total, 24);
}

// Being open follows from having no conditions, not from the tier: BodyAndSoul is in tier 2 and
// WinterHasCome in tier 4, yet both are open at level 0. The list is also compared in tree order.
TEST_F(TalentsTest, ANewPlayerHasExactlySixOpenTalents) {
    std::vector<int> open;
    for (const auto& t : player().Talents) {
        if (!t.IsLocked()) {
            open.push_back(t.Id);
        }
    }
    EXPECT_EQ(open, (std::vector<int>{int(T::PowerGrowth), int(T::UndeadArmor), int(T::ExpertCollector),
                                      int(T::BigSockets), int(T::BodyAndSoul), int(T::WinterHasCome)}));
}

TEST_F(TalentsTest, LockFollowsThePrerequisiteLevels) {
    // Levels to set on a new player and the lock state they should give for one target; talents
    // not named stay at level 0.
    struct Case {
        const char* name;
        std::vector<std::pair<T, int>> levels;
        T target;
        bool locked;
    };
    // The first three cases pin the comparison as "at least": 9 of 10 is locked, 10 and 50 are
    // open. The Blessed pair shows that every condition must hold. The last case shows that only
    // direct prerequisites count: PowerGrowth 25 and MasterShooter 5 open MasterOfDeath, although
    // MasterShooter itself asks for PowerGrowth 40 and AccurateShots 2.
    const Case cases[] = {
        {"DefensivePosition at UndeadArmor 9", {{T::UndeadArmor, 9}}, T::DefensivePosition, true},
        {"DefensivePosition at UndeadArmor 10", {{T::UndeadArmor, 10}}, T::DefensivePosition, false},
        {"DefensivePosition beyond", {{T::UndeadArmor, 50}}, T::DefensivePosition, false},
        {"Blessed with three of four",
         {{T::UndeadArmor, 15}, {T::BodyAndSoul, 20}, {T::DefensivePosition, 3}},
         T::Blessed,
         true},
        {"Blessed with all four",
         {{T::UndeadArmor, 15}, {T::BodyAndSoul, 20}, {T::DefensivePosition, 3}, {T::TheBestDefense, 3}},
         T::Blessed,
         false},
        {"MasterShooter", {{T::PowerGrowth, 40}, {T::AccurateShots, 2}}, T::MasterShooter, false},
        {"MasterOfDeath without MasterShooter",
         {{T::PowerGrowth, 40}, {T::AccurateShots, 2}},
         T::MasterOfDeath,
         true},
        {"MasterOfDeath", {{T::PowerGrowth, 25}, {T::MasterShooter, 5}}, T::MasterOfDeath, false},
    };
    for (const auto& c : cases) {
        // Levels would otherwise carry over from the case before, and a target could be open for
        // the wrong reason. A reference taken from the old player must not be used past this line.
        GameManager::Player = DataManagement::CreateNewPlayer();
        for (const auto& [id, level] : c.levels) {
            SetTalent(id, level);
        }
        EXPECT_EQ(talent(c.target).IsLocked(), c.locked) << c.name;
    }
}

// The text is a heading followed by one line per condition, each starting with a newline and a
// dash, so nothing trails the last one. The prerequisite's name is translated along with the rest
// of the sentence.
TEST_F(TalentsTest, RequisiteTextInBothLanguages) {
    player().SelectedLanguage = Culture::English;
    EXPECT_EQ(talent(T::DefensivePosition).UnlockRequisit(), "Requires:\n-10 points on 'Undead Armor'");
    player().SelectedLanguage = Culture::Spanish;
    EXPECT_EQ(talent(T::DefensivePosition).UnlockRequisit(), "Requiere:\n-10 puntos en 'Armadura de Hueso'");
    EXPECT_EQ(talent(T::SoulDrain).UnlockRequisit(),
              "Requiere:\n-15 puntos en 'Cuerpo y Alma'\n-5 puntos en 'Poder Creciente'");
}

// Every talent of a new player, in tree order: its requisite text (empty for the six open ones) in both
// languages; the conditions appear in their insertion order, with the prerequisites' names.
TEST_F(TalentsTest, RequisiteTextOfEveryTalentOfANewPlayer) {
    // A talent with the full text expected while none of its conditions is met, once per language.
    struct Case {
        T id;
        const char* english;
        const char* spanish;
    };
    const Case cases[] = {
        {T::PowerGrowth, "", ""},
        {T::UndeadArmor, "", ""},
        {T::ExpertCollector, "", ""},
        {T::BigSockets, "", ""},
        {T::DefensivePosition, "Requires:\n-10 points on 'Undead Armor'",
         "Requiere:\n-10 puntos en 'Armadura de Hueso'"},
        {T::AccurateShots, "Requires:\n-10 points on 'Power Growth'",
         "Requiere:\n-10 puntos en 'Poder Creciente'"},
        {T::GoodAlchemist, "Requires:\n-5 points on 'Big Pockets'",
         "Requiere:\n-5 puntos en 'Bolsillos Extra'"},
        {T::BodyAndSoul, "", ""},
        {T::SoulDrain, "Requires:\n-15 points on 'Body and Soul'\n-5 points on 'Power Growth'",
         "Requiere:\n-15 puntos en 'Cuerpo y Alma'\n-5 puntos en 'Poder Creciente'"},
        {T::TheBestDefense, "Requires:\n-3 points on 'Defensive Position'\n-10 points on 'Power Growth'",
         "Requiere:\n-3 puntos en 'Posición Defensiva'\n-10 puntos en 'Poder Creciente'"},
        {T::SecondaryEffects, "Requires:\n-5 points on 'Good Alchemist'",
         "Requiere:\n-5 puntos en 'Alquimista Experto'"},
        {T::BloodIsLife,
         "Requires:\n-20 points on 'Power Growth'\n-5 points on 'Undead Armor'\n-10 points on 'Body and "
         "Soul'",
         "Requiere:\n-20 puntos en 'Poder Creciente'\n-5 puntos en 'Armadura de Hueso'\n-10 puntos en "
         "'Cuerpo y "
         "Alma'"},
        {T::WinterHasCome, "", ""},
        {T::MasterShooter, "Requires:\n-40 points on 'Power Growth'\n-2 points on 'Accurate Shots'",
         "Requiere:\n-40 puntos en 'Poder Creciente'\n-2 puntos en 'Disparos Precisos'"},
        {T::Blessed,
         "Requires:\n-15 points on 'Undead Armor'\n-20 points on 'Body and Soul'\n-3 points on 'Defensive "
         "Position'\n-3 points on 'The Best Defense'",
         "Requiere:\n-15 puntos en 'Armadura de Hueso'\n-20 puntos en 'Cuerpo y Alma'\n-3 puntos en "
         "'Posición "
         "Defensiva'\n-3 puntos en 'La Mejor Defensa...'"},
        {T::MasterOfDeath, "Requires:\n-25 points on 'Power Growth'\n-5 points on 'Master Shooter'",
         "Requiere:\n-25 puntos en 'Poder Creciente'\n-5 puntos en 'Maestro Tirador'"},
        {T::MasterOfLife, "Requires:\n-25 points on 'Undead Armor'\n-3 points on 'Defensive Position'",
         "Requiere:\n-25 puntos en 'Armadura de Hueso'\n-3 puntos en 'Posición Defensiva'"},
        {T::MasterAlchemist,
         "Requires:\n-15 points on 'Big Pockets'\n-5 points on 'Good Alchemist'\n-3 points on 'Expert "
         "Collector'",
         "Requiere:\n-15 puntos en 'Bolsillos Extra'\n-5 puntos en 'Alquimista Experto'\n-3 puntos en "
         "'Recolector Experto'"},
    };
    // Fatal for the same reason as the id check in the loop: a table that is shorter or out of
    // step would compare texts of different talents.
    ASSERT_EQ(std::size(cases), 18u);
    for (int i = 0; i < 18; ++i) {
        const Case& c = cases[i];
        auto& t = player().Talents[i];
        ASSERT_EQ(t.Id, int(c.id)) << "row " << i;
        // English is read before Spanish on purpose. Each read replaces the stored text, so the
        // check at the end of the loop expects the Spanish one.
        player().SelectedLanguage = Culture::English;
        EXPECT_EQ(t.UnlockRequisit(), c.english) << ToString(c.id);
        player().SelectedLanguage = Culture::Spanish;
        EXPECT_EQ(t.UnlockRequisit(), c.spanish) << ToString(c.id);
        // The English column doubles as the expected lock state, because a talent returns a text
        // exactly while it is locked.
        EXPECT_EQ(t.IsLocked(), *c.english != '\0') << ToString(c.id);
        if (*c.english == '\0') {
            EXPECT_FALSE(t.unlockRequisit.has_value()) << ToString(c.id);
        } else {
            EXPECT_EQ(t.unlockRequisit, c.spanish) << ToString(c.id) << ": the last text built is kept";
        }
    }
}

// Three of the four conditions are met here, which leaves Blessed locked, so the text is returned.
// It still names all four; a player sees the complete list and not just what is left to do.
TEST_F(TalentsTest, RequisiteListsEveryConditionMetOrNot) {
    player().SelectedLanguage = Culture::English;
    SetTalent(T::UndeadArmor, 15);
    SetTalent(T::BodyAndSoul, 20);
    SetTalent(T::DefensivePosition, 3);
    EXPECT_EQ(
        talent(T::Blessed).UnlockRequisit(),
        "Requires:\n-15 points on 'Undead Armor'\n-20 points on 'Body and Soul'\n-3 points on 'Defensive "
        "Position'\n-3 points on 'The Best Defense'");
}

// UnlockRequisit has a side effect that its return value hides: it builds the text into the
// unlockRequisit field first and then returns an empty string if the talent is open.
TEST_F(TalentsTest, OpenTalentReturnsEmptyButStillRebuildsTheStoredText) {
    player().SelectedLanguage = Culture::English;
    // Level 10 is exactly what DefensivePosition asks for, so it is open from here on.
    SetTalent(T::UndeadArmor, 10);
    auto& defensive = talent(T::DefensivePosition);
    EXPECT_EQ(defensive.UnlockRequisit(), "");
    EXPECT_EQ(defensive.unlockRequisit, "Requires:\n-10 points on 'Undead Armor'");
    player().SelectedLanguage = Culture::Spanish;
    (void)defensive.UnlockRequisit();
    EXPECT_EQ(defensive.unlockRequisit, "Requiere:\n-10 puntos en 'Armadura de Hueso'")
        << "rebuilt on each read";

    // With no conditions there is nothing to build, so the field stays unset rather than becoming
    // an empty string.
    auto& power = talent(T::PowerGrowth);
    EXPECT_EQ(power.UnlockRequisit(), "");
    EXPECT_FALSE(power.unlockRequisit.has_value()) << "a talent without conditions never touches the field";
}

TEST_F(TalentsTest, NamesFollowTheLanguageOnEveryRead) {
    auto& t = talent(T::BigSockets);
    // No language has been chosen yet, so this read also pins Spanish as the language of a new
    // player. The second read shows that the name is looked up again and not kept in the talent.
    EXPECT_EQ(t.Name(), "Bolsillos Extra");
    player().SelectedLanguage = Culture::English;
    EXPECT_EQ(t.Name(), "Big Pockets");
    EXPECT_FALSE(t.Description().empty());
}

TEST_F(TalentsTest, ConditionsStoredInTheRecordWinOverTheTable) {
    auto& defensive = talent(T::DefensivePosition);
    // The conditions are data of the record and can differ from the built-in tree. After the swap
    // PowerGrowth 1 is enough, and UndeadArmor, which the tree asks for at level 10, is still at
    // 0.
    defensive.UnlockConditions = {};
    defensive.UnlockConditions.Add(T::PowerGrowth, 1);
    EXPECT_TRUE(defensive.IsLocked());
    SetTalent(T::PowerGrowth, 1);
    EXPECT_FALSE(defensive.IsLocked());
}

TEST_F(TalentsTest, PrerequisiteMissingFromTheRecordIsALookupError) {
    auto& defensive = talent(T::DefensivePosition);
    defensive.UnlockConditions = {};
    // No talent has the value 0 and the enum has no name for it, so the message shows the bare
    // number.
    defensive.UnlockConditions.Add(static_cast<T>(0), 1);
    EXPECT_EQ(LookupMessage([&] { (void)defensive.IsLocked(); }), "no talent 0 in the player's talents");
    // The reference above belongs to the player dropped here and is not used again. The next
    // talent is built on its own, which shows that IsLocked looks for levels in the global player
    // and not in a list that owns the talent.
    GameManager::Player.reset();
    TalentsPlayer loose(Dictionary::TalentNameBlessed, Dictionary::TalentDescriptionBlessed);
    loose.UnlockConditions.Add(T::PowerGrowth, 1);
    EXPECT_EQ(LookupMessage([&] { (void)loose.IsLocked(); }),
              "no player loaded to look up talent PowerGrowth");
}

// InitializeTalents fills an empty list only. A list with a single entry keeps its count, and that
// entry gets no conditions, even though Blessed has four in the tree.
TEST_F(TalentsTest, InitializeTalentsLeavesAFilledListAlone) {
    Player blank{Player::Blank{}};
    blank.Talents.Add(TalentsPlayer(Dictionary::TalentNameBlessed, Dictionary::TalentDescriptionBlessed));
    blank.InitializeTalents();
    EXPECT_EQ(blank.Talents.Count(), 1);
    EXPECT_TRUE(blank.Talents[0].UnlockConditions.Empty());
    // Bookkeeping of a filled list: 18 entries were added one by one, giving version 18, and the
    // capacity of 32 is what doubling reaches once 16 is too small.
    EXPECT_EQ(player().Talents.Capacity, 32);
    EXPECT_EQ(player().Talents.Version, 18);
}

} // namespace
} // namespace Assets::Scriptts::Models::Testing
