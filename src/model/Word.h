#pragma once

#include "model/Culture.h"
#include "model/Dictionary.h"

#include <string>
#include <utility>

namespace Assets::Scriptts::Models {

// One text of the text table: a key in one language.
class Word {
public:
    Word(Dictionary id, Culture lang, std::string definition)
        : Id(id), Language(lang), Definition(std::move(definition)) {}

    Dictionary Id;
    Culture Language;
    std::string Definition;

    bool operator==(const Word&) const = default;
};

} // namespace Assets::Scriptts::Models
