/*
 * Checks how crypts open, fill up and describe what they need. The level of each crypt lives in
 * the player's ZonesStatus, while the shared table in GameManager::Zones holds the rows with names
 * and prerequisites; a Zone answers by combining the two. The tests set levels in the map and then
 * read the rows, so both must be present. If either lacks an entry, the call ends in a lookup
 * error.
 */
#include "ModelFixture.h"

namespace Assets::Scriptts::Models::Testing {
namespace {

using Z = ZoneTypes;

class ZonesTest : public ModelTest {
protected:
    // The helpers below dereference the crypt table, so it is built before every test body, once
    // the base fixture is ready.
    void SetUp() override {
        ModelTest::SetUp();
        GameManager::InitializeZonesData();
    }
    // Has no check for a missing row, so it is for ids in the table and only while the table
    // exists.
    Zone& zone(Z id) { return *GameManager::FindZone(id); }
    // Writes straight to the map and so gets around the limit in UpdateZoneLevel; this is how a
    // test can reach level 11.
    void SetLevel(Z id, int level) { player().ZonesStatus.Set(id, level); }
    // One flag per crypt in table order, so a whole map state can be compared at once.
    std::vector<bool> Unlocked() {
        std::vector<bool> result;
        for (const auto& z : *GameManager::Zones) {
            result.push_back(z->IsUnlocked());
        }
        return result;
    }
};

TEST_F(ZonesTest, TableOrderAndANewPlayersMap) {
    ASSERT_EQ(GameManager::Zones->size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        // A crypt's position equals its numeric id, which lets the flag lists below be read by id.
        EXPECT_EQ(static_cast<std::size_t>((*GameManager::Zones)[i]->Id), i);
    }
    const auto& status = player().ZonesStatus;
    EXPECT_EQ(status.Count(), 7);
    // One change per crypt added, so nothing was written twice while the player was created.
    EXPECT_EQ(status.Version, 7);
    EXPECT_EQ(status.HashSize, 7);
    int expected = 0;
    for (const auto& [id, level] : status) {
        EXPECT_EQ(int(id), expected++);
        EXPECT_EQ(level, 0);
    }
}

// A crypt is unlocked when its prerequisite, if it has one, is at level 5 or more and its own
// level is not exactly 10. A completed crypt therefore counts as not unlocked.
TEST_F(ZonesTest, UnlockTableByCryptLevels) {
    struct Case {
        const char* name;
        std::vector<std::pair<Z, int>> levels;
        std::vector<bool> unlocked; // CriptSkeletons .. Cript6
    };
    // With skeletons at 10, the first crypt closes and the two that depend on it stay open. At 11
    // the first one is open again, because complete means equal to 10. Cript3 at 5 opens Cript5
    // although Cript3 itself is locked, so only the direct prerequisite is looked at.
    const Case cases[] = {
        {"new player", {}, {true, false, false, false, false, false, true}},
        {"skeletons 4", {{Z::CriptSkeletons, 4}}, {true, false, false, false, false, false, true}},
        {"skeletons 5", {{Z::CriptSkeletons, 5}}, {true, true, true, false, false, false, true}},
        {"skeletons complete", {{Z::CriptSkeletons, 10}}, {false, true, true, false, false, false, true}},
        {"beasts 5",
         {{Z::CriptSkeletons, 5}, {Z::CriptBeasts, 5}},
         {true, true, true, true, false, false, true}},
        {"cript2 5 opens cript4",
         {{Z::CriptSkeletons, 5}, {Z::Cript2, 5}},
         {true, true, true, false, true, false, true}},
        {"cript3 5 opens cript5", {{Z::Cript3, 5}}, {true, false, false, false, false, true, true}},
        {"cript6 complete", {{Z::Cript6, 10}}, {true, false, false, false, false, false, false}},
        {"above ten is not complete",
         {{Z::CriptSkeletons, 11}},
         {true, true, true, false, false, false, true}},
    };
    for (const auto& c : cases) {
        // Starts each case from zero levels. The crypt table is kept, because the rows read their
        // levels from whichever player is loaded.
        GameManager::Player = DataManagement::CreateNewPlayer();
        for (const auto& [id, level] : c.levels) {
            SetLevel(id, level);
        }
        EXPECT_EQ(Unlocked(), c.unlocked) << c.name;
    }
}

TEST_F(ZonesTest, UpdateZoneLevelStopsAtTheMaximum) {
    SetLevel(Z::CriptBeasts, 9);
    // Taken after SetLevel, which may itself change the version, so that only the raises are
    // measured.
    const int version = player().ZonesStatus.Version;
    player().UpdateZoneLevel(Z::CriptBeasts);
    EXPECT_EQ(zone(Z::CriptBeasts).CurrentZoneLevel(), 10);
    EXPECT_TRUE(zone(Z::CriptBeasts).IsComplete());
    EXPECT_FALSE(zone(Z::CriptBeasts).IsUnlocked());
    EXPECT_EQ(player().ZonesStatus.Version, version + 1) << "the raise goes through the map's setter";
    // At 10 the call does nothing at all: the level stays and the map is not even rewritten, as
    // the unchanged version shows.
    player().UpdateZoneLevel(Z::CriptBeasts);
    EXPECT_EQ(zone(Z::CriptBeasts).CurrentZoneLevel(), 10);
    EXPECT_EQ(player().ZonesStatus.Version, version + 1);
}

// Every crypt in table order: the level-5 prerequisite named in both languages, or nothing for the two
// crypts open from the start. Cript4 and Cript5 name crypts whose names are empty.
TEST_F(ZonesTest, RequisiteDescriptions) {
    struct Case {
        Z id;
        const char* english;
        const char* spanish;
    };
    const Case cases[] = {
        {Z::CriptSkeletons, "", ""},
        {Z::CriptBeasts, "Unlock when reach the level 5 of the The Castle.",
         "Se desbloquea al completar el nivel 5 de la El Castillo."},
        {Z::Cript2, "Unlock when reach the level 5 of the The Castle.",
         "Se desbloquea al completar el nivel 5 de la El Castillo."},
        {Z::Cript3, "Unlock when reach the level 5 of the Beasts Cript.",
         "Se desbloquea al completar el nivel 5 de la Cripta de las Bestias."},
        {Z::Cript4, "Unlock when reach the level 5 of the .",
         "Se desbloquea al completar el nivel 5 de la ."},
        {Z::Cript5, "Unlock when reach the level 5 of the .",
         "Se desbloquea al completar el nivel 5 de la ."},
        {Z::Cript6, "", ""},
    };
    for (const auto& c : cases) {
        // The same row is read in both languages, so the sentence and the crypt name in it must be
        // put together at each read.
        player().SelectedLanguage = Culture::English;
        EXPECT_EQ(zone(c.id).UnlockRequisitDescription(), c.english) << ToString(c.id);
        player().SelectedLanguage = Culture::Spanish;
        EXPECT_EQ(zone(c.id).UnlockRequisitDescription(), c.spanish) << ToString(c.id);
    }
    // The text does not depend on the crypt levels.
    SetLevel(Z::CriptSkeletons, 10);
    player().SelectedLanguage = Culture::English;
    EXPECT_EQ(zone(Z::CriptBeasts).UnlockRequisitDescription(),
              "Unlock when reach the level 5 of the The Castle.");
}

TEST_F(ZonesTest, NamesOfTheUnwrittenCryptsAreEmptyInBothLanguages) {
    for (auto language : {Culture::Spanish, Culture::English}) {
        player().SelectedLanguage = language;
        for (Z id : {Z::Cript2, Z::Cript3, Z::Cript4, Z::Cript5, Z::Cript6}) {
            EXPECT_EQ(zone(id).Name(), "");
            EXPECT_EQ(zone(id).Description(), "");
        }
    }
    // Reads in English because that is the last language the loop selected.
    EXPECT_EQ(zone(Z::CriptSkeletons).Name(), "The Castle");
}

TEST_F(ZonesTest, MissingLevelOrRowIsALookupError) {
    // Leaves a level for the first crypt alone. Asking whether Cript3 is unlocked then fails on
    // CriptBeasts, its prerequisite, while raising Cript3 fails on its own level.
    player().ZonesStatus = {};
    player().ZonesStatus.Add(Z::CriptSkeletons, 0);
    EXPECT_EQ(LookupMessage([&] { (void)zone(Z::Cript3).IsUnlocked(); }), "no crypt level for CriptBeasts");
    EXPECT_EQ(LookupMessage([&] { player().UpdateZoneLevel(Z::Cript3); }), "no crypt level for Cript3");
    // The failed raise must not have added an entry for Cript3.
    EXPECT_EQ(player().ZonesStatus.Count(), 1);
    // Crypt 9 has neither a row nor a level; the message shows that the row is looked up first.
    EXPECT_EQ(LookupMessage([&] { player().UpdateZoneLevel(static_cast<Z>(9)); }),
              "no crypt table row for 9");
    // A table that was never built gets its own addition to the message, which tells it apart from
    // a single missing row.
    GameManager::Zones.reset();
    EXPECT_EQ(LookupMessage([&] { player().UpdateZoneLevel(Z::CriptSkeletons); }),
              "no crypt table row for CriptSkeletons (crypt table not built)");
    EXPECT_EQ(
        LookupMessage([] {
            // A crypt with a prerequisite looks up that crypt's row while it is being constructed,
            // so the error comes here and not at the first read.
            Zone(Dictionary::ZoneName1, Dictionary::ZoneDescription1, Zone::Requisite{Z::CriptSkeletons, 5});
        }),
        "no crypt table row for CriptSkeletons (crypt table not built)");
}

} // namespace
} // namespace Assets::Scriptts::Models::Testing
