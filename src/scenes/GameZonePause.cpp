/*
 * Switches between the pause panel and a question panel while holding the application paused, with
 * the pending action marking that a question is open. Every way out goes through Resume, which
 * clears all of it.
 */
#include "scenes/GameZonePause.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Label.h"

void GameZonePause::Hold(bool held) {
    engine::Application::SetPaused(held);
}

void GameZonePause::Pause() {
    if (Asking()) {
        return;
    }
    pausePanel->SetActive(true);
    Hold(true);
}

void GameZonePause::Resume() {
    pausePanel->SetActive(false);
    confirmPanel->SetActive(false);
    pending_ = nullptr;
    Hold(false);
}

void GameZonePause::Ask(HubCaption caption, std::function<void()> action) {
    pending_ = std::move(action);
    question->text = HubCaptions::Text(caption);
    pausePanel->SetActive(false);
    confirmPanel->SetActive(true);
    Hold(true);
}

void GameZonePause::Confirm() {
    // Taken out first because Resume clears pending_; the action then runs with the game unpaused.
    std::function<void()> action = std::move(pending_);
    Resume();
    if (action) {
        action();
    }
}

void GameZonePause::Cancel() {
    Resume();
}

void GameZonePause::OnDestroy() {
    // A paused run left by its scene must not leave the next scene standing still.
    Hold(false);
}
