// The notification pool and the schedule built at every pause, step by step in a fixed order;
// each step takes its ids from the front of the pool, and the daily reminders fill what is left.
#include "services/Notifications.h"

#include <algorithm>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "bosses/BossControllerNew.h"
#include "chests/ChestController.h"
#include "core/Common.h"
#include "core/GameLogic.h"
#include "core/Localizer.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ui/Localization.h"
#include "events/EventController.h"
#include "items/FurnaceController.h"
#include "pickaxes/PickaxePowerController.h"
#include "platform/NotificationService.h"
#include "platform/Service.h"
#include "services/EmojiList.h"
#include "state/GameBalance.h"
#include "state/GameDataEvents.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSettings.h"
#include "store/EliteSubController.h"
#include "tutorials/TutorialController.h"

namespace {

constexpr const char* kTitle = "Tunnelwight";
constexpr int64_t kDay = 86400;

// The delays the steps use, in seconds.
struct Delays {
    int64_t chestReady = 15;            // after the unlock ends
    int64_t chestReminder = 7200;       // the first "still waiting" variant
    // 22 to 26 hours, drawn again for each later variant.
    int32_t dayMin = 79200, dayMax = 93600;  // between two variants: about a day
    int64_t chestForgotten = 300;       // a chest in a slot, no unlock started
    int64_t freeChestReady = 900;
    int64_t afterCooldown = 15;         // production full, abilities, snowman, refill
    int64_t furnaceAfter = 5;
    int64_t furnaceMinimum = 60;
    int64_t boostAfter = 25;
    int32_t boostMinimum = 30;
    std::array<int64_t, 3> tutorials{84600, 171000, 257400};  // 23.5, 47.5 and 71.5 hours
    int32_t staleSpread = 3600;          // either side of the pause's time of day
    int32_t staleGapMin = 1800, staleGapMax = 3600;  // between a day's two reminders
};
constexpr Delays kDelays{};

platform::NotificationService& Service() { return platform::Service<platform::NotificationService>::Get(); }

// A term's text now, "" when it has none.
std::string NotifyText(const std::string& term) {
    std::string text;
    return engine::LocalizationManager::TryGetTranslation(term, text) ? text : "";
}

// The search resumes behind the inserted text, so a replacement that itself holds the marker
// cannot loop. The marker must not be empty, since an empty one matches at every position.
std::string Replace(std::string text, const std::string& marker, const std::string& by) {
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
        text.replace(at, marker.size(), by);
    return text;
}

// The non-empty texts of prefix + each number, each passed through `fill`, shuffled.
template <class Fill>
std::vector<std::string> Variants(const std::string& prefix, int from, int to, Fill fill) {
    std::vector<std::string> texts;
    // Numbers without a text are passed over, so the result may be shorter than the range, or
    // empty.
    for (int i = from; i <= to; ++i)
        if (std::string t = NotifyText(prefix + std::to_string(i)); !t.empty()) texts.push_back(fill(std::move(t)));
    Brelvox::Common::Shuffle(texts);
    return texts;
}

// Hands out the pool's ids in order.
class Pool {
public:
    int32_t Used() const { return n_; }
    bool Full() const { return n_ >= Notifications::kIdCount; }
    void Body(const std::string& body, int64_t delay) {
        // A full pool drops the notification silently, so the steps need no check of their own.
        // The counter moves only after a schedule call, which keeps the used ids a gapless run
        // from the front: with n_ at 3 the next id is 12348, and 60 are left after it.
        if (Full()) return;
        Notifications::scheduleNotification(kTitle, body, delay, Notifications::ScheduledIds()[static_cast<size_t>(n_)]);
        ++n_;
    }
    void Term(const std::string& term, int64_t delay) { Body(EmojiList::Emojify(NotifyText(term)), delay); }

private:
    int32_t n_ = 0;
};

// Only the first chest whose unlock is running gets reminders; a chest waiting without an unlock
// counts only when none is running. Free chests are handled apart from this and take one id each
// while their timer runs or they are ready.
void Chests(Pool& pool) {
    ChestController* chests = ChestController::instance();
    if (!chests) return;
    using State = ChestData::ChestState;
    const auto unlocking = std::find_if(chests->chests.begin(), chests->chests.end(), [](const ChestData& c) {
        return c.chestState == State::Timer && c.remainDurationSeconds > 0;
    });
    if (unlocking != chests->chests.end()) {
        const int64_t r = unlocking->remainDurationSeconds;
        const std::string name = Localizer::GetLocalString(unlocking->chestSize);
        const auto named = [&name](std::string t) { return EmojiList::Emojify(Replace(std::move(t), "{[CHEST]}", name)); };
        pool.Body(named(NotifyText("NOTIFY/CHEST_READY_0")), r + kDelays.chestReady);
        const std::vector<std::string> reminders = Variants("NOTIFY/CHEST_READY_", 1, 4, named);
        for (size_t k = 0; k < reminders.size(); ++k) {
            // The day length is drawn per variant and multiplied by k, yet the order holds: k = 1
            // falls 79200 to 93600 seconds after the first reminder, k = 2 158400 to 187200. With
            // r = 600 and a draw of 86400, k = 2 comes at 600 + 7200 + 172800 = 180600.
            const int64_t day = k == 0 ? 0 : engine::Random::Range(kDelays.dayMin, kDelays.dayMax);
            pool.Body(reminders[k], r + kDelays.chestReminder + static_cast<int64_t>(k) * day);
        }
    } else if (std::any_of(chests->chests.begin(), chests->chests.end(), [](const ChestData& c) { return c.chestState == State::Active; })) {
        pool.Term("NOTIFY/CHEST_FORGET", kDelays.chestForgotten);
    }
    for (const ChestData& free : chests->freeChests) {
        if (free.chestState == State::Timer && free.remainDurationSeconds > 0)
            pool.Term("NOTIFY/CHEST_FREE", free.remainDurationSeconds + kDelays.chestReady);
        else if (free.chestState == State::Ready)
            pool.Term("NOTIFY/CHEST_FREE", kDelays.freeChestReady);
    }
}

// One notification for the whole set, timed by the longest cooldown so that everything is ready
// when it shows. With abilities at 40 and 90 seconds and the power at 65.8, c is 90 and the delay
// 105.
void Abilities(Pool& pool) {
    int64_t c = 0;
    for (const Ability* a : AbilityController::AbilitiesEquipped)
        if (a && a->IsUnlocked() && a->CurrentAbilityState() == Ability::AbilityState::OnCoolDown && a->CoolDown > 0)
            c = std::max<int64_t>(c, a->CoolDown);
    if (PickaxePowerController::CurrentPowerState() == PickaxePowerController::PowerState::Cooldown)
        c = std::max(c, static_cast<int64_t>(PickaxePowerController::CurrentCooldown));  // whole seconds, cut
    if (c <= 0) return;
    const std::string term = "NOTIFY/ABILITY_" + std::to_string(engine::Random::Range(0, 4));
    // The chosen variant is looked up first, so one without a text uses up no id.
    if (!NotifyText(term).empty()) pool.Term(term, c + kDelays.afterCooldown);
}

void StaleReminders(Pool& pool) {
    const std::vector<std::string> texts = Variants("NOTIFY/STALE_", 0, 6, [](std::string t) { return EmojiList::Emojify(t); });
    // Without a text the modulo below would divide by zero.
    if (texts.empty()) return;
    // The pool's count is the index, so neighbouring reminders step through the shuffled texts and
    // wrap around: with 7 texts and 12 ids used, the next three are texts 5, 6 and 0.
    const auto text = [&texts](int32_t n) { return texts[static_cast<size_t>(n) % texts.size()]; };
    // Two reminders a day until the ids run out: 10 used ids leave 54, which is 27 days.
    for (int64_t t = kDay; !pool.Full(); t += kDay) {
        const int64_t u = engine::Random::Range(-kDelays.staleSpread, kDelays.staleSpread);
        pool.Body(text(pool.Used()), t + u);
        if (pool.Full()) break;
        // The second reminder is placed from the first and shares its offset u, so the gap stays
        // between 30 and 60 minutes. On the first day, u = -1200 and a = 2400 give 85200 and 87600
        // seconds.
        const int64_t a = engine::Random::Range(kDelays.staleGapMin, kDelays.staleGapMax);
        pool.Body(text(pool.Used()), t + u + a);
    }
}

} // namespace

// Built once, on the first call. Scheduling and clearing share this fixed table, so a new run can
// cancel what an earlier one scheduled without having saved any ids.
const std::array<int32_t, Notifications::kIdCount>& Notifications::ScheduledIds() {
    static const std::array<int32_t, kIdCount> ids = [] {
        std::array<int32_t, kIdCount> out{};
        for (int32_t i = 0; i < kIdCount; ++i) out[static_cast<size_t>(i)] = kFirstId + i;
        return out;
    }();
    return ids;
}

void Notifications::scheduleNotification(const std::string& title, const std::string& body, int64_t delay, int32_t id) {
    Service().Schedule(id, title, body, delay);
}

engine::Routine Notifications::ClearLocalNotifications() {
    Service().ClearShown();
    // The first id goes before the routine first waits; the other 63 take half a second each, 31.5
    // seconds in all.
    Service().Cancel(ScheduledIds()[0]);
    for (size_t i = 1; i < ScheduledIds().size(); ++i) {
        co_await engine::WaitForSeconds{kCancelStepSeconds};
        Service().Cancel(ScheduledIds()[i]);
    }
}

void Notifications::PublishLocalNotifications() {
    const platform::NotificationService::Hold hold(Service());
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutine(ClearLocalNotifications());
    // The order of the steps is their priority: an early step takes its ids first, and a late one
    // gets nothing once the pool is full. The count starts at zero on every call, so the same ids
    // are used again.
    Pool pool;
    if (GameData::chestNotifEnabled) Chests(pool);
    if (GameData::hopperNotifEnabled && GameData::hopperUnlocked)
        pool.Term("NOTIFY/MAX_BACKGROUND", GameBalance::gameBalance->MaxBackgroundProductionSeconds + kDelays.afterCooldown);
    if (GameData::abilityNotifEnabled) Abilities(pool);
    if (GameData::furnaceNotifEnabled && FurnaceController::FurnaceActive()) {
        const int64_t s = FurnaceController::CalcRemainingSecondsOnOp();
        // With 59 seconds left nothing is scheduled; 60 gives a delay of 65.
        if (s >= kDelays.furnaceMinimum) pool.Term("NOTIFY/FURNACE_DONE", s + kDelays.furnaceAfter);
    }
    if (GameData::bossNotifEnabled && TutorialController::BossEnabled() && BossControllerNew::bossSummonTimerRemaining > 0)
        pool.Term("NOTIFY/BOSS_" + std::to_string(engine::Random::Range(1, 4)), BossControllerNew::bossSummonTimerRemaining);
    const SpecialEvent season = EventController::ACTIVE_SEASON;
    if ((season == SpecialEvent::Winter || season == SpecialEvent::NewYear) && GameData::snowmonVisitTimer > 0)
        pool.Term("NOTIFY/SNOWMON", GameData::snowmonVisitTimer + kDelays.afterCooldown);
    // A subscriber hears of the refill only, even with boost time left; the boost's end is for
    // everyone else, from 30 seconds remaining.
    if (EliteSubController::isSubscriber) {
        const auto s = static_cast<int64_t>((EliteSubController::GetNextDripTime() - engine::Clock::LocalNow()).TotalSeconds());
        if (s > 1) pool.Term("NOTIFY/ELITE_RUNIC", s + kDelays.afterCooldown);
    } else if (GameData::boostSecondsRemaining >= kDelays.boostMinimum) {
        pool.Term("NOTIFY/BOOST", GameData::boostSecondsRemaining + kDelays.boostAfter);
    }
    if (TutorialController::IsTutorialEnabled(TutorialType::FTE7_cheststore))
        for (int i = 0; i < 3; ++i) pool.Term("NOTIFY/TUT_" + std::to_string(i + 1), kDelays.tutorials[static_cast<size_t>(i)]);
    // This must stay last: given any text it uses up the pool, and a step after it would find no
    // id left.
    StaleReminders(pool);
}
