// The subscriber's daily runic: noons counted in local time on the server's clock east and west of
// UTC, the window of a running and of an ended subscription, the first drip and the cap, the
// collection's pause and its answer, the countdown in whole hours, the community link code, the
// subscription's period, and the VIP screen's bar and the offer's fallback prices.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/PFServerTime.h"
#include "core/Common.h"
#include "engine/Clipboard.h"
#include "engine/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "state/GameBalance.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataSession.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"
#include "store/UISubscriptionPopup.h"
#include "store/UIVIPScreen.h"
#include "support/FakeBackend.h"
#include "ui/ScreenFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using ESC = EliteSubController;

// A day of March 2026, local wall-clock time of the zone in force.
DateTime March(int day, int hour, int minute = 0, int second = 0) { return DateTime(2026, 3, day, hour, minute, second, 0, DateTimeKind::Local); }

std::string OfferParam(engine::LocalizationParamsManager* p, const std::string& name) {
    if (!p) return "<none>";
    auto it = p->Parameters().find(name);
    return it == p->Parameters().end() ? "" : it->second;
}

// Fixture for the subscriber's tests. Times are written as local wall-clock dates and stored as
// UTC, so a test that depends on the zone must set its offset before it calls the helpers.
class SubscriberTest : public tw::test::ScreenTest {
protected:
    // The server's clock (and the device's) at a local time.
    void At(const DateTime& local) {
        // The conversion uses the zone offset in force at the call. Both clocks then get the same
        // instant, so device and server agree unless a test sets just one of them.
        const DateTime utc = local.ToUniversalTime();
        engine::Clock::SetUtcNow(utc);
        PFServerTime::SetupServerTime(Brelvox::Common::ToUnixTime(utc));
    }
    void Subscriber(bool now) {
        // The player counts as a former subscriber whatever the argument, so passing false gives
        // an ended subscription, not a player who never had one.
        ESC::previousSubscriber = true;
        ESC::isSubscriber = now;
        // The status is held in two places, and both have to agree for the queue and the store to
        // see the same player.
        IAPController::subscribedNow = now;
        // The window runs from 1 March 09:00 to 31 March 09:00 local time. Its start lies before
        // that day's noon, so the first day's noon counts, and its end lies before noon, so the
        // last day's does not.
        ESC::subStartDate = March(1, 9).ToUniversalTime();
        ESC::subEndDate = March(31, 9).ToUniversalTime();
    }
};

// A noon counts only once it has passed: at 12:00:00 on the 11th the queue is still 0, and one
// second later it is 20. The collection at 13:00 on the 10th had already used up that day's noon.
TEST_F(SubscriberTest, DripsCountEachLocalNoonPassedEastAndWestOfUtc) {
    for (int zone : {9, -5}) {
        SCOPED_TRACE(zone);
        // Set before the other helpers, since they convert local dates with this offset.
        engine::Clock::SetZoneOffset(TimeSpan(zone, 0, 0));
        Subscriber(true);
        ESC::LastCollectDate = March(10, 13).ToUniversalTime();
        const struct {
            DateTime at;
            int32_t queued;
        } steps[] = {{March(10, 23), 0}, {March(11, 11, 59, 59), 0}, {March(11, 12), 0}, {March(11, 12, 0, 1), 20},
                     {March(12, 12), 20}, {March(12, 12, 0, 1), 40}};
        for (const auto& s : steps) {
            At(s.at);
            EXPECT_EQ(ESC::GetRunicInQueue(), s.queued) << s.at.ToString();
        }
    }
}

// A collection before 11:00 still leaves that day's noon to come, while one at 11:00 or later
// skips to the next day's. So 10:59 on the 10th leads to noon on the 10th, and 11:00 to noon on
// the 11th.
TEST_F(SubscriberTest, TheWindowsFirstNoonAndTheCountdownTurnAtEleven) {
    engine::Clock::SetZoneOffset(TimeSpan(-5, 0, 0));
    Subscriber(true);
    const struct {
        DateTime collected;
        DateTime firstNoon;
    } cases[] = {{March(10, 10, 59), March(10, 12)}, {March(10, 11), March(11, 12)}};
    for (const auto& c : cases) {
        ESC::LastCollectDate = c.collected.ToUniversalTime();
        // The clock stands two days on, so that the first noon is found from the collection date
        // and not from the present.
        At(March(12, 8));
        DateTime end;
        EXPECT_EQ(ESC::GetLastRunicNoon(end), c.firstNoon) << c.collected.ToString();
        // The clock goes back to the moment of collection, since the next drip is counted from
        // now.
        At(c.collected);
        EXPECT_EQ(ESC::GetNextDripTime(), c.firstNoon) << "the countdown aims at the same noon";
    }
    // At 11:30 the target is already the next day's noon, 24 and a half hours away. The hours run
    // on past 24 and are not turned into days.
    At(March(10, 11, 30));
    EXPECT_EQ(UIVIPScreen::CountdownText(ESC::GetNextDripTime() - ESC::LocalNow()), "24:30:00");
    // One second before eleven the same day's noon is still the target, one hour and one second
    // off.
    At(March(10, 10, 59, 59));
    EXPECT_EQ(UIVIPScreen::CountdownText(ESC::GetNextDripTime() - ESC::LocalNow()), "01:00:01");
}

// A new subscriber gets 20 at once, although no noon has passed at 10:00 on the first day. Without
// a collection the noons count from the start, so 1 to 4 March give 4 x 20 = 80. While the
// subscription runs, the end date does not limit the queue, only the cap of 1000 does: 49 noons
// give 980, and 50 and 60 both give 1000. Once it has ended, only noons before the end count:
// after a collection on the 28th those are the 29th and 30th, which make 40.
TEST_F(SubscriberTest, TheQueueByWhoThePlayerIs) {
    engine::Clock::SetZoneOffset(TimeSpan(2, 0, 0));
    struct Case {
        const char* name;
        bool now, before;
        DateTime collected;  // "never" as the smallest date
        DateTime at;
        int32_t queued;
    } cases[] = {
        {"never subscribed", false, false, DateTime(), March(12, 13), 0},
        {"never subscribed, an old collection", false, false, March(5, 13), March(12, 13), 0},
        {"a new subscriber", true, true, DateTime(), March(1, 10), 20},
        {"never collected, the noons since the start", true, true, DateTime(), March(4, 13), 80},
        {"49 noons", true, true, March(1, 13), March(1, 13).AddDays(49), 980},
        {"50 noons: the cap", true, true, March(1, 13), March(1, 13).AddDays(50), 1000},
        {"60 noons", true, true, March(1, 13), March(1, 13).AddDays(60), 1000},
        {"ended: the noons before its end", false, true, March(28, 13), March(31, 20), 40},
        {"ended, collected after it", false, true, March(31, 10), March(31, 20).AddDays(5), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Subscriber(c.now);
        // Has to follow Subscriber, which sets this flag to true for everyone.
        ESC::previousSubscriber = c.before;
        // The zero date marks "never collected", so it is passed on as it is and kept out of the
        // zone conversion.
        ESC::LastCollectDate = c.collected.Ticks() == 0 ? DateTime() : c.collected.ToUniversalTime();
        At(c.at);
        EXPECT_EQ(ESC::GetRunicInQueue(), c.queued);
    }
}

TEST_F(SubscriberTest, CollectingPaysWhatWasQueuedOnceAndNotWithoutTheServersTime) {
    Subscriber(true);
    ESC::LastCollectDate = March(8, 13).ToUniversalTime();
    // Only the device's clock is set here. Two noons have passed by it, yet nothing is paid,
    // because the device's time alone is not accepted.
    engine::Clock::SetUtcNow(March(10, 13).ToUniversalTime());
    EXPECT_EQ(ESC::CollectRunicInQueue(), 0) << "no server time yet";
    EXPECT_EQ(RunicDust::GetCount(), 0);
    At(March(10, 13));
    // The noons of the 9th and the 10th, 20 each.
    EXPECT_EQ(ESC::CollectRunicInQueue(), 40);
    EXPECT_EQ(RunicDust::GetCount(), 40);
    // The collection date moves to the server's present, which is what keeps the same noons from
    // being paid twice.
    EXPECT_EQ(ESC::LastCollectDate, March(10, 13).ToUniversalTime());
    At(March(10, 13, 3));
    EXPECT_EQ(ESC::CollectRunicInQueue(), 0) << "a second press pays nothing";
    // Ten minutes after the next noon, one more drip is due and the total becomes 60.
    At(March(11, 12, 10));
    EXPECT_EQ(ESC::CollectRunicInQueue(), 20);
    EXPECT_EQ(RunicDust::GetCount(), 60);
}

TEST_F(SubscriberTest, TheLinkCodeNamesThePlayerAndANewIdAndLoggedOutTriesOneLogin) {
    auto& backend = tw::test::FakeBackend::Install();
    // Registered with an empty result so that the call has something to answer it. The test looks
    // only at what was sent.
    backend.functions["PrepSubscriptionForDiscord"] = [](const std::string&) { return platform::Backend::FunctionResult{}; };
    GameData::playfabID = "A1B2C3";
    backend.loggedIn = false;
    EXPECT_EQ(ESC::GenerateDiscordLink(false, false), "");
    EXPECT_EQ(backend.logins.size(), 1u) << "one forced login";
    EXPECT_EQ(backend.Calls("PrepSubscriptionForDiscord"), 0) << "and no code";

    backend.loggedIn = true;
    const std::string code = ESC::GenerateDiscordLink(false, false);
    ASSERT_EQ(code.rfind("!link A1B2C3 ", 0), 0u) << code;
    // "!link ", the six characters of the player id and one space make 13, so the rest of the code
    // is the new id.
    const std::string uuid = code.substr(13);
    EXPECT_EQ(uuid.size(), 36u);
    EXPECT_EQ(uuid[8], '-');
    EXPECT_EQ(engine::Clipboard::GetText(), code);
    ASSERT_EQ(backend.Calls("PrepSubscriptionForDiscord"), 1);
    // The backend must receive the same id that the player pastes, or the two could not be
    // matched.
    EXPECT_EQ(nlohmann::json::parse(backend.calls.back().argumentsJson)["discord_uuid"], uuid);
}

TEST_F(SubscriberTest, APeriodStartsExtendsAndEnds) {
    At(March(10, 9));
    int changes = 0;
    // Counts status changes only. The final total of 2 shows that the renewal between the start
    // and the end raised none.
    IAPController::SubscriberStatusChanged.Add(engine::Action::Anonymous([&changes] { ++changes; }));
    ESC::GrantSubscriptionPeriod(IAP::RunicSubscription);
    EXPECT_TRUE(IAPController::IsSubscribed());
    EXPECT_TRUE(ESC::previousSubscriber);
    EXPECT_EQ(ESC::subStartDate, March(10, 9).ToUniversalTime());
    EXPECT_EQ(ESC::subEndDate, March(10, 9).ToUniversalTime().AddMonths(1));
    EXPECT_EQ(changes, 1);
    // The year is added to the end already reached, not to the present: 10 April 2026 becomes 10
    // April 2027, and no paid time is lost.
    ESC::GrantSubscriptionPeriod(IAP::RunicSubscriptionAnnual);
    EXPECT_EQ(ESC::subStartDate, March(10, 9).ToUniversalTime()) << "a renewal keeps the start";
    EXPECT_EQ(ESC::subEndDate, March(10, 9).ToUniversalTime().AddMonths(1).AddYears(1));
    // The end itself is exclusive: a day before it the player is still a subscriber, and at the
    // exact moment the check ends the subscription.
    At(ESC::subEndDate.ToLocalTime().AddDays(-1));
    ESC::CheckSubscriptionEnd();
    EXPECT_TRUE(IAPController::IsSubscribed());
    At(ESC::subEndDate.ToLocalTime());
    ESC::CheckSubscriptionEnd();
    EXPECT_FALSE(IAPController::IsSubscribed());
    EXPECT_FALSE(ESC::isSubscriber);
    // Being a former subscriber outlasts the end, which is what keeps noons from before it
    // collectable.
    EXPECT_TRUE(ESC::previousSubscriber);
    EXPECT_EQ(changes, 2);
}

TEST_F(SubscriberTest, TheLastCollectionRoundTripsThroughTheSaveFile) {
    ESC::LastCollectDate = DateTime(2026, 3, 10, 13, 4, 5, 0, DateTimeKind::Utc);
    GameData::loadSucceeded = true;
    const auto xml = EncryptPrefs::Snapshot().ToXml();
    ASSERT_TRUE(xml);
    // Cleared after the snapshot, so the date found at the end can only have come from the save
    // text.
    ESC::LastCollectDate = DateTime();
    auto record = EncryptPrefs::FromXml(*xml);
    ASSERT_TRUE(record);
    SavedState::RestoreState(*record);
    EXPECT_EQ(ESC::LastCollectDate, DateTime(2026, 3, 10, 13, 4, 5, 0, DateTimeKind::Utc));
}

TEST_F(SubscriberTest, TheVIPBarIsFullAtAHundredAndTheOfferFallsBackToItsOwnPrices) {
    UIVIPScreen::RegisterTemplate();
    UISubscriptionPopup::RegisterTemplate();
    Subscriber(true);
    // Collected after noon on the 1st and viewed after noon on the 6th, five noons make 100. That
    // fills the bar, although the queue itself can grow to 1000.
    ESC::LastCollectDate = March(1, 13).ToUniversalTime();
    At(March(6, 13));
    manager->Show(ScreenNames::VIPScreen);
    Frames(2);
    auto* vip = manager->GetScreenComponent<UIVIPScreen>();
    ASSERT_NE(vip, nullptr);
    vip->UpdateView();
    EXPECT_EQ(vip->runicCountText->text, "x100");
    EXPECT_FLOAT_EQ(vip->runicBarFillImage->fillAmount, 1.0f);
    EXPECT_TRUE(vip->collectRunicButton->interactable);
    manager->BackToRoot();
    Frames(30);

    IAPController::UpdateCurrencyData(IAP::RunicSubscription, "");
    IAPController::UpdateCurrencyData(IAP::RunicSubscriptionAnnual, "");
    manager->Show(ScreenNames::SubscriptionPopup);
    Frames(2);
    auto* offer = manager->GetScreenComponent<UISubscriptionPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(OfferParam(offer->joinMonthlyLocParams.get(), "NUM"), "$ 9.99");
    EXPECT_EQ(OfferParam(offer->joinAnnualLocParams.get(), "NUM"), "$ 99.99");
    // The popup is still open and no frame is run, so the new price has to reach the offer's text
    // straight from this update.
    IAPController::UpdateCurrencyData(IAP::RunicSubscription, "9,99 \u20AC");
    EXPECT_EQ(OfferParam(offer->joinMonthlyLocParams.get(), "NUM"), "9,99 \u20AC") << "the store's own text when it has one";
}

} // namespace
