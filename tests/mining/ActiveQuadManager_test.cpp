// The tunnel wall: how each break type dresses it, the blacklisted material, short material lists
// and the wall as the frame draws it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "mining/ActiveQuadManager.h"
#include "mining/BiomeController.h"
#include "mining/MiningTest.h"
#include "mining/TapClickArea.h"

using namespace tw::test;

namespace {

// Dresses the tunnel wall with hand-made blocks, then compares its three quad lists, and the
// sprites of the last rendered frame, with what the block's break type calls for. Made() gives
// materials whose texture paths share one prefix, so the wall's sprites can be told from the rest
// of a frame. DressWithDraw() steers the random roll through the seed, and Shown() reduces each
// list to one name. ChangeBlockWallMaterial is static and works on the current wall, so SetUp
// creates that wall and runs a frame before a test dresses it.
int CountLogged(const std::string& fragment) {
    int n = 0;
    for (const auto& e : engine::Debug::Captured()) n += e.message.find(fragment) != std::string::npos;
    return n;
}

// The name is part of the texture path as well, so a drawn sprite can be traced back to its
// material.
BlockMaterial Mat(const std::string& name) { return {name, {0.5f, 0.4f, 0.3f, 1}, "Textures/Test/" + name}; }

class WallTest : public MiningTest {
protected:
    void SetUp() override {
        MiningTest::SetUp();
        wall = engine::GameObject::Create("ActiveQuadManager")->AddComponent<ActiveQuadManager>();
        Frames(1);
    }
    // Each block made here is a Junglelog, which is why the log checks look for that name. Without
    // a third argument the blacklist stays unset.
    static Block Made(BlockBreakType type, std::vector<std::string> names, std::optional<std::string> blacklisted = {}) {
        Block b;
        b.BlockType = BlockIndex::Junglelog;
        b.BlockBreakType = type;
        for (const auto& n : names) b.BlockWallMaterial.push_back(Mat(n));
        if (blacklisted) b.BlockWallMaterialBlacklist = Mat(*blacklisted);
        return b;
    }
    // Dresses the wall with the engine's generator set so that its next draw below n is `draw`.
    void DressWithDraw(Block& b, int32_t draw) {
        const auto n = static_cast<int32_t>(b.BlockWallMaterial.size());
        // Tries seeds from 1 upwards until the first draw below n is the wanted one. The draw must
        // lie in 0 to n - 1, with at least one material, or the search never ends.
        for (uint32_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, n) != draw) continue;
            // The trial draw has moved the generator on, so the same seed is set again and the
            // wall's own first draw repeats it.
            engine::Random::InitState(seed);
            ActiveQuadManager::ChangeBlockWallMaterial(&b);
            return;
        }
    }
    // What the three lists show: the one name each shows, or "mixed".
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto* list : {&wall->TopLayers, &wall->SecondFromTopLayers, &wall->RemainingQuads}) {
            std::set<std::string> names;
            for (const WallQuad& q : *list) names.insert(q.sharedMaterial ? q.sharedMaterial->name : "none");
            // A quad without a material counts under the name "none". An empty list also comes out
            // as "mixed", since its set holds no name at all.
            out.push_back(names.size() == 1 ? *names.begin() : "mixed");
        }
        return out;
    }
    using Rows = std::vector<std::string>;
    static Rows All(const std::string& n) { return {n, n, n}; }

    ActiveQuadManager* wall = nullptr;
};

} // namespace

// With three materials a roll of 1 gives each list its own, and another roll covers the whole wall
// with the material of that index. If that one is blacklisted the opposite end takes over: 2 falls
// back to Top and 0 to Bottom. The sections still show a blacklisted material, as only full cover
// is barred.
TEST_F(WallTest, ThreeSectionsShowWithADrawOfOneAndTheBlacklistedMaterialNeverCoversTheWall) {
    const struct {
        const char* name;
        std::vector<std::string> materials;
        std::optional<std::string> blacklisted;
        int32_t draw;
        Rows shown;
    } cases[] = {
        {"a draw of 0", {"Top", "Middle", "Bottom"}, {}, 0, All("Top")},
        {"a draw of 2", {"Top", "Middle", "Bottom"}, {}, 2, All("Bottom")},
        {"a draw of 1: the sections", {"Top", "Middle", "Bottom"}, {}, 1, {"Top", "Middle", "Bottom"}},
        {"material 2 blacklisted, a draw of 2", {"Top", "Middle", "Bottom"}, "Bottom", 2, All("Top")},
        {"material 0 blacklisted, a draw of 0", {"Top", "Middle", "Bottom"}, "Top", 0, All("Bottom")},
        {"material 0 blacklisted, a draw of 1", {"Top", "Middle", "Bottom"}, "Top", 1, {"Top", "Middle", "Bottom"}},
        {"two materials never show sections", {"Top", "Middle"}, {}, 1, All("Middle")},
        {"one material", {"Only"}, {}, 0, All("Only")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block b = Made(BlockBreakType::ThreeStiched, c.materials, c.blacklisted);
        DressWithDraw(b, c.draw);
        // The roll is kept as drawn even when the blacklist changes the result: a roll of 2 with
        // Bottom barred still reads 2 while Top is shown.
        EXPECT_EQ(wall->randomBlockFormationRoll, c.draw);
        EXPECT_EQ(Shown(), c.shown);
    }
    // A list shorter than three is a data error, told once per kind.
    EXPECT_EQ(CountLogged("Block Junglelog has 2 wall materials"), 1);
}

TEST_F(WallTest, AnAlternativeIsDrawnAtRandomAndRecordedOnTheBlock) {
    Block b = Made(BlockBreakType::Alternative, {"A", "B", "C", "D"});
    std::map<std::string, int> counts;
    // A fixed seed makes the 4000 draws, and so the counts checked below, the same on each run.
    engine::Random::InitState(5);
    for (int i = 0; i < 4000; ++i) {
        ActiveQuadManager::ChangeBlockWallMaterial(&b);
        const Rows shown = Shown();
        // An alternative covers all three lists with a single material; a "mixed" entry would fail
        // here.
        ASSERT_EQ(shown, All(shown[0]));
        ASSERT_TRUE(b.LastBlockWallSet);
        ASSERT_EQ(b.LastBlockWallSet->name, shown[0]);
        ++counts[shown[0]];
    }
    ASSERT_EQ(counts.size(), 4u);
    // 4000 draws over four materials give 1000 each on average. The standard deviation is about
    // 27, so 120 leaves more than four of them on either side.
    for (const auto& [name, n] : counts) EXPECT_NEAR(n, 1000, 120) << name;
}

TEST_F(WallTest, AnAnimatedWallCyclesUntilTheNextBlockAndSingleOrShortListsAreKept) {
    Block animated = Made(BlockBreakType::Animated, {"F0", "F1", "F2"});
    ActiveQuadManager::ChangeBlockWallMaterial(&animated);
    std::vector<std::string> seen;
    // Each pass reads the wall before it lets 0.25 s go by, so the first entry is the frame set at
    // once by the dressing. Seven readings cover two full rounds and the return to F0.
    for (int i = 0; i < 7; ++i) {
        seen.push_back(Shown()[0]);
        RunFor(0.25);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"F0", "F1", "F2", "F0", "F1", "F2", "F0"}));

    // The next block stops the animation.
    Block single = Made(BlockBreakType::Single, {"S0", "S1"});
    ActiveQuadManager::ChangeBlockWallMaterial(&single);
    // A second is four steps of the animation, so one still running would have replaced S0 by now.
    RunFor(1.0);
    EXPECT_EQ(Shown(), All("S0"));

    // No material at all: the wall stays as it was, and the error is told once.
    Block bare = Made(BlockBreakType::Alternative, {});
    // Dressed twice with the same faulty block, to show that the second time adds no log line.
    ActiveQuadManager::ChangeBlockWallMaterial(&bare);
    ActiveQuadManager::ChangeBlockWallMaterial(&bare);
    EXPECT_EQ(Shown(), All("S0"));
    // Nothing was chosen, so nothing may be recorded on the block either.
    EXPECT_FALSE(bare.LastBlockWallSet);
    EXPECT_EQ(CountLogged("Block Junglelog has 0 wall materials"), 1);
}

TEST_F(WallTest, EveryBreakDressesTheWallForTheNextBlockAndASecondWallLeaves) {
    // The field's start already dressed it for the block in front.
    ASSERT_TRUE(Front());
    EXPECT_EQ(Shown(), All(Front()->BlockWallMaterial.front().name));
    engine::Random::InitState(3);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        Break();
        const Block& next = *Front();
        // Only the third list is read: a block with three sections shows a different name in each,
        // and whichever this one shows must still be among the block's own materials.
        const std::string shown = Shown()[2];
        bool isOwn = false;
        for (const BlockMaterial& m : next.BlockWallMaterial) isOwn |= m.name == shown;
        EXPECT_TRUE(isOwn) << shown;
        // Only an alternative is checked against the recorded choice, since the other break types
        // need not record one.
        if (next.BlockBreakType == BlockBreakType::Alternative) {
            EXPECT_EQ(next.LastBlockWallSet->name, shown);
        }
    }
    // Held by a handle, as the second wall removes its whole object within a frame and a raw
    // pointer could not be asked about it.
    engine::Handle<engine::GameObject> second = engine::GameObject::Create("SecondWall");
    second->AddComponent<ActiveQuadManager>();
    Frames(1);
    EXPECT_FALSE(second);
    // The first wall must remain the current one, or later blocks would dress a wall that is gone.
    EXPECT_EQ(ActiveQuadManager::Instance, wall);
}

TEST_F(WallTest, TheWallIsDrawnAroundTheTunnelsOpeningNotInIt) {
    Block b = Made(BlockBreakType::Single, {"Face"});
    ActiveQuadManager::ChangeBlockWallMaterial(&b);
    Frames(1);
    int drawn = 0;
    for (const auto& c : engine::Graphics::LastFrame().Commands())
        drawn += c.kind == engine::DrawCommand::Kind::Sprite && c.text == "Textures/Test/Face";
    int expected = 0, opening = 0;
    const auto w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    for (const auto* list : {&wall->TopLayers, &wall->SecondFromTopLayers, &wall->RemainingQuads})
        for (const WallQuad& q : *list) {
            const engine::Rect r = ActiveQuadManager::QuadRect(q);
            // A quad wholly outside the screen, or only touching its edge, is not drawn and so
            // belongs to neither count.
            if (r.xMax() <= 0 || r.x >= w || r.yMax() <= 0 || r.y >= h) continue;
            if (ActiveQuadManager::InOpening(q)) ++opening;
            else ++expected;
        }
    EXPECT_GT(opening, 20);  // the block and its labels, with a tile around them
    EXPECT_GT(expected, 20);
    // Equal counts rule out both a quad drawn inside the opening and a visible one left out.
    EXPECT_EQ(drawn, expected);
    // The quads of the block's own square are in the opening.
    const engine::Rect block = TapClickArea::rectTransform();
    for (const WallQuad& q : wall->RemainingQuads) {
        const engine::Vector2 c = ActiveQuadManager::QuadRect(q).center();
        // Judged by the centre, strictly inside the block's square, so quads that merely overlap
        // its edge are not claimed.
        if (c.x > block.x && c.x < block.xMax() && c.y > block.y && c.y < block.yMax()) {
            EXPECT_TRUE(ActiveQuadManager::InOpening(q));
        }
    }
}

TEST_F(WallTest, AfterEveryChangeOfItsPlaceTheWallDrawsWhatAFreshLookAtItsQuadsFinds) {
    // The wall's sprites in the last frame, and the ones its quads give now, both in drawing order.
    using Drawn = std::vector<std::pair<engine::Rect, std::string>>;
    // Texts are copied into strings of their own, so the result does not depend on the frame's
    // commands staying alive.
    const auto drawn = [] {
        Drawn out;
        for (const auto& c : engine::Graphics::LastFrame().Commands())
            if (c.kind == engine::DrawCommand::Kind::Sprite && std::string_view(c.text).starts_with("Textures/Test/"))
                out.emplace_back(c.rect, std::string(std::string_view(c.text)));
        return out;
    };
    // Works the wall out afresh from the quads, walking the lists in drawing order. Comparing the
    // two vectors therefore checks order, place and texture together, and would show up positions
    // kept from before a change.
    const auto expected = [this] {
        Drawn out;
        const auto w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
        for (const auto* list : {&wall->TopLayers, &wall->SecondFromTopLayers, &wall->RemainingQuads})
            for (const WallQuad& q : *list) {
                const engine::Rect r = ActiveQuadManager::QuadRect(q);
                if (r.xMax() <= 0 || r.x >= w || r.y >= h || ActiveQuadManager::InOpening(q) || !q.sharedMaterial) continue;
                out.emplace_back(r, q.sharedMaterial->texture);
            }
        return out;
    };
    Block single = Made(BlockBreakType::Single, {"Face"});
    Block sections = Made(BlockBreakType::ThreeStiched, {"Top", "Second", "Rest"});
    // Declared outside the steps because two of them share it: one creates the object and a later
    // one moves it. In another order the move would go through a null pointer.
    engine::GameObject* tapObject = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other: screen size, added kinds and tap area stay as the step before
    // left them. The one that changes nothing checks that an untouched wall is drawn the same
    // again.
    const Step steps[] = {
        {"dressed", [&] { ActiveQuadManager::ChangeBlockWallMaterial(&single); }},
        {"nothing", [] {}},
        {"landscape", [] { engine::Screen::SetSize(960, 540); }},
        {"portrait again", [] { engine::Screen::SetSize(540, 960); }},
        {"a narrow screen", [] { engine::Screen::SetSize(320, 960); }},
        {"two kinds more under the block", [] {
             // Taken by reference, so the two extra kinds go into the biome's own list; a copy
             // would leave the layout as it was.
             auto& kinds = BiomeController::CurrentBiome().currentBlocks;
             kinds.push_back(kinds.front());
             kinds.push_back(kinds.front());
         }},
        {"three sections", [&] { DressWithDraw(sections, 1); }},
        {"a tap area standing elsewhere", [&] {
             tapObject = engine::GameObject::Create("Tap");
             tapObject->AddComponent<TapClickArea>()->area = {40, 300, 120, 120};
         }},
        {"the tap area moved", [&] { tapObject->GetComponent<TapClickArea>()->area.x += 37; }},
        {"one material again", [&] { ActiveQuadManager::ChangeBlockWallMaterial(&single); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The comparison reads the last frame, so one has to be drawn after the change.
        Frames(1);
        const Drawn now = drawn();
        // Two empty lists would be equal as well, so the wall must have drawn something for the
        // next check to mean anything.
        EXPECT_FALSE(now.empty());
        EXPECT_EQ(now, expected());
    }
}
