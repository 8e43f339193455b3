/*
 * Synthesises the game's effects and themes as sample buffers and pairs them with playback
 * settings. Each recipe function creates a Writer of fixed length, mixes tones, glides and noise
 * into it, and calls Finish to turn the buffer into a clip. Clips runs the nine recipes on first
 * use and keeps the results; Clip looks them up by id, and AllSounds joins them with kSettings.
 * When nothing is presented, AllSounds takes empty clips instead, so no synthesis runs.
 */
#include "scenes/SoundBank.h"

#include "engine/Application.h"
#include "engine/AudioClip.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Buffer lengths, sample times and the finished clip's rate all use this one value; if they
// differed, pitch and duration would shift.
constexpr int kRate = SoundBank::SampleRate;

// Playback values only. The name here is separate from the name stored in the clip itself.
struct SoundSetting {
    GameSounds id;
    const char* name;
    float volume;
    float pitch;
    bool loop;
};

// How each sound is played; the themes sit under the effects.
constexpr std::array<SoundSetting, 9> kSettings{{
    {GameSounds::BtnClick, "Button click", 0.6f, 1.0f, false},
    {GameSounds::BaseTheme, "Rest zone theme", 0.35f, 1.0f, true},
    {GameSounds::BatleTheme, "Crypt theme", 0.35f, 1.0f, true},
    {GameSounds::ChestOpen, "Chest opens", 0.8f, 1.0f, false},
    {GameSounds::BuyAction, "Purchase", 0.7f, 1.0f, false},
    {GameSounds::Lose, "Time is up", 0.8f, 1.0f, false},
    {GameSounds::PotionDrink, "Potion", 0.7f, 1.0f, false},
    {GameSounds::ShopOpen, "Shop opens", 0.7f, 1.0f, false},
    {GameSounds::TalentUp, "Talent point spent", 0.7f, 1.0f, false},
}};

// Turns a note number into hertz: 69 is 440, and 12 steps double or halve it, so 57 gives 220.
float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// A local generator, so making sounds never moves the game's own random sequence.
class Noise {
public:
    float Next() {
        // Unsigned arithmetic wraps around at 32 bits, which the sequence relies on.
        state_ = state_ * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly; the result runs from -1
        // up to but not including 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    // Each Writer has its own generator with this fixed start, so a recipe gives the same noise
    // each time it runs.
    std::uint32_t state_ = 22222u;
};

// A mono mixing buffer that starts silent. Sounds are added on top of each other in seconds from
// the clip's start, and whatever runs past the end is cut off.
class Writer {
public:
    explicit Writer(float seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    // A plucked tone: sine with a little of its octave, exponential decay.
    void Tone(float start, float length, float frequency, float level, float decay) {
        ForEach(start, length, [&](float t) {
            // The second factor ramps up over the first 2.5 ms, so the tone does not start with a
            // click. A larger decay dies away faster: at 80 the level is down to about 37 % after
            // 12.5 ms.
            const float envelope = std::exp(-t * decay) * std::min(1.0f, t * 400.0f);
            return level * envelope *
                   (std::sin(kTau * frequency * t) + 0.3f * std::sin(kTau * 2.0f * frequency * t));
        });
    }
    // A tone whose pitch glides from one frequency to another.
    void Glide(float start, float length, float from, float to, float level) {
        // The phase is summed sample by sample because the frequency changes; multiplying the
        // current frequency by the time would give the wrong pitch. This relies on ForEach calling
        // in time order.
        float phase = 0.0f;
        ForEach(start, length, [&](float t) {
            const float frequency = from + (to - from) * (t / length);
            phase += kTau * frequency / kRate;
            // Rises over the first 5 ms and falls over the last 50 ms, so both ends meet silence.
            const float envelope = std::min(1.0f, t * 200.0f) * std::min(1.0f, (length - t) * 20.0f);
            return level * envelope * std::sin(phase);
        });
    }
    void Hiss(float start, float length, float level, float decay) {
        ForEach(start, length, [&](float t) { return level * std::exp(-t * decay) * noise_.Next(); });
    }
    // Keeps a looping clip from clicking at its seam.
    void FadeEdges(float seconds) {
        // Capped at half the buffer so the two fades never overlap. For an empty buffer the count
        // is 0 and the loop, with its division, is skipped.
        const std::size_t count = std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * kRate));
        for (std::size_t i = 0; i < count; ++i) {
            const float gain = static_cast<float>(i) / static_cast<float>(count);
            samples_[i] *= gain;
            samples_[samples_.size() - 1 - i] *= gain;
        }
    }

    // Call this last and once, since it moves the samples out of the Writer.
    std::shared_ptr<const engine::AudioClip> Finish(const std::string& name) {
        for (float& sample : samples_) {
            // Overlapping sounds can add up beyond 1. The curve bends them back into range
            // smoothly: 0.3 becomes about 0.29 and 2.0 about 0.96.
            sample = std::tanh(sample);
        }
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->sampleRate = kRate;
        clip->samples = std::move(samples_);
        return clip;
    }

private:
    // Calls sampleAt with the time since the sound's own start, not the clip's, and adds the
    // result to the buffer. Start and length must not be negative, because they are cast to an
    // unsigned type.
    template <typename F> void ForEach(float start, float length, F&& sampleAt) {
        const auto first = static_cast<std::size_t>(start * kRate);
        const auto count = static_cast<std::size_t>(length * kRate);
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            samples_[first + i] += sampleAt(static_cast<float>(i) / kRate);
        }
    }

    std::vector<float> samples_;
    Noise noise_;
};

std::shared_ptr<const engine::AudioClip> Click() {
    Writer w(0.06f);
    w.Tone(0.0f, 0.06f, 1800.0f, 0.5f, 80.0f);
    w.Hiss(0.0f, 0.01f, 0.3f, 300.0f);
    return w.Finish("BtnClick");
}

// A slow minor arpeggio for the rest zone.
std::shared_ptr<const engine::AudioClip> BaseTheme() {
    constexpr float kBeat = 0.5f;
    constexpr std::array<std::array<float, 4>, 4> kChords{
        {{57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}, {52, 55, 59, 64}}};
    // Four bars of four half-second beats make a loop of 8 seconds.
    Writer w(kBeat * 16.0f);
    for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
        const float barStart = static_cast<float>(bar) * kBeat * 4.0f;
        // The bass holds for the whole bar, an octave below the chord's first note: 57 becomes 45,
        // or 110 Hz.
        w.Tone(barStart, kBeat * 4.0f, Midi(kChords[bar][0] - 12.0f), 0.25f, 0.8f);
        for (std::size_t step = 0; step < 4; ++step) {
            // Each note lasts one and a half beats and so rings into the next. The last one starts
            // at 7.5 seconds and is cut at 8.
            w.Tone(barStart + static_cast<float>(step) * kBeat, kBeat * 1.5f, Midi(kChords[bar][step]), 0.18f,
                   3.0f);
        }
    }
    w.FadeEdges(0.01f);
    return w.Finish("BaseTheme");
}

// A driving pulse with a low bass line for the crypt.
std::shared_ptr<const engine::AudioClip> BattleTheme() {
    constexpr float kStep = 0.1875f;
    constexpr std::array<float, 8> kBass{45, 45, 48, 45, 43, 43, 41, 40};
    // 32 steps of 0.1875 seconds make 6 seconds. Each bass note covers four steps, so step / 4
    // stays within the eight entries.
    Writer w(kStep * 32.0f);
    for (int step = 0; step < 32; ++step) {
        const float start = static_cast<float>(step) * kStep;
        w.Tone(start, kStep, Midi(kBass[static_cast<std::size_t>(step / 4)]), 0.3f, 6.0f);
        if (step % 2 == 0) {
            w.Hiss(start, 0.05f, 0.15f, 60.0f);
        }
        // An accent two octaves above the bass on steps 4, 12, 20 and 28; step 4 plays 45 + 24 =
        // 69, or 440 Hz.
        if (step % 8 == 4) {
            w.Tone(start, kStep * 2.0f, Midi(kBass[static_cast<std::size_t>(step / 4)] + 24.0f), 0.12f, 4.0f);
        }
    }
    w.FadeEdges(0.01f);
    return w.Finish("BatleTheme");
}

std::shared_ptr<const engine::AudioClip> ChestOpen() {
    Writer w(0.9f);
    w.Glide(0.0f, 0.35f, 180.0f, 120.0f, 0.25f);
    w.Hiss(0.0f, 0.35f, 0.08f, 6.0f);
    // Four rising notes, 76, 79, 82 and 85, begin as the creak ends. The last starts at 0.59
    // seconds and is cut by the buffer's end at 0.9.
    for (int i = 0; i < 4; ++i) {
        w.Tone(0.35f + 0.08f * static_cast<float>(i), 0.4f, Midi(76.0f + 3.0f * static_cast<float>(i)), 0.2f,
               8.0f);
    }
    return w.Finish("ChestOpen");
}

std::shared_ptr<const engine::AudioClip> BuyAction() {
    Writer w(0.45f);
    w.Tone(0.0f, 0.2f, Midi(83.0f), 0.35f, 14.0f);
    w.Tone(0.09f, 0.35f, Midi(88.0f), 0.35f, 10.0f);
    return w.Finish("BuyAction");
}

std::shared_ptr<const engine::AudioClip> Lose() {
    Writer w(1.6f);
    constexpr std::array<float, 4> kNotes{64, 62, 60, 55};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        w.Tone(0.3f * static_cast<float>(i), 0.7f, Midi(kNotes[i]), 0.3f, 2.5f);
    }
    return w.Finish("Lose");
}

std::shared_ptr<const engine::AudioClip> PotionDrink() {
    Writer w(0.6f);
    for (int i = 0; i < 3; ++i) {
        // Each glide lasts 0.12 seconds and they start 0.18 apart, which leaves a short silence
        // between gulps.
        w.Glide(0.18f * static_cast<float>(i), 0.12f, 300.0f, 520.0f, 0.3f);
    }
    return w.Finish("PotionDrink");
}

std::shared_ptr<const engine::AudioClip> ShopOpen() {
    Writer w(0.7f);
    w.Tone(0.0f, 0.7f, Midi(79.0f), 0.3f, 5.0f);
    w.Tone(0.12f, 0.6f, Midi(84.0f), 0.25f, 5.0f);
    return w.Finish("ShopOpen");
}

std::shared_ptr<const engine::AudioClip> TalentUp() {
    Writer w(0.7f);
    constexpr std::array<float, 4> kNotes{72, 76, 79, 84};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        w.Tone(0.08f * static_cast<float>(i), 0.4f, Midi(kNotes[i]), 0.25f, 7.0f);
    }
    return w.Finish("TalentUp");
}

// The order must follow the numeric values of GameSounds, because Clip uses the id as an index.
const std::array<std::shared_ptr<const engine::AudioClip>, 9>& Clips() {
    // Made once: the clips never change and every scene shares them.
    static const std::array<std::shared_ptr<const engine::AudioClip>, 9> clips{
        Click(), BaseTheme(),   BattleTheme(), ChestOpen(), BuyAction(),
        Lose(),  PotionDrink(), ShopOpen(),    TalentUp()};
    return clips;
}

} // namespace

// An id outside the table gives nullptr; a negative one turns into a huge index and fails the same
// test.
std::shared_ptr<const engine::AudioClip> SoundBank::Clip(GameSounds id) {
    const auto index = static_cast<std::size_t>(id);
    return index < Clips().size() ? Clips()[index] : nullptr;
}

std::shared_ptr<const engine::AudioClip> SoundBank::SilentClip(GameSounds id) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = ToString(id);
    clip->sampleRate = kRate;
    return clip;
}

std::vector<Sound> SoundBank::AllSounds() {
    // Nobody hears the simulator: it plays named clips without samples instead of synthesising them.
    const bool heard = engine::Application::Presented();
    std::vector<Sound> sounds;
    for (const SoundSetting& setting : kSettings) {
        Sound sound;
        sound.id = setting.id;
        sound.name = setting.name;
        sound.clip = heard ? Clip(setting.id) : SilentClip(setting.id);
        sound.volume = setting.volume;
        sound.pitch = setting.pitch;
        sound.loop = setting.loop;
        sounds.push_back(std::move(sound));
    }
    return sounds;
}
