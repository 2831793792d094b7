// The light effects painted over the field: the effect pictures (each its own, the same on every
// run), a firework shot that climbs and bursts in painted sparks, and the aura laid over the block.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Render.h"
#include "engine/Texture.h"
#include "fx/BlockGlow.h"
#include "fx/EffectArt.h"
#include "fx/FireworkBurst.h"
#include "mining/TapClickArea.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"

namespace {

using engine::DrawCommand;

// Checks the pictures pixel by pixel and the two effects by the draw commands they leave in the
// last frame. SetUp registers the pictures before a test looks for them by path and fixes the
// screen at 540 by 960. The firework and aura tests build an object, run some frames, then read
// the commands back, so a frame has to pass before Drawn shows anything of the new object. Times
// are counted in frames of 1/60 s.
class FieldLightsTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EffectArt::Register();
        engine::Screen::SetSize(540, 960);
    }
    static std::vector<DrawCommand> Drawn() { return engine::Graphics::LastFrame().Commands(); }
    // Matches on the exact path and keeps the order of drawing; a frame without that picture gives
    // an empty list, not a failure.
    static std::vector<engine::Rect> Sprites(const std::vector<DrawCommand>& frame, const char* path) {
        std::vector<engine::Rect> out;
        for (const DrawCommand& c : frame)
            if (c.kind == DrawCommand::Kind::Sprite && c.text == path) out.push_back(c.rect);
        return out;
    }
};

TEST_F(FieldLightsTest, EveryEffectPictureIsPaintedItsOwnAndPinned) {
    std::set<uint32_t> seen;
    for (const char* path : {EffectArt::kRainDrop, EffectArt::kBubble, EffectArt::kRocket, EffectArt::kSpark, EffectArt::kFlash,
                             EffectArt::kTwinkle, EffectArt::kEnchantAura, EffectArt::kGoldShine}) {
        SCOPED_TRACE(path);
        auto t = tw::test::Picture(path);
        ASSERT_NE(t, nullptr);
        int lit = 0;
        // A pixel counts as lit from about half opacity (128 of 255), so a picture made of nothing
        // but faint haze fails.
        for (const engine::Color32& p : t->pixels) lit += p.a >= 128 ? 1 : 0;
        EXPECT_GT(lit, 0) << "something shows";
        EXPECT_EQ(t->filterMode, engine::FilterMode::Point) << "hard pixels";
        // insert reports false when the hash is already in the set, so of two equal pictures the
        // later one fails, and the trace names it.
        EXPECT_TRUE(seen.insert(tw::test::PixelHash(*t)).second) << "each its own";
    }
    EXPECT_EQ(tw::test::Picture(EffectArt::kEnchantAura)->width, EffectArt::kEnchantAuraPixels);
    // Five of the eight pictures are pinned; the rain drop, the bubble and the gold shine are held
    // just to the checks in the loop.
    tw::test::ExpectPinned({
        {EffectArt::kRocket, 1004345095u},  {EffectArt::kSpark, 54420705u},        {EffectArt::kFlash, 1977070337u},
        {EffectArt::kTwinkle, 3875714337u}, {EffectArt::kEnchantAura, 148546821u},
    });
}

TEST_F(FieldLightsTest, AFireworkShotClimbsThenBurstsInPaintedSparksThatFadeOut) {
    auto* shot = engine::GameObject::Create("Shot")->AddComponent<FireworkBurst>();
    Frames(1);
    const auto climbing = Drawn();
    const auto shell = Sprites(climbing, EffectArt::kSpark);
    ASSERT_EQ(shell.size(), 5u) << "the shell and its trail of embers";
    // Screen y grows downwards, so a larger y means lower on the screen than the burst's centre.
    for (const engine::Rect& r : shell) EXPECT_GT(r.center().y, shot->centre().y) << "still under where it bursts";

    // Stops about 0.2 s into the burst, early enough that the flash still shows and late enough
    // that the sparks have left the centre.
    Frames(static_cast<int>((FireworkBurst::RiseSeconds() + 0.2f) * 60));
    const auto burst = Drawn();
    EXPECT_EQ(Sprites(burst, EffectArt::kFlash).size(), 1u);
    const auto sparks = Sprites(burst, EffectArt::kSpark);
    // A spark is drawn as three sprites, so the count is three times the outer and inner sparks
    // together.
    EXPECT_EQ(sparks.size(), static_cast<size_t>((FireworkBurst::kOuterSparks + FireworkBurst::kInnerSparks) * 3));
    float farthest = 0;
    for (const engine::Rect& r : sparks)
        farthest = std::max(farthest, std::hypot(r.center().x - shot->centre().x, r.center().y - shot->centre().y));
    EXPECT_GT(farthest, shot->radius() * 0.3f) << "spreading";
    EXPECT_LT(farthest, shot->radius() * 1.3f);
    for (const DrawCommand& c : burst) EXPECT_EQ(c.kind, DrawCommand::Kind::Sprite) << "no plain squares";

    // The 0.2 s already spent in the burst makes up for the part of a frame that the casts to int
    // cut off.
    Frames(static_cast<int>(FireworkBurst::kBurstSeconds * 60));
    EXPECT_TRUE(Drawn().empty()) << "burnt out";
}

TEST_F(FieldLightsTest, TheAuraLiesOverTheBlockGlowsInAndBreathes) {
    auto* glow = engine::GameObject::Create("Aura")->AddComponent<BlockGlow>();
    glow->sprite = EffectArt::kEnchantAura;
    glow->spread = 1.5f;
    // EXPECT_EQ does not stop the test, so an empty frame gives 0 here instead of reaching front()
    // on an empty list.
    auto alpha = [] {
        const auto frame = Drawn();
        EXPECT_EQ(frame.size(), 1u);
        return frame.empty() ? 0.0f : frame.front().color.a;
    };
    Frames(6);
    const float early = alpha();
    const engine::Rect block = TapClickArea::rectTransform(), drawn = Drawn().front().rect;
    EXPECT_NEAR(drawn.center().x, block.center().x, 0.5f);
    EXPECT_NEAR(drawn.center().y, block.center().y, 0.5f);
    EXPECT_NEAR(drawn.width, block.width * 1.5f, 0.5f);
    Frames(60);
    EXPECT_GT(alpha(), early + 0.3f) << "glowing in";
    // low and high start at the opposite ends, so the first sample replaces them; the 120 frames
    // (2 s) have to take in both the crest and the trough of a breath.
    float low = 1, high = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        low = std::min(low, alpha());
        high = std::max(high, alpha());
    }
    EXPECT_NEAR(high, 1.0f, 0.02f);
    EXPECT_NEAR(low, 1.0f - glow->breathDepth, 0.02f) << "breathing";
}

} // namespace
