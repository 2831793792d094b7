// The boss rush in the window: the rush button beside the boss row opens the rush screen, its
// start summons the first of five bosses under the run's one widget (the elapsed time at its
// corner); a lost boss opens the failure screen, whose continue plays the local video network's
// scripted video and brings the unbeaten boss back with a full clock; the fifth win shows the
// times on the rush screen and opens the rush chest. The wins and the loss here are the fights'
// own ends (each boss's game has its own window test).
#include "WindowTest.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossScript.h"
#include "bosses/UIBossRushScreen.h"
#include "chests/ChestController.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "mining/BootedGame.h"
#include "platform/PlaceholderAds.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "state/GameDataChests.h"
#include "support/FakeReachability.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

class BossRushWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::Service<platform::RewardedAds>::Install(platform::PlaceholderAds());
        tw::test::FakeReachability::Install();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    static BossScript* Boss() { return BossControllerNew::Instance->GetCurrentBoss(); }
    // The live boss's fight ends as its game would end it; the next boss (if any) comes.
    void EndFight(bool win) {
        BossScript* boss = Boss();
        ASSERT_NE(boss, nullptr);
        if (win) boss->EndBossSuccess();
        else boss->EndBossFailure();
        Seconds(2.5);
    }
    template <class Screen>
    Screen* Shown() const {
        return manager->GetActiveScreenComponent<Screen>();
    }
    UIScreenManager* manager = nullptr;
};

TEST_F(BossRushWindowTest, TheRushButtonOpensARunOfFiveBossesThatALossAndAVideoDoNotEnd) {
    Random::InitState(8);
    Step(30);
    EXPECT_EQ(GameObject::Find("BossRushButton"), nullptr) << "no rush before a boss was beaten";
    RecordsController::IncrementRecord(Record::BossWins);
    Step(2);
    GameObject* button = GameObject::Find("BossRushButton");
    ASSERT_NE(button, nullptr);
    ClickOn(button, 40);
    UIBossRushScreen* screen = Shown<UIBossRushScreen>();
    ASSERT_NE(screen, nullptr) << "the rush button opens the rush screen";
    Seconds(2);  // the portraits come in
    Shot("boss-rush-screen.png");

    ClickOn(screen->readyRoot->transform()->Find("StartButton")->gameObject(), 10);
    ASSERT_TRUE(BossControllerNew::isBossRush);
    Seconds(3);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(Boss()->BossDataObj->BossType, BossControllerNew::BossRushList.front());
    Shot("boss-rush-first-boss.png");

    EndFight(true);
    EndFight(true);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(BossControllerNew::BossRushList.size(), 3u);
    EXPECT_NEAR(Boss()->CurrentBossTimer, 60.0f, 6.0f) << "each win adds 15 s, up to 60";
    EndFight(false);
    EXPECT_FALSE(BossControllerNew::isBossRush);
    auto* failure = Shown<UIBossRushFailureScreen>();
    ASSERT_NE(failure, nullptr);
    Seconds(0.5);
    Shot("boss-rush-failure.png");

    ClickOn(failure->fadeGroup->transform()->Find("ContinueButton")->gameObject(), 20);
    GameObject* watch = GameObject::Find("PlaceholderAd/Watch to the end");
    ASSERT_NE(watch, nullptr) << "the local video network's screen";
    ClickOn(watch, 20);
    Seconds(2);
    ASSERT_TRUE(BossControllerNew::isBossRush) << "the continue runs on with the unbeaten boss";
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(BossControllerNew::BossRushList.size(), 3u);
    for (int i = 0; i < 3; ++i) EndFight(true);

    EXPECT_FALSE(BossControllerNew::isBossRush);
    EXPECT_GT(RecordsController::GetIntRecord(Record::BossRushElapsedTimeBest), 0);
    EXPECT_EQ(GameData::chestsOpened[EnumIndexOf(ChestSize::bossrush)], 1) << "the rush chest opens after the screen";
    Shot("boss-rush-chest.png");
    ChestController* chests = ChestController::instance();
    if (chests && chests->ChestOpenInstance) Object::Destroy(chests->ChestOpenInstance.get());
    Step(10);
    UIBossRushScreen* done = Shown<UIBossRushScreen>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->bestTimeRoot->alpha, 1.0f);
    Shot("boss-rush-times.png");
}

} // namespace
