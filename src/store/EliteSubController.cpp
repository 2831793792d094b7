/*
 * Works out a subscriber's period, the runic it has earned, and a code for linking a community
 * account. Granting, loading and expiry go through SetSubscribed, which keeps the flags here and
 * in IAPController in step. The refill has no counter: GetRunicInQueue counts noons in the window
 * that GetLastRunicNoon gives, and CollectRunicInQueue empties the queue by moving
 * LastCollectDate. Reading the queue may fall back to the device's clock, but collecting needs the
 * server's.
 */
#include "store/EliteSubController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backend/PFAuthController.h"
#include "backend/PFCloudSave.h"
#include "backend/PFServerTime.h"
#include "engine/Clipboard.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "items/RunicDust.h"
#include "platform/Backend.h"
#include "platform/Service.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataAccounts.h"
#include "store/IAPController.h"

using engine::DateTime;

namespace {

constexpr double kEliteCollectPauseMinutes = 5;
constexpr int kEliteLateHour = 11;  // a window starting at or after 11:00 counts from the next noon

bool EliteNever(const DateTime& d) { return d.Ticks() == DateTime::MinTicks; }

// Local wall-clock time; "never" stays "never", and an instant at the edge of the calendar stays
// where it is rather than leaving it.
DateTime EliteLocal(const DateTime& d) {
    // Shifting "never" by the zone offset would move it off MinTicks, and EliteNever would no
    // longer recognise it. A date already local must not be shifted twice.
    if (EliteNever(d) || d.Kind() == engine::DateTimeKind::Local) return d;
    try {
        return d.ToLocalTime();
    } catch (const std::out_of_range&) {
        return DateTime::SpecifyKind(d, engine::DateTimeKind::Local);
    }
}

DateTime EliteUtcNow() {
    return PFServerTime::TimeInitalized ? PFServerTime::CurrentEstimatedServerDateTime() : engine::Clock::UtcNow();
}

// The check is made on ticks before adding, so a date within the calendar's last day comes back
// unchanged.
DateTime EliteNextDay(const DateTime& d) { return d.Ticks() + engine::TimeSpan::TicksPerDay <= DateTime::MaxTicks ? d.AddDays(1) : d; }

} // namespace

// ---- the subscriber state ----

void EliteSubController::GrantSubscriptionPeriod(IAP product) {
    const DateTime now = EliteUtcNow();
    // Buying early loses no days: with an end of 10 March, a month bought on 1 March runs to 10
    // April and the start stays. With the end passed or unknown, a new period starts now.
    const bool extends = isSubscriber && !EliteNever(subEndDate) && subEndDate > now;
    if (!extends) subStartDate = now;
    const DateTime from = extends ? subEndDate : now;
    subEndDate = product == IAP::RunicSubscriptionAnnual ? from.AddYears(1) : from.AddMonths(1);
    previousSubscriber = true;
    SetSubscribed(true);
}

void EliteSubController::SetSubscribed(bool now) {
    // Compared before either flag is written, and against both, since a load can leave them
    // different. The event goes out last so that listeners read the new state.
    const bool changed = isSubscriber != now || IAPController::subscribedNow != now;
    isSubscriber = now;
    IAPController::subscribedNow = now;
    if (!now) IAPController::subscribedAnnual = IAPController::subscribedSingleMonth = false;
    if (changed) IAPController::SubscriberStatusChanged.Invoke();
}

namespace {
bool ElitePeriodEnded() { return !EliteNever(EliteSubController::subEndDate) && EliteUtcNow() >= EliteSubController::subEndDate; }
} // namespace

void EliteSubController::SetupSubscriptionState() { SetSubscribed(isSubscriber && !ElitePeriodEnded()); }

void EliteSubController::CheckSubscriptionEnd() {
    if (isSubscriber && ElitePeriodEnded()) SetSubscribed(false);
}

// ---- the refill ----

DateTime EliteSubController::LocalNow() { return EliteLocal(EliteUtcNow()); }

DateTime EliteSubController::GetLastRunicNoon(DateTime& dripEnd) {
    const DateTime start = EliteLocal(subStartDate), end = EliteLocal(subEndDate), last = EliteLocal(LastCollectDate);
    DateTime windowStart;
    if (isSubscriber) {
        windowStart = std::max(start, last);
        dripEnd = LocalNow();
    } else if (previousSubscriber) {
        windowStart = std::max(start, last);
        // A collection after the end closes the window: end on the 10th, collected on the 12th at
        // 09:00, gives a first noon three hours after dripEnd, so nothing is counted.
        dripEnd = std::max(end, last);
    } else {
        windowStart = dripEnd = DateTime::MinValue();
    }
    // A window starting at 10:59 counts that day's noon, one starting at 11:00 the next day's.
    if (windowStart.Hour() >= kEliteLateHour) windowStart = EliteNextDay(windowStart);
    return DateTime::SpecifyKind(windowStart.Date().AddHours(12), engine::DateTimeKind::Local);
}

int32_t EliteSubController::GetRunicInQueue() {
    // Nothing drips for a player who never subscribed, whatever the dates say.
    if (!isSubscriber && !previousSubscriber) return 0;
    DateTime dripEnd;
    const DateTime firstNoon = GetLastRunicNoon(dripEnd);
    const GameBalance& g = *GameBalance::gameBalance;
    const int64_t drip = std::max(0, g.SubscriptionRunicDrip), cap = std::max(0, g.SubscriptionRunicCap);
    // Every noon strictly passed counts one; a window that ends before its first noon counts none.
    const double span = std::ceil((dripEnd - firstNoon).TotalDays());
    // From noon on the 1st to 12:01 on the 3rd is just over 2 days, which rounds up to 3 noons.
    // The 1e9 limit keeps the cast and the product with a 32-bit drip inside 64 bits.
    int64_t days = span <= 0 ? 0 : static_cast<int64_t>(std::min(span, 1e9));
    // The first drip of a subscriber who never collected waits for no noon. (Later noons still
    // count: a subscriber who takes weeks to come keeps them, up to the cap.)
    if (NeverCollected()) days = std::max<int64_t>(days, 1);
    return static_cast<int32_t>(std::min(days * drip, cap));
}

int32_t EliteSubController::CollectRunicInQueue() {
    if (!PFServerTime::TimeInitalized) return 0;
    const DateTime now = PFServerTime::CurrentEstimatedServerDateTime();
    // A last collection later than the server's now gives negative minutes, so it also pays
    // nothing.
    if (!NeverCollected() && (now - LastCollectDate).TotalMinutes() < kEliteCollectPauseMinutes) return 0;
    // The queue must be read before LastCollectDate moves, because it is counted from that date.
    const int32_t runic = GetRunicInQueue();
    RunicDust::Award(runic, RunicDust::RunicRewardOrigins::SubscriptionDrip);
    LastCollectDate = now;
    SaveSystem::SaveNow();
    PFCloudSave::AttemptSaveWithoutDelay(false);
    return runic;
}

DateTime EliteSubController::GetNextDripTime() {
    const DateTime now = LocalNow();
    const DateTime day = now.Hour() > 10 ? EliteNextDay(now.Date()) : now.Date();
    return DateTime::SpecifyKind(day.AddHours(12), engine::DateTimeKind::Local);
}

// ---- the community link ----

std::string EliteSubController::GenerateDiscordLink(bool chatLink, bool retry) {
    platform::Backend& backend = platform::Service<platform::Backend>::Get();
    if (!backend.IsClientLoggedIn()) {
        // The second call passes retry as true, so a login that leaves the client logged out
        // cannot loop. Its return value is dropped; the code then reaches the player through the
        // clipboard.
        if (!retry) PFAuthController::PlayFabAuth(true, [chatLink] { GenerateDiscordLink(chatLink, true); }, nullptr);
        return "";
    }
    const std::string uuid = engine::Random::NewGuid(true);
    backend.ExecuteFunction(
        "PrepSubscriptionForDiscord", nlohmann::json{{"discord_uuid", uuid}}.dump(),
        [](const platform::Backend::FunctionResult& result) {
            if (result.error)
                Analytics::LogEvent(AnalyticsEvent::Error, {{"content", std::string("DiscordLink")},
                                                            {"type", std::string("LinkError")},
                                                            {"error", *result.error}});
        },
        [](const platform::BackendError& error) { Analytics::LogPFError("GenerateDiscordLink", error); });
    // The code carries the same uuid that was sent to the backend, and is returned without waiting
    // for the reply.
    const std::string code = std::string(chatLink ? "!discord_link " : "!link ") + GameData::playfabID + " " + uuid;
    engine::Clipboard::SetText(code);
    return code;
}

bool EliteSubController::SubscriberState() { return IAPController::IsSubscribed() || previousSubscriber; }
