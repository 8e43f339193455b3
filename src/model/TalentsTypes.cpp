/*
 * Converts talents to their member names and back through one table, so both directions agree on
 * the spelling.
 */
#include "model/TalentsTypes.h"

#include "model/EnumNames.h"

#include <array>

namespace Assets::Scriptts::Models {
namespace {

// A new talent needs a row here and a larger array size: too many rows fail to compile, while too
// few leave zero-valued entries at the end. The names follow the enum's spelling exactly.
constexpr std::array<EnumName<TalentsTypes>, 18> kNames{{
    {TalentsTypes::PowerGrowth, "PowerGrowth"},
    {TalentsTypes::UndeadArmor, "UndeadArmor"},
    {TalentsTypes::DefensivePosition, "DefensivePosition"},
    {TalentsTypes::AccurateShots, "AccurateShots"},
    {TalentsTypes::ExpertCollector, "ExpertCollector"},
    {TalentsTypes::BigSockets, "BigSockets"},
    {TalentsTypes::GoodAlchemist, "GoodAlchemist"},
    {TalentsTypes::BodyAndSoul, "BodyAndSoul"},
    {TalentsTypes::SoulDrain, "SoulDrain"},
    {TalentsTypes::TheBestDefense, "TheBestDefense"},
    {TalentsTypes::SecondaryEffects, "SecondaryEffects"},
    {TalentsTypes::BloodIsLife, "BloodIsLife"},
    {TalentsTypes::WinterHasCome, "WinterHasCome"},
    {TalentsTypes::MasterShooter, "MasterShooter"},
    {TalentsTypes::Blessed, "Blessed"},
    {TalentsTypes::MasterOfDeath, "MasterOfDeath"},
    {TalentsTypes::MasterOfLife, "MasterOfLife"},
    {TalentsTypes::MasterAlchemist, "MasterAlchemist"},
}};

} // namespace

// Also supplies the talent names in the LookupError messages of TalentsPlayer.
std::string ToString(TalentsTypes value) {
    return NameOf<TalentsTypes>(kNames, value);
}

// The result tells whether out was set, so test it before using out.
bool TryParse(std::string_view name, TalentsTypes& out) {
    return ParseName<TalentsTypes>(kNames, name, out);
}

} // namespace Assets::Scriptts::Models
