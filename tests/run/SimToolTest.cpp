/*
 * Drives the simulator through argument lists and checks what comes back: the exit code, the error
 * text, the JSON report and the text table. The runs happen in the test's own process, so a test
 * can also look at the game's static state afterwards, and state left by one run is there when the
 * next one starts.
 */
#include "SimRun.h"

#include "model/GameManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Outcome = SimOutcome;

Outcome Sim(std::vector<std::string> args) {
    return RunSim(std::move(args));
}

TEST(SimTool, RefusesBadInputWithWhatAndWhere) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--crypt", "7"}, "--crypt 7 is outside 0..6"},
        {{"--level", "10"}, "--level 10 is outside 0..9"},
        {{"--runs", "0"}, "--runs 0 is outside"},
        {{"--talent", "PowerGrowth"}, "is not Name=level"},
        {{"--talent", "Fireball=2"}, "no talent named 'Fireball'"},
        {{"--talent", "PowerGrowth=lots"}, "'lots' is not a whole number"},
        {{"--talent", "PowerGrowth=-1"}, "outside 0..100"},
        {{"--mana-potions", "5000"}, "outside 0..1000"},
    };
    for (const Case& c : cases) {
        const Outcome result = Sim(c.args);
        EXPECT_EQ(result.code, 2) << c.message;
        // Only a fragment is looked for, so the text around it may change freely.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
    // Any failure code will do here, unlike the cases above, which must give 2.
    EXPECT_NE(Sim({"--crypt", "two"}).code, 0);
}

TEST(SimTool, JsonTotalsAddUpAndTheSameSeedPlaysTheSameRuns) {
    const Outcome first = Sim({"--runs", "2", "--seed", "8", "--json", "--talent", "UndeadArmor=2"});
    ASSERT_EQ(first.code, 0) << first.err;
    const auto json = nlohmann::json::parse(first.out);
    EXPECT_EQ(json["totals"]["runs"], 2);
    EXPECT_EQ(json["talents"]["UndeadArmor"], 2);
    EXPECT_LE(json["totals"]["kills"].get<int>(), json["totals"]["spawned"].get<int>());
    EXPECT_EQ(json["totals"]["won"], 2); // a new hero in the first crypt at level 0
    // The second run follows in the same process, so anything the first left behind that changes
    // play would show as different totals.
    const Outcome again = Sim({"--runs", "2", "--seed", "8", "--json", "--talent", "UndeadArmor=2"});
    EXPECT_EQ(nlohmann::json::parse(again.out)["totals"], json["totals"]);
}

TEST(SimTool, PlaysWithoutASaveFileSoNoRunWritesOne) {
    ASSERT_EQ(Sim({"--runs", "1", "--seed", "3"}).code, 0);
    // DataPath is static and the run shared this process, so a path set by the simulator would
    // still be here.
    EXPECT_TRUE(Assets::Scriptts::Models::GameManager::DataPath.empty())
        << Assets::Scriptts::Models::GameManager::DataPath;
}

TEST(SimTool, TheTableNamesEveryFigure) {
    const Outcome result = Sim({"--runs", "1", "--hero-level", "3"});
    ASSERT_EQ(result.code, 0);
    for (const char* row : {"runs won", "kills", "damage taken", "health potions drunk", "mana potions drunk",
                            "experience gained", "loot gained", "deaths"}) {
        EXPECT_NE(result.out.find(row), std::string::npos) << row;
    }
}

} // namespace
