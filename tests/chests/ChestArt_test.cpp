// The chest kinds' pictures: every kind shut and open is a pixel chest in its flavour's colour (a
// bought one with a gem), other paths stay absent, and the pictures are pinned from run to run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "chests/ChestArt.h"
#include "chests/ChestSize.h"
#include "engine/Enum.h"
#include "engine/Texture.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"

namespace {

using tw::test::Picture;
using tw::test::PixelHash;

class ChestArtTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ChestArt::Register();
    }
};

TEST_F(ChestArtTest, EveryKindIsAChestInItsFlavourShutAndOpen) {
    // Kinds of one flavour (gold and the bought gold) share a look but for the gem; any other two
    // differ, and no kind's open chest is its shut one.
    std::map<uint32_t, std::tuple<float, float, float, bool, bool>> looks;
    for (ChestSize kind : engine::EnumValues<ChestSize>()) {
        const std::string name(engine::EnumName(kind));
        SCOPED_TRACE(name);
        const engine::Color c = ChestArt::FlavorColor(kind);
        for (bool open : {false, true}) {
            auto t = Picture(open ? ChestArt::OpenSpritePath(kind) : ChestArt::SpritePath(kind));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->filterMode, engine::FilterMode::Point) << "hard pixels, as the pickaxes";
            const auto look = std::make_tuple(c.r, c.g, c.b, name.find("premium") != std::string::npos, open);
            const auto [at, fresh] = looks.emplace(PixelHash(*t), look);
            EXPECT_TRUE(fresh || at->second == look) << "looks like another kind";
        }
    }
    for (const char* absent : {"nosuchchest", "iron/Shut", "iron/Open/Open", "/Open", ""}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(Picture(ChestArt::kFolder + std::string(absent)), nullptr);
    }
}

TEST_F(ChestArtTest, PicturesArePinnedFromRunToRun) {
    tw::test::ExpectPinned({{ChestArt::SpritePath(ChestSize::iron), 2443117667u}, {ChestArt::OpenSpritePath(ChestSize::gold), 2235936332u}});
}

} // namespace
