/*
 * Counts the run down and turns its outcome into a reward and a return to the rest zone. The
 * remaining time lives in GameManager::CurrentTime, which Start fills and Update lowers; the
 * slider and label mirror it. Update repeats its checks every frame, so the flags for the sound,
 * the reward and the leaving make each happen at most once per component.
 */
#include "run/CommonUI.h"

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/Slider.h"
#include "engine/Time.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "platform/NumberFormat.h"
#include "texts/AudioManager.h"

using Assets::Scriptts::Models::DataManagement;
using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::ItemTypes;

namespace {

constexpr int kRewardTalentPoints = 5;
constexpr int kRewardCoins = 250;
constexpr float kRewardSeconds = 30.0f;

} // namespace

void CommonUI::Start() {
    InitClock();
    UpdatePlayerLevel();
}

void CommonUI::Update() {
    UpdateTime();
}

void CommonUI::InitClock() {
    GameManager::CurrentTime = static_cast<float>(GameManager::GameDuration);
    if (clock != nullptr) {
        clock->maxValue = static_cast<float>(GameManager::GameDuration);
        clock->value = GameManager::CurrentTime;
    }
    ShowClock();
}

void CommonUI::UpdateTime() {
    GameManager::CurrentTime -= engine::Time::DeltaTime();
    // Zero is met again on every later frame, because the time is clamped to 0 and then lowered
    // once more; loseSound and leaving absorb the repeats.
    if (GameManager::CurrentTime <= 0.0f) {
        if (!loseSound) {
            AudioManager::PlayIn(scene(), GameSounds::Lose);
            loseSound = true;
        }
        GameManager::CurrentTime = 0.0f;
        LoadLevel();
    }
    // With no monsters left, 31 seconds remaining pays nothing yet, while 30 or fewer does.
    if (GameManager::CurrentTime <= kRewardSeconds && GameManager::MonstersInScene == 0) {
        LevelComplete();
    }
    if (clock != nullptr) {
        clock->value = GameManager::CurrentTime;
    }
    ShowClock();
}

void CommonUI::ShowClock() {
    if (clockTime != nullptr && engine::Application::Presented()) {
        clockTime->text =
            platform::NumberFormat::Float(clock != nullptr ? clock->value : GameManager::CurrentTime);
    }
}

void CommonUI::LevelComplete() {
    // Without a player this returns before the flag is set, so a later frame can still pay the
    // reward.
    if (rewardGranted || !GameManager::Player) {
        return;
    }
    GameManager::Player->UpdateItemInventory(ItemTypes::TalentPoint, kRewardTalentPoints);
    if (auto* coins = GameManager::LootedInventory.FindFirst(
            [](const auto& row) { return row.Id == ItemTypes::SpecialCoins; })) {
        coins->Quantity += kRewardCoins;
    }
    GameManager::Player->UpdateZoneLevel(GameManager::SelectedZone);
    GameManager::IsFirstTime = true;
    rewardGranted = true;
}

void CommonUI::UpdatePlayerLevel() {
    if (playerExp == nullptr || !GameManager::Player) {
        return;
    }
    playerExp->maxValue = static_cast<float>(GameManager::Player->ExpNextLevel());
    playerExp->value = static_cast<float>(GameManager::Player->CurrentExp);
}

void CommonUI::BackToRestZone() {
    LoadLevel();
}

void CommonUI::ExitGame() {
    DataManagement::SaveData();
    engine::Application::Quit();
}

void CommonUI::LoadLevel() {
    if (leaving) {
        return;
    }
    // Set before the routine is queued, so the time-out's repeated calls and BackToRestZone share
    // a single departure.
    leaving = true;
    if (transition != nullptr) {
        transition->SetTrigger("Start");
    }
    // The wait runs even when there is no transition to play.
    StartRoutine(engine::Routine().Wait(1.0f).Do([] { GameManager::BackToRestZone(); }));
}
