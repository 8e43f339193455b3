/*
 * Converts monster kinds to and from text, with one name table serving both directions so that a
 * written name parses back to the same kind.
 */
#include "model/MonsterTypes.h"

#include "model/EnumNames.h"

#include <array>

namespace Assets::Scriptts::Models {
namespace {

// Rows pair each kind with its exact enumerator spelling; a new kind needs a row and a larger
// array size.
constexpr std::array<EnumName<MonsterTypes>, 7> kNames{{
    {MonsterTypes::UndeadShield, "UndeadShield"},
    {MonsterTypes::UndeadNormal, "UndeadNormal"},
    {MonsterTypes::SkeletonKnightNormal, "SkeletonKnightNormal"},
    {MonsterTypes::SkeletonKnightShield, "SkeletonKnightShield"},
    {MonsterTypes::SkeletonKnight2Hands, "SkeletonKnight2Hands"},
    {MonsterTypes::Ghoul, "Ghoul"},
    {MonsterTypes::Dragonide, "Dragonide"},
}};

} // namespace

std::string ToString(MonsterTypes value) {
    return NameOf<MonsterTypes>(kNames, value);
}

bool TryParse(std::string_view name, MonsterTypes& out) {
    return ParseName<MonsterTypes>(kNames, name, out);
}

} // namespace Assets::Scriptts::Models
