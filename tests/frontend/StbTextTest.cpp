/*
 * Checks StbTextRasteriser by its results: the code points it decodes, the size of its images and
 * where their ink lies. Drawn text is mostly compared with other drawn text, or with
 * SdlTextRasteriser on the same font, so the limits are relative and no stored pictures are
 * needed. InkOf reduces an image to the few numbers the placement tests compare. The fixture opens
 * the font before each of its tests, since Render depends on it.
 */
#include "frontend/StbTextRasteriser.h"
#include "frontend/sdl/SdlTextRasteriser.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

namespace {

using frontend::TextAlign;
using frontend::TextImage;

// Where the ink of an image lies: its box and its mean column.
struct Ink {
    // The box starts inside out, so the first inked pixel sets all four sides. An image without
    // ink keeps these values.
    int left = 1 << 30;
    int right = -1;
    int top = 1 << 30;
    int bottom = -1;
    double column = 0.0;
};

// Looks at the rows from fromRow up to but not including toRow; a negative toRow means down to the
// last row.
Ink InkOf(const TextImage& image, int fromRow = 0, int toRow = -1) {
    Ink ink;
    double weight = 0.0;
    const int last = toRow < 0 ? image.height : toRow;
    for (int y = fromRow; y < last; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Alpha is the fourth byte of a pixel, and rows are pitch bytes apart, which may be
            // more than width * 4. With a pitch of 64, pixel 3 of row 2 has its alpha at 128 + 12
            // + 3 = 143.
            const int alpha = image.rgba[static_cast<std::size_t>(y * image.pitch + x * 4 + 3)];
            // Leaves out the faint edges of smoothed glyphs, which would widen the box.
            if (alpha > 96) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ink.column += x * alpha;
                weight += alpha;
            }
        }
    }
    // The mean is weighted by alpha: 200 at column 10 and 100 at column 20 give 4000 / 300, about
    // 13.3. Without ink the column is -1.
    ink.column = weight > 0.0 ? ink.column / weight : -1.0;
    return ink;
}

class StbTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(stb.Open(error)) << error;
    }
    TextImage Render(const std::string& text, int size, int wrap = 0, TextAlign align = TextAlign::Left) {
        TextImage image;
        std::string error;
        EXPECT_TRUE(stb.Render(text, size, wrap, align, image, error)) << error;
        return image;
    }

    // The same file the SDL rasteriser uses by default, without which comparing their sizes would
    // mean nothing.
    frontend::StbTextRasteriser stb{frontend::SdlTextRasteriser::DefaultFontPath()};
};

TEST(StbTextDecode, BrokenUtf8BecomesOneReplacementPerBadByteAndReadingGoesOn) {
    // E2 82 announces a character of three bytes, but x follows, so each of the two bytes becomes
    // U+FFFD and x is read as itself. The "b" after FF is a literal of its own because b is a hex
    // digit and would otherwise join the escape.
    const struct {
        std::string text;
        std::u32string expected;
    } cases[] = {
        {"Año ¿Qué?", U"Año ¿Qué?"},
        {"a\xC3", U"a\uFFFD"},
        {"\xFF"
         "b",
         U"\uFFFDb"},
        {"\xE2\x82"
         "x",
         U"\uFFFD\uFFFDx"},
        {"€", U"€"},
    };
    for (const auto& item : cases) {
        const auto decoded = frontend::StbTextRasteriser::Decode(item.text);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), item.expected) << item.text;
    }
}

TEST_F(StbTextTest, SizesMatchTheDesktopFontRendererForTheSameFont) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        // Lives in its own block so that it is destroyed, with the font it opened, before
        // TTF_Quit.
        frontend::SdlTextRasteriser sdl;
        std::string error;
        ASSERT_TRUE(sdl.Open(error)) << error;
        for (const char* text : {"Pociones: 1 y 2", "¡Año nuevo! ¿Qué tal?", "Talent points 250"}) {
            for (int size : {14, 24, 48}) {
                TextImage theirs;
                ASSERT_TRUE(sdl.Render(text, size, 0, TextAlign::Left, theirs, error)) << error;
                const TextImage ours = Render(text, size);
                // The fixed 2 px keep rounding from failing small texts: a width of 200 may differ
                // by 14 px, a height of 50 by 8 px.
                EXPECT_NEAR(ours.width, theirs.width, theirs.width * 0.06 + 2) << text << " at " << size;
                EXPECT_NEAR(ours.height, theirs.height, theirs.height * 0.12 + 2) << text << " at " << size;
            }
        }
    }
    TTF_Quit();
}

TEST_F(StbTextTest, AccentsAndInvertedMarksLeaveInkAboveAndBelowTheLetters) {
    const Ink plain = InkOf(Render("ano", 40));
    const Ink accented = InkOf(Render("añó", 40));
    // Rows count downwards, so a smaller top means ink higher up.
    EXPECT_LT(accented.top, plain.top - 3) << "tilde and accent above";
    const Ink question = InkOf(Render("?", 40));
    const Ink inverted = InkOf(Render("¿", 40));
    EXPECT_GT(inverted.bottom, question.bottom + 3) << "¿ hangs below the line";
}

TEST_F(StbTextTest, WrappingBreaksAtSpacesAndKeepsExplicitBreaks) {
    const TextImage one = Render("one two three four", 24);
    const TextImage wrapped = Render("one two three four", 24, one.width / 2);
    EXPECT_LE(wrapped.width, one.width / 2);
    EXPECT_GE(wrapped.height, one.height * 2);
    // A wrap of 0 sets no width limit, so the newline alone makes the second line.
    const TextImage breaks = Render("one\ntwo", 24, 0);
    EXPECT_GE(breaks.height, one.height * 2 - 2);
    EXPECT_LT(breaks.width, one.width / 2);
    const TextImage longWord = Render("extraordinarily", 24, 20);
    EXPECT_GT(longWord.width, 20) << "a word wider than the line stands alone, whole";
}

TEST_F(StbTextTest, ShortLinesSitWhereTheAlignmentPutsThem) {
    const std::string text = "a long first line\nab";
    const TextImage left = Render(text, 24, 0, TextAlign::Left);
    // Starts just below the middle to leave the long first line out: for a height of 60 the
    // measuring begins at row 32. Alignment moves lines sideways only, so one value serves all
    // three images.
    const int secondLine = left.height / 2 + 2;
    const double atLeft = InkOf(left, secondLine).column;
    const double atCenter = InkOf(Render(text, 24, 0, TextAlign::Center), secondLine).column;
    const double atRight = InkOf(Render(text, 24, 0, TextAlign::Right), secondLine).column;
    // In an image 200 px wide the short line's ink must centre below 40, between 80 and 120, or
    // above 160.
    EXPECT_LT(atLeft, left.width * 0.2);
    EXPECT_NEAR(atCenter, left.width * 0.5, left.width * 0.1);
    EXPECT_GT(atRight, left.width * 0.8);
}

TEST(StbTextOpen, AMissingOrBrokenFontSaysWhich) {
    std::string error;
    frontend::StbTextRasteriser missing("no/such/font.ttf");
    EXPECT_FALSE(missing.Open(error));
    EXPECT_NE(error.find("no/such/font.ttf"), std::string::npos) << error;
    // Render is called on the very object whose Open has just failed, so the failure has to last
    // beyond that call.
    TextImage image;
    EXPECT_FALSE(missing.Render("x", 12, 0, TextAlign::Left, image, error)) << "never renders without a font";
}

} // namespace
