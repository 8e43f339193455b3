/*
 * Printing and parsing a Culture share the table kNames, so a member without a row there prints as
 * its number and cannot be parsed by name.
 */
#include "model/Culture.h"

#include "model/EnumNames.h"

#include <array>

namespace Assets::Scriptts::Models {
namespace {

constexpr std::array<EnumName<Culture>, 2> kNames{{
    {Culture::Spanish, "Spanish"},
    {Culture::English, "English"},
}};

} // namespace

std::string ToString(Culture value) {
    return NameOf<Culture>(kNames, value);
}

bool TryParse(std::string_view name, Culture& out) {
    return ParseName<Culture>(kNames, name, out);
}

} // namespace Assets::Scriptts::Models
