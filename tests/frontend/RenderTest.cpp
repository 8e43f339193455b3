/*
 * Draws real frames of the game and judges them by their pixels: tests change a label, button,
 * light or window, run frames through the loop, take a shot and measure the share of pixels in a
 * rect that pass a colour test, or their mean colour. Thresholds are loose and often relative to
 * an earlier shot of the same rect, so a change must be drawn with Frames before the next Shot can
 * show it. Others count text renders and draw calls, read back a saved screenshot, or repeat the
 * main checks on OpenGL ES.
 */
#include "FrontendFixture.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "frontend/OverlayBatch.h"
#include "frontend/Renderer.h"
#include "frontend/TextureAtlas.h"
#include "platform/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

bool Red(const glm::vec3& c) {
    return c.r > 0.55f && c.g < 0.3f && c.b < 0.3f;
}
bool Blue(const glm::vec3& c) {
    return c.b > 0.55f && c.r < 0.35f;
}
bool White(const glm::vec3& c) {
    return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
}
// Looser than White, since only the sum counts: (1.0, 0.9, 0.4) sums to 2.3 and passes here, but
// its blue fails White.
bool Bright(const glm::vec3& c) {
    return c.r + c.g + c.b > 2.2f;
}
// The upper limit on blue keeps white text from passing as yellow.
bool Yellowish(const glm::vec3& c) {
    return c.r > 0.7f && c.g > 0.55f && c.b < 0.55f;
}

// Cuts out the slice between two fractions of the width and keeps the middle half of the height,
// away from the top and bottom edges. For a 200 by 40 rect, 0.05 to 0.6 gives a slice 10 in and 10
// down, 110 wide and 20 high.
engine::Rect Part(const engine::Rect& rect, float from, float to) {
    return {rect.x + rect.width * from, rect.y + rect.height * 0.25f, rect.width * (to - from),
            rect.height * 0.5f};
}

using RenderTest = FrontendFixture;

TEST_F(RenderTest, DrawsTheRoomAndTheInterfaceWhereTheLayoutPutsThem) {
    Frames(2);
    const FrameImage image = Shot();
    ASSERT_EQ(image.size, glm::ivec2(1280, 720));
    // The room: lit floor and walls around the middle, not the clear colour.
    const engine::Rect middle{440, 250, 400, 250};
    EXPECT_GT(image.Spread(middle), 0.03f);
    EXPECT_GT(glm::length(image.Mean(middle) - glm::vec3(0.03f, 0.03f, 0.05f)), 0.1f);
    // Bars are filled from the left as far as their value.
    EXPECT_GT(image.Share(Part(WindowRect("HealthSlider"), 0.05f, 0.6f), Red), 0.8f);
    // Nothing is sampled between 0.6 and 0.8, so the fill may end anywhere in that gap.
    EXPECT_LT(image.Share(Part(WindowRect("HealthSlider"), 0.8f, 0.95f), Red), 0.05f);
    EXPECT_GT(image.Share(Part(WindowRect("ManaSlider"), 0.05f, 0.4f), Blue), 0.8f);
    EXPECT_LT(image.Share(Part(WindowRect("ManaSlider"), 0.55f, 0.95f), Blue), 0.05f);
    // Text shows in its label's rect: the timer in white, the Spanish notice in its yellow.
    EXPECT_GT(image.Share(WindowRect("Timer"), White), 0.04f);
    EXPECT_GT(image.Share(WindowRect("Notice"), Yellowish), 0.04f);
    // The cast button's picture: a bright star in the bottom-right corner.
    EXPECT_GT(image.Share(WindowRect("BtnShoot"), Bright), 0.08f);
}

TEST_F(RenderTest, EmptyTextLeavesItsRectToTheScene) {
    Frames(1);
    // Taken while the text is still there, so both shots measure the same pixels.
    const engine::Rect timer = WindowRect("Timer");
    EXPECT_GT(Shot().Share(timer, White), 0.04f);
    Object("Timer").GetComponent<engine::Label>()->text.clear();
    Frames(1);
    EXPECT_LT(Shot().Share(timer, White), 0.005f);
}

TEST_F(RenderTest, SpanishLettersGetTheirOwnGlyphs) {
    // A missing glyph would draw the same box for every letter; ñ must differ from n, ¿ from ?.
    auto& notice = *Object("Notice").GetComponent<engine::Label>();
    // White ink is what the share below counts; the notice's own yellow would not pass.
    notice.color = {1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Rect rect = WindowRect("Notice");
    // Each call leaves its text in the label and draws one frame, so the result belongs to that
    // text alone.
    const auto ink = [&](const std::string& text) {
        notice.text = text;
        Frames(1);
        return Shot().Share(rect, White);
    };
    const float plain = ink("nnnn ????");
    const float accented = ink("ññññ ¿¿¿¿");
    EXPECT_GT(plain, 0.01f);
    // The tildes must add ink: if the plain text covers 0.020 of the rect, the accented one needs
    // more than 0.021.
    EXPECT_GT(accented, plain * 1.05f);
    EXPECT_GT(ink("áéíóú ÁÉÍÓÚ ¡"), 0.01f);
}

TEST_F(RenderTest, ADisabledButtonLooksDisabled) {
    auto& back = *Object("BtnBack").GetComponent<engine::Button>();
    const engine::Rect rect = WindowRect("BtnBack");
    back.interactable = false;
    Frames(1);
    // The length of the mean colour stands for brightness; comparing two shots of one rect needs
    // no absolute level.
    const float disabled = glm::length(Shot().Mean(rect));
    back.interactable = true;
    Frames(1);
    const float enabled = glm::length(Shot().Mean(rect));
    EXPECT_GT(enabled, disabled * 1.3f);
}

TEST_F(RenderTest, AHeldButtonLightsUpAndThePauseDimsTheScreen) {
    const engine::Rect potion = WindowRect("BtnManaPotion");
    Frames(1);
    const float resting = glm::length(Shot().Mean(potion));
    Mouse(SDL_MOUSEBUTTONDOWN, potion.Center());
    Frames(1);
    EXPECT_GT(glm::length(Shot().Mean(potion)), resting * 1.1f) << "held down";
    Mouse(SDL_MOUSEBUTTONUP, potion.Center());
    Frames(1);
    // After the release the button must be back within 2% of its resting brightness, so the
    // highlight lasts only as long as the press.
    EXPECT_NEAR(glm::length(Shot().Mean(potion)), resting, resting * 0.02f);

    const engine::Rect middle{440, 250, 400, 250};
    const float awake = glm::length(Shot().Mean(middle));
    SDL_Event event{};
    // SDL sends this event when a mobile system is about to put the app in the background; pushed
    // by hand, it pauses the loop here.
    event.type = SDL_APP_WILLENTERBACKGROUND;
    Push(event);
    Frames(1);
    ASSERT_TRUE(loop->Paused());
    EXPECT_LT(glm::length(Shot().Mean(middle)), awake * 0.8f);
}

TEST_F(RenderTest, TheControlsHintShowsUntilThePlayerActs) {
    const engine::Rect band{100, 590, 1080, 60};
    Frames(1);
    // Whatever is already bright in the band is measured first, so that the later checks see only
    // what the hint adds.
    const float without = Shot().Share(band, Bright);
    loop->SetHint(true);
    Frames(1);
    EXPECT_GT(Shot().Share(band, Bright), without + 0.015f) << "two lines of controls";
    // Input in the first moments does not hide it: the player has not read it yet.
    Key(SDLK_q);
    Frames(1);
    EXPECT_GT(Shot().Share(band, Bright), without + 0.015f);
    // The same key is pressed again after these frames, so only the time passed can explain why it
    // now hides the hint.
    Frames(150);
    Key(SDLK_q);
    Frames(1);
    EXPECT_NEAR(Shot().Share(band, Bright), without, 0.005f);
}

TEST_F(RenderTest, LinesAreDrawnThroughTheirPointsAndHiddenWhenDisabled) {
    engine::GameObject& path = Scene().CreateObject("Path");
    auto& line = path.AddComponent<engine::LineRenderer>();
    line.SetPositions({{-6.0f, 0.1f, 2.0f}, {0.0f, 0.1f, 2.0f}, {6.0f, 0.1f, 2.0f}});
    line.width = 0.4f;
    line.color = {0.1f, 1.0f, 0.1f, 1.0f};
    // Strict enough that nothing else in the sampled square passes, which lets the last check ask
    // for exactly zero.
    const auto green = [](const glm::vec3& c) { return c.g > 0.8f && c.r < 0.4f && c.b < 0.4f; };
    const glm::vec3 middle =
        engine::Camera::Main()->WorldToScreenPoint({3.0f, 0.1f, 2.0f}, {1280.0f, 720.0f});
    // The sampled point, x = 3, lies halfway between the line's second and third points, so it is
    // the stretch between points that is tested, not a point itself.
    const engine::Rect around{middle.x - 20.0f, middle.y - 20.0f, 40.0f, 40.0f};
    Frames(1);
    EXPECT_GT(Shot().Share(around, green), 0.1f);
    line.enabled = false;
    Frames(1);
    EXPECT_EQ(Shot().Share(around, green), 0.0f);
}

TEST_F(RenderTest, TorchesLightTheRoomAndTheirPoolsFadeWithDistance) {
    // Projects a world point for a 1280 by 720 window and returns a 24 pixel square centred on it.
    // The size given here must match the window's, or the square lands elsewhere.
    const auto around = [](const glm::vec3& world) {
        const glm::vec3 at = engine::Camera::Main()->WorldToScreenPoint(world, {1280.0f, 720.0f});
        return engine::Rect{at.x - 12.0f, at.y - 12.0f, 24.0f, 24.0f};
    };
    // The floor at the foot of the far right pillar, by a torch, and in the middle of the room.
    const engine::Rect pool = around({7.5f, 0.0f, 7.5f});
    const engine::Rect middle = around({0.0f, 0.0f, 3.0f});
    Frames(1);
    FrameImage image = Shot();
    const float lit = glm::length(image.Mean(pool));
    EXPECT_GT(lit, glm::length(image.Mean(middle)) * 1.1f);
    // Switches off the point lights and leaves every other type on, so the drop in brightness
    // below comes from the torches.
    for (engine::Light* light : Scene().Lights()) {
        light->enabled = light->type != engine::Light::Type::Point;
    }
    Frames(1);
    image = Shot();
    EXPECT_LT(glm::length(image.Mean(pool)), lit * 0.85f);
    EXPECT_GT(glm::length(image.Mean(pool)), 0.05f) << "the moon and the ambient light still show the room";
}

TEST_F(RenderTest, AnImageWithoutAPictureIsAPlainPanelInItsColour) {
    // Set up before the frames are drawn, so that anything logged while drawing the pictureless
    // image is caught.
    platform::LogCapture log;
    auto& image = *Object("BtnManaPotion").GetComponent<engine::Image>();
    image.picture = engine::PictureId::None;
    image.color = {0.9f, 0.1f, 0.1f, 1.0f};
    Frames(3);
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_GT(Shot().Share(WindowRect("BtnManaPotion"), Red), 0.6f) << "filled with the image's colour";
}

TEST_F(RenderTest, TextSitsInItsRectAsItsAlignmentSays) {
    auto& label = *Object("Notice").GetComponent<engine::Label>();
    auto& rect = *Object("Notice").GetComponent<engine::RectTransform>();
    // Much larger than the word, so that each alignment moves the ink clearly.
    rect.sizeDelta = {700.0f, 200.0f};
    label.text = "Hola";
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    const struct {
        engine::TextAlignment alignment;
        float x; // where the ink's middle lies across the rect, 0..1
        float y;
    } cases[] = {
        {engine::TextAlignment::UpperLeft, 0.1f, 0.1f},
        {engine::TextAlignment::MiddleCenter, 0.5f, 0.5f},
        {engine::TextAlignment::LowerRight, 0.9f, 0.9f},
    };
    for (const auto& item : cases) {
        label.alignment = item.alignment;
        Frames(1);
        const engine::Rect area = WindowRect("Notice");
        const FrameImage image = Shot();
        // Sums the positions of the white pixels; divided by their count, this gives the middle of
        // the ink.
        glm::vec2 sum{0.0f};
        float count = 0.0f;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                if (White(image.At(x, y))) {
                    sum += glm::vec2(x, y);
                    count += 1.0f;
                }
            }
        }
        // Also keeps the division below from dividing by zero when no text was drawn.
        ASSERT_GT(count, 50.0f);
        // Turns window pixels into a fraction of the rect: with the rect at x 290 and 700 wide,
        // ink centred on 640 gives 350 / 700 = 0.5.
        const glm::vec2 middle = (sum / count - area.Min()) / area.Size();
        EXPECT_NEAR(middle.x, item.x, 0.1f) << static_cast<int>(item.alignment);
        EXPECT_NEAR(middle.y, item.y, 0.12f) << static_cast<int>(item.alignment);
    }
}

TEST_F(RenderTest, TextIsRenderedOnlyWhenItChanges) {
    Frames(2);
    const auto& texts = loop->GetRenderer().Texts();
    // The count after the first frames is the baseline, as the labels on screen had to be rendered
    // once.
    const std::size_t settled = texts.RenderCount();
    Frames(3);
    EXPECT_EQ(texts.RenderCount(), settled);
    auto& timer = *Object("Timer").GetComponent<engine::Label>();
    timer.color = {1.0f, 0.2f, 0.2f, 1.0f};
    Frames(2);
    EXPECT_EQ(texts.RenderCount(), settled) << "a colour is a tint, not a new text";
    timer.text = "02:29";
    Frames(2);
    // Exactly one more over two frames: the new text is rendered once and then reused.
    EXPECT_EQ(texts.RenderCount(), settled + 1);
}

TEST_F(RenderTest, TheOverlayDrawsOneCallPerChangeBetweenShapesAndPictures) {
    Frames(2);
    EXPECT_GT(loop->GetRenderer().Scene3D().DrawnObjects(), 40u);
    const frontend::GlFunctions& gl = loop->GetBackend().Gl();
    frontend::TextureAtlas atlas(gl, 64);
    frontend::OverlayBatch batch(gl, atlas, false);
    // S: a rounded panel, R: a ring, P: a picture.
    const struct {
        // Shapes of both kinds share a call, so only a switch to or from pictures starts a new
        // one: SSPPRRPP splits into SS, PP, RR, PP and takes 4, while SSRRS stays at 1.
        const char* order;
        std::size_t calls;
    } cases[] = {{"SSRRS", 1}, {"PPPP", 1}, {"SPS", 3}, {"SSPPRRPP", 4}, {"PSSSSSSSSSSSSP", 3}};
    for (const auto& c : cases) {
        batch.Begin({320, 200});
        for (const char* at = c.order; *at != '\0'; ++at) {
            // Each item starts 10 pixels right of the last and overlaps it, so the drawing order
            // matters and calls cannot be merged by reordering.
            const glm::vec2 min{10.0f * static_cast<float>(at - c.order), 20.0f};
            if (*at == 'S') {
                batch.Rect(min, {40.0f, 30.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, {6.0f});
            } else if (*at == 'R') {
                batch.Circle(min, 25.0f, {0.0f, 1.0f, 0.0f, 1.0f}, 3.0f);
            } else {
                batch.Image(min, {16.0f, 16.0f}, atlas.White(), {0.0f, 0.0f, 1.0f, 1.0f});
            }
        }
        batch.End();
        // Read after End, once the last run has been closed; the expected number covers this
        // sequence alone.
        EXPECT_EQ(batch.DrawCalls(), c.calls) << c.order;
    }
}

TEST_F(RenderTest, AResizedWindowScalesTheCanvasToIt) {
    SDL_SetWindowSize(Window().Handle(), 960, 540);
    Frames(2);
    const FrameImage image = Shot();
    ASSERT_EQ(image.size, glm::ivec2(960, 540));
    // 960 / 1280 and 540 / 720 are both 0.75, so width and height agree on the scale.
    EXPECT_FLOAT_EQ(engine::Canvas::Scale(), 0.75f);
    // Asked for only after the resized frames, so that it follows the new layout.
    const engine::Rect shoot = WindowRect("BtnShoot");
    // Anchored bottom-right 60 canvas units in: 45 pixels at this size.
    EXPECT_NEAR(shoot.x + shoot.width, 960.0f - 45.0f, 1.0f);
    EXPECT_NEAR(shoot.y + shoot.height, 540.0f - 45.0f, 1.0f);
    EXPECT_GT(image.Share(shoot, Bright), 0.08f);
}

TEST_F(RenderTest, TheScreenshotIsAPngOfTheWholeWindow) {
    Frames(1);
    const std::string path = (dataHome / "frame.png").string();
    std::string error;
    ASSERT_TRUE(loop->SaveScreenshot(path, error)) << error;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 asks stb for RGBA whatever the file holds, which is why the copy below takes width *
    // height * 4 bytes; channels receives the file's own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    // Top row is the top of the window: the timer sits in the first tenth, not the last.
    FrameImage image{{width, height}, std::vector<std::uint8_t>(pixels, pixels + width * height * 4)};
    // The image holds its own copy of the pixels by now, so the buffer can go before the checks.
    stbi_image_free(pixels);
    EXPECT_GT(image.Share(WindowRect("Timer"), White), 0.04f);
    // The folder does not exist, so saving must fail and the error must name the path.
    EXPECT_FALSE(loop->SaveScreenshot((dataHome / "missing" / "frame.png").string(), error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// The empty SetUp keeps the fixture's own from running, so the test can call Open with its own
// settings and skip, not fail, when no such context can be had.
class EsRenderTest : public FrontendFixture {
protected:
    void SetUp() override {}
};

TEST_F(EsRenderTest, TheSameShadersRunOnOpenGlEs) {
    frontend::WindowSettings window;
    window.preferEs = true;
    std::string error;
    if (!Open(window, error)) {
        GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << error;
    }
    // Settled before drawing, so that the picture checks below really speak for OpenGL ES.
    ASSERT_TRUE(loop->GetBackend().IsEs());
    Frames(2);
    const FrameImage image = Shot();
    EXPECT_GT(image.Share(Part(WindowRect("HealthSlider"), 0.05f, 0.6f), Red), 0.8f);
    EXPECT_GT(image.Share(WindowRect("Timer"), White), 0.04f);
    EXPECT_GT(image.Spread({440, 250, 400, 250}), 0.03f);
}

} // namespace
