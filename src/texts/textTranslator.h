#pragma once

#include "engine/Component.h"
#include "model/Dictionary.h"

namespace engine {
class Label;
}

// Binds the label on its own object to a text key, in the player's language.
class textTranslator : public engine::Component {
public:
    Assets::Scriptts::Models::Dictionary wordId = Assets::Scriptts::Models::Dictionary::TalentNamePowerGrowth;

    void Start() override;
    // Writes the key's text again; nothing before start or without a label.
    void RefreshText();

private:
    engine::Label* textBox = nullptr;
};
