/*
 * Shared base for the model tests. RecordingRandom replaces the platform's random source with
 * queued draws, and ModelTest installs it around a freshly reset GameManager with a new player. A
 * test queues a draw, calls the model, and can then inspect the recorded range. LookupMessage
 * turns an expected LookupError into text to compare.
 */
#pragma once

#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "platform/Random.h"
#include "platform/RandomSource.h"
#include "platform/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Assets::Scriptts::Models::Testing {

// Returns queued draws and records every range asked for; an unexpected draw fails loudly.
class RecordingRandom : public platform::RandomSource {
public:
    // Both kinds of range are stored as float so that one log keeps the order of int and float
    // draws together.
    struct Call {
        bool IsFloat;
        float Min;
        float Max;
    };

    void QueueInt(int value) { ints.push_back(value); }
    void QueueFloat(float value) { floats.push_back(value); }

    // The range is recorded before the queue is checked, so even a failed draw leaves its entry in
    // calls. Draws come out in the order they were queued, and int and float queues are separate.
    int NextInt(int minInclusive, int maxExclusive) override {
        calls.push_back({false, float(minInclusive), float(maxExclusive)});
        if (ints.empty()) {
            throw std::logic_error("unscripted int draw");
        }
        const int value = ints.front();
        ints.pop_front();
        return value;
    }
    float NextFloat(float minInclusive, float maxInclusive) override {
        calls.push_back({true, minInclusive, maxInclusive});
        if (floats.empty()) {
            throw std::logic_error("unscripted float draw");
        }
        const float value = floats.front();
        floats.pop_front();
        return value;
    }

    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<Call> calls;
};

// A fresh process with the tables built and a first-launch player loaded, draws scripted.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Startup, which does nothing when it has already run since the last
        // reset.
        GameManager::ResetForTests();
        GameManager::Startup();
        GameManager::Player = DataManagement::CreateNewPlayer();
        random = std::make_shared<RecordingRandom>();
        previous = platform::Random::SetSource(random);
    }
    void TearDown() override {
        platform::Random::SetSource(previous);
        GameManager::ResetForTests();
    }

    Player& player() { return *GameManager::Player; }

    // Returns a reference into the player's own list, so writing to it changes the live talent.
    TalentsPlayer& talent(TalentsTypes id) {
        auto* found = player().Talents.FindFirst([id](const TalentsPlayer& t) { return t.Id == int(id); });
        if (!found) {
            throw std::logic_error("test player lacks a talent");
        }
        return *found;
    }
    void SetTalent(TalentsTypes id, int level) { talent(id).CurrentLevel = level; }

    std::shared_ptr<RecordingRandom> random;
    std::shared_ptr<platform::RandomSource> previous;
};

// Runs f and returns the LookupError's message; fails the test when nothing or something else is thrown.
template <class F> std::string LookupMessage(F&& f) {
    try {
        f();
    } catch (const LookupError& error) {
        return error.what();
    }
    // This failure does not stop the test, and the empty string returned next makes the caller's
    // comparison fail too. Exceptions of other types pass through to GoogleTest.
    ADD_FAILURE() << "expected a LookupError";
    return {};
}

} // namespace Assets::Scriptts::Models::Testing
