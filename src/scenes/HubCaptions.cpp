#include "scenes/HubCaptions.h"

#include "model/GameManager.h"

#include <array>

using namespace Assets::Scriptts::Models;

namespace {

struct Row {
    HubCaption caption;
    const char* spanish;
    const char* english;
};

constexpr std::array<Row, 31> Rows{{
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
}};

} // namespace

std::string HubCaptions::Text(HubCaption caption, Culture language) {
    for (const Row& row : Rows) {
        if (row.caption == caption) {
            return language == Culture::English ? row.english : row.spanish;
        }
    }
    return {};
}

std::string HubCaptions::Text(HubCaption caption) {
    const Culture language = GameManager::Player ? GameManager::Player->SelectedLanguage : Culture::Spanish;
    return Text(caption, language);
}
