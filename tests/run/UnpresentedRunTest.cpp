/*
 * Checks that a crypt run without a picture leaves out work that only a viewer or listener would
 * need. Whether the game is presented is one switch for the whole process, so it is set before the
 * crypt is entered and set back after each test. The same moment is played both ways and the
 * clock, the health bar and the sound data are compared.
 */
#include "RunFixture.h"

#include "engine/Application.h"
#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "model/MonsterTypes.h"
#include "run/MonsterManager.h"
#include "scenes/SoundBank.h"

using Assets::Scriptts::Models::MonsterTypes;

namespace {

// When nothing shows the crypt (the simulator), what only the picture and the speakers need is left
// undone; the same run drawn does it all.
class UnpresentedRunTest : public RunFixture {
protected:
    void TearDown() override {
        // Other tests in this process expect a presented game.
        engine::Application::SetPresented(true);
        RunFixture::TearDown();
    }

    // Holds copies, because the scene they come from is gone by the time the two plays are
    // compared.
    struct Seen {
        std::string clock;
        glm::quat barTurn;
        glm::mat4 barFill;
    };

    Seen PlayAMoment(bool presented) {
        engine::Application::SetPresented(presented);
        EnterCrypt();
        QuietCrypt();
        MonsterManager& monster = SpawnMonster(MonsterTypes::UndeadNormal, {4.0f, 1.0f, 6.0f});
        // A bar at full health might look the same in both plays; one point of damage gives the
        // fill something to show.
        monster.TakeDamage(1, false, 0.0f);
        Advance(1.5f);
        engine::GameObject& bar = *monster.HealthBar;
        // The last renderer on the bar is the fill, and its offset moves with the health.
        return {Object("ClockText").GetComponent<engine::Label>()->text, bar.transform().Rotation(),
                bar.GetComponents<engine::MeshRenderer>().back()->offset};
    }
};

TEST_F(UnpresentedRunTest, ClockTextBillboardsAndBarFillsWaitForSomethingToShowThem) {
    const Seen unpresented = PlayAMoment(false);
    // The second play needs its own scene. TearDown also switches presenting back on, so the
    // switch must be set after it, as PlayAMoment does.
    TearDown();
    SetUp();
    const Seen presented = PlayAMoment(true);
    EXPECT_NE(presented.clock, unpresented.clock);
    EXPECT_TRUE(unpresented.clock.empty()) << unpresented.clock;
    EXPECT_NE(presented.barTurn, unpresented.barTurn);
    EXPECT_NE(presented.barFill, unpresented.barFill);
}

TEST_F(UnpresentedRunTest, SoundsAreNamedButNeverSynthesised) {
    for (const bool presented : {true, false}) {
        engine::Application::SetPresented(presented);
        for (const Sound& sound : SoundBank::AllSounds()) {
            ASSERT_NE(sound.clip, nullptr);
            EXPECT_EQ(sound.clip->name, ToString(sound.id));
            // The clip and its name exist either way; samples are there exactly when the game is
            // presented.
            EXPECT_EQ(sound.clip->samples.empty(), !presented) << sound.clip->name;
        }
    }
}

} // namespace
