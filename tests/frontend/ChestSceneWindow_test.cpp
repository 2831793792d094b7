// The chest opening scene in the window: a ready slot on the chest screen opens into its scene,
// the chest lands with the tap hint, each tap hands out one card, the pickaxe card is shown large,
// and the last tap closes the scene back to the main screen; chests waiting behind an opening
// open one after another as each scene is tapped through, and the opener's callback comes last.
#include <gtest/gtest.h>

#include <vector>

#include "abilities/AbilityType.h"
#include "chests/ChestAnimationNew.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "chests/ui/UIChestStoreTab.h"
#include "chests/ui/UIChestWidget.h"
#include "frontend/WindowTest.h"
#include "mining/BootedGame.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

class ChestSceneWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        // Chests are found from the third biome on; until then covers lie over the slots.
        for (size_t b : {1, 2}) GameData::biomesUnlocked[b] = true;
    }
    ChestAnimationNew* CurrentScene() {
        ChestController* chests = ChestController::instance();
        return chests->ChestOpenInstance ? chests->ChestOpenInstance->GetComponent<ChestAnimationNew>() : nullptr;
    }
    void TapScene(int framesAfter) { ClickAt(270, 700, framesAfter); }
    // Taps as a player does, twice a second, until a tap after the last card's fade closes the
    // scene; false when it stays.
    bool TapThrough(ChestAnimationNew* scene) {
        Handle<GameObject> object(scene->gameObject());
        Seconds(1.0);  // the landing
        for (int i = 0; i < 80 && object; ++i) TapScene(30);
        return !object;
    }
};

TEST_F(ChestSceneWindowTest, AReadyChestOpensIntoItsSceneAndHandsOutACardPerTap) {
    ChestController* chests = ChestController::instance();
    ASSERT_TRUE(chests->TryAddChest(ChestSize::gold));
    chests->chests[0].ForceToOpen();
    ClickOn(UIHUDController::Instance->chestLoc->gameObject(), 20);
    auto* tab = UIScreenManager::Instance->GetActiveScreenComponent<UIChestStoreTab>();
    ASSERT_NE(tab, nullptr);
    ClickOn(tab->chestWidgets[0]->gameObject(), 5);
    ChestAnimationNew* scene = CurrentScene();
    ASSERT_NE(scene, nullptr) << "the ready chest opened";
    // A pickaxe among the cards, to see it large, and an ability card with its short name.
    scene->m_drops->genPickaxe = Pickaxe::Stone;
    scene->m_drops->generatedAbilities = {AbilityType::Drill};
    scene->m_drops->abilityQuantity = {2};
    Seconds(1.0);
    ASSERT_TRUE(scene->IntroComplete);
    EXPECT_TRUE(scene->tapOpenTut) << "the first openings say where to tap";
    Shot("chest-scene-landed.png");

    TapScene(45);
    EXPECT_TRUE(scene->DropStarted);
    Seconds(0.5);
    Shot("chest-scene-first-card.png");
    for (int i = 0; i < 40 && !scene->DropFinished(); ++i) {
        TapScene(20);
        if (scene->IsHighlightDrop) {
            Seconds(0.4);
            Shot("chest-scene-pickaxe.png");
            Seconds(0.8);
        }
    }
    Seconds(2.0);
    ASSERT_TRUE(scene->DropFinished());
    Shot("chest-scene-all-cards.png");
    TapScene(5);
    EXPECT_EQ(CurrentScene(), nullptr) << "the last tap closed it";
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), ScreenNames::Main);
}

TEST_F(ChestSceneWindowTest, ChestsWaitingBehindAnOpeningOpenOneAfterAnotherAndTheCallbackComesAfterTheLast) {
    ChestController* chests = ChestController::instance();
    GameData::chestPendingOpenQueue = {ChestSize::silver, ChestSize::iron};
    ChestAnimationNew* scene = chests->StartChestOpen(ChestSize::gold, false, false);
    ASSERT_NE(scene, nullptr);
    int called = 0;
    scene->AddToCallback([&called] { ++called; });
    std::vector<ChestSize> shown;
    for (int opening = 0; opening < 3 && scene; ++opening) {
        SCOPED_TRACE(opening);
        shown.push_back(scene->m_drops->size);
        if (opening == 1) {
            Seconds(1.0);
            Shot("chest-scene-chained.png");
        }
        ASSERT_TRUE(TapThrough(scene));
        EXPECT_EQ(called, opening == 2 ? 1 : 0);
        scene = CurrentScene();
    }
    EXPECT_EQ(shown, (std::vector<ChestSize>{ChestSize::gold, ChestSize::silver, ChestSize::iron}));
    EXPECT_EQ(scene, nullptr);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), ScreenNames::Main);
}

} // namespace
