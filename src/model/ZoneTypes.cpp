/*
 * Converts crypts to their member names and back through one shared table.
 */
#include "model/ZoneTypes.h"

#include "model/EnumNames.h"

#include <array>

namespace Assets::Scriptts::Models {
namespace {

// The array size must grow with the enum; a missing row would leave that crypt without its name
// here.
constexpr std::array<EnumName<ZoneTypes>, 7> kNames{{
    {ZoneTypes::CriptSkeletons, "CriptSkeletons"},
    {ZoneTypes::CriptBeasts, "CriptBeasts"},
    {ZoneTypes::Cript2, "Cript2"},
    {ZoneTypes::Cript3, "Cript3"},
    {ZoneTypes::Cript4, "Cript4"},
    {ZoneTypes::Cript5, "Cript5"},
    {ZoneTypes::Cript6, "Cript6"},
}};

} // namespace

std::string ToString(ZoneTypes value) {
    return NameOf<ZoneTypes>(kNames, value);
}

// Check the result before using out.
bool TryParse(std::string_view name, ZoneTypes& out) {
    return ParseName<ZoneTypes>(kNames, name, out);
}

} // namespace Assets::Scriptts::Models
