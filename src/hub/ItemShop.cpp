/*
 * Keeps an offer's text as two ids and resolves them through GameManager on demand, so no
 * translated string is stored here.
 */
#include "hub/ItemShop.h"

#include "model/GameManager.h"

using namespace Assets::Scriptts::Models;

ItemShop::ItemShop(Dictionary titleId, Dictionary descriptionId)
    : TitleId(titleId), DescriptionId(descriptionId) {}

std::string ItemShop::Title() const {
    return GameManager::GetTranslation(TitleId);
}

std::string ItemShop::Description() const {
    return GameManager::GetTranslation(DescriptionId);
}
