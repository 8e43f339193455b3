/*
 * Resolves an item's two text keys through GameManager::GetTranslation on each call, so a missing
 * text or player surfaces as LookupError.
 */
#include "model/Item.h"

#include "model/GameManager.h"

namespace Assets::Scriptts::Models {

Item::Item(Dictionary nameId, Dictionary descriptionId) : NameId(nameId), DescriptionId(descriptionId) {}

std::string Item::Name() const {
    return GameManager::GetTranslation(NameId);
}

std::string Item::Description() const {
    return GameManager::GetTranslation(DescriptionId);
}

} // namespace Assets::Scriptts::Models
