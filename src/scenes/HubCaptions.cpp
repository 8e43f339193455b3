/*
 * Looks up interface captions by enum value in a constant table of Spanish and English strings. A
 * lookup walks the table from the top and copies out the string in the language asked for. The
 * one-argument form takes the language from the current player and hands over to the two-argument
 * form, so both share one search and one fallback. Nothing is cached or pushed to labels: a label
 * shows the old language after a switch until its text is asked for again.
 */
#include "scenes/HubCaptions.h"

#include "model/GameManager.h"

using namespace Assets::Scriptts::Models;

namespace {

// Entries fill these fields by position, Spanish before English. Both are plain strings, so a
// swapped pair still compiles and shows the wrong language.
struct Row {
    HubCaption caption;
    const char* spanish;
    // An entry with one string too few compiles and leaves this null, and building a std::string
    // from null is undefined. A lost comma between the two languages does just that, because
    // adjacent literals join into one.
    const char* english;
};

// Rows are found by their caption, not by index, so their order is free. The enum and this table
// are kept in step by hand: a new value needs a row here. Marks such as {0} are returned as they
// stand, so both languages must carry the same ones.
constexpr Row Rows[] = {
    {HubCaption::Back, "◀ Volver", "◀ Back"},
    {HubCaption::Settings, "Ajustes", "Settings"},
    {HubCaption::Talents, "Talentos", "Talents"},
    {HubCaption::TalentPoints, "Puntos de talento:", "Talent points:"},
    {HubCaption::TalentsToSpend, "¡Puntos de talento!", "Talent points!"},
    {HubCaption::Upgrade, "Mejorar +1", "Upgrade +1"},
    {HubCaption::Alchemy, "Alquimia", "Alchemy"},
    {HubCaption::Potions, "Pociones", "Potions"},
    {HubCaption::Rocks, "Rocas", "Rocks"},
    {HubCaption::Craft, "Fabricar", "Craft"},
    {HubCaption::Max, "Máx", "Max"},
    {HubCaption::Crypts, "Criptas", "Crypts"},
    {HubCaption::Start, "Comenzar ▶", "Start ▶"},
    {HubCaption::Loot, "Botín", "Loot"},
    {HubCaption::Buy, "Comprar", "Buy"},
    {HubCaption::Price, "Precio", "Price"},
    {HubCaption::ChooseGoods, "Elige una sección", "Choose a section"},
    {HubCaption::Victory, "¡Victoria!", "Victory!"},
    {HubCaption::Defeat, "Derrota", "Defeat"},
    {HubCaption::TimeUp, "¡Se acabó el tiempo!", "Time's up!"},
    {HubCaption::Retreat, "Retirada", "Retreat"},
    {HubCaption::RewardLine, "+5 puntos de talento   +250 monedas de hueso",
     "+5 talent points   +250 bone coins"},
    {HubCaption::LootLine, "Botín: {0} monedas, {1} objetos", "Loot: {0} coins, {1} items"},
    {HubCaption::CryptCleared, "¡Cripta superada!", "Crypt cleared!"},
    {HubCaption::MonstersLeft, "Quedaban {0} monstruos", "{0} monsters were left"},
    {HubCaption::Paused, "Pausa", "Paused"},
    {HubCaption::Resume, "Seguir", "Resume"},
    {HubCaption::QuitAsk, "¿Salir del juego?", "Quit the game?"},
    {HubCaption::LeaveAsk, "¿Abandonar la cripta?", "Leave the crypt?"},
    {HubCaption::Yes, "Sí", "Yes"},
    {HubCaption::No, "No", "No"},
    {HubCaption::CoinsShort, "Faltan {0}", "{0} short"},
    {HubCaption::TalentTree, "Talentos", "Talents"},
    {HubCaption::AlchemyTable, "Alquimia", "Alchemy"},
    {HubCaption::Diary, "Diario", "Diary"},
    {HubCaption::CryptMap, "Criptas", "Crypts"},
    {HubCaption::Chest, "Botín", "Loot"},
    {HubCaption::Music, "Música", "Music"},
    {HubCaption::Effects, "Efectos", "Effects"},
    {HubCaption::InterfaceScale, "Tamaño del texto", "Text size"},
    {HubCaption::LeftHanded, "Zurdo", "Left-handed"},
    {HubCaption::FloatingSticks, "Sticks flotantes", "Floating sticks"},
    {HubCaption::Vibration, "Vibración", "Vibration"},
    {HubCaption::Controls, "Controles", "Controls"},
    {HubCaption::RecordSetAside,
     "Tu partida guardada no se podía leer: la hemos apartado y empiezas de nuevo.",
     "Your saved game could not be read: it was set aside and a new one begins."},
    {HubCaption::SaveFailed, "No se pudo guardar la partida.", "The game could not be saved."},
    {HubCaption::NoDataFolder, "No hay carpeta donde guardar: puedes jugar, pero tu progreso no se guardará.",
     "There is no folder to save in: you can play, but your progress will not be kept."},
    {HubCaption::SettingsReset, "Los ajustes no se podían leer y vuelven a sus valores iniciales.",
     "The settings could not be read and are back to their defaults."},
    {HubCaption::HintTouch,
     "Pulgar izquierdo: mover · Pulgar derecho: apuntar · Toca el hechizo para lanzarlo · Toca las pociones "
     "para beber",
     "Left thumb: move · Right thumb: aim · Tap the spell to cast · Tap a potion to drink"},
    {HubCaption::HintKeys,
     "WASD o flechas: mover · Espacio: lanzar · 1 / 2: pociones · Retroceso: volver · Tab: ajustes · Esc: "
     "cerrar · Flechas e Intro en los menús",
     "WASD or arrows: move · Space: cast · 1 / 2: potions · Backspace: back · Tab: settings · Esc: close · "
     "Arrows and Enter in menus"},
    {HubCaption::HintPad,
     "Stick izquierdo: mover · Stick derecho: apuntar · A: lanzar · X / Y: pociones · B: volver · Start: "
     "ajustes · Cruceta y A en los menús",
     "Left stick: move · Right stick: aim · A: cast · X / Y: potions · B: back · Start: settings · D-pad and "
     "A in menus"},
    {HubCaption::Locked, "Bloqueado", "Locked"},
    {HubCaption::Move, "Mover", "Move"},
    {HubCaption::Aim, "Apuntar", "Aim"},
    {HubCaption::Cast, "Lanzar", "Cast"},
    {HubCaption::TapToClose, "Toca para cerrar", "Tap to close"},
    {HubCaption::GameComplete, "¡Has completado todas las criptas! El juego ha terminado: gracias por jugar.",
     "You have completed every crypt! The game is over: thank you for playing."},
    {HubCaption::ExportSave, "Descargar partida", "Download save"},
    {HubCaption::ImportSave, "Cargar partida", "Load a save"},
    {HubCaption::SaveImported, "Partida cargada", "Save loaded"},
    {HubCaption::SaveNotImported, "Ese archivo no es una partida; nada ha cambiado",
     "That file is not a save; nothing changed"},
    // Followed by the crypt's numeral where the text table has no name for it.
    {HubCaption::CryptByNumeral, "cripta", "crypt"},
};

} // namespace

std::string HubCaptions::Text(HubCaption caption, Culture language) {
    for (const Row& row : Rows) {
        // If a caption had two rows, the first would win and the second would never be read.
        if (row.caption == caption) {
            // Only English is tested for, so any other Culture value gets the Spanish text.
            return language == Culture::English ? row.english : row.spanish;
        }
    }
    // No row matched. The caller gets an empty string and no error, so a forgotten row shows up as
    // a blank caption.
    return {};
}

std::string HubCaptions::Text(HubCaption caption) {
    // Read again on every call, so a changed SelectedLanguage counts from the next lookup on.
    const Culture language = GameManager::Player ? GameManager::Player->SelectedLanguage : Culture::Spanish;
    return Text(caption, language);
}
