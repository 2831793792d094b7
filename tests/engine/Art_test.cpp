// The engine's placeholder art: paths become pictures through painters, a shipped picture replaces
// a painted one, cracks grow stage by stage, and particle bursts fly out and fall.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "engine/art/TileArt.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Gives each test a data directory of its own and a painter that counts its calls. A painted
// picture is 4 by 4 and red, so its size and colour tell it apart from a shipped one.
class ArtTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shippedDir = dataDir + "/shipped";
        std::filesystem::create_directories(shippedDir + "/Textures/Test");
        // The data path is global to the application, so the old value is kept here and put back
        // in TearDown.
        oldDataPath = Application::DataPath();
        Application::SetDataPath(shippedDir);
        // Registered for a path prefix; the painter receives only the part after it. It counts
        // before it looks at the name, so a request it cannot serve is counted as well.
        art::GeneratedArt::Register("Textures/Test/", [this](const std::string& rest) -> std::shared_ptr<Texture2D> {
            ++painted;
            if (rest == "none") return nullptr;
            art::Bitmap b(4, 4, Color::Red());
            return b.ToTexture(FilterMode::Point);
        });
    }
    void TearDown() override {
        Application::SetDataPath(oldDataPath);
        EngineTest::TearDown();
    }
    // Must be called before the path is first loaded, because results are cached. The directory
    // has to exist already, and binary mode keeps the bytes from being changed on the way to disk.
    void Ship(const std::string& name, const std::string& bytes) {
        std::ofstream(shippedDir + "/Textures/Test/" + name + ".png", std::ios::binary) << bytes;
    }
    std::string shippedDir, oldDataPath;
    int painted = 0;
};

// Encodes a 2 by 2 green picture in memory. The writer may hand over its output in several pieces,
// so the callback appends to the string; the last argument is the length of a row, 2 pixels of 4
// bytes.
std::string GreenPng() {
    unsigned char rgba[2 * 2 * 4];
    for (int i = 0; i < 4; ++i) rgba[i * 4] = 0, rgba[i * 4 + 1] = 200, rgba[i * 4 + 2] = 0, rgba[i * 4 + 3] = 255;
    std::string out;
    stbi_write_png_to_func([](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
                           &out, 2, 2, 4, rgba, 2 * 4);
    return out;
}

// Counts the pixels that are not fully transparent, however faint they are.
int OpaquePixels(const Texture2D& t) {
    int n = 0;
    for (const Color32& p : t.pixels) n += p.a > 0;
    return n;
}

} // namespace

TEST_F(ArtTest, APathIsPaintedOnceAndLoadsAsSpriteOrTexture) {
    auto sprite = Resources::Load<Sprite>("Textures/Test/a");
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->texture);
    // The sprite covers the whole painted picture.
    EXPECT_EQ(sprite->rect, Rect(0, 0, 4, 4));
    EXPECT_EQ(sprite->texture->pixels.front(), (Color32{255, 0, 0, 255}));
    // The same path again, as a texture: the cached picture, not a second painting.
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/Test/a"), sprite->texture);
    // Still one after two loads of different types: the sprite and the texture come from the same
    // cached picture.
    EXPECT_EQ(painted, 1);
    // A path the painter has no picture for stays absent, and is asked once.
    EXPECT_FALSE(Resources::Load<Sprite>("Textures/Test/none"));
    EXPECT_FALSE(Resources::Load<Sprite>("Textures/Test/none"));
    // Two in total, one for the first path and one for this one. The miss is remembered, or the
    // second request would have made it three.
    EXPECT_EQ(painted, 2);
}

TEST_F(ArtTest, AShippedPictureReplacesThePaintedOneAndADamagedOneIsReported) {
    Ship("real", GreenPng());
    Ship("broken", "not a png");
    auto real = Resources::Load<Sprite>("Textures/Test/real");
    ASSERT_TRUE(real);
    EXPECT_EQ(real->texture->width, 2);
    EXPECT_EQ(real->texture->pixels.front(), (Color32{0, 200, 0, 255}));
    // The painter was never asked, so a shipped picture is looked for before anything is painted.
    EXPECT_EQ(painted, 0);

    auto broken = Resources::Load<Sprite>("Textures/Test/broken");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->texture->width, 4);  // painted instead
    EXPECT_TRUE(Debug::Contains("broken.png is not a PNG image"));
    // The file is left where it was.
    EXPECT_TRUE(std::filesystem::exists(shippedDir + "/Textures/Test/broken.png"));
}

TEST_F(ArtTest, CracksGrowStageByStageAndKeepWhatTheyHad) {
    // Stage 0 is blank and serves as the base for the comparison; every later stage is measured
    // against the one just before it.
    std::shared_ptr<Texture2D> previous = art::PaintCrack(0);
    EXPECT_EQ(OpaquePixels(*previous), 0);
    for (int stage = 1; stage < art::kCrackStages; ++stage) {
        SCOPED_TRACE(stage);
        auto crack = art::PaintCrack(stage);
        EXPECT_GT(OpaquePixels(*crack), OpaquePixels(*previous));
        // Every dark fracture pixel of the last stage is still dark.
        for (size_t i = 0; i < crack->pixels.size(); ++i)
            if (previous->pixels[i].a > 200) {
                // Only pixels with an alpha above 200 are held to this. Fainter ones may change
                // from stage to stage, but a strong line must not vanish while the block is being
                // mined.
                EXPECT_GT(crack->pixels[i].a, 200) << "pixel " << i;
            }
        previous = crack;
    }
    // Out of range stages are the nearest stage.
    EXPECT_EQ(tw::test::PixelHash(*art::PaintCrack(42)), tw::test::PixelHash(*art::PaintCrack(art::kCrackStages - 1)));
    // Compared by pixel content, so it makes no difference whether the two calls return the same
    // texture.
    EXPECT_EQ(tw::test::PixelHash(*art::PaintCrack(-3)), tw::test::PixelHash(*art::PaintCrack(0)));
}

TEST_F(ArtTest, EveryFamilyPaintsAnOpaqueTileAndSeedsChangeTheSpeckles) {
    // Walks the enum itself, so a family added later is tested without a change here.
    for (art::TileFamily family : EnumValues<art::TileFamily>()) {
        SCOPED_TRACE(std::string(EnumName(family)));
        art::TileLook look{.family = family, .color = {0.6f, 0.4f, 0.3f, 1}, .seed = 7};
        auto tile = art::PaintTile(look);
        ASSERT_EQ(tile->width, art::kTileSize);
        ASSERT_EQ(tile->height, art::kTileSize);
        EXPECT_EQ(tile->filterMode, FilterMode::Point);
        // Asserts instead of expecting, so a faulty tile stops at its first bad pixel and does not
        // report every one.
        for (const Color32& p : tile->pixels) ASSERT_EQ(p.a, 255);
        // Nothing but the seed changes between the two tiles, so any difference in the hash comes
        // from it.
        look.seed = 8;
        EXPECT_NE(tw::test::PixelHash(*tile), tw::test::PixelHash(*art::PaintTile(look)));
    }
}

// ---- particle bursts ----

namespace {

class BurstTest : public tw::test::EngineTest {
protected:
    // All three components sit on one object: the emitter starts bursts, the animator supplies
    // their colours and the renderer draws them into the area set here.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Burst");
        emitter = go->AddComponent<ParticleEmitter>();
        animator = go->AddComponent<ParticleAnimator>();
        renderer = go->AddComponent<ParticleRenderer>();
        renderer->area = {100, 100, 200, 200};
        animator->colorAnimation = {Color::Red(), Color::Blue()};
    }
    // The chunks drawn this frame (without the dark edge under each).
    std::vector<DrawCommand> Chunks() {
        // Draws into a list of its own and runs no frame, so looking at the chunks does not move
        // them. The edges are black and add up to 0, while each chunk colour used here adds up to
        // 1.
        DrawList list;
        renderer->Draw(list);
        std::vector<DrawCommand> chunks;
        for (const DrawCommand& c : list.Commands())
            if (c.color.r + c.color.g + c.color.b > 0) chunks.push_back(c);
        return chunks;
    }
    ParticleEmitter* emitter = nullptr;
    ParticleAnimator* animator = nullptr;
    ParticleRenderer* renderer = nullptr;
};

// The average height of the chunks on screen, where y grows downwards: a smaller value means
// higher up. An empty list gives 0 instead of a division by zero.
float MeanY(const std::vector<DrawCommand>& chunks) {
    float y = 0;
    for (const DrawCommand& c : chunks) y += c.rect.center().y;
    return chunks.empty() ? 0 : y / static_cast<float>(chunks.size());
}

} // namespace

TEST_F(BurstTest, ChunksFlyUpThenFallInTheColoursOfTheirBurstAndAreGone) {
    EXPECT_TRUE(Chunks().empty());
    // The colours are fixed when the burst is emitted. The animator is switched to green before
    // the first drawing, so a colour looked up only while drawing would show at once.
    emitter->Emit(10);
    // The block's next colours do not repaint chunks already in the air.
    animator->colorAnimation = {Color::Green()};
    auto start = Chunks();
    ASSERT_EQ(start.size(), 10u);
    for (const DrawCommand& c : start) EXPECT_TRUE(c.color == Color::Red() || c.color == Color::Blue());

    Frames(6);  // 0.1 s: still rising
    const float early = MeanY(Chunks());
    EXPECT_LT(early, MeanY(start));
    Frames(24);  // 0.5 s: falling again
    EXPECT_GT(MeanY(Chunks()), early);
    // 42 frames in all, 0.7 s at 60 frames a second, by which time nothing may be left to draw.
    Frames(12);  // past the burst's life
    EXPECT_TRUE(Chunks().empty());
}

TEST_F(BurstTest, BurstsOverlapUpToFourAndAreCappedInSize) {
    struct Case {
        int bursts;
        int32_t each;
        size_t chunks;
    };
    // One oversized burst is cut to the limit, and three bursts of 5 all fit. Of six bursts only
    // four are kept, giving 20 chunks and not 30, and a burst of none draws nothing.
    const Case cases[] = {{1, 500, static_cast<size_t>(ParticleEmitter::kMaxBurstParticles)}, {3, 5, 15}, {6, 5, 20}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bursts) + " x " + std::to_string(c.each));
        Frames(60);  // the earlier case's bursts are over
        // Emitted with no frame in between, so all bursts of a case are in the air together and
        // the limit on overlapping ones is really reached.
        for (int i = 0; i < c.bursts; ++i) emitter->Emit(c.each);
        EXPECT_EQ(Chunks().size(), c.chunks);
    }
}
