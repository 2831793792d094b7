// The ad boost on the HUD of the booted game: the badge's press (the offer, or the network error
// popup offline), the offer's five cases set both ways on one popup shown again, a video paid
// through the offer into the badge and the buff list, and the player button's skill-point dot.
#include "abilities/ui/UIBoostPopup.h"

#include <gtest/gtest.h>

#include "abilities/BoostController.h"
#include "abilities/SkillController.h"
#include "abilities/ui/UIBuffStrip.h"
#include "abilities/ui/UIStatusEffectLine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSkills.h"
#include "store/EliteSubController.h"
#include "support/EngineTest.h"
#include "support/FakeReachability.h"
#include "support/FakeRewardedAds.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace tw::test {
namespace {

using BC = BoostController;
using engine::GameObject;

// The tests press the boost badge through BoostController and read the result from the offer
// popup, the buff strip and the saved seconds. Ads and network are fakes, so a test decides
// whether the device is online and can see which videos were asked for. GameData and
// EliteSubController are shared static state, which the table tests write afresh for each row
// before letting frames run.
class BoostHudTest : public EngineTest {
protected:
    // The fakes go in before the boot, so whatever the boot asks of ads or network already reaches
    // them.
    void SetUp() override {
        EngineTest::SetUp();
        ads = &FakeRewardedAds::Install();
        net = &FakeReachability::Install();
        ASSERT_TRUE(BootToMainScene([this](int n) { Frames(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
        GameData::biomesUnlocked[1] = true;  // a second biome: the boost is open
        // The unlock above is written directly into the game data, so the event is raised by hand
        // to tell its listeners about it.
        BiomeController::BiomeChange.Invoke();
        Frames(2);
        UIScreenManager::UIScreen* screen = manager->LoadedScreen(UIBuffStrip::kScreenName);
        ASSERT_NE(screen, nullptr);
        strip = screen->GetComponent<UIBuffStrip>();
    }
    // Null means the press did not lead to the offer, which is the expected outcome offline.
    UIBoostPopup* Press() {
        BC::OnBoostClick();
        Frames(2);
        return manager->GetScreenComponent<UIBoostPopup>();
    }
    // An empty handle counts as off, so an element that is not there reads the same as a hidden
    // one.
    static bool On(const engine::Handle<GameObject>& go) { return go && go->activeSelf(); }

    FakeRewardedAds* ads = nullptr;
    FakeReachability* net = nullptr;
    UIScreenManager* manager = nullptr;
    UIBuffStrip* strip = nullptr;
};

TEST_F(BoostHudTest, TheOfferSetsEveryElementForItsCaseOnAPopupShownAgain) {
    // With no seconds in stock the badge is still there, reading x0 and shining; the paid video
    // test checks the opposite state.
    EXPECT_TRUE(On(strip->BoostImageRoot));
    EXPECT_EQ(strip->BoostMultiplierText->text, "x0");
    EXPECT_TRUE(strip->Shine->gameObject()->activeSelf());
    // Worst first: the cap and the subscriber leave the most changed behind them.
    const struct {
        // Seconds of boost left. The limit lies between the first and last rows: at 71100, or
        // 19:45:00, a video is still offered, and one second more gives the MAX texts and takes
        // the watch button away.
        int32_t stock;
        bool subscriber;
        const char* title;
        const char* message;
        const char* multiplier;
        const char* timeLeft;  // empty: the row is hidden
        bool watch, elite;
    } cases[] = {
        {71101, false, "UI_POPUP/ADBOOST_TITLE", "UI_POPUP/ADBOOST_BODY_MAX", "UI_POPUP/ADBOOST_MULT_MAX", "19:45:01", false, false},
        {0, true, "UI_POPUP/ADBOOST_TITLE_ELITE", "UI_POPUP/ADBOOST_BODY_ELITE", "UI_POPUP/ADBOOST_MULT", "", false, true},
        {0, false, "UI_POPUP/ADBOOST_TITLE", "UI_POPUP/ADBOOST_BODY_FRESH", "UI_POPUP/ADBOOST_MULT", "", true, false},
        {14401, false, "UI_POPUP/ADBOOST_TITLE", "UI_POPUP/ADBOOST_BODY_ADD", "UI_POPUP/ADBOOST_MULT", "4:00:01", true, false},
        {71100, false, "UI_POPUP/ADBOOST_TITLE", "UI_POPUP/ADBOOST_BODY_REFRESH", "UI_POPUP/ADBOOST_MULT", "19:45:00", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Stock and subscription are set before the press, because the popup picks its case from
        // them when it opens.
        GameData::boostSecondsRemaining = c.stock;
        EliteSubController::isSubscriber = c.subscriber;
        UIBoostPopup* popup = Press();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->titleLoc->Term(), c.title);
        EXPECT_EQ(popup->messageLoc->Term(), c.message);
        EXPECT_EQ(popup->multiplierLoc->Term(), c.multiplier);
        const bool red = std::string(c.multiplier) == "UI_POPUP/ADBOOST_MULT_MAX";
        // A green channel under one half stands for the red text. Comparing with the flag also
        // proves that the colour is put back in the rows after the cap.
        EXPECT_EQ(popup->multiplierText->color.g < 0.5f, red);
        const std::string timeLeft = c.timeLeft;
        EXPECT_EQ(On(popup->timeRemainingRoot), !timeLeft.empty());
        // The NUM parameter is read only while the row shows; a hidden row may hold anything.
        if (!timeLeft.empty()) {
            EXPECT_EQ(popup->timeRemainingLocParams->Parameters().at("NUM"), timeLeft);
        }
        EXPECT_EQ(On(popup->okayButtonAds), c.watch);
        // Exactly one of the two buttons shows in each case, so there is no popup without a way
        // on.
        EXPECT_EQ(On(popup->okayButtonDismiss), !c.watch);
        EXPECT_EQ(On(popup->EliteImg), c.elite);
        // These two are the same in every row: a video is worth 14400 seconds, which is 4 hours,
        // at double rate.
        EXPECT_EQ(popup->messageLocParams->Parameters().at("NUM"), "4");
        EXPECT_EQ(popup->messageLocParams->Parameters().at("MULT"), "x2");
        // The popup must be gone before the next press, so that each row goes through a full
        // opening again.
        popup->OnCancelButton();
        Frames(2);
        EXPECT_EQ(manager->LoadedScreen(UIBoostPopup::kScreenName), nullptr);
    }
}

TEST_F(BoostHudTest, OfflineThePressShowsTheNetworkErrorAndNothingElse) {
    // The network drops only after the boot, so just the press meets it.
    net->reachable = false;
    EXPECT_EQ(Press(), nullptr);
    auto* popup = manager->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLoc->Term(), "UI_POPUP/ERROR_NET_TITLE");
    EXPECT_EQ(popup->messageLoc->Term(), "UI_POPUP/ERROR_NET_BODY");
    // A refused press must not add any seconds.
    EXPECT_EQ(GameData::boostSecondsRemaining, 0);
}

TEST_F(BoostHudTest, AVideoPaidThroughTheOfferLightsTheBadgeAndTheBuffLine) {
    UIBoostPopup* popup = Press();
    ASSERT_NE(popup, nullptr);
    popup->OnConfirmButton();
    Frames(2);
    // Comparing the whole list proves that one video was shown, not two, and under this placement.
    EXPECT_EQ(ads->shown, std::vector<std::string>{"PPSBoost"});
    EXPECT_EQ(GameData::boostSecondsRemaining, 14400);
    EXPECT_EQ(strip->BoostMultiplierText->text, "<color=yellow>x2</color>");
    EXPECT_FALSE(strip->Shine->gameObject()->activeSelf());
    EXPECT_EQ(strip->BoostImage->sprite, "UI/Boost/Level1");
    // A click block left behind after the video would leave the HUD dead to taps.
    EXPECT_EQ(manager->ClickBlockSourceCount(), 0);

    Frames(2, 1.0);  // the lines' one-second tick
    // The strip's lines are indexed by the status source's enum value.
    const auto line = static_cast<size_t>(StatusSource::AdViewPPSBoost);
    ASSERT_TRUE(On(strip->lines[line].root));
    EXPECT_EQ(strip->lines[line].description->text, "Picks per second x2");
    // Only hours and minutes are compared: time has passed since the full 4:00:00, and the exact
    // second depends on the frames run.
    EXPECT_EQ(strip->lines[line].timer->text.substr(0, 5), "3:59:");
    EXPECT_EQ(RectOf(strip->listRoot.get())->sizeDelta.x, UIStatusEffectController::defaultWidth);
    EXPECT_EQ(strip->lines[line].icon->sprite, "UI/StatusEffects/AdViewPPSBoost");
}

TEST_F(BoostHudTest, ThePlayerButtonsDotShowsAnAffordablePointUnlessTheButtonIsLocked) {
    UIHUDController* hud = UIHUDController::Instance.get();
    ASSERT_NE(hud, nullptr);
    engine::Transform* dot = hud->playerLoc->transform()->Find("Pip");
    ASSERT_NE(dot, nullptr);
    // The table below is built around this price: 99 picks fall one short and 100 just reach it.
    EXPECT_EQ(SkillController::NextSkillPointCost, 100.0) << "a new player's first point, priced at the load's end";
    const struct {
        double picks;
        int32_t pending;
        bool locked;
        bool shown;
    } cases[] = {{99, 0, false, false}, {100, 0, false, true}, {100, 0, true, false}, {0, 3, false, false}};
    // The last row has three points pending but no picks, and the dot stays off: it looks at what
    // can be bought, not at what can be spent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picks);
        GameData::currentPicks = c.picks;
        GameData::skillPointsPending = c.pending;
        hud->SetButtonBit(UIHUDController::MenuButtonDisabledState::Player, c.locked);
        // Two frames of 0.6 seconds make 1.2, enough to pass one look whatever the phase of its
        // timer.
        Frames(2, 0.6);  // the dot looks once a second
        EXPECT_EQ(dot->gameObject()->activeSelf(), c.shown);
    }
}

} // namespace
} // namespace tw::test
