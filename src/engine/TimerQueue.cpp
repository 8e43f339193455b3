/*
 * Keeps named calls and routines in one list and runs those that have fallen due. RunDue
 * repeatedly asks NextDue for the earliest runnable entry and hands it to RunInvoke or Advance, so
 * work added or cancelled by a callback is seen at the next pick. Cancelling only marks entries
 * dead; Purge erases them, but not while RunDue is running. Entries hold raw pointers to their
 * owners, so DropOwner has to be called before a component is destroyed.
 */
#include "engine/TimerQueue.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Frame times are summed floats; a due time this close counts as reached.
constexpr double DueTolerance = 1e-5;

bool OwnerActive(const Component& owner) {
    return owner.gameObject().ActiveInHierarchy();
}

} // namespace

void TimerQueue::AddInvoke(Component& owner, const std::string& name, float delay, float interval,
                           bool repeating) {
    auto entry = std::make_unique<Entry>();
    entry->kind = Entry::Kind::Invoke;
    entry->owner = &owner;
    entry->sequence = NextSequence();
    // A negative delay counts as zero.
    entry->due = owner.scene().Elapsed() + static_cast<double>(std::max(0.0f, delay));
    // Scheduled from inside the timer phase: not before the next frame, so a zero delay cannot spin.
    entry->notBeforeFrame = owner.scene().FrameCount() + (running_ ? 1 : 0);
    entry->name = name;
    entry->interval = interval;
    entry->repeating = repeating;
    entries_.push_back(std::move(entry));
}

void TimerQueue::CancelInvoke(const Component& owner, const std::string& name) {
    for (auto& entry : entries_) {
        if (entry->kind == Entry::Kind::Invoke && entry->owner == &owner && entry->name == name) {
            entry->dead = true;
        }
    }
    Purge();
}

void TimerQueue::CancelInvokes(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->kind == Entry::Kind::Invoke && entry->owner == &owner) {
            entry->dead = true;
        }
    }
    Purge();
}

// Dead entries are skipped because a call cancelled during RunDue stays in the list until the
// phase ends.
bool TimerQueue::IsInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return !entry->dead && entry->kind == Entry::Kind::Invoke && entry->owner == &owner &&
               entry->name == name;
    });
}

// The routine runs up to its first wait before this returns, even if the owner is inactive. One
// that never waits is finished by then, and its handle matches nothing.
RoutineHandle TimerQueue::StartRoutine(Component& owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->kind = Entry::Kind::Routine;
    entry->owner = &owner;
    entry->sequence = NextSequence();
    entry->handle = ++nextHandle_;
    entry->routine = std::move(routine);
    const RoutineHandle handle = entry->handle;
    // The entry lives on the heap, so this reference stays good when a step schedules more work
    // and entries_ reallocates.
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    if (!Advance(ref, owner.scene().Elapsed(), owner.scene().FrameCount())) {
        ref.dead = true;
        Purge();
    }
    return handle;
}

void TimerQueue::StopRoutine(const Component& owner, RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry->kind == Entry::Kind::Routine && entry->owner == &owner && entry->handle == handle) {
            entry->dead = true;
        }
    }
    Purge();
}

void TimerQueue::StopRoutines(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->kind == Entry::Kind::Routine && entry->owner == &owner) {
            entry->dead = true;
        }
    }
    Purge();
}

void TimerQueue::DropOwner(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->owner == &owner) {
            entry->dead = true;
        }
    }
    Purge();
}

void TimerQueue::RunDue(double now, std::uint64_t frame) {
    running_ = true;
    while (Entry* entry = NextDue(now, frame)) {
        if (entry->kind == Entry::Kind::Invoke) {
            RunInvoke(*entry, now, frame);
            continue;
        }
        if (entry->waitingForCondition) {
            const auto& step = entry->routine.Steps()[entry->step];
            // An unmet condition is tried again next frame. An empty one counts as unmet, so that
            // routine waits until it is stopped.
            if (!step.condition || !step.condition()) {
                entry->notBeforeFrame = frame + 1;
                continue;
            }
            entry->waitingForCondition = false;
            ++entry->step;
        }
        // The condition itself may have stopped the routine, hence the second look at the dead
        // flag.
        if (!entry->dead && !Advance(*entry, now, frame)) {
            entry->dead = true;
        }
    }
    running_ = false;
    Purge();
}

TimerQueue::Entry* TimerQueue::NextDue(double now, std::uint64_t frame) {
    Entry* best = nullptr;
    for (auto& entry : entries_) {
        if (entry->dead || entry->notBeforeFrame > frame || entry->due > now + DueTolerance) {
            continue;
        }
        // A routine on an inactive object waits until it is active again.
        if (entry->kind == Entry::Kind::Routine && !OwnerActive(*entry->owner)) {
            continue;
        }
        // Entries due at the same time run in the order they were scheduled, since sequence
        // numbers only grow.
        if (best == nullptr || entry->due < best->due ||
            (entry->due == best->due && entry->sequence < best->sequence)) {
            best = entry.get();
        }
    }
    return best;
}

void TimerQueue::RunInvoke(Entry& entry, double /*now*/, std::uint64_t /*frame*/) {
    if (entry.repeating) {
        // Counted from the previous due time rather than from now, so late frames cause no drift.
        // With due 1.0 and interval 0.5, a frame at 1.6 runs the calls for 1.0 and 1.5 and leaves
        // the next at 2.0.
        entry.due += static_cast<double>(entry.interval);
    } else {
        // Marked before the call is made, so the operation can schedule itself again under the
        // same name and IsInvoking reports only the new entry.
        entry.dead = true;
    }
    // Calls that fall due while the object is inactive are skipped, the rhythm goes on.
    if (OwnerActive(*entry.owner)) {
        entry.owner->gameObject().CallOperation(entry.name);
    }
}

bool TimerQueue::Advance(Entry& entry, double now, std::uint64_t frame) {
    const auto& steps = entry.routine.Steps();
    while (entry.step < steps.size()) {
        const auto& step = steps[entry.step];
        switch (step.kind) {
        case Routine::Step::Kind::Do:
            ++entry.step;
            if (step.action) {
                step.action();
            }
            if (entry.dead) {
                return false;
            }
            break;
        case Routine::Step::Kind::Wait:
            // The step is passed now, so the routine resumes behind the wait. Even a wait of zero
            // seconds lasts until the next frame.
            ++entry.step;
            entry.due = now + static_cast<double>(std::max(0.0f, step.seconds));
            entry.notBeforeFrame = frame + 1;
            return true;
        case Routine::Step::Kind::WaitUntil:
            // The step index stays on the wait; RunDue moves it on once the condition holds, which
            // is first tested next frame.
            entry.waitingForCondition = true;
            entry.due = now;
            entry.notBeforeFrame = frame + 1;
            return true;
        }
    }
    return false;
}

void TimerQueue::Purge() {
    // RunDue and Advance still hold references to entries at this point, so erasing is left to the
    // Purge at the end of RunDue.
    if (running_) {
        return;
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->dead; });
}

} // namespace engine
