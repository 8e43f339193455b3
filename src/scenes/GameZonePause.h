#pragma once

#include "engine/Component.h"
#include "scenes/HubCaptions.h"

#include <functional>

namespace engine {
class GameObject;
class Label;
} // namespace engine

// The run's pause and its "are you sure?": the game stands still while either is open, and a yes does
// what the button asked for.
class GameZonePause : public engine::Component {
public:
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* confirmPanel = nullptr;
    engine::Label* question = nullptr;

    void Pause();
    void Resume();
    // Asks `caption`; a yes runs `action`, a no resumes the run.
    void Ask(HubCaption caption, std::function<void()> action);
    void Confirm();
    void Cancel();
    bool Asking() const { return static_cast<bool>(pending_); }
    void OnDestroy() override;

private:
    void Hold(bool held);

    std::function<void()> pending_;
};
