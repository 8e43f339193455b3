#pragma once

#include "engine/Component.h"
#include "engine/SceneLists.h"

#include <cstdint>
#include <memory>

namespace engine {

struct AudioClip;

// Plays one clip. Headless, a source counts as playing from Play until its clip's length over pitch has
// passed in scene time (forever when looping) or Stop; it stops when its object is removed.
class AudioSource : public Component {
public:
    AudioSource();

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    // From the beginning, also when already playing; without a clip it warns and does nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Sends volume and pitch to the output again after they were changed while playing.
    void ApplySettings();
    std::uint64_t Voice() const { return voice_; }

    void OnDestroy() override;

private:
    std::uint64_t voice_;
    bool playing_ = false;
    double startedAt_ = 0.0;
    void Join(SceneLists& lists) override { lists.Add(*this); }
};

} // namespace engine
