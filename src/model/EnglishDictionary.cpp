/*
 * Holds the English wording of the game as one constant table of key and text, and turns it into a
 * WordTable on request. SetUpEnglishDictionary walks the table from top to bottom and adds the
 * culture to each pair, so the table itself stays free of it. Figures inside the texts, such as
 * the 5 damage of Power Growth, are plain characters that nothing here computes: when a talent
 * rule changes, its sentence must be edited by hand. Neither the table nor the loop checks for a
 * key that is absent or listed twice.
 */
#include "model/GameManager.h"

namespace Assets::Scriptts::Models {
namespace {

using D = Dictionary;

// One text per key; the potion keys (50 to 53) have none.
const std::pair<Dictionary, const char*> kTexts[] = {
    {D::TalentNamePowerGrowth, "Power Growth"},
    {D::TalentNameUndeadArmor, "Undead Armor"},
    {D::TalentNameExpertCollector, "Expert Collector"},
    {D::TalentNameBigSockets, "Big Pockets"},
    {D::TalentNameDefensivePosition, "Defensive Position"},
    {D::TalentNameAccurateShots, "Accurate Shots"},
    {D::TalentNameGoodAlchemist, "Good Alchemist"},
    {D::TalentNameBodyAndSoul, "Body and Soul"},
    {D::TalentNameSoulDrain, "Soul Drain"},
    {D::TalentNameTheBestDefense, "The Best Defense"},
    {D::TalentNameSecondaryEffects, "Secondary Effects"},
    {D::TalentNameBloodIsLife, "Blood is Life"},
    {D::TalentNameWinterHasCome, "Winter has Come"},
    {D::TalentNameMasterShooter, "Master Shooter"},
    {D::TalentNameBlessed, "Blessed"},
    {D::TalentNameMasterOfDeath, "Master of Death"},
    {D::TalentNameMasterOfLife, "Master of Life"},
    {D::TalentNameMasterAlchemist, "Master Alchemist"},
    {D::TalentDescriptionPowerGrowth, "Each level adds 5 damage to your spells."},
    {D::TalentDescriptionUndeadArmor,
     "Each level adds 2 armor, which lowers the damage of every blow you take."},
    {D::TalentDescriptionExpertCollector, "Each level gives you 20% more items from every loot drop."},
    {D::TalentDescriptionBigSockets,
     "Each level lets you carry one more health potion and one more mana potion into a crypt."},
    {D::TalentDescriptionDefensivePosition, "Each level gives you a 10% chance to block an enemy's blow."},
    {D::TalentDescriptionAccurateShots,
     "Each level gives you an 18% chance of a critical hit that doubles the damage of your spell."},
    {D::TalentDescriptionGoodAlchemist, "Each level makes your health and mana potions restore 30% more."},
    {D::TalentDescriptionBodyAndSoul, "Each level adds 25 maximum health and 15 maximum mana."},
    {D::TalentDescriptionSoulDrain,
     "Each level gives you a 15% chance to recover 14 mana when you kill an enemy."},
    {D::TalentDescriptionTheBestDefense,
     "Each level sends 50% of the damage of a blocked blow back to the attacker."},
    {D::TalentDescriptionSecondaryEffects,
     "Each level gives you 2 spells without mana cost after you drink a mana potion."},
    {D::TalentDescriptionBloodIsLife,
     "Each level gives you back 2% of your maximum health when you kill an enemy."},
    {D::TalentDescriptionWinterHasCome, "Each level slows down the enemies you hit by 15%."},
    {D::TalentDescriptionMasterShooter, "Each level gives you a 3% chance to strike a second, free hit."},
    {D::TalentDescriptionBlessed,
     "Each level adds 1 second of blessing after you drink a health potion; while blessed, your block chance "
     "and the damage you send back are tripled."},
    {D::TalentDescriptionMasterOfDeath, "Gives you a 15% chance that a hit kills the enemy outright."},
    {D::TalentDescriptionMasterOfLife, "Once per crypt, brings you back to life when you fall."},
    {D::TalentDescriptionMasterAlchemist,
     "Doubles your potion capacity, the strength of your potions and your loot bonus, and gives you a 30% "
     "chance of one extra unit for each unit you craft."},
    {D::LootNameSpecialCoin, "Bone Coin."},
    {D::LootNameLuminicGem, "Luminic Gem."},
    {D::LootNameSpectralRock, "Spectral Rock."},
    {D::LootNameElementalRock, "Elemental Rock."},
    {D::LootNameBonePart, "Bone Part."},
    {D::LootNameSpectralFeather, "Specral Feather."},
    {D::LootNameDeadEye, "Dead Eye."},
    {D::LootDescriptionSpecialCoin, "Old coins carved from bone; the merchants still take them."},
    {D::LootDescriptionLuminicGem, "A gem that shines with a light of its own."},
    {D::LootDescriptionSpectralRock, "A rock that hums with the whispers of the dead."},
    {D::LootDescriptionElementalRock, "A rock charged with the raw forces of nature."},
    {D::LootDescriptionBonePart, "A piece of an ancient skeleton, still cold to the touch."},
    {D::LootDescriptionSpectralFeather, "A feather that floats as if it weighed nothing at all."},
    {D::LootDescriptionDeadEye, "A withered eye that still seems to follow you."},
    {D::ShopTitle, "Shop"},
    {D::ShopTitleTalentOne, "Talent Point"},
    {D::ShopTitleTalentTen, "10 Talents Points"},
    {D::ShopTitleHealthPotionOne, "Health Potion"},
    {D::ShopTitleHealthPotionTen, "10 Health Potions"},
    {D::ShopTitleManaPotionOne, "Mana Potion"},
    {D::ShopTitleManaPotionTen, "10 Mana Potions"},
    {D::ShopDescriptionTalentOne, "You receive 1 talent point to spend in the talent tree."},
    {D::ShopDescriptionTalentTen, "You receive 10 talent points to spend in the talent tree."},
    {D::ShopDescriptionHealthPotionOne, "You receive 1 health potion."},
    {D::ShopDescriptionHealthPotionTen, "You receive 10 health potions."},
    {D::ShopDescriptionManaPotionOne, "You receive 1 mana potion."},
    {D::ShopDescriptionManaPotionTen, "You receive 10 mana potions."},
    {D::ShopMenuHealthPotions, "Health Potions."},
    {D::ShopMenuManaPotions, "Mana Potions."},
    {D::ShopMenuTalents, "Talent Points."},
    {D::ZoneName0, "The Castle"},
    {D::ZoneName1, "Beasts Cript"},
    {D::ZoneName2, ""},
    {D::ZoneName3, ""},
    {D::ZoneName4, ""},
    {D::ZoneName5, ""},
    {D::ZoneName6, ""},
    {D::ZoneDescription0, "The castle of forgotten souls, where it all began and must end. \n\nGOAL: \nKill "
                          "all enemies before time runs out and get your reward."},
    {D::ZoneDescription1, "This cript have a huge amount of infested creatures."},
    {D::ZoneDescription2, ""},
    {D::ZoneDescription3, ""},
    {D::ZoneDescription4, ""},
    {D::ZoneDescription5, ""},
    {D::ZoneDescription6, ""},
    {D::OthersRequire, "Requires"},
    {D::OthersPointsOn, "points on"},
    {D::OthersZoneRequire, "Unlock when reach the level"},
    {D::OthersZoneCript, "of the"},
    {D::SettingsLanguageLabel, "LANGUAGE"},
    {D::SettingsExitGameLabel, "EXIT GAME"},
    {D::SettingsSoundLabel, "SOUND"},
    {D::OthersCloseLabel, "Close"},
    {D::SettingsCreditsLabel, "Credits"},
    {D::SettingsAboutLabel, "About"},
    {D::OthersCredits,
     "Director: The development team\nDesigner: The development team\nProgrammer: The development "
     "team\nLevel designer: The development team\nTester: The development team\nTranslations: The "
     "development team\nSound: Generated in code\nArt: Generated in code"},
    {D::OthersAbout, "Thank you for downloading and playing!\n\nThe whole project was made by one person, "
                     "who had to leave some features out for lack of funds; if the game finds enough "
                     "players, what was planned may still come. Comments for future projects or patches are "
                     "always welcome.\n\nFollow the author on social networks to hear the news first."},
    {D::OthersNoMana, "NO MANA"},
};

} // namespace

// Builds a fresh table on each call from kTexts alone; no GameManager state is read or written, so
// it can run before or after the other set-up steps. A key without a pair gets no English row, and
// a lookup has to cope with that. To add a text, add a pair: the array length follows from its
// initializer and the loop picks it up. A long text may be split over several literals, which are
// joined with nothing between them, so the space must stand inside one piece, as after "block
// chance".
WordTable GameManager::SetUpEnglishDictionary() {
    WordTable words;
    // One row is added per pair, so the number of pairs is also the final number of rows.
    // std::size takes it from the array type, which leaves no separate count to keep in step when
    // texts are added or removed.
    words.reserve(std::size(kTexts));
    // Table order is kept: TalentNamePowerGrowth comes first and OthersNoMana last. If a key stood
    // in two pairs, both rows would be added in that order, and which text is shown would then
    // depend on how the lookup searches. The pairs are bound by reference, so none is copied.
    for (const auto& [id, text] : kTexts) {
        // The pair of ShopTitle and "Shop" becomes the row ShopTitle, Culture::English, "Shop".
        // The culture is fixed here, so a text in another language placed in kTexts would still be
        // filed as English. The text pointer refers to a string literal, which lives as long as
        // the program.
        words.emplace_back(id, Culture::English, text);
    }
    // Returned by value: the caller owns the rows, and changing them does not reach kTexts or the
    // result of another call.
    return words;
}

} // namespace Assets::Scriptts::Models
