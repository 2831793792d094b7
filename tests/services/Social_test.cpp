// Sharing and the rating prompt in the booted game: the short numbers of the share caption, the
// once-a-day share reward and its rolling popup that pays on OK, the thanks for a Facebook share,
// the rating counter that asks on the third check only, when the rating prompt may come, and
// where its answers lead.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/StandInCalls.h"
#include "engine/Clipboard.h"
#include "engine/Clock.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "platform/LocalSocialNetwork.h"
#include "platform/Service.h"
#include "progression/UIDailyRewards.h"
#include "progression/RecordsController.h"
#include "services/AdRewardPopup.h"
#include "services/RatePopup.h"
#include "services/SharePopup.h"
#include "services/SocialEvent.h"
#include "services/SocialInvitesController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSettings.h"
#include "support/ChestOpenings.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/FakeBrowser.h"
#include "support/FakeReachability.h"
#include "support/Tutorials.h"
#include "tutorials/TutorialController.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/UITextInfoModal.h"

namespace {

// These tests call the sharing, daily reward and rating code directly and read the result from
// saved records, the current popup, the clipboard or the fake browser. Two kinds of popup need
// different lookups: Shown reads the popup queue, while SimplePopupMessage asks the screen
// manager. Much of the state is static and is measured in days of the year, so each test first
// sets the day, the status and the network it relies on. The number formatting needs no booted
// game and has a plain test of its own.
TEST(ShareNumbersTest, TheCaptionsShortNumbers) {
    struct Case {
        double value;
        const char* text;
    };
    // Digits are cut off, not rounded: 9999.9 gives 9999, 12345 gives 12.3 K and 3.25e9 gives 3.2
    // Bil. Units start at 10000, a zero decimal is dropped, and beyond Tril there is no larger
    // unit, so 1e15 becomes 1000 Tril.
    for (const Case& c : {Case{0.5, "0"}, Case{999, "999"}, Case{9999.9, "9999"}, Case{10000, "10 K"}, Case{12000, "12 K"},
                          Case{12345, "12.3 K"}, Case{2.5e6, "2.5 Mil"}, Case{3.25e9, "3.2 Bil"}, Case{1e15, "1000 Tril"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SocialEvent::TruncateDoubleForShare(c.value), c.text);
    }
    EXPECT_EQ(AdRewardPopup::GeneralNumber(123456), "123456");
    EXPECT_EQ(AdRewardPopup::GeneralNumber(1e15), "1E+15") << "the exponent form from 10^15 up";
}

class SocialTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        tw::test::CloseChestOpenings();
        // Installed after the boot, so the browser and analytics records start empty.
        net = &tw::test::FakeReachability::Install();
        browser = &tw::test::FakeBrowser::Install();
        analytics = &tw::test::FakeAnalytics::Install();
        popups = PopupViewController::Find();
        ASSERT_NE(popups, nullptr);
    }
    template <class P>
    P* Shown() {
        // Null when no popup is up and also when it is of another type; the queue keeps ownership
        // of what is returned.
        return popups->currentView ? dynamic_cast<P*>(popups->currentView.get()) : nullptr;
    }
    // Gives the term and not its translation, or an empty text when no simple popup is on screen.
    std::string SimplePopupMessage() {
        auto* popup = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
        return popup && popup->messageLoc ? popup->messageLoc->Term() : "";
    }
    // A player the rating prompt may ask: past the ability tutorial, in the Desert, last asked
    // three weeks ago (the manual clock starts on the first day of a year, when a player never
    // asked, at day 0, is still inside the pause).
    static void RatablePlayer() {
        TutorialController::MarkTutorialComplete(TutorialType::FTE5_ability);
        GameData::biomesUnlocked[engine::EnumIndexOf(Biomes::Desert)] = true;
        GameData::rateDisabled = false;
        // Only the difference of days counts, so a negative day is fine: on day 1 this stores -20,
        // and 1 - (-20) is again 21, past the pause of 14 days.
        GameData::ratePopUpDayOfYear = engine::Clock::UtcNow().DayOfYear() - 21;
        GameData::RateStatus = Struts::RatePopUp::Pending;
    }
    tw::test::FakeReachability* net = nullptr;
    tw::test::FakeBrowser* browser = nullptr;
    tw::test::FakeAnalytics* analytics = nullptr;
    PopupViewController* popups = nullptr;
};

// The day's share is paid as it is used: the popup shows the amount roll in and OK only closes it,
// so a game that ends while it waits keeps both.
TEST_F(SocialTest, ATwitterShareIsRewardedOnceADayAndTheRollingPopupShowsWhatWasPaid) {
    GameData::rawPPS = 10;
    // No day of the year is 0, so the reward is open whatever the clock says.
    RecordsController::SetRecord(Record::LastShareDay, 0);
    const double before = GameData::currentPicks;
    SocialEvent::shareCallBackSuccess(SocialEvent::shareType::Twitter);
    // The day is marked in the callback itself, before a frame has run or a popup has been seen.
    EXPECT_EQ(RecordsController::GetIntRecord(Record::LastShareDay), engine::Clock::UtcNow().DayOfYear());
    Frames(2);
    auto* reward = Shown<AdRewardPopup>();
    ASSERT_NE(reward, nullptr);
    // The award is a random share of two hours of income: 10 * 7200 = 72000, times 0.6 to 1.25, so
    // between 43200 and 90000, with one pick of slack at the lower end.
    EXPECT_GE(reward->awardPicks, std::ceil(10 * 7200 * 0.6) - 1);
    EXPECT_LE(reward->awardPicks, std::ceil(10 * 7200 * 1.25));
    const double award = reward->awardPicks;
    EXPECT_NEAR(GameData::currentPicks, before + award, 1.0) << "the whole amount, paid with the day";
    const size_t digits = reward->picksString.size();

    // The amount rolls in after the fade: 2 + 0.05 n² seconds, one click a character.
    RunFor(0.5);
    EXPECT_FALSE(reward->textAnimationComplete);
    // With five characters the roll takes 2 + 0.05 * 25 = 3.25 s; the 0.2 s on top is slack. The
    // length is taken from the popup's own text, since the amount varies.
    RunFor(2.0 + 0.05 * static_cast<double>(digits * digits) + 0.2);
    EXPECT_TRUE(reward->textAnimationComplete);
    EXPECT_EQ(reward->picksAnimationString, reward->picksString);

    // Read again right before the tap, so that just the effect of OK is measured.
    const double picks = GameData::currentPicks;
    const engine::Rect ok = reward->okayButton->rect;
    TapGui(ok.center().x, ok.center().y);
    EXPECT_NEAR(GameData::currentPicks, picks, 1.0) << "OK pays nothing again";
    Frames(2);
    EXPECT_EQ(Shown<AdRewardPopup>(), nullptr);

    // The second share on the same day opens no reward popup, just a message.
    SocialEvent::shareCallBackSuccess(SocialEvent::shareType::Twitter);
    Frames(30);
    EXPECT_EQ(SimplePopupMessage(), "UI_POPUP/SHARE_PLATFORM_BODY") << "the day's reward is taken";
    EXPECT_FALSE(SocialEvent::shareRewardAvailable());
}

TEST_F(SocialTest, AFacebookShareThanksWithoutAReward) {
    RecordsController::SetRecord(Record::LastShareDay, 0);
    SocialEvent::shareCallBackSuccess(SocialEvent::shareType::Facebook);
    Frames(30);
    EXPECT_EQ(SimplePopupMessage(), "UI_POPUP/SHARE_THANKS");
    // The day stays unmarked, so a Facebook share doesn't use up the reward that a Twitter share
    // could still earn today.
    EXPECT_EQ(RecordsController::GetIntRecord(Record::LastShareDay), 0);
    EXPECT_TRUE(SocialEvent::shareRewardAvailable());
    // The day test compares days of the year only.
    RecordsController::SetRecord(Record::LastShareDay, engine::Clock::UtcNow().DayOfYear());
    EXPECT_FALSE(SocialEvent::shareRewardAvailable());
    SocialEvent::Share();
    Frames(2);
    auto* share = Shown<SharePopup>();
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(share->dailyBonus) << "no banner once today's reward is taken";
}

// On the desktop the invite and the share sheet go to the clipboard: a note says so.
TEST_F(SocialTest, ADesktopInviteOrShareSaysCopied) {
    // Replaces the booted game's network with the desktop one, which works in the test's own data
    // directory.
    platform::Service<platform::SocialNetwork>::Install(platform::LocalSocialNetwork(dataDir));
    // Both entry points are wrapped in the same function type, so one loop can put them through
    // identical checks.
    for (const auto& share : {std::function<void()>(SocialInvitesController::ShowFriendInvite),
                              std::function<void()>([] { SocialInvitesController::ShowNativeShare(nullptr); })}) {
        // Emptied on each pass, or the second share could pass on the text left by the first.
        engine::Clipboard::SetText("");
        share();
        Frames(2);
        auto* note = UIScreenManager::Instance->GetScreenComponent<UITextInfoModal>();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->InfoText->text, "Copied");
        EXPECT_NE(engine::Clipboard::GetText().find("Tunnelwight"), std::string::npos);
        // The note is dismissed and given three seconds to go, so the next pass can't find the old
        // one.
        UIScreenManager::Instance->BackToRoot();
        RunFor(3);
    }
}

// Before the chests open the daily reward's buttons say why nothing opens; the game's own
// daily check stays quiet.
TEST_F(SocialTest, TheDailyRewardBeforeTheChestsSaysWhy) {
    // The test only means something while normal chests are still closed, so it stops here if the
    // booted game has them open.
    ASSERT_FALSE(TutorialController::ShouldOpenNormalChests());
    UIDailyRewards::ShowDailyReward(false);
    Frames(2);
    EXPECT_EQ(Shown<FlybyPopup>(), nullptr);
    UIDailyRewards::ShowDailyReward(true);
    Frames(2);
    auto* note = Shown<FlybyPopup>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->title, engine::LocalizationManager::GetTranslation("UI_POPUP/TUT_NO_DAILY_TITLE"));
    // The note takes the place of the reward screen and doesn't merely lie over it.
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<UIDailyRewards>(), nullptr);
}

TEST_F(SocialTest, OnlyTheThirdRatingCheckOfARunAsks) {
    // Makes the player ratable first, so the two refusals below come from the counter and not from
    // a condition of the prompt.
    RatablePlayer();
    EXPECT_FALSE(SocialEvent::RatePopUpCheck());
    EXPECT_FALSE(SocialEvent::RatePopUpCheck());
    EXPECT_TRUE(SocialEvent::RatePopUpCheck());
    Frames(2);
    EXPECT_NE(Shown<RatePopup>(), nullptr);
    // With the popup gone, the fourth refusal can't be due to a prompt still on screen: the
    // counter has passed its one asking check.
    popups->ClearCurrentPopup();
    EXPECT_FALSE(SocialEvent::RatePopUpCheck());
}

TEST_F(SocialTest, WhenTheRatingPromptMayCome) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool shown;
    };
    // A day of 0 is treated like any other date. On day 13 the difference is 13 and the prompt
    // waits, on day 14 it may come, hence the expectation today > 13 for a player never asked.
    const int today = engine::Clock::UtcNow().DayOfYear();
    const std::vector<Case> cases{
        {"a player who may be asked", [] {}, true},
        {"never asked, in the first days of the year", [] { GameData::ratePopUpDayOfYear = 0; }, today > 13},
        {"before the ability tutorial",
         [] { tw::test::TutorialPending(TutorialType::FTE5_ability); },
         false},
        {"switched off", [] { GameData::rateDisabled = true; }, false},
        {"answered 13 days ago", [today] { GameData::ratePopUpDayOfYear = today - 13; }, false},
        {"answered 14 days ago", [today] { GameData::ratePopUpDayOfYear = today - 14; }, true},
        {"a five-star review waiting, answered today",
         [today] {
             // Answered today would normally mean a wait of 14 days; the pending five-star status
             // lifts it.
             GameData::ratePopUpDayOfYear = today;
             GameData::RateStatus = Struts::RatePopUp::PendingFiveStar;
         },
         true},
        {"the Desert locked and no prestige", [] { GameData::biomesUnlocked[engine::EnumIndexOf(Biomes::Desert)] = false; }, false},
        {"offline", [this] { net->reachable = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A prompt left from the previous case would make the check of what is shown meaningless.
        popups->ClearCurrentPopup();
        Frames(2);
        // The order matters: the full ratable state is restored first, network included, and only
        // then does the case spoil its one condition. Arranged earlier, the change would be
        // overwritten.
        RatablePlayer();
        net->reachable = true;
        c.arrange();
        // The return value and the popup are checked separately, so a prompt that is announced but
        // not shown, or the other way round, is caught.
        EXPECT_EQ(RatePopup::AttemptShow(true), c.shown);
        Frames(2);
        EXPECT_EQ(Shown<RatePopup>() != nullptr, c.shown);
    }
}

TEST_F(SocialTest, TheRatingAnswersLeadToTheStoreOrTheFormAndAreSaved) {
    RatablePlayer();
    const int today = engine::Clock::UtcNow().DayOfYear();
    {
        RatePopup four;
        // Stars are counted from 0, so 3 is the fourth star and 4 the fifth.
        four.StarClick(3);
        four.SetMessageAndActionForRating(3);
        // The action is set by the call above; the assertion stops the test before an unset one
        // would be called.
        ASSERT_TRUE(four.yesAction);
        four.yesAction();
        EXPECT_EQ(GameData::RateStatus, Struts::RatePopUp::FeedbackYes);
        EXPECT_TRUE(GameData::rateDisabled);
        ASSERT_EQ(browser->opened.size(), 1u) << "four stars: the feedback form";
        EXPECT_EQ(browser->opened[0], GameData::FeedbackURL());
    }
    // The first answer switched the prompt off and changed the status, so both are reset before
    // the second.
    RatablePlayer();
    net->reachable = false;
    RatePopup five;
    five.StarClick(4);
    five.SetMessageAndActionForRating(4);
    five.yesAction();
    // This is the status that lets the prompt come back without the usual pause, as the table in
    // the test before shows.
    EXPECT_EQ(GameData::RateStatus, Struts::RatePopUp::PendingFiveStar) << "offline, the review waits";
    EXPECT_EQ(GameData::ratePopUpDayOfYear, today);
    // The prompt stays enabled, because the review has still to be given; the four-star answer
    // above ended it for good.
    EXPECT_FALSE(GameData::rateDisabled);
    Frames(30);
    EXPECT_EQ(SimplePopupMessage(), "UI_POPUP/RATING_CANNOTLINK");
    // Still the one page from the four-star answer: offline, nothing further was opened.
    EXPECT_EQ(browser->opened.size(), 1u);
}

} // namespace
