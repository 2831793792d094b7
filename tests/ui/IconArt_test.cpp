// Pictograms at the paths the screens name: the HUD's button faces (plain and selected), the
// named GUI icons, every pictogram and the rarity frames; labels read over the button faces.
#include "ui/IconArt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "abilities/Rarity.h"
#include "core/ResourceManager.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"

using engine::art::Pictogram;
using tw::test::Picture;
using tw::test::PixelHash;

namespace {

// Registers the pictures afresh before each test, so the lookups by path below have something to
// find.
class IconArtTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IconArt::Register();
    }
};

// The menu bar's buttons, plain and selected.
std::vector<std::string> HudPaths() {
    // Six buttons by two states give 12 paths, each plain face followed by its selected one: HUD
    // folder + "Inventory", then "InventorySelected". The count of 12 faces expected below follows
    // from these two lists, so a new button or state changes both.
    std::vector<std::string> paths;
    for (const char* button : {"Inventory", "Store", "Player", "Chest", "Biome", "Settings"})
        for (const char* state : {"", "Selected"}) paths.push_back(std::string(IconArt::kHudFolder) + button + state);
    return paths;
}

} // namespace

TEST_F(IconArtTest, EveryNamedPictureExistsAndOthersStayAbsent) {
    // A set of pixel hashes drops duplicates, so its final size tells how many faces differ. Two
    // buttons sharing a face, or a selected face equal to its plain one, would leave fewer than
    // 12.
    std::set<uint32_t> faces;
    for (const std::string& path : HudPaths()) {
        SCOPED_TRACE(path);
        auto t = Picture(path);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width, engine::art::kButtonSize);
        faces.insert(PixelHash(*t));
    }
    EXPECT_EQ(faces.size(), 12u);
    for (const char* name : {"RunicIcon", "RunicPile", "str-icon", "crit-icon", "star-filled", "star-empty", IconArt::kRunicDimName,
                             IconArt::kBannerWrapName})
        EXPECT_TRUE(Picture(std::string(IconArt::kGuiFolder) + name)) << name;
    std::set<uint32_t> icons;
    for (Pictogram g : engine::EnumValues<Pictogram>()) {
        auto t = Picture(IconArt::IconPath(g));
        ASSERT_TRUE(t) << engine::EnumName(g);
        icons.insert(PixelHash(*t));
    }
    // As with the faces, equal sizes mean that no two pictograms were drawn alike.
    EXPECT_EQ(icons.size(), engine::EnumCount<Pictogram>());
    for (Rarity r : engine::EnumValues<Rarity>()) {
        auto frame = Picture(std::string(IconArt::kGuiFolder) + IconArt::kFrameFolder + std::string(engine::EnumName(r)));
        ASSERT_TRUE(frame) << engine::EnumName(r);
        // The frame's edge wears the rarity's colour; its middle is clear.
        const engine::Color c = ResourceManager::GetColorForRarity(r);
        // Pixels lie row after row, so height / 2 * width + 4 is the fifth pixel of the middle
        // row, on the frame's left edge. The tolerance of 3 allows for rounding between float and
        // byte colours.
        const engine::Color32 edge = frame->pixels[static_cast<size_t>(frame->height / 2) * frame->width + 4];
        EXPECT_NEAR(edge.r, c.r * 255, 3);
        EXPECT_NEAR(edge.g, c.g * 255, 3);
        EXPECT_NEAR(edge.b, c.b * 255, 3);
        EXPECT_EQ(frame->pixels[static_cast<size_t>(frame->height / 2) * frame->width + frame->width / 2].a, 0);
    }
    // Near misses of real paths must give no picture: a doubled suffix, for example, is not taken
    // as a selected face.
    for (const char* absent : {"HUD/Gear", "HUD/InventorySelectedSelected", "Textures/GUI/Icons/Nope", "Textures/GUI/Frames/Mythic",
                               "Textures/GUI/empty-icon"})
        EXPECT_FALSE(Picture(absent)) << absent;
}

TEST_F(IconArtTest, ButtonLabelsReadOverEveryFace) {
    for (const std::string& path : HudPaths()) {
        SCOPED_TRACE(path);
        auto t = Picture(path);
        ASSERT_TRUE(t);
        // The label runs along the lowest quarter of the face, inside its rim and ring.
        double brightest = 0;
        for (int y = 7; y < t->height / 4; ++y)
            for (int x = 10; x < t->width - 10; ++x) {
                const engine::Color32 p = t->pixels[static_cast<size_t>(y) * t->width + x];
                brightest = std::max(brightest, tw::test::RelativeLuminance(p.r / 255.0, p.g / 255.0, p.b / 255.0));
            }
        // The 1.0 is the luminance of a white label, and the brightest pixel is its worst
        // background. With the WCAG formula, 1.05 / (L + 0.05) >= 4.5 holds up to L of about
        // 0.183, so a single brighter pixel in the strip fails the face.
        EXPECT_GE(tw::test::ContrastRatio(1.0, brightest), 4.5);
    }
}

TEST_F(IconArtTest, PicturesArePinnedFromRunToRun) {
    struct Case {
        std::string path;
        uint32_t hash;
    };
    // The hashes cover the drawn pixels, so a deliberate change to one of these three pictures
    // needs its new number here.
    const Case cases[] = {{"HUD/Inventory", 3049534289u}, {"HUD/ChestSelected", 2701992473u}, {"Textures/GUI/RunicIcon", 136957259u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PixelHash(*Picture(c.path)), c.hash);
    }
}
