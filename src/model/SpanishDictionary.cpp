/*
 * Supplies the Spanish texts of the game. The rows pair a key with a literal, and the builder
 * below turns each into an entry tagged Culture::Spanish. GameManager::SetUpDictionary puts these
 * entries ahead of the English ones, and GetTranslation then searches the joined table by key and
 * language. Row order is therefore free, but if a key stood here twice the first row would win. An
 * empty text, such as that of ZoneName2, still counts as a row: its lookup returns the empty
 * string, while a key without a row makes the lookup throw LookupError.
 */
#include "model/GameManager.h"

namespace Assets::Scriptts::Models {
namespace {

using D = Dictionary;

// One text per key; the potion keys (50 to 53) have none.
const std::pair<Dictionary, const char*> kTexts[] = {
    {D::TalentNamePowerGrowth, "Poder Creciente"},
    {D::TalentNameUndeadArmor, "Armadura de Hueso"},
    {D::TalentNameExpertCollector, "Recolector Experto"},
    {D::TalentNameBigSockets, "Bolsillos Extra"},
    {D::TalentNameDefensivePosition, "Posición Defensiva"},
    {D::TalentNameAccurateShots, "Disparos Precisos"},
    {D::TalentNameGoodAlchemist, "Alquimista Experto"},
    {D::TalentNameBodyAndSoul, "Cuerpo y Alma"},
    {D::TalentNameSoulDrain, "Drenaje de Alma"},
    {D::TalentNameTheBestDefense, "La Mejor Defensa..."},
    {D::TalentNameSecondaryEffects, "Efectos Secundarios"},
    {D::TalentNameBloodIsLife, "La Sangre es Vida"},
    {D::TalentNameWinterHasCome, "El Invierno ha Llegado"},
    {D::TalentNameMasterShooter, "Maestro Tirador"},
    {D::TalentNameBlessed, "Bendecido"},
    {D::TalentNameMasterOfDeath, "Maestro de la Muerte"},
    {D::TalentNameMasterOfLife, "Maestro de la Vida"},
    {D::TalentNameMasterAlchemist, "Maestro Alquimista"},
    {D::TalentDescriptionPowerGrowth, "Cada nivel añade 5 de daño a tus hechizos."},
    {D::TalentDescriptionUndeadArmor,
     "Cada nivel añade 2 de armadura, que reduce el daño de cada golpe que recibes."},
    {D::TalentDescriptionExpertCollector, "Cada nivel te da un 20% más de objetos en cada botín."},
    {D::TalentDescriptionBigSockets,
     "Cada nivel te permite llevar una poción de sanación y una poción de maná más a cada cripta."},
    {D::TalentDescriptionDefensivePosition,
     "Cada nivel te da un 10% de probabilidad de bloquear el golpe de un enemigo."},
    {D::TalentDescriptionAccurateShots, "Cada nivel te da un 18% de probabilidad de asestar un golpe crítico "
                                        "que duplica el daño de tu hechizo."},
    {D::TalentDescriptionGoodAlchemist,
     "Cada nivel hace que tus pociones de sanación y de maná restauren un 30% más."},
    {D::TalentDescriptionBodyAndSoul, "Cada nivel añade 25 de vida máxima y 15 de maná máximo."},
    {D::TalentDescriptionSoulDrain,
     "Cada nivel te da un 15% de probabilidad de recuperar 14 de maná al matar a un enemigo."},
    {D::TalentDescriptionTheBestDefense,
     "Cada nivel devuelve al atacante el 50% del daño de un golpe bloqueado."},
    {D::TalentDescriptionSecondaryEffects,
     "Cada nivel te da 2 hechizos sin coste de maná después de beber una poción de maná."},
    {D::TalentDescriptionBloodIsLife,
     "Cada nivel te devuelve un 2% de tu vida máxima al matar a un enemigo."},
    {D::TalentDescriptionWinterHasCome, "Cada nivel ralentiza un 15% a los enemigos que golpeas."},
    {D::TalentDescriptionMasterShooter,
     "Cada nivel te da un 3% de probabilidad de asestar un segundo golpe gratuito."},
    {D::TalentDescriptionBlessed,
     "Cada nivel añade 1 segundo de bendición después de beber una poción de sanación; mientras dura, se "
     "triplican tu probabilidad de bloqueo y el daño que devuelves."},
    {D::TalentDescriptionMasterOfDeath,
     "Te da un 15% de probabilidad de que un golpe mate al enemigo al instante."},
    {D::TalentDescriptionMasterOfLife, "Una vez por cripta, te devuelve a la vida cuando caes."},
    {D::TalentDescriptionMasterAlchemist,
     "Duplica tu capacidad de pociones, el poder de tus pociones y tu bonificación de botín, y te da un 30% "
     "de probabilidad de obtener una unidad extra por cada unidad que fabriques."},
    {D::LootNameSpecialCoin, "Moneda de Hueso."},
    {D::LootNameLuminicGem, "Gema Luminosa."},
    {D::LootNameSpectralRock, "Roca Espectral."},
    {D::LootNameElementalRock, "Roca Elemental."},
    {D::LootNameBonePart, "Fragmento de Hueso."},
    {D::LootNameSpectralFeather, "Pluma Espectral."},
    {D::LootNameDeadEye, "Ojo Muerto."},
    {D::LootDescriptionSpecialCoin, "Viejas monedas talladas en hueso; los mercaderes todavía las aceptan."},
    {D::LootDescriptionLuminicGem, "Una gema que brilla con luz propia."},
    {D::LootDescriptionSpectralRock, "Una roca que vibra con los susurros de los muertos."},
    {D::LootDescriptionElementalRock, "Una roca cargada con las fuerzas puras de la naturaleza."},
    {D::LootDescriptionBonePart, "Un pedazo de un antiguo esqueleto, todavía frío al tacto."},
    {D::LootDescriptionSpectralFeather, "Una pluma que flota como si no pesara nada."},
    {D::LootDescriptionDeadEye, "Un ojo marchito que todavía parece seguirte con la mirada."},
    {D::ShopTitle, "Tienda"},
    {D::ShopTitleTalentOne, "Punto de Talento"},
    {D::ShopTitleTalentTen, "10 Puntos de Talentos"},
    {D::ShopTitleHealthPotionOne, "Poción de Sanación"},
    {D::ShopTitleHealthPotionTen, "10 Pociones de Sanación"},
    {D::ShopTitleManaPotionOne, "Poción de Maná"},
    {D::ShopTitleManaPotionTen, "10 Pociones de Maná"},
    {D::ShopDescriptionTalentOne, "Recibes 1 punto de talento para gastar en el árbol de talentos."},
    {D::ShopDescriptionTalentTen, "Recibes 10 puntos de talento para gastar en el árbol de talentos."},
    {D::ShopDescriptionHealthPotionOne, "Recibes 1 poción de sanación."},
    {D::ShopDescriptionHealthPotionTen, "Recibes 10 pociones de sanación."},
    {D::ShopDescriptionManaPotionOne, "Recibes 1 poción de maná."},
    {D::ShopDescriptionManaPotionTen, "Recibes 10 pociones de maná."},
    {D::ShopMenuHealthPotions, "Pociones de Vida."},
    {D::ShopMenuManaPotions, "Pociones de Mana."},
    {D::ShopMenuTalents, "Puntos de Talento."},
    {D::ZoneName0, "El Castillo"},
    {D::ZoneName1, "Cripta de las Bestias"},
    {D::ZoneName2, ""},
    {D::ZoneName3, ""},
    {D::ZoneName4, ""},
    {D::ZoneName5, ""},
    {D::ZoneName6, ""},
    {D::ZoneDescription0,
     "El castillo de las almas olvidadas, donde todo comenzó y debe acabar. \n\nOBJETIVO:\nElimina a todos "
     "los enemigos antes de que se acabe el tiempo y obten tu recompensa."},
    {D::ZoneDescription1, "Esta cripta tiene una gran cantidad de bestias infestadas."},
    {D::ZoneDescription2, ""},
    {D::ZoneDescription3, ""},
    {D::ZoneDescription4, ""},
    {D::ZoneDescription5, ""},
    {D::ZoneDescription6, ""},
    {D::OthersRequire, "Requiere"},
    {D::OthersPointsOn, "puntos en"},
    {D::OthersZoneRequire, "Se desbloquea al completar el nivel"},
    {D::OthersZoneCript, "de la"},
    {D::SettingsLanguageLabel, "IDIOMA"},
    {D::SettingsExitGameLabel, "SALIR DEL JUEGO"},
    {D::SettingsSoundLabel, "SONIDOS"},
    {D::OthersCloseLabel, "Cerrar"},
    {D::SettingsCreditsLabel, "Creditos"},
    {D::SettingsAboutLabel, "Acerca"},
    {D::OthersCredits, "Dirección: El equipo de desarrollo\nDiseño: El equipo de desarrollo\nProgramación: "
                       "El equipo de desarrollo\nDiseño de niveles: El equipo de desarrollo\nPruebas: El "
                       "equipo de desarrollo\nTraducciones: El equipo de desarrollo\nSonido: Generado en "
                       "código\nArte: Generado en código"},
    {D::OthersAbout,
     "¡Gracias por descargar y jugar!\n\nTodo el proyecto lo hizo una sola persona, que tuvo que dejar fuera "
     "algunas funciones por falta de fondos; si el juego encuentra suficientes jugadores, lo que estaba "
     "planeado aún puede llegar. Los comentarios para futuros proyectos o parches siempre son "
     "bienvenidos.\n\nSigue al autor en las redes sociales para enterarte de las novedades antes que nadie."},
    {D::OthersNoMana, "SIN MANA"},
};

} // namespace

// The numbers in the talent texts are typed out, not computed from the constants in Player, so a
// change of balance has to be made in both places. For example, the 20% of
// TalentDescriptionExpertCollector stands beside expertCollectorPercentMultiplier = 20, and the 25
// and 15 of TalentDescriptionBodyAndSoul beside bodyAndSouldHealthBaseMultiplier and
// bodyAndSouldManaBaseMultiplier. The 14 mana of TalentDescriptionSoulDrain equals
// spellManaRestorationMultiplier x baseManaCost, 2 x 7, so a change to either factor would leave
// that sentence out of step.
WordTable GameManager::SetUpSpanishDictionary() {
    WordTable words;
    // The size comes from the array itself, so a new row needs no count updated here. Reserving it
    // up front lets the loop fill the table without moving entries already built.
    words.reserve(std::size(kTexts));
    // Some rows are fragments that other code joins, so they carry no spaces at their ends and no
    // closing punctuation. Zone::UnlockRequisitDescription adds the spaces, the level and the
    // period: for a crypt that needs CriptBeasts at 5 it gives "Se desbloquea al completar el
    // nivel 5 de la Cripta de las Bestias." TalentsPlayer::UnlockRequisit likewise adds the colon
    // after OthersRequire and the quotes around the talent's name.
    for (const auto& [id, text] : kTexts) {
        // The entry holds its own std::string copy of the literal, so a row with nothing to say
        // needs "" and not a null pointer. Literals split over several lines are joined without a
        // separator, which is why a piece that ends between two words keeps its trailing space.
        // The \n sequences in the longer texts pass through unchanged as line breaks.
        words.emplace_back(id, Culture::Spanish, text);
    }
    // Each call builds a new table; keeping one for reuse is left to the caller.
    return words;
}

} // namespace Assets::Scriptts::Models
