// The local notifications of a pause: which steps schedule what, at which delay and on which id
// of the pool, the daily reminders that fill the rest of the pool, the clearing at return, and the
// emoji markers of the texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "chests/ChestController.h"
#include "core/Localizer.h"
#include "engine/Object.h"
#include "engine/ui/Localization.h"
#include "pickaxes/PickaxePowerController.h"
#include "services/EmojiList.h"
#include "services/Notifications.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSettings.h"
#include "store/EliteSubController.h"
#include "support/EngineTest.h"
#include "support/FakeNotifications.h"
#include "support/Tutorials.h"
#include "tutorials/TutorialController.h"

namespace {

using tw::test::FakeNotifications;

// Expected texts go through the same translation and emoji steps as the notifications, so changing
// the wording of a term does not break the tests.
std::string Body(const std::string& term) { return EmojiList::Emojify(engine::LocalizationManager::GetTranslation(term)); }

// The daily reminders are told apart by their text, which must equal one of the seven STALE terms
// exactly. An eighth term would need a wider loop, or Publish would count its reminders among the
// pause's own notices.
bool IsStale(const std::string& body) {
    for (int i = 0; i <= 6; ++i)
        if (body == Body("NOTIFY/STALE_" + std::to_string(i))) return true;
    return false;
}

class NotificationsTest : public tw::test::EngineTest {
protected:
    // With the tutorials done and every switch on, what a test schedules follows only from the
    // state it sets itself. The table test calls this again for each case, so it has to work
    // repeatedly.
    void SetUp() override {
        EngineTest::SetUp();
        tw::test::TutorialsDone();
        os = &FakeNotifications::Install();
        chests = ChestController::instance();
        // A fresh game's free chest counts and its offline production is open: neither here.
        chests->freeChests[0].chestState = ChestData::ChestState::Empty;
        GameData::hopperUnlocked = false;
        GameData::chestNotifEnabled = GameData::hopperNotifEnabled = GameData::abilityNotifEnabled = true;
        GameData::furnaceNotifEnabled = GameData::bossNotifEnabled = true;
    }
    // What the pause scheduled before the daily reminders, as (id, delay) with its text.
    std::vector<FakeNotifications::Scheduled> Publish() {
        // Drops what an earlier pause left in the fake, so the size below counts this call alone:
        // 64 entries, the ids 12345 to 12408.
        os->scheduled.clear();
        Notifications::PublishLocalNotifications();
        EXPECT_EQ(os->scheduled.size(), 64u) << "the reminders fill the pool";
        std::vector<FakeNotifications::Scheduled> own;
        for (const auto& s : os->scheduled)
            if (!IsStale(s.body)) own.push_back(s);
        return own;
    }

    FakeNotifications* os = nullptr;
    ChestController* chests = nullptr;
};

TEST_F(NotificationsTest, AnUnlockingChestGetsItsReadyNoticeAndReminderVariantsThenDailyRemindersFillThePool) {
    chests->chests[0].chestState = ChestData::ChestState::Timer;
    chests->chests[0].remainDurationSeconds = 3600;
    chests->chests[0].chestSize = ChestSize::gold;
    const auto own = Publish();
    ASSERT_EQ(own.size(), 5u);
    const std::string name = Localizer::GetLocalString(ChestSize::gold);
    EXPECT_EQ(own[0].id, 12345);
    // The notice comes 15 seconds after the chest is done: 3600 + 15.
    EXPECT_EQ(own[0].delay, 3615);
    EXPECT_NE(own[0].body.find(name), std::string::npos);
    EXPECT_EQ(own[0].body.find("{["), std::string::npos) << "the chest's name and the emoji are filled in";
    EXPECT_EQ(own[1].id, 12346);
    // The reminders count from the pause, not from the chest being ready; the first comes after
    // three hours.
    EXPECT_EQ(own[1].delay, 10800);
    for (size_t k = 2; k < own.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(own[k].id, static_cast<int32_t>(12345 + k));
        // Reminder k lies k - 1 steps after the first, and a step is between 22 and 26 hours. For
        // k = 4 the delay minus 10800 is divided by 3, so it may lie from 248400 up to just under
        // 291600. A range is checked because the step is not fixed.
        const int64_t perDay = (own[k].delay - 10800) / static_cast<int64_t>(k - 1);
        EXPECT_GE(perDay, 79200);
        EXPECT_LT(perDay, 93600);
        EXPECT_NE(own[k].body.find(name), std::string::npos);
    }
    std::set<std::string> variants;
    // Starts at 1 to leave out the ready notice. Four different texts among four reminders mean
    // that none is repeated, whatever the order.
    for (size_t k = 1; k < own.size(); ++k) variants.insert(own[k].body);
    EXPECT_EQ(variants.size(), 4u) << "each variant once, in some order";

    // The reminders: from the next id to the last, two a day about the pause's time of day.
    const auto& all = os->scheduled;
    // Five entries came before, so the reminders start at index 5 with id 12345 + 5 and end at
    // 12345 + 63.
    EXPECT_EQ(all[5].id, 12350);
    EXPECT_EQ(all.back().id, 12408);
    // Goes through the reminders in pairs. There are 59 of them, so the last stands alone, and the
    // i + 1 in the condition keeps the loop from reading past the end.
    for (size_t i = 5; i + 1 < all.size(); i += 2) {
        SCOPED_TRACE(all[i].id);
        // Indexes 5 and 6 belong to day 1, 7 and 8 to day 2, so i = 7 gives 172800. The first of a
        // pair lies within an hour of that, the second 30 to 60 minutes after the first.
        const int64_t day = 86400 * static_cast<int64_t>((i - 5) / 2 + 1);
        EXPECT_GE(all[i].delay, day - 3600);
        EXPECT_LT(all[i].delay, day + 3600);
        EXPECT_GE(all[i + 1].delay - all[i].delay, 1800);
        EXPECT_LT(all[i + 1].delay - all[i].delay, 3600);
    }
    EXPECT_EQ(os->title, "Tunnelwight");
}

TEST_F(NotificationsTest, EachStepSchedulesFromItsOwnStateAtItsOwnDelay) {
    AbilityController::Init();
    struct Case {
        const char* name;
        // The setters run only inside the loop. They capture this and not the chest pointer,
        // because SetUp assigns that pointer anew for each case.
        std::function<void()> set;
        std::vector<int64_t> delays;  // before the reminders, from id 12345 on
        const char* term;             // the first one's text, when fixed
    } cases[] = {
        {"nothing going on", [] {}, {}, nullptr},
        {"a chest in a slot, not unlocking", [this] { chests->chests[1].chestState = ChestData::ChestState::Active; },
         {300}, "NOTIFY/CHEST_FORGET"},
        {"a free chest ready", [this] { chests->freeChests[0].chestState = ChestData::ChestState::Ready; }, {900},
         "NOTIFY/CHEST_FREE"},
        {"a free chest counting", [this] {
             // A counting free chest is announced 15 seconds after its end, so 200 gives 215; one
             // that is ready already waits a fixed 900.
             chests->freeChests[0].chestState = ChestData::ChestState::Timer;
             chests->freeChests[0].remainDurationSeconds = 200;
         }, {215}, "NOTIFY/CHEST_FREE"},
        {"chest notices off", [this] {
             // The chest is made ready as well, so that the switch alone explains why nothing is
             // scheduled.
             GameData::chestNotifEnabled = false;
             chests->freeChests[0].chestState = ChestData::ChestState::Ready;
         }, {}, nullptr},
        {"offline production open", [] { GameData::hopperUnlocked = true; }, {604815}, "NOTIFY/MAX_BACKGROUND"},
        {"boost 29 s", [] { GameData::boostSecondsRemaining = 29; }, {}, nullptr},
        {"boost 30 s", [] { GameData::boostSecondsRemaining = 30; }, {55}, "NOTIFY/BOOST"},
        {"a subscriber's boost", [] {
             // The delay of -1 is a marker for the loop below: this notice depends on the time of
             // day, so it is held to a range instead of a number.
             GameData::boostSecondsRemaining = 300;
             EliteSubController::isSubscriber = true;
         }, {-1}, "NOTIFY/ELITE_RUNIC"},
        {"ability cooldowns and the power's: the longest", [] {
             Ability* tnt = AbilityController::GetAbility(AbilityType::TNT);
             Ability* drill = AbilityController::GetAbility(AbilityType::Drill);
             // Three cooldowns are running, 100, 400 and 600.7 seconds, and a single notice is
             // expected, for the longest: 600 whole seconds + 15 = 615.
             for (auto [a, s] : {std::pair{tnt, 100}, std::pair{drill, 400}}) {
                 a->RawLevel = 1;
                 a->SetCoolDown(s);
             }
             AbilityController::AbilitiesEquipped[0] = tnt;
             AbilityController::AbilitiesEquipped[1] = drill;
             PickaxePowerController::SetState(PickaxePowerController::PowerState::Cooldown);
             PickaxePowerController::CurrentCooldown = 600.7f;
         }, {615}, nullptr},
        {"the chest store tutorial waiting", [] { tw::test::TutorialPending(TutorialType::FTE7_cheststore); },
         {84600, 171000, 257400}, "NOTIFY/TUT_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new game, or a state such as the subscription would reach into the
        // cases after it. The order matters: the fixture and the abilities are set up on the fresh
        // game before the case changes them.
        FreshGame();
        SetUp();
        AbilityController::Init();
        c.set();
        const auto own = Publish();
        // Asserted, since the loop reads both lists by the same index.
        ASSERT_EQ(own.size(), c.delays.size());
        for (size_t i = 0; i < own.size(); ++i) {
            EXPECT_EQ(own[i].id, static_cast<int32_t>(12345 + i));
            if (c.delays[i] >= 0) {
                EXPECT_EQ(own[i].delay, c.delays[i]);
            }
        }
        if (c.term) {
            EXPECT_EQ(own[0].body, Body(c.term));
        }
        // The check for an empty list comes first because a case without notices has no first
        // delay to read.
        if (!own.empty() && c.delays[0] < 0) {
            // The refill: 15 s after the next noon counted.
            EXPECT_GT(own[0].delay, 15);
            EXPECT_LE(own[0].delay, 86400 + 12 * 3600 + 15);
        }
    }
}

TEST_F(NotificationsTest, ComingBackClearsTheShownOnesAndCancelsThePoolOneIdEveryHalfSecond) {
    // A bare component, needed only because a coroutine has to run on one.
    struct Host : engine::Component {};
    engine::GameObject::Create("Host")->AddComponent<Host>()->StartCoroutine(Notifications::ClearLocalNotifications());
    // No frame has run yet: starting the coroutine carries it to its first wait, which covers the
    // clearing and the first cancelled id.
    EXPECT_EQ(os->cleared, 1);
    EXPECT_EQ(os->cancelled, std::vector<int32_t>{12345}) << "the first at once";
    RunFor(0.51);
    EXPECT_EQ(os->cancelled.size(), 2u);
    // The first id goes at 0 seconds and the 64th at 63 x 0.5 = 31.5. The run ends at 32.11, which
    // leaves room for the frames not falling exactly on the half seconds.
    RunFor(31.6);
    ASSERT_EQ(os->cancelled.size(), 64u);
    EXPECT_EQ(os->cancelled.back(), 12408);
}

TEST_F(NotificationsTest, EmojiMarkersBecomeTheirEmoji) {
    const std::string gift = EmojiList::GetEmoji(Emoji::gift);
    EXPECT_EQ(gift, "\U0001F381");
    // A value without an emoji gives an empty string, which is also how a marker naming no member
    // vanishes from a text.
    EXPECT_EQ(EmojiList::GetEmoji(static_cast<Emoji>(56)), "");
    struct Case {
        const char* name;
        std::string text, expected;
    } cases[] = {
        {"a member", "Open {[e_gift]} now", "Open " + gift + " now"},
        {"letter case", "{[e_GIFT]}", gift},
        {"no member: removed", "a{[e_nothing]}b", "ab"},
        {"unclosed: unchanged", "a {[e_gift", "a {[e_gift"},
        {"empty", "", ""},
        {"two", "{[e_gift]}{[e_zap]}", gift + EmojiList::GetEmoji(Emoji::zap)},
    };
    for (const Case& c : cases) EXPECT_EQ(EmojiList::Emojify(c.text), c.expected) << c.name;

    // A slash in a marker offers a choice, and either name may be taken, so both results are
    // accepted. Without a slash, as below, the name comes back unchanged.
    const std::string mage = EmojiList::Emojify("{[e_magem/magef]}");
    EXPECT_TRUE(mage == EmojiList::GetEmoji(Emoji::magem) || mage == EmojiList::GetEmoji(Emoji::magef)) << mage;
    EXPECT_EQ(EmojiList::SelectEmojiOption("gift"), "gift");

    // One marker more than the limit: the first 50 are replaced and the 51st stays in the text as
    // written, neither removed nor causing the whole text to be refused.
    std::string many;
    for (int i = 0; i < 51; ++i) many += "{[e_gift]}";
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += gift;
    EXPECT_EQ(EmojiList::Emojify(many), fifty + "{[e_gift]}") << "at most 50 in one text";
}

} // namespace
