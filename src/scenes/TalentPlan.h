#pragma once

#include "model/TalentsTypes.h"

#include <string>
#include <vector>

namespace Assets::Scriptts::Models {
class Player;
}

// How a player spends talent points: a list of goals "talent up to level", read from the top. A point goes
// to the first goal not yet reached whose talent is open and below its cap.
class TalentPlan {
public:
    struct Goal {
        Assets::Scriptts::Models::TalentsTypes talent;
        int level;
    };

    TalentPlan() = default;
    explicit TalentPlan(std::vector<Goal> _goals) : goals(std::move(_goals)) {}

    // The named plans: "rounded" (the default), "power" and "guard".
    static std::vector<std::string> Names();
    // A named plan, or a list "Talent=level,Talent=level,...". On failure `error` says what and where.
    static TalentPlan Parse(const std::string& text, std::string& error);

    // The talent the next point goes to, or nullptr when every goal is reached or closed.
    const Goal* Next(const Assets::Scriptts::Models::Player& player) const;
    const std::vector<Goal>& Goals() const { return goals; }

private:
    std::vector<Goal> goals;
};
