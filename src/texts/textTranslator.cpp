#include "texts/textTranslator.h"

#include "engine/GameObject.h"
#include "engine/Label.h"
#include "model/GameManager.h"
#include "model/LookupError.h"
#include "platform/Log.h"

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::LookupError;

void textTranslator::Start() {
    textBox = gameObject().GetComponent<engine::Label>();
    RefreshText();
}

void textTranslator::RefreshText() {
    if (textBox == nullptr) {
        return;
    }
    try {
        textBox->text = GameManager::GetTranslation(wordId);
    } catch (const LookupError& error) {
        // A content error must not take the screen down; the label keeps what it showed.
        platform::Log::Warning("textTranslator on '" + gameObject().name + "': " + error.what());
    }
}
