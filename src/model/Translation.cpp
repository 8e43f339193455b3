/*
 * Joins the Spanish and English texts into one table and looks texts up in the player's selected
 * language.
 */
#include "model/GameManager.h"

namespace Assets::Scriptts::Models {

std::shared_ptr<WordTable> GameManager::SetUpDictionary() {
    // An existing table is shared, not rebuilt; a new one is returned without being stored here.
    if (Cultures) {
        return Cultures;
    }
    auto table = std::make_shared<WordTable>(SetUpSpanishDictionary());
    auto english = SetUpEnglishDictionary();
    table->insert(table->end(), english.begin(), english.end());
    return table;
}

std::string GameManager::GetTranslation(Dictionary word) {
    // Must come first: Player and Cultures are both read below.
    Startup();
    if (!Player) {
        throw LookupError("no player loaded to choose the language of text " + ToString(word));
    }
    const Culture language = Player->SelectedLanguage;
    // A linear search; the first match wins.
    for (const auto& entry : *Cultures) {
        if (entry.Id == word && entry.Language == language) {
            return entry.Definition;
        }
    }
    // No fallback to the other language: a missing text is a fault in the table.
    throw LookupError("no text for key " + ToString(word) + " in " + ToString(language));
}

} // namespace Assets::Scriptts::Models
