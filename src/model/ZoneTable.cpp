/*
 * Holds the fixed list of crypts with their text keys and the crypt level that opens each.
 */
#include "model/ZoneTable.h"

#include <array>

namespace Assets::Scriptts::Models {
namespace {

using Z = ZoneTypes;
using D = Dictionary;

// Keep prerequisites above their dependents, because Zone's constructor looks them up among the
// rows already added: Cript3 needs CriptBeasts first.
const std::array<ZoneRow, 7> kRows{{
    {Z::CriptSkeletons, D::ZoneName0, D::ZoneDescription0, std::nullopt},
    {Z::CriptBeasts, D::ZoneName1, D::ZoneDescription1, std::pair{Z::CriptSkeletons, 5}},
    {Z::Cript2, D::ZoneName2, D::ZoneDescription2, std::pair{Z::CriptSkeletons, 5}},
    {Z::Cript3, D::ZoneName3, D::ZoneDescription3, std::pair{Z::CriptBeasts, 5}},
    {Z::Cript4, D::ZoneName4, D::ZoneDescription4, std::pair{Z::Cript2, 5}},
    {Z::Cript5, D::ZoneName5, D::ZoneDescription5, std::pair{Z::Cript3, 5}},
    {Z::Cript6, D::ZoneName6, D::ZoneDescription6, std::nullopt},
}};

} // namespace

// The span views static storage, so it stays valid after the call.
std::span<const ZoneRow> ZoneRows() {
    return kRows;
}

} // namespace Assets::Scriptts::Models
