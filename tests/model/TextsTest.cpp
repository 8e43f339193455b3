/*
 * Checks the table of translated texts: which keys have a word in which language, how a lookup
 * picks one, and what the texts must contain. GetTranslation takes the language from the loaded
 * player at each call, so the tests steer it by changing SelectedLanguage. A key without a word,
 * an unknown language or an absent player ends in a lookup error and never in a substitute text.
 */
#include "ModelFixture.h"

#include <algorithm>
#include <map>

namespace Assets::Scriptts::Models::Testing {
namespace {

using D = Dictionary;

class TextsTest : public ModelTest {
protected:
    // Changes the player's language and leaves it changed, so a later direct lookup in the same
    // test uses the language of the last call.
    std::string Text(D key, Culture language) {
        player().SelectedLanguage = language;
        return GameManager::GetTranslation(key);
    }
};

// Tells which numbers are keys. From 0 to 100 there are 101 numbers; 67 and 71 to 73 are gaps,
// which leaves 97. Negative numbers would pass, so callers stay within 0 to 100.
bool IsKey(int v) {
    return v <= 100 && v != 67 && (v < 71 || v > 73);
}

TEST_F(TextsTest, OneWordPerKeyAndLanguageSpanishFirstPotionsLeftOut) {
    const auto& words = *GameManager::Cultures;
    std::map<std::pair<int, int>, int> counts;
    bool englishStarted = false;
    for (const auto& w : words) {
        // Stays true from the first English word on, so one Spanish word after it breaks the
        // order.
        englishStarted |= w.Language == Culture::English;
        EXPECT_FALSE(englishStarted && w.Language == Culture::Spanish) << "Spanish words come first";
        ++counts[{int(w.Id), int(w.Language)}];
    }
    for (int v = 0; v <= 100; ++v) {
        // Keys 50 to 53 exist but have no word, which takes the 97 keys down to 93 with text.
        const bool expected = IsKey(v) && (v < 50 || v > 53);
        for (int lang : {0, 1}) {
            // Indexing the map creates a zero for a pair that was never counted, so a missing word
            // shows up as 0 and a duplicate as 2.
            EXPECT_EQ((counts[{v, lang}]), expected ? 1 : 0) << "key " << v << " language " << lang;
        }
    }
    // The total also catches words whose id lies outside the range checked above.
    EXPECT_EQ(words.size(), 2u * 93u);
    // Setting up again hands back the table already in place, so the words are not built or added
    // twice.
    EXPECT_EQ(GameManager::SetUpDictionary().get(), GameManager::Cultures.get());
}

TEST_F(TextsTest, LookupFollowsTheLanguageAtEveryCall) {
    EXPECT_EQ(Text(D::OthersNoMana, Culture::English), "NO MANA");
    EXPECT_EQ(Text(D::OthersNoMana, Culture::Spanish), "SIN MANA");
}

TEST_F(TextsTest, GivenTextsAreKeptCharacterForCharacter) {
    struct Case {
        D key;
        const char* english;
        const char* spanish;
    };
    // Spacing and punctuation count: the English zone text has a space between "GOAL:" and the
    // line break, the Spanish one has none after "OBJETIVO:".
    const Case cases[] = {
        {D::LootNameSpectralFeather, "Specral Feather.", "Pluma Espectral."},
        {D::TalentNameTheBestDefense, "The Best Defense", "La Mejor Defensa..."},
        {D::ShopMenuManaPotions, "Mana Potions.", "Pociones de Mana."},
        {D::ShopTitleHealthPotionTen, "10 Health Potions", "10 Pociones de Sanación"},
        {D::ZoneDescription0,
         "The castle of forgotten souls, where it all began and must end. \n\nGOAL: \nKill all enemies "
         "before time "
         "runs out and get your reward.",
         "El castillo de las almas olvidadas, donde todo comenzó y debe acabar. \n\nOBJETIVO:\nElimina a "
         "todos los "
         "enemigos antes de que se acabe el tiempo y obten tu recompensa."},
        {D::ZoneName3, "", ""},
        {D::ZoneDescription6, "", ""},
        {D::SettingsCreditsLabel, "Credits", "Creditos"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.key, Culture::English), c.english) << ToString(c.key);
        EXPECT_EQ(Text(c.key, Culture::Spanish), c.spanish) << ToString(c.key);
    }
}

TEST_F(TextsTest, WrittenRowsAreFilledInBothLanguages) {
    for (int v : {18, 35, 43, 49, 61, 66, 98, 99}) {
        for (auto language : {Culture::Spanish, Culture::English}) {
            const auto text = Text(static_cast<D>(v), language);
            EXPECT_GT(text.size(), 10u) << "key " << v;
            // Guards against doubled spaces, which appear easily where a long text is joined from
            // several literals.
            EXPECT_EQ(text.find("  "), std::string::npos) << "key " << v;
        }
    }
    EXPECT_NE(Text(D::TalentDescriptionPowerGrowth, Culture::English).find('5'), std::string::npos);
    EXPECT_NE(Text(D::ShopDescriptionManaPotionTen, Culture::Spanish).find("10 pociones de maná"),
              std::string::npos);
}

TEST_F(TextsTest, CreditsHaveEightRoleLinesAndAboutThreeParagraphs) {
    for (auto language : {Culture::Spanish, Culture::English}) {
        const auto credits = Text(D::OthersCredits, language);
        // Seven line breaks separate eight lines, and each line has one colon after its role.
        EXPECT_EQ(std::count(credits.begin(), credits.end(), '\n'), 7);
        EXPECT_EQ(std::count(credits.begin(), credits.end(), ':'), 8);
        const auto about = Text(D::OthersAbout, language);
        int paragraphs = 1;
        // Starts at one paragraph and adds one per blank line. Stepping by 2 passes the pair just
        // found, so three breaks in a row count once.
        for (auto at = about.find("\n\n"); at != std::string::npos; at = about.find("\n\n", at + 2)) {
            ++paragraphs;
        }
        EXPECT_EQ(paragraphs, 3);
    }
}

TEST_F(TextsTest, MissingTextsAreLookupErrorsWithoutFallback) {
    for (auto language : {Culture::Spanish, Culture::English}) {
        player().SelectedLanguage = language;
        EXPECT_EQ(LookupMessage([] { (void)GameManager::GetTranslation(D::ConsumibleNameHealthPotion); }),
                  "no text for key ConsumibleNameHealthPotion in " + ToString(language));
    }
    // A language outside the enum is shown as its number, and the lookup does not fall back to
    // Spanish or English.
    player().SelectedLanguage = static_cast<Culture>(2);
    EXPECT_EQ(LookupMessage([] { (void)GameManager::GetTranslation(D::OthersNoMana); }),
              "no text for key OthersNoMana in 2");
    // Comes last because the language changes above need a player.
    GameManager::Player.reset();
    EXPECT_EQ(LookupMessage([] { (void)GameManager::GetTranslation(D::OthersNoMana); }),
              "no player loaded to choose the language of text OthersNoMana");
}

TEST_F(TextsTest, LanguageListsAreFreshAndTagged) {
    const auto spanish = GameManager::SetUpSpanishDictionary();
    const auto english = GameManager::SetUpEnglishDictionary();
    // Fatal, since the loop uses one index for both lists and also expects the same key at the
    // same place.
    ASSERT_EQ(spanish.size(), 93u);
    ASSERT_EQ(english.size(), 93u);
    for (std::size_t i = 0; i < spanish.size(); ++i) {
        EXPECT_EQ(spanish[i].Language, Culture::Spanish);
        EXPECT_EQ(english[i].Language, Culture::English);
        EXPECT_EQ(spanish[i].Id, english[i].Id);
    }
}

} // namespace
} // namespace Assets::Scriptts::Models::Testing
