/*
 * Checks a batch's numbers, then parses its talent texts, stopping at the first problem and
 * returning it as a message. The ranges come first, so a bad number leaves talents untouched. Once
 * they pass, talents is emptied and refilled; a bad text ends the filling and leaves the entries
 * parsed before it.
 */
#include "SimOptions.h"

#include <charconv>

using Assets::Scriptts::Models::TalentsTypes;

namespace {

// Both ends are allowed: 6 passes for --crypt, while 7 gives "--crypt 7 is outside 0..6".
std::string Range(const char* option, int value, int low, int high) {
    if (value >= low && value <= high) {
        return {};
    }
    return std::string(option) + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
           std::to_string(high);
}

} // namespace

std::string SimOptions::Resolve(const std::vector<std::string>& talentTexts) {
    for (const std::string& error :
         {Range("--crypt", crypt, 0, 6), Range("--level", level, 0, 9), Range("--runs", runs, 1, 1000000),
          Range("--hero-level", heroLevel, 1, 1000), Range("--fps", framesPerSecond, 5, 240)}) {
        if (!error.empty()) {
            return error;
        }
    }
    for (const auto* potions : {&healthPotions, &manaPotions}) {
        if (potions->has_value() && (**potions < 0 || **potions > 1000)) {
            return "potions " + std::to_string(**potions) + " is outside 0..1000";
        }
    }
    talents.clear();
    for (const std::string& text : talentTexts) {
        const auto equals = text.find('=');
        if (equals == std::string::npos) {
            return "--talent '" + text + "' is not Name=level (for example PowerGrowth=3)";
        }
        const std::string name = text.substr(0, equals);
        TalentsTypes talent{};
        if (!Assets::Scriptts::Models::TryParse(name, talent)) {
            return "--talent '" + text + "': no talent named '" + name + "'";
        }
        int value = 0;
        const char* first = text.data() + equals + 1;
        const char* last = text.data() + text.size();
        // from_chars stops at the first character it can't use, so "PowerGrowth=3x" yields 3 with
        // end short of last and is refused below; comparing end with last is what catches this.
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc{} || end != last || first == last) {
            return "--talent '" + text + "': '" + std::string(first, last) + "' is not a whole number";
        }
        if (value < 0 || value > 100) {
            return "--talent '" + text + "': level " + std::to_string(value) + " is outside 0..100";
        }
        // A name given twice is kept twice, in the order given.
        talents.emplace_back(talent, value);
    }
    return {};
}
