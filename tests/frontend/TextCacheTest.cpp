#include "FrontendFixture.h"

#include "frontend/TextCache.h"
#include "frontend/TextureAtlas.h"

#include <cstdio>

namespace {

class TextCacheTest : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        atlas = std::make_unique<frontend::TextureAtlas>(loop->GetBackend().Gl(), 2048);
        texts = std::make_unique<frontend::TextCache>(*atlas, loop->GetBackend().MakeTextRasteriser());
        std::string error;
        ASSERT_TRUE(texts->Open(error)) << error;
    }
    void TearDown() override {
        texts.reset();
        atlas.reset();
        FrontendFixture::TearDown();
    }

    std::unique_ptr<frontend::TextureAtlas> atlas;
    std::unique_ptr<frontend::TextCache> texts;
};

} // namespace

// A run's clock is a new text every frame in a wide centred label: each one taking the label's whole width
// filled the atlas every few seconds, and the wipe cost a frame.
TEST_F(TextCacheTest, ANewClockTextEachFrameKeepsOnlyItsInk) {
    const std::uint32_t generation = atlas->Generation();
    for (int frame = 0; frame < 900; ++frame) {
        char clock[16];
        std::snprintf(clock, sizeof(clock), "%.4f", 150.0 - frame / 60.0);
        const frontend::CachedText* text =
            texts->Get(clock, 30, 400, frontend::TextAlign::Center, {}, frame % 2 == 0);
        ASSERT_NE(text, nullptr) << clock;
        EXPECT_LE(text->inset.x + text->ink.size.x, text->box.x) << clock;
        EXPECT_LE(text->inset.y + text->ink.size.y, text->box.y) << clock;
    }
    EXPECT_EQ(atlas->Generation(), generation);
}

TEST_F(TextCacheTest, BlankTextDrawsNothing) {
    EXPECT_EQ(texts->Get("   ", 24, 300, frontend::TextAlign::Center, {}), nullptr);
    EXPECT_NE(texts->Get(" 7 ", 24, 300, frontend::TextAlign::Center, {}), nullptr);
}
