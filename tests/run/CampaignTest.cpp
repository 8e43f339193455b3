/*
 * Runs the simulator's campaign mode with command-line arguments and checks its exit code, JSON,
 * text table and error output. The campaign tests mostly compare results with each other, such as
 * two runs of one seed, or a summary and the sum of its single campaigns, so few played results
 * are fixed numbers. The talent plan is tested directly on a player held by GameManager, whose
 * static state is reset before and after.
 */
#include "SimRun.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "scenes/TalentPlan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Assets::Scriptts::Models;

namespace {

using Outcome = SimOutcome;

Outcome Sim(std::vector<std::string> args) {
    return RunSim(std::move(args));
}

// Plays one campaign and returns its parsed JSON. The exit code check does not stop the test; if
// the output is not JSON, parse throws and the test fails there, with the error text already
// reported.
nlohmann::json Campaign(const std::string& runs, const std::string& seed, const std::string& plan = "rounded",
                        const std::string& map = "furthest") {
    const Outcome result =
        Sim({"--campaign", runs, "--seed", seed, "--plan", plan, "--map", map, "--json", "--no-progress"});
    EXPECT_EQ(result.code, 0) << result.err;
    return nlohmann::json::parse(result.out);
}

TEST(Campaign, TheSameSeedPlaysTheSameCampaignAndAnotherSeedAnother) {
    const auto first = Campaign("6", "11");
    ASSERT_EQ(first["runs"].size(), 6u);
    EXPECT_EQ(Campaign("6", "11")["runs"], first["runs"]);
    // A different seed must change the runs, or the equality above would also hold for a seed that
    // is ignored.
    EXPECT_NE(Campaign("6", "12")["runs"], first["runs"]);
    EXPECT_EQ(first["failure"], "");
}

TEST(Campaign, ANewHeroStartsInTheFirstCryptAndEachWinOpensTheNextLevel) {
    const auto json = Campaign("8", "3", "guard", "lowest");
    const auto& runs = json["runs"];
    ASSERT_EQ(runs.size(), 8u);
    EXPECT_EQ(runs[0]["crypt"], 0);
    EXPECT_EQ(runs[0]["level"], 0);
    EXPECT_EQ(runs[0]["heroLevel"], 1);
    std::map<int, int> reached; // crypt -> level the next run there must play
    int heroLevel = 0;
    for (const auto& run : runs) {
        const int crypt = run["crypt"];
        // operator[] gives 0 for a crypt not seen yet, so the first run in each crypt must play
        // level 0. A win at level 0 makes the next run there expect level 1; a loss leaves the
        // expected level as it is.
        EXPECT_EQ(run["level"].get<int>(), reached[crypt]) << "run " << run["run"];
        reached[crypt] += run["won"].get<bool>() ? 1 : 0;
        EXPECT_GE(run["heroLevel"].get<int>(), heroLevel) << "levels are never lost";
        heroLevel = run["heroLevel"];
        EXPECT_LE(run["kills"].get<int>(), run["spawned"].get<int>());
        EXPECT_GE(run["damageTaken"].get<int>(), 0);
    }
    EXPECT_GT(heroLevel, 1) << "kills and crafting give experience";
    // Each run is counted in one cell of the table, so the tries add up to the eight runs played.
    int tableTries = 0;
    for (const auto& cell : json["table"]) {
        tableTries += cell["tries"].get<int>();
    }
    EXPECT_EQ(tableTries, 8);
    EXPECT_EQ(json["map"], "lowest");
    // heroLevel now holds the level reported by the last run; the level at the end of the campaign
    // may equal it but not fall below it.
    EXPECT_GT(json["heroLevel"].get<int>(), heroLevel - 1);
    EXPECT_FALSE(json["talents"].empty()) << "the guard plan spent the reward's points";
}

TEST(Campaign, TheFurthestRuleStaysInTheFirstCryptUntilItIsComplete) {
    // Five wins open crypts 1 and 2; the rule keeps to crypt 0 all the same.
    const auto json = Campaign("7", "5");
    int crypt0Wins = 0;
    for (const auto& run : json["runs"]) {
        // Looks at the wins before this run, so the run that brings the tenth win still belongs to
        // crypt 0. Seven runs cannot reach ten wins, so here the check applies to each of them.
        if (crypt0Wins < 10) {
            EXPECT_EQ(run["crypt"], 0) << "run " << run["run"];
        }
        crypt0Wins += run["crypt"] == 0 && run["won"].get<bool>() ? 1 : 0;
    }
}

TEST(Campaign, TheTableNamesEveryFigureAndTheProgressGoesToStandardError) {
    const Outcome result = Sim({"--campaign", "2", "--seed", "2", "--progress"});
    ASSERT_EQ(result.code, 0) << result.err;
    for (const char* column : {"run", "crypt", "level", "result", "damage", "drunk h/m", "crafted h/m",
                               "coins", "hero", "wins/tries by crypt and level"}) {
        EXPECT_NE(result.out.find(column), std::string::npos) << column;
    }
    EXPECT_NE(result.err.find("run 2/2"), std::string::npos) << result.err;
    // A carriage return here would mean that progress text had got into the table.
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
    EXPECT_EQ(Sim({"--campaign", "1", "--no-progress"}).err, "");
}

// Each seed's campaign plays in a process of its own; together they must add up to the same campaigns
// played one by one, whatever order the processes end in.
TEST(Campaign, SeveralSeedsAddUpToTheSameCampaignsPlayedOneByOne) {
    const Outcome result = Sim(
        {"--campaign", "7", "--seed", "31", "--seeds", "3", "--plan", "power", "--json", "--no-progress"});
    ASSERT_EQ(result.code, 0) << result.err;
    const auto summary = nlohmann::json::parse(result.out);
    // The seeds count up from the one given: 31 with three seeds gives 31, 32 and 33.
    EXPECT_EQ(summary["seeds"], nlohmann::json::parse("[31, 32, 33]"));
    std::map<std::pair<int, int>, std::pair<int, int>> expected; // (crypt, level) -> (first tries, won)
    int untouched = 0;
    for (const char* seed : {"31", "32", "33"}) {
        // Campaign passes the furthest rule while the call above names no map, so the comparison
        // relies on both meaning the same rule.
        const auto alone = Campaign("7", seed, "power");
        for (const auto& run : alone["runs"]) {
            // Runs are numbered from 1, so this leaves out the first three of each campaign. Seven
            // runs leave four, and three seeds give the 12 expected below as runsAfterThird.
            untouched += run["run"].get<int>() > 3 && run["damageTaken"].get<int>() == 0 ? 1 : 0;
            if (run["firstTry"].get<bool>()) {
                // A new cell starts at zero tries and zero wins. If two campaigns make a first try
                // at the same level and one of them wins, the cell ends as (2, 1).
                auto& cell = expected[{run["crypt"].get<int>(), run["level"].get<int>()}];
                ++cell.first;
                cell.second += run["won"].get<bool>() ? 1 : 0;
            }
        }
    }
    std::map<std::pair<int, int>, std::pair<int, int>> played;
    for (const auto& cell : summary["table"]) {
        played[{cell["crypt"].get<int>(), cell["level"].get<int>()}] = {cell["firstTries"].get<int>(),
                                                                        cell["firstTriesWon"].get<int>()};
    }
    // Comparing whole maps also fails on a cell that only one side has, so the summary must list
    // exactly the levels with a first try.
    EXPECT_EQ(played, expected);
    EXPECT_EQ(summary["runsPerCampaign"], nlohmann::json::parse("[7, 7, 7]"));
    EXPECT_EQ(summary["runsAfterThird"], 12);
    EXPECT_EQ(summary["untouchedAfterThird"], untouched);
    EXPECT_TRUE(summary["failures"].empty());

    const Outcome table = Sim({"--campaign", "3", "--seed", "5", "--seeds", "2", "--no-progress"});
    ASSERT_EQ(table.code, 0) << table.err;
    for (const char* title : {"2 campaigns, seeds 5 to 6", "first tries won, %",
                              "damage taken in the first tries", "runs after the third without damage"}) {
        EXPECT_NE(table.out.find(title), std::string::npos) << title << "\n" << table.out;
    }
}

TEST(Campaign, RefusesBadInputWithWhatAndWhere) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--campaign", "0"}, "--campaign 0 is outside 1..100000"},
        {{"--campaign", "3", "--plan", "careful"}, "no plan named 'careful'"},
        {{"--campaign", "3", "--plan", "PowerGrowth=2,Fireball=2"},
         "goal 2 of the plan: 'Fireball=2': no talent"},
        {{"--campaign", "3", "--plan", "PowerGrowth=lots"}, "goal 1 of the plan: 'PowerGrowth=lots'"},
        {{"--campaign", "3", "--plan", "PowerGrowth=0"}, "1 or more"},
        {{"--campaign", "3", "--map", "nearest"}, "--map 'nearest' is neither furthest nor lowest"},
        {{"--campaign", "3", "--seeds", "0"}, "--seeds 0 is outside 1..10000"},
    };
    // Refused input ends with code 2 and leaves standard output empty, so a reader of the JSON
    // never gets half a result. The messages are matched in part, and goals are counted from 1: in
    // PowerGrowth=2,Fireball=2 the unknown talent is goal 2.
    for (const Case& c : cases) {
        const Outcome result = Sim(c.args);
        EXPECT_EQ(result.code, 2) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(TalentPlan, APointGoesToTheFirstGoalThatIsOpenBelowItsCapAndNotReached) {
    GameManager::ResetForTests();
    GameManager::Startup();
    GameManager::Player = DataManagement::CreateNewPlayer();
    Player& player = *GameManager::Player;
    // Returns a reference into the player's own talent list, so assigning to it changes what
    // plan.Next sees. The talent must be in the list, as the search result is dereferenced
    // unchecked.
    auto level = [&](TalentsTypes talent) -> int& {
        return player.Talents
            .FindFirst([&](const TalentsPlayer& t) { return t.Id == static_cast<int>(talent); })
            ->CurrentLevel;
    };
    std::string error;
    // DefensivePosition needs UndeadArmor 10; ExpertCollector stops at 3 whatever the goal says.
    const TalentPlan plan = TalentPlan::Parse("DefensivePosition=3,ExpertCollector=5,PowerGrowth=2", error);
    ASSERT_EQ(error, "");
    struct Case {
        int undeadArmor;
        int expertCollector;
        int powerGrowth;
        const char* next;
    };
    // The rows follow one plan as the levels rise. The first goal is closed at UndeadArmor 0, so
    // ExpertCollector is next; at 3 it is at its cap and PowerGrowth follows, although the goal
    // says 5. With PowerGrowth at 2 nothing is left and Next gives null, until UndeadArmor 10
    // opens the first goal.
    const Case cases[] = {
        {0, 0, 0, "ExpertCollector"},
        {0, 3, 0, "PowerGrowth"},
        {0, 3, 2, nullptr},
        {10, 3, 2, "DefensivePosition"},
    };
    for (const Case& c : cases) {
        level(TalentsTypes::UndeadArmor) = c.undeadArmor;
        level(TalentsTypes::ExpertCollector) = c.expertCollector;
        level(TalentsTypes::PowerGrowth) = c.powerGrowth;
        const TalentPlan::Goal* goal = plan.Next(player);
        if (c.next == nullptr) {
            EXPECT_EQ(goal, nullptr);
        } else {
            ASSERT_NE(goal, nullptr) << c.next;
            EXPECT_EQ(ToString(goal->talent), c.next);
        }
    }
    // Each built-in plan must parse with the talents as they are now, so renaming a talent that a
    // plan uses shows up here.
    for (const std::string& name : TalentPlan::Names()) {
        EXPECT_FALSE(TalentPlan::Parse(name, error).Goals().empty()) << name;
        EXPECT_EQ(error, "") << name;
    }
    GameManager::ResetForTests();
}

} // namespace
