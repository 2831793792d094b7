// The festive egg bundles through the save files of the booted game: the bundles waiting, the one
// on screen when the game ends, and the eggs already taken when it ends (paid once, never again).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/Application.h"
#include "events/UIFestiveEggPopup.h"
#include "mining/BootedGame.h"
#include "progression/RecordsController.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"
#include "store/IAPController.h"
#include "support/EngineTest.h"
#include "ui/UIScreenManager.h"

namespace {

class FestiveEggsSaveTest : public tw::test::EngineTest {
protected:
    bool Boot() {
        return tw::test::BootToMainScene([this](int n) { Frames(n); });
    }
    void Restart() { tw::test::RestartOnSameFolder(dataDir); }
    static UIFestiveEggPopup* Popup() {
        UIScreenManager::UIScreen* s = UIScreenManager::Instance->LoadedScreen(UIFestiveEggPopup::kName);
        return s ? s->GetComponent<UIFestiveEggPopup>() : nullptr;
    }
    static int32_t Carrots() { return GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Carrot)]; }
    static int32_t Eggs() { return RecordsController::GetIntRecord(Record::FestiveEggs); }
};

TEST_F(FestiveEggsSaveTest, BundlesNotYetOpenedSurviveARestartAndTakenEggsArePaidOnce) {
    struct Case {
        const char* name;
        int32_t waiting;                               // bundles pending before the game ends
        std::function<void(UIFestiveEggPopup*)> play;  // what the player does with a bundle on screen
        int32_t pendingAfter, eggsPaid;
    };
    const Case cases[] = {
        {"two bundles waiting", 2, nullptr, 2, 0},
        {"a bundle on screen, nothing taken", 0, [](UIFestiveEggPopup*) {}, 1, 0},
        {"an egg picked, the game ends as it cracks", 0, [this](UIFestiveEggPopup* p) { p->EggTapped(1); Frames(12); }, 0, 1},
        {"all three opened by a subscriber, the game ends as they crack", 0,
         [this](UIFestiveEggPopup* p) {
             IAPController::subscribedNow = true;
             p->AdOptionClicked();
             Frames(30);
         },
         0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case a new player on an empty data folder.
        FreshGame();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        ASSERT_TRUE(Boot());
        RecordsController::SetRecord(Record::FestiveEggs, 5);  // past the first two: the video is offered
        GameData::eggBundlesPending = c.waiting;
        if (c.play) {
            UIFestiveEggPopup::CreateFestiveEgg();
            Frames(2);
            ASSERT_NE(Popup(), nullptr);
            c.play(Popup());
        }
        const int32_t carrots = Carrots(), eggs = Eggs();
        EXPECT_EQ(eggs - 5, c.eggsPaid) << "taken eggs are paid when taken";

        Restart();
        ASSERT_TRUE(Boot());
        EXPECT_EQ(GameData::eggBundlesPending, c.pendingAfter);
        EXPECT_EQ(Eggs(), eggs);
        EXPECT_EQ(Carrots(), carrots);
        EXPECT_EQ(Popup(), nullptr) << "nothing taken comes back";
        if (c.pendingAfter > 0) {
            EXPECT_TRUE(GameData::CheckForPendingEggBundlesToShow());
            Frames(2);
            EXPECT_NE(Popup(), nullptr) << "the bundle kept opens at its next turn";
        }
        Restart();
    }
}

} // namespace
