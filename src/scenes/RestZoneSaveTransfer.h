#pragma once

#include "scenes/UiPlace.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class UiLayout;

// Where the platform keeps the save out of the player's reach (a browser), the settings menu's exit row
// becomes "download save" and "load a save"; a loaded file is checked before it replaces anything. In a
// tall window the two share `tallRow` and the note goes to `tallNote`; on a short canvas each has its own
// row.
struct SaveTransferShort {
    UiPlace download;
    UiPlace load;
    UiPlace note;
};
void BuildRestZoneSaveTransfer(engine::Scene& scene, engine::GameObject& panel,
                               engine::GameObject& exitButton, UiLayout& layout, const UiPlace& tallRow,
                               const UiPlace& tallNote, const SaveTransferShort& low);
