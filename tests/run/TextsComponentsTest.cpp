/*
 * Checks the settings menu, the sounds and the translated labels together in a small scene built
 * for each test. A test changes the sound list, the extra hook or the hero's settings, then calls
 * Build, which loads the scene and runs one frame so that active components start. After that it
 * works the menu and reads the results from the recorded audio calls, the save count, the log and
 * the label texts. Changes to sounds or extra after Build have no effect on the scene already
 * built.
 */
#include "RunFixture.h"

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Toggle.h"
#include "platform/Log.h"
#include "scenes/SoundBank.h"
#include "texts/AudioManager.h"
#include "texts/btnClickSound.h"
#include "texts/settingsMenuUI.h"
#include "texts/textTranslator.h"

#include <algorithm>
#include <functional>

using Assets::Scriptts::Models::Culture;
using Assets::Scriptts::Models::Dictionary;
using Assets::Scriptts::Models::GameManager;
using Kind = engine::RecordingAudioOutput::Call::Kind;

namespace {

// A settings screen: audio manager, settings menu with its panels and toggle, two bound labels and a
// button with a click sound.
class SettingsFixture : public RunFixture {
protected:
    // Copied into the manager while the scene is built, so a test can remove or double an entry
    // beforehand.
    std::vector<Sound> sounds = SoundBank::AllSounds();
    // Runs last in the builder, when the objects above it exist and can be found by name, but
    // before the first frame.
    std::function<void(engine::Scene&)> extra;

    engine::Scene& Build() {
        // The builder keeps a pointer to this fixture and reads its sounds and hook at each load,
        // so it must not be used once the fixture is gone.
        engine::SceneManager::RegisterBuilder("Settings", [this](engine::Scene& scene) {
            scene.CreateObject("Audio").AddComponent<AudioManager>().sounds = sounds;
            auto& menuObject = scene.CreateObject("Menu");
            auto& menu = menuObject.AddComponent<settingsMenuUI>();
            menu.settingsPanel = &scene.CreateObject("SettingsPanel");
            // Both inner panels hang under the settings panel, so they can be set active and still
            // be hidden while it is closed.
            menu.creditsPanel = &scene.CreateObject("CreditsPanel", menu.settingsPanel);
            menu.aboutPanel = &scene.CreateObject("AboutPanel", menu.settingsPanel);
            menu.creditsPanel->SetActive(false);
            menu.aboutPanel->SetActive(false);
            menu.sound =
                &scene.CreateObject("SoundToggle", menu.settingsPanel).AddComponent<engine::Toggle>();
            Bound(scene, "SoundLabel", Dictionary::SettingsSoundLabel, menu.settingsPanel);
            Bound(scene, "NoMana", Dictionary::OthersNoMana, nullptr);
            auto& button = scene.CreateObject("Buy");
            button.AddComponent<engine::Button>();
            button.AddComponent<btnClickSound>().sound = GameSounds::BuyAction;
            if (extra) {
                extra(scene);
            }
        });
        engine::SceneManager::LoadScene("Settings");
        // Components start in a frame, not while the scene is being built; without this one the
        // labels would still be empty.
        engine::SceneManager::Tick(1.0f / 60.0f);
        return Current();
    }

    // The label is added along with the translator because the translator writes its word there.
    static void Bound(engine::Scene& scene, const std::string& name, Dictionary key,
                      engine::GameObject* parent) {
        auto& object = scene.CreateObject(name, parent);
        object.AddComponent<engine::Label>();
        object.AddComponent<textTranslator>().wordId = key;
    }

    settingsMenuUI& Menu() { return *Object("Menu").GetComponent<settingsMenuUI>(); }
    engine::Toggle& SoundToggle() { return *Object("SoundToggle").GetComponent<engine::Toggle>(); }
    std::string Text(const std::string& name) { return Object(name).GetComponent<engine::Label>()->text; }

    int Plays(const std::string& clip) {
        const auto played = audio->PlayedClips();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    int Stops() {
        // Counts stops of any sound, so a test that expects one must make sure that no other sound
        // is stopped.
        return static_cast<int>(std::count_if(audio->Calls().begin(), audio->Calls().end(),
                                              [](const auto& call) { return call.kind == Kind::Stop; }));
    }
};

TEST_F(SettingsFixture, AudioManagerMakesOneConfiguredSourcePerSoundBeforeAnyStart) {
    AudioManager* seenByStart = nullptr;
    // Stands for any component that plays a sound in its own Start. Its call works only if the
    // manager has made its sources earlier.
    struct Probe : engine::Component {
        std::function<void()> onStart;
        void Start() override { onStart(); }
    };
    extra = [&](engine::Scene& scene) {
        scene.CreateObject("Probe").AddComponent<Probe>().onStart = [&scene, &seenByStart] {
            seenByStart = AudioManager::In(scene);
            seenByStart->Play(GameSounds::BaseTheme);
        };
    };
    Build();
    ASSERT_NE(seenByStart, nullptr);
    const auto& configured = seenByStart->sounds;
    ASSERT_EQ(configured.size(), 9u);
    for (const Sound& sound : configured) {
        // A missing source ends the test here, before the lines below follow the pointer.
        ASSERT_NE(sound.source, nullptr);
        EXPECT_EQ(sound.source->clip, sound.clip);
        EXPECT_EQ(sound.source->loop, sound.loop);
        EXPECT_FLOAT_EQ(sound.source->volume, sound.volume);
    }
    EXPECT_EQ(Plays("BaseTheme"), 1);
}

TEST_F(SettingsFixture, MissingSoundWarnsWithItsNameOnPlayAndStop) {
    // Taken out before Build, so the manager has never heard of this id.
    sounds.erase(std::remove_if(sounds.begin(), sounds.end(),
                                [](const Sound& s) { return s.id == GameSounds::ShopOpen; }),
                 sounds.end());
    Build();
    platform::LogCapture log;
    AudioManager::In(Current())->Play(GameSounds::ShopOpen);
    AudioManager::In(Current())->Stop(GameSounds::ShopOpen);
    // Play and Stop each warn once, with the same words.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Sound: ShopOpen not found!", "Sound: ShopOpen not found!"}));
}

TEST_F(SettingsFixture, SoundOffSilencesPlayWithoutWarningButStopStillWorks) {
    // Uses the id's number as the position in the list, so it relies on AllSounds keeping the
    // order of the enum.
    sounds.erase(sounds.begin() + static_cast<int>(GameSounds::ShopOpen));
    Build();
    auto& manager = *AudioManager::In(Current());
    manager.Play(GameSounds::BaseTheme);
    Hero().EnableSound = false;
    platform::LogCapture log;
    manager.Play(GameSounds::BtnClick);
    // This sound is missing too, yet no warning comes: the sound setting is looked at before the
    // list is searched.
    manager.Play(GameSounds::ShopOpen);
    // Stopping ignores the setting, otherwise a theme that was playing could not be ended once
    // sound is off.
    manager.Stop(GameSounds::BaseTheme);
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(Plays("BtnClick"), 0);
    EXPECT_EQ(Stops(), 1);
}

TEST_F(SettingsFixture, OnlyTheFirstOfTwoSoundsWithOneIdIsEverUsed) {
    // Same id as the first entry but another clip, so the recorded clip name tells which of the
    // two was used.
    Sound second = sounds[0];
    second.clip = SoundBank::Clip(GameSounds::Lose);
    sounds.push_back(second);
    Build();
    auto& manager = *AudioManager::In(Current());
    manager.Play(GameSounds::BtnClick);
    manager.Stop(GameSounds::BtnClick);
    EXPECT_EQ(audio->PlayedClips(), (std::vector<std::string>{"BtnClick"}));
    // The last call is the stop, and it must reach the voice of the first entry as well.
    EXPECT_EQ(audio->Calls().back().voice, manager.sounds[0].source->Voice());
}

TEST_F(SettingsFixture, StartWithSoundOffSetsTheToggleWithoutSavingOrPlaying) {
    Hero().EnableSound = false;
    Build();
    EXPECT_FALSE(SoundToggle().IsOn());
    // Bringing the toggle in line with the setting must not count as a change by the player, which
    // would save.
    EXPECT_EQ(Saves(), 0);
    EXPECT_TRUE(audio->Calls().empty());
}

TEST_F(SettingsFixture, SwitchingSoundOffStopsTheThemeAndOnRestartsItAfterTheClick) {
    Build();
    Menu().TogglePanel();
    ASSERT_TRUE(SoundToggle().IsOn());
    AudioManager::In(Current())->Play(GameSounds::BaseTheme);
    // Forgets the theme's first start, so the counts below cover the clicks alone.
    audio->Clear();

    SoundToggle().Click();
    EXPECT_FALSE(Hero().EnableSound);
    EXPECT_EQ(Stops(), 1);
    EXPECT_EQ(Saves(), 1);

    SoundToggle().Click();
    EXPECT_TRUE(Hero().EnableSound);
    // Both sounds are heard only because the setting is switched on before they are played; with
    // it still off, Play would do nothing.
    EXPECT_EQ(audio->PlayedClips(), (std::vector<std::string>{"BtnClick", "BaseTheme"}));
    EXPECT_EQ(Saves(), 2);
}

TEST_F(SettingsFixture, SettingsPanelFollowsTheSharedFlagAcrossScenes) {
    Build();
    EXPECT_FALSE(Object("SettingsPanel").ActiveSelf());
    Menu().TogglePanel();
    EXPECT_TRUE(GameManager::IsSettingsOpen);
    EXPECT_TRUE(Object("SettingsPanel").ActiveSelf());
    // The second Build makes new panels. Only the static flag outlives the old scene, and the new
    // menu opens its panel from it.
    Build();
    EXPECT_TRUE(Object("SettingsPanel").ActiveSelf());
}

TEST_F(SettingsFixture, CreditsButtonTwiceShowsThenHidesButAHiddenParentCountsAsHidden) {
    Build();
    Menu().TogglePanel();
    Menu().ToggleCreditPanel();
    EXPECT_TRUE(Object("CreditsPanel").ActiveInHierarchy());
    Menu().ToggleCreditPanel();
    EXPECT_FALSE(Object("CreditsPanel").ActiveSelf());

    Menu().ToggleAboutPanel();
    Menu().TogglePanel(); // the about panel is set active but its parent is closed
    // The button asks whether the panel can be seen, not whether its own flag is set. The flag is
    // on but the parent is closed, so this press sets it on again; a plain flip would have turned
    // it off.
    Menu().ToggleAboutPanel();
    EXPECT_TRUE(Object("AboutPanel").ActiveSelf());
}

TEST_F(SettingsFixture, LanguageChangeRewritesActiveLabelsOnlyAndSaves) {
    Hero().SelectedLanguage = Culture::English;
    Build();
    EXPECT_EQ(Text("NoMana"), "NO MANA");
    EXPECT_EQ(Text("SoundLabel"), ""); // under the closed panel: never started

    // Index 0 is Spanish, as the next check shows.
    Menu().SetCulture(0);
    EXPECT_EQ(Hero().SelectedLanguage, Culture::Spanish);
    EXPECT_EQ(Text("NoMana"), "SIN MANA");
    EXPECT_EQ(Saves(), 1);

    Menu().TogglePanel();
    // Opening the panel makes the label active, but its text is written in Start, which needs a
    // frame.
    engine::SceneManager::Tick(1.0f / 60.0f);
    EXPECT_EQ(Text("SoundLabel"), "SONIDOS"); // its first start writes the current language
}

TEST_F(SettingsFixture, TranslatorRefreshDoesNothingBeforeStartAndSurvivesAKeyWithoutText) {
    extra = [](engine::Scene& scene) {
        auto& object = scene.CreateObject("Potion");
        object.AddComponent<engine::Label>().text = "kept";
        object.AddComponent<textTranslator>().wordId = Dictionary::ConsumibleNameHealthPotion;
    };
    // Starts before Build because the warning comes when the translator starts.
    platform::LogCapture log;
    Build();
    EXPECT_EQ(Text("Potion"), "kept");
    // The other translators in the scene have words for their keys or do not start, so the one
    // message belongs to the potion.
    EXPECT_EQ(log.Messages().size(), 1u);

    textTranslator unstarted;
    unstarted.RefreshText(); // no label yet: nothing to write, nothing breaks
}

TEST_F(SettingsFixture, ClickSoundComesBesidesTheButtonsOwnAction) {
    int clicked = 0;
    // The button is already there when the hook runs. The test's listener and the click sound hang
    // on the same button, and one click must reach both.
    extra = [&clicked](engine::Scene& scene) {
        scene.Find("Buy")->GetComponent<engine::Button>()->onClick.AddListener([&clicked] { ++clicked; });
    };
    Build();
    Object("Buy").GetComponent<engine::Button>()->Click();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(Plays("BuyAction"), 1);
}

} // namespace
