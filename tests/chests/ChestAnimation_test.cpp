// The chest opening scene: taps before the chest has landed do nothing and a quick second tap
// opens it once; one card per tap in the order of the drop kinds, a pickaxe large and holding the
// taps for a second, the last card settling and the fade ending the scene on the next tap; and
// queued chests opening one after another with the caller's callback after the last.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chests/ChestAnimationNew.h"
#include "chests/ChestArt.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "chests/ui/UIChestRewardItem.h"
#include "core/PoolController.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "support/EngineTest.h"
#include "ui/widgets/UIGridLayout.h"

using namespace engine;

namespace {

// Runs the opening scene in the booted main scene and reads its public state between simulated
// taps and stretches of time. Tests of the cards build a scene directly from hand-made drops, so
// the expected names and counts are known; the queue and copy tests start theirs through
// ChestController instead. A direct scene has to land, take one tap and pass its opening delay
// before the first card exists, so the helpers are called in that order: LetItLand, Tap,
// LetItOpen.
class ChestAnimationTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    }
    // A scene showing exactly these drops.
    ChestAnimationNew* Scene(const ChestDrops& drops) {
        // The drops are handed over right after the build, before any frame runs, so the scene
        // never spends a frame without them.
        GameObject* go = ChestAnimationNew::DefaultTemplate()->build(nullptr);
        auto* scene = go->GetComponent<ChestAnimationNew>();
        scene->SetupWithChestData(drops);
        return scene;
    }
    // The vectors are parallel: counts[i] belongs to blocks[i], and nothing here checks that their
    // lengths agree. The size is always iron, which is why the sprite checks expect iron's
    // pictures.
    static ChestDrops Blocks(std::vector<BlockIndex> blocks, std::vector<int32_t> counts) {
        ChestDrops d;
        d.size = ChestSize::iron;
        d.generatedBlocks = std::move(blocks);
        d.blockQuantity = std::move(counts);
        return d;
    }
    // The cards handed out so far, in order.
    static std::vector<UIChestRewardItem*> Cards(ChestAnimationNew* scene) {
        std::vector<UIChestRewardItem*> out;
        // The list may hold emptied handles and pooled objects that are not cards; both are
        // skipped, and the spawn order of the cards is kept.
        for (const auto& go : scene->m_spawnedPoolObjects)
            if (go)
                if (auto* card = go->GetComponent<UIChestRewardItem>()) out.push_back(card);
        return out;
    }
    // With framesAfter at 0 no frame passes after the tap, so two such calls land in the same
    // frame.
    void Tap(ChestAnimationNew* scene, int framesAfter = 2) {
        scene->OpenChest();
        Frames(framesAfter);
    }
    void LetItLand() { RunFor(1.0); }
    // The wait is read from the scene's own delay, so changing that delay does not break the
    // tests; the 0.1 s is a margin.
    void LetItOpen(ChestAnimationNew* scene) { RunFor(scene->DELAY_BEFORE_START_OPEN_CHEST + 0.1); }
    // This is the localization term, not the translated text, so the checks do not depend on a
    // language.
    static std::string NameOf(UIChestRewardItem* card) { return card->nameTextLoc->Term(); }
};

TEST_F(ChestAnimationTest, TapsBeforeTheChestLandsDoNothingAndAQuickSecondTapOpensItOnce) {
    ChestAnimationNew* scene = Scene(Blocks({BlockIndex::Dirt, BlockIndex::Stone}, {4, 2}));
    Frames(2);
    Tap(scene);
    EXPECT_FALSE(scene->IntroComplete);
    EXPECT_FALSE(scene->OpeningInProgress);
    LetItLand();
    ASSERT_TRUE(scene->IntroComplete);
    // The early tap must be dropped rather than remembered: had it been kept, the chest would
    // already be open here.
    EXPECT_EQ(scene->ChestBaseMaterial->sprite, ChestArt::SpritePath(ChestSize::iron)) << "shut until it is tapped";
    Tap(scene, 0);
    Tap(scene, 0);
    EXPECT_TRUE(scene->OpeningInProgress);
    EXPECT_EQ(scene->ChestBaseMaterial->sprite, ChestArt::OpenSpritePath(ChestSize::iron));
    LetItOpen(scene);
    EXPECT_TRUE(scene->DropStarted);
    EXPECT_EQ(Cards(scene).size(), 1u) << "the first card comes without a tap, once";
    // The layout holds places for both drops while only one card is out, so later cards have their
    // place from the start.
    EXPECT_EQ(scene->layout->RegisteredCount(), 2) << "one place per drop";
}

TEST_F(ChestAnimationTest, EachTapShowsOneCardInTheOrderOfTheDropKindsAndThePickaxeHoldsTheTaps) {
    // Dirt's count of 0 is dropped, so the five entries, pickaxe and runic included, make four
    // cards: Stone, Coal, the pickaxe, Runic.
    ChestDrops drops = Blocks({BlockIndex::Dirt, BlockIndex::Stone, BlockIndex::Coal}, {0, 5, 3});
    drops.genPickaxe = Pickaxe::Stone;
    drops.runicDrop = 2;
    ChestAnimationNew* scene = Scene(drops);
    LetItLand();
    Tap(scene);
    LetItOpen(scene);
    // Stone came by itself after the opening delay, so this tap brings the second card, Coal.
    Tap(scene);
    RunFor(0.1);
    std::vector<UIChestRewardItem*> cards = Cards(scene);
    ASSERT_EQ(cards.size(), 2u) << "the empty Dirt entry gives no card";
    EXPECT_EQ(NameOf(cards[0]), "BLOCKS/STONE");
    EXPECT_EQ(cards[0]->countText->text, "5");
    EXPECT_EQ(NameOf(cards[1]), "BLOCKS/COAL");
    EXPECT_EQ(cards[1]->countText->text, "3");

    // The pickaxe: large, and no card for the taps of the next second.
    Tap(scene);
    RunFor(0.6);
    cards = Cards(scene);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(NameOf(cards[2]), "PICKAXES/STONE");
    EXPECT_EQ(cards[2]->icon->sprite, "Textures/Pickaxes/pickaxe_stone_1") << "its picture's path, not a letter tile's name";
    EXPECT_TRUE(scene->IsHighlightDrop);
    // About 0.6 s into the pickaxe's one-second hold, so the tap adds no card; the 0.7 s that
    // follow carry the scene past the hold.
    Tap(scene);
    EXPECT_EQ(Cards(scene).size(), 3u);
    RunFor(0.7);
    EXPECT_FALSE(scene->IsHighlightDrop);
    EXPECT_NEAR(cards[2]->gameObject()->transform()->localScale.x, 4.5f, 0.01f);

    // Runic is the last card: it settles by itself, the fade ends the scene's work, a tap closes.
    Tap(scene);
    // One more than before the hold: the tap swallowed during it was not saved up, or a card would
    // have come earlier.
    ASSERT_EQ(Cards(scene).size(), 4u);
    EXPECT_EQ(NameOf(Cards(scene)[3]), "BLOCKS/RUNIC");
    EXPECT_FALSE(scene->DropFinished());
    RunFor(2.5);
    EXPECT_TRUE(scene->DropFinished());
    EXPECT_FLOAT_EQ(scene->fadeGUIImage->color.a, 0.8f);
    EXPECT_NEAR(Cards(scene)[3]->gameObject()->transform()->localScale.x, 1.0f, 0.01f) << "settled back";
    // The handle turns false once its object is destroyed, so it can be tested after the last tap,
    // when a raw pointer would dangle.
    Handle<GameObject> object(scene->gameObject());
    Tap(scene);
    EXPECT_FALSE(object) << "the last tap closes the scene";
}

TEST_F(ChestAnimationTest, QueuedChestsOpenOneAfterAnotherAndTheCallbackRunsAfterTheLast) {
    GameData::biomesUnlocked[1] = true;
    ChestController* chests = ChestController::instance();
    GameData::chestPendingOpenQueue = {ChestSize::silver, ChestSize::iron};
    ChestAnimationNew* scene = chests->StartChestOpen(ChestSize::gold, false, false);
    ASSERT_NE(scene, nullptr);
    int called = 0;
    // Added to the first scene only, the callback has to be carried across the queued openings:
    // the count stays 0 after gold and silver and becomes 1 after iron.
    scene->AddToCallback([&called] { ++called; });
    std::vector<ChestSize> shown;
    for (int opening = 0; opening < 3; ++opening) {
        // Looked up anew in each round, because each queued chest is shown by the controller's
        // current instance, not by the scene started above.
        auto* current = chests->ChestOpenInstance ? chests->ChestOpenInstance->GetComponent<ChestAnimationNew>() : nullptr;
        ASSERT_NE(current, nullptr);
        shown.push_back(current->m_drops->size);
        current->EndChestAnimation();  // as the last tap does
        Frames(2);
        EXPECT_EQ(called, opening == 2 ? 1 : 0);
    }
    EXPECT_EQ(shown, (std::vector<ChestSize>{ChestSize::gold, ChestSize::silver, ChestSize::iron}));
    EXPECT_TRUE(GameData::chestPendingOpenQueue.empty());
}

TEST_F(ChestAnimationTest, TheScenesCopyOfTheRollIsNotTouchedByTheNextRoll) {
    GameData::biomesUnlocked[1] = true;
    ChestController* chests = ChestController::instance();
    ChestAnimationNew* scene = chests->StartChestOpen(ChestSize::gold, false, false);
    ASSERT_NE(scene, nullptr);
    // A copy, not a reference, so the comparison below is against the blocks as they were before
    // the second roll.
    const std::vector<BlockIndex> blocks = scene->m_drops->generatedBlocks;
    chests->StartChestOpen(ChestSize::iron, false, true);  // forced while the first still shows
    EXPECT_EQ(scene->m_drops->generatedBlocks, blocks);
    // The size differs between the two chests, so it would reveal shared drops even if both rolls
    // gave the same blocks.
    EXPECT_EQ(scene->m_drops->size, ChestSize::gold);
}

TEST_F(ChestAnimationTest, SilverSparklesThreeTimesAsMuchAsAnyOtherChest) {
    ChestAnimationNew* scene = Scene(Blocks({}, {}));
    Frames(2);
    psChest* particles = psChest::Instance();
    ASSERT_NE(particles, nullptr);
    // Silver goes first so that the following 5 shows the rate being set outright, not piled onto
    // the 15 before it.
    const std::pair<ChestSize, int32_t> cases[] = {{ChestSize::silver, 15}, {ChestSize::gold, 5}, {ChestSize::iron, 5}};
    for (const auto& [size, rate] : cases) {
        SCOPED_TRACE(EnumName(size));
        particles->adjustEmissionRate(size);
        EXPECT_EQ(particles->ChestParticleSystems[0]->particleCount, rate);
    }
    (void)scene;
}

} // namespace
