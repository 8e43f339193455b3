/*
 * In each late update, colours every language button and its caption by whether its language is
 * the player's selected one, so a switch made elsewhere shows without a notification.
 */
#include "scenes/RestZoneLanguageLook.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "model/GameManager.h"
#include "scenes/RestZoneTunables.h"

using namespace Assets::Scriptts::Models;
using namespace RestZoneTunables;

void RestZoneLanguageLook::LateUpdate() {
    // Until there is a player, the buttons keep the look they were built with.
    if (!GameManager::Player) {
        return;
    }
    for (const Choice& choice : choices) {
        const bool current = GameManager::Player->SelectedLanguage == choice.language;
        choice.button->gameObject().GetComponent<engine::Image>()->color =
            current ? ChosenColor : ButtonColor;
        if (engine::GameObject* label = choice.button->gameObject().Find("label")) {
            auto* text = label->GetComponent<engine::Label>();
            // Built from the stored name each time, so ticks do not pile up.
            text->text = current ? "✓ " + choice.name : choice.name;
            text->color = current ? DarkText : glm::vec4(1.0f);
        }
    }
}
