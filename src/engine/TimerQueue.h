#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// The scene's scheduled work: delayed and repeated calls by name, and routines. Internal to the engine.
class TimerQueue {
public:
    void AddInvoke(Component& owner, const std::string& name, float delay, float interval, bool repeating);
    void CancelInvoke(const Component& owner, const std::string& name);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const Component& owner, RoutineHandle handle);
    void StopRoutines(const Component& owner);

    // The timer phase: runs everything due at `now`, earliest first, ties in scheduling order.
    void RunDue(double now, std::uint64_t frame);
    // Forgets everything of a component that is going away.
    void DropOwner(const Component& owner);
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        enum class Kind { Invoke, Routine };
        Kind kind = Kind::Invoke;
        Component* owner = nullptr;
        std::uint64_t sequence = 0;
        double due = 0.0;
        std::uint64_t notBeforeFrame = 0;
        bool dead = false;
        // Invoke
        std::string name;
        float interval = 0.0f;
        bool repeating = false;
        // Routine
        RoutineHandle handle = 0;
        Routine routine;
        std::size_t step = 0;
        bool waitingForCondition = false;
    };

    Entry* NextDue(double now, std::uint64_t frame);
    void RunInvoke(Entry& entry, double now, std::uint64_t frame);
    // Runs steps until a wait or the end; false once finished.
    bool Advance(Entry& entry, double now, std::uint64_t frame);
    std::uint64_t NextSequence() { return ++sequence_; }
    void Purge();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t sequence_ = 0;
    RoutineHandle nextHandle_ = 0;
    bool running_ = false;
};

} // namespace engine
