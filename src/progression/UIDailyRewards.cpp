/*
 * Decides when the daily reward is offered, shows the row of boxes and pays out the one that is
 * due. ShowDailyReward checks the gates, TimeCalcAndShow computes a DailyRewardData snapshot and
 * queues the screen, and Show fills the pooled boxes from that snapshot and gives each its reward
 * action. Nothing is paid until CollectClicked, which writes the day and streak to GameData and
 * then runs today's action. Two requests can be queued for the same day, so both Show and
 * CollectClicked compare their snapshot with GameData. Build creates the screen transparent, and
 * Show fades it in.
 */
#include "progression/UIDailyRewards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backend/PFServerTime.h"
#include "bosses/BossControllerNew.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "core/GameLogic.h"
#include "core/PoolController.h"
#include "core/ResourceManager.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "events/UIFestiveEggPopup.h"
#include "items/RunicDust.h"
#include "items/UIRunicRewardAnimation.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"
#include "state/GameDataTutorials.h"
#include "state/StatController.h"
#include "store/IAPController.h"
#include "tutorials/TutorialController.h"
#include "ui/FlybyPopup.h"
#include "ui/GUI_imagePulse.h"
#include "ui/IconArt.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenTemplates.h"
#include "ui/mainGUI.h"
#include "ui/widgets/UIGridLayout.h"

using namespace engine;

// ---- the schedule ----

namespace {

struct ScheduledBox {
    DailyRewardType type;
    ChestSize chest;  // for chest boxes
};

// Filler for boxes that are not chests. It equals iron, but Show reads the chest only for
// DailyRewardType::Chest, so it is neither swapped nor given.
constexpr ChestSize kNoChest = ChestSize::iron;
// Indexed by the zero-based box number from BoxIndex. The iron entries are the ones SwapChest
// replaces during an event.
constexpr ScheduledBox kSchedule[UIDailyRewards::NUM_BOXES_SHOWN] = {
    {DailyRewardType::Chest, ChestSize::iron},      {DailyRewardType::Chest, ChestSize::iron},
    {DailyRewardType::Chest, ChestSize::iron},      {DailyRewardType::Chest, ChestSize::silver},
    {DailyRewardType::Chest, ChestSize::iron},      {DailyRewardType::MysteryBlock, kNoChest},
    {DailyRewardType::Chest, ChestSize::iron},      {DailyRewardType::Runic, kNoChest},
    {DailyRewardType::MysteryBlock, kNoChest},      {DailyRewardType::Chest, ChestSize::iron},
    {DailyRewardType::MysteryBlock, kNoChest},      {DailyRewardType::Chest, ChestSize::gold},
    {DailyRewardType::Chest, ChestSize::iron},      {DailyRewardType::Chest, ChestSize::silver},
    {DailyRewardType::Chest, ChestSize::gold},      {DailyRewardType::Chest, ChestSize::diamond},
};
constexpr int32_t kRunicDayCount = 5;

// The chest each event gives on the iron-chest days; the Firework event keeps iron.
struct EventChest {
    SpecialEvent event;
    ChestSize chest;
};
constexpr EventChest kEventChests[] = {
    {SpecialEvent::Harvest, ChestSize::harvest_small}, {SpecialEvent::Winter, ChestSize::winter_small},
    {SpecialEvent::NewYear, ChestSize::winter_small},  {SpecialEvent::Halloween, ChestSize::pumpkin},
    {SpecialEvent::Lucky, ChestSize::luckysmall},      {SpecialEvent::Easter, ChestSize::eastersmall},
    {SpecialEvent::BossRush, ChestSize::bossrush},     {SpecialEvent::MeatloafParty, ChestSize::mlparty},
    {SpecialEvent::Heart, ChestSize::heartsmall},
};

// The boxes of a cycle: a counter of 2 is the first box; the counter never goes back, so the
// schedule repeats by wrapping.
int32_t BoxIndex(int32_t streak) {
    // With sixteen boxes, a streak of 2 gives box 0, 17 gives box 15, and 18 gives 16, which wraps
    // to box 0. A streak of 0 or 1 gives a negative index, which Show reads as no box earned yet.
    const int32_t i = streak - 2;
    return i >= UIDailyRewards::NUM_BOXES_SHOWN ? i % UIDailyRewards::NUM_BOXES_SHOWN : i;
}

// The callback is taken by value so that it lives in the coroutine through the wait. The screen
// manager is looked up again afterwards instead of being carried across the delay.
Routine QueueLater(std::function<void()> fill) {
    co_await WaitForSeconds{UIDailyRewards::kQueueDelay};
    if (UIScreenManager* s = UIScreenManager::Instance.get()) s->QueueModal(UIPopupQueueData(UIDailyRewards::PrefabScreenName, fill), false);
}

} // namespace

// Only iron days change: under Harvest an iron day gives harvest_small, while a silver day stays
// silver. An event without an entry in the table falls through to the scheduled chest.
ChestSize UIDailyRewards::SwapChest(ChestSize scheduled) {
    if (scheduled != ChestSize::iron) return scheduled;
    for (const EventChest& e : kEventChests)
        if (e.event == EventController::ACTIVE_SEASON) return e.chest;
    return scheduled;
}

// ---- the request ----

void UIDailyRewards::ShowDailyReward(bool fromUI) {
    if (!TutorialController::ShouldOpenNormalChests()) {
        // The player's button says why there is nothing yet: the boxes come with the chests.
        if (fromUI)
            if (PopupViewController* popups = PopupViewController::Find())
                popups->ShowPopup(std::make_shared<FlybyPopup>(LocalizationManager::GetTranslation("UI_POPUP/TUT_NO_DAILY_TITLE"),
                                                               LocalizationManager::GetTranslation("UI_POPUP/TUT_NO_DAILY_CONTENT"),
                                                               kLockedNoteSeconds),
                                  false);
        // Not open yet; a boss fight may be what holds the player back, so ask again later.
        if (BossControllerNew::BossActive)
            if (GameLogic* host = GameLogic::Instance()) host->StartCoroutineWithDelay([fromUI] { ShowDailyReward(fromUI); }, kGateRetrySeconds);
        // This return comes before the flag below is taken, so the delayed retry is not turned
        // away by it.
        return;
    }
    // One request at a time: a second one arriving while the flag is held is dropped, not queued.
    // Each path out from here on has to clear the flag, or no later request would get through.
    if (mutexHeld) return;
    mutexHeld = true;
    // A request the player did not make goes on only if a day is due and nothing is in the way: no
    // daily screen already present, no active pickaxe power and no source blocking clicks. The
    // player's own request skips these checks and may open the row with nothing to collect.
    if (!fromUI) {
        UIScreenManager* screens = UIScreenManager::Instance.get();
        const bool due = PFServerTime::TimeInitalized &&
                         PFServerTime::CurrentEstimatedServerDateTime().DayOfYear() != GameData::lastDailyDayRewarded &&
                         TutorialController::ShouldOpenNormalChests() && !GameObject::Find(PrefabScreenName) &&
                         !PickaxePowerController::IsActive && (!screens || screens->ClickBlockSourceCount() == 0);
        if (!due) {
            mutexHeld = false;
            return;
        }
    }
    TimeCalcAndShow(fromUI);
}

// Works out what a showing would offer without changing any saved state; the changed... fields are
// proposals that CollectClicked stores later. Time is passed in, so the result depends on the
// arguments and GameData alone.
UIDailyRewards::DailyRewardData UIDailyRewards::CalcRewardData(bool fromUI, bool serverTimeKnown, const DateTime& now) {
    DailyRewardData d;
    d.fromUI = fromUI;
    const double toMidnight = (now.Date().AddDays(1) - now).TotalHours();
    // Whole hours left, rounded down: at 15:30 there are 8.5 hours, shown as 8, and at 23:20 the
    // result is 0. Exactly at midnight the difference is 24, which the cap turns into 23.
    d.hoursRemaining = static_cast<int32_t>(std::floor(std::min(toMidnight, 23.0)));
    // Without the server's time no day is ever due, so the fallback clock in TimeCalcAndShow
    // cannot earn a reward.
    if (serverTimeKnown && now.DayOfYear() != GameData::lastDailyDayRewarded) {
        d.changedDayOfYear = now.DayOfYear();
        // The first reward lifts a streak of 0 or 1 to 2, the value BoxIndex maps to the first
        // box; a streak of 6 becomes 7. Missed days do not lower it.
        d.changedDaysRewardedStreak = std::max(2, GameData::daysRewardedStreak + 1);
    }
    int32_t streak = GameData::daysRewardedStreak;
    if (d.changedDaysRewardedStreak >= 2) {
        streak = d.changedDaysRewardedStreak;
        d.hasReward = true;
        d.changedmaxRewardStreak = std::max(GameData::maxRewardStreak, streak);
    }
    // With a reward due this is the box to collect; otherwise it is the last box collected. Show
    // tells the two apart by hasReward.
    d.rewardIndex = BoxIndex(streak);
    return d;
}

void UIDailyRewards::TimeCalcAndShow(bool fromUI) {
    const bool known = PFServerTime::TimeInitalized;
    // The fallback only serves the countdown text, as CalcRewardData offers nothing while the
    // server's time is unknown.
    const DateTime now = known ? PFServerTime::CurrentEstimatedServerDateTime() : DateTime::UtcNow();
    DailyRewardData d = CalcRewardData(fromUI, known, now);
    if (known && d.hoursRemaining == 0) {
        if (!zeroTimeChecked) {
            // The last hour of the server's day: read the server's time again before offering a
            // day that may be over by the time it is collected.
            zeroTimeChecked = true;
            PFServerTime::CheckPFUnixTime(false, [fromUI] { ShowDailyReward(fromUI); });
            // The repeated ShowDailyReward takes the flag itself; left held here, it would turn
            // that request away.
            mutexHeld = false;
            return;
        }
        // Reached in the last hour once the time has been read again; Show then uses the "resets
        // soon" text in place of a count of 0 hours.
        d.resetInLessThanHour = true;
    }
    if (d.hasReward) Debug::Log("Daily reward: day " + std::to_string(d.changedDayOfYear) + " due, box " + std::to_string(d.rewardIndex + 1));
    UIScreenManager* screens = UIScreenManager::Instance.get();
    // The player's request opens the screen even with no reward, to look at the row. An automatic
    // one needs a reward.
    if ((d.hasReward || fromUI) && screens) {
        if (fromUI) screens->BackToRoot();
        if (mainGUI* frame = mainGUI::Find()) frame->returnToDefaultGUI();
        // Captures the snapshot by value, because the screen may open after this function has
        // returned. The popup is looked up when the callback runs, and nothing is filled if it is
        // not the active screen.
        auto fill = [d] {
            if (UIScreenManager* s = UIScreenManager::Instance.get())
                if (auto* popup = s->GetActiveScreenComponent<UIDailyRewards>()) popup->Show(d);
        };
        if (fromUI) {
            screens->QueueModal(UIPopupQueueData(PrefabScreenName, fill), true);
        } else {
            // The screen manager keeps the wait: the popup is queued there, and with it goes.
            screens->StartCoroutine(QueueLater(fill));
        }
    }
    mutexHeld = false;
}

// ---- the screen ----

void UIDailyRewards::Show(const DailyRewardData& data) {
    // The button handlers and the reward actions work from this copy, so they act on the same day
    // and box that the row displays.
    rData = data;
    // Another showing of the same day was collected first (two requests can both be queued):
    // this one only shows the row.
    if (rData.hasReward && GameData::lastDailyDayRewarded == rData.changedDayOfYear &&
        GameData::daysRewardedStreak >= rData.changedDaysRewardedStreak) {
        rData.hasReward = false;
        // The index has to move along with hasReward: it now names the last collected box, taken
        // from the saved streak.
        rData.rewardIndex = BoxIndex(GameData::daysRewardedStreak);
    }
    // Zero hours without the last-hour mark comes from the fallback clock, whose countdown is not
    // shown.
    if (rData.hoursRemaining == 0 && !rData.resetInLessThanHour) rData.hideReset = true;

    // Reaches one biome past the highest unlocked, kept within 3 to 12: a sum of 2 is raised to 3
    // and a sum of 13 is lowered to 12.
    const int32_t topBiome = static_cast<int32_t>(BiomeController::TopBiomeUnlocked()) + 1;
    gemIndexes = ChestDrops::RareBlocks_UpToBiome(static_cast<Biomes>(std::clamp(topBiome, 3, 12)));
    gemImgs.clear();
    for (BlockIndex b : gemIndexes) {
        const BlockData* data = BlockCatalog::GetBlockData(b);
        // A block without data still gets an entry, so that gemImgs and gemIndexes keep matching
        // positions.
        gemImgs.push_back(data ? data->Icon : std::string());
    }

    m_items.clear();
    if (UIGridLayout* grid = gridLayout.get()) grid->ClearObjects();
    if (itemTemplate)
        if (M8::PoolController* pool = M8::PoolController::CreatePool(kBoxPool))
            if (pool->CapacityCount(itemTemplate->name) == 0) pool->AddType(itemTemplate, NUM_BOXES_SHOWN, NUM_BOXES_SHOWN + 1);
    ChestController* chests = ChestController::instance();
    // Counts the earned mystery boxes passed so far; the count is the slot of each one in
    // lastGemRewardArray.
    size_t earnedMystery = 0;
    for (int32_t i = 0; i < NUM_BOXES_SHOWN && itemTemplate && gridLayout; ++i) {
        Transform* t = M8::PoolController::Spawn(kBoxPool, itemTemplate->name, itemTemplate->name, gridLayout->transform());
        auto* item = t ? t->gameObject()->GetComponent<UIDailyRewardsItem>() : nullptr;
        if (!item) continue;
        gridLayout->AddObject(RectOf(t->gameObject()), false);
        m_items.emplace_back(item);
        if (LocalizationParamsManager* p = item->dayTextParams.get()) p->SetParameterValue("NUM", std::to_string(i + 1));
        // With rewardIndex 3 and a reward due, boxes 0 to 2 are earned and box 3 is today's. With
        // nothing due, box 3 has been collected too, so boxes 0 to 3 are earned.
        item->earned = rData.hasReward ? i < rData.rewardIndex : i <= rData.rewardIndex;
        const ScheduledBox& box = kSchedule[i];
        item->rewardType = box.type;
        Text* count = item->countText.get();
        switch (box.type) {
        case DailyRewardType::Chest: {
            const ChestSize size = SwapChest(box.chest);
            item->chestRewardSize = size;
            // Captures the size after the event swap, so the player gets the chest the icon showed
            // even if the season changes while the screen is open.
            item->rewardAction = [size] { ChestReward(size); };
            if (count) count->gameObject()->SetActive(false);
            break;
        }
        case DailyRewardType::MysteryBlock: {
            if (count) {
                count->gameObject()->SetActive(true);
                count->text = item->earned ? "" : "?";
            }
            // The action is stored in a box, so it holds a handle and does nothing once the screen
            // is gone.
            Handle<UIDailyRewards> self(this);
            item->rewardAction = [self] {
                if (UIDailyRewards* s = self.get()) s->MyseryBlockReward();
            };
            break;
        }
        case DailyRewardType::Runic:
            if (count) {
                count->gameObject()->SetActive(true);
                // Shows the base amount; RunicReward doubles it for a subscriber.
                count->text = std::to_string(kRunicDayCount);
            }
            item->rewardAction = [] { RunicReward(kRunicDayCount); };
            break;
        case DailyRewardType::EggBundle:
            item->rewardAction = [] { EggBundleReward(); };
            break;
        }
        if (Image* icon = item->icon.get()) {
            if (box.type == DailyRewardType::MysteryBlock) {
                if (item->earned) {
                    const size_t j = earnedMystery++;
                    // An earned box with no remembered block gets -1 and therefore an empty
                    // sprite.
                    const int32_t won = j < GameData::lastGemRewardArray.size() ? GameData::lastGemRewardArray[j] : -1;
                    const BlockData* data = won >= 0 ? BlockCatalog::GetBlockData(static_cast<BlockIndex>(won)) : nullptr;
                    icon->sprite = data ? data->Icon : std::string();
                    // Takes the earned box out of the spin, since Update skips negative entries.
                    // It also protects the slot in MyseryBlockReward, whose comparison a -1 never
                    // passes.
                    if (j < spinnerRewardIndexes.size()) spinnerRewardIndexes[j] = -1;
                } else {
                    // One uncollected mystery box is enough to start the spin in Update.
                    spinnerEnabled = true;
                }
            } else if (box.type == DailyRewardType::EggBundle) {
                icon->sprite = eggImg;
            } else if (box.type == DailyRewardType::Runic) {
                icon->sprite = runicImg;
            } else {
                const auto& sprite = chests ? chests->GetDisplayDataForSize(item->chestRewardSize).sprite : nullptr;
                icon->sprite = sprite ? sprite->name : std::string();
            }
        }
        if (GameObject* check = item->checkMark.get()) check->SetActive(item->earned);
        const bool today = rData.hasReward && i == rData.rewardIndex;
        if (GameObject* glow = item->glow.get()) glow->SetActive(today);
        // CollectClicked pays through this handle, so it has to point at the glowing box.
        if (today) currentReward = item;
        if (CanvasGroup* g = item->alphaScaler.get()) {
            g->alpha = 0;
            // Each box starts 0.05 seconds after the one before: box 15 waits 0.75 seconds and is
            // fully visible after one second.
            Tween::Alpha(g->gameObject(), 1, 0.25f).setEase(Ease::OutSine).setDelay(static_cast<float>(i) * 0.05f);
        }
    }
    if (UIGridLayout* grid = gridLayout.get()) grid->BalanceRows();

    if (Localize* b = buttonText.get()) b->SetTerm(rData.hasReward ? "UI_POPUP/RESPONSE_COLLECT" : "UI_POPUP/RESPONSE_DISMISS");
    // When the countdown is hidden its text is left alone, and the fade-in below is skipped as
    // well, so it stays at the zero alpha Build gave it.
    if (!rData.hideReset) {
        if (rData.resetInLessThanHour) {
            if (Localize* r = resetText.get()) r->SetTerm("UI_POPUP/DAILY_RESETSOON");
        } else {
            if (LocalizationParamsManager* p = resetTextParam.get()) p->SetParameterValue("NUM", std::to_string(rData.hoursRemaining));
            if (Localize* r = resetText.get()) r->SetTerm("UI_POPUP/DAILY_RESET");
        }
    }
    if (rData.hasReward && IAPController::IsSubscribed())
        if (Text* c = collectText.get()) c->text += " <color=#dd20ea>x2</color>";

    if (CanvasGroup* g = alphaScaler.get()) Tween::Alpha(g->gameObject(), 1, 1.0f);
    // Waits until the row has nearly finished appearing before the button fades in.
    if (CanvasGroup* g = buttonAlphaScaler.get()) Tween::Alpha(g->gameObject(), 1, 1.0f).setEase(Ease::OutSine).setDelay(0.85f);
    if (CanvasGroup* g = timerAlphaScaler.get(); g && !rData.hideReset)
        Tween::Alpha(g->gameObject(), 1, 1.5f).setEase(Ease::OutSine).setDelay(0.85f);
}

// Makes the uncollected mystery boxes flick through the possible blocks, all showing the same one
// at a time. It stops when MyseryBlockReward clears spinnerEnabled.
void UIDailyRewards::Update() {
    if (!spinnerEnabled || gemImgs.empty()) return;
    gemUpdateTimeLeft -= Time::deltaTime;
    if (gemUpdateTimeLeft > 0) return;
    // Wraps to the first image after the last: with five images, 4 is followed by 0.
    gemSpinIndex = gemSpinIndex + 1 >= static_cast<int32_t>(gemImgs.size()) ? 0 : gemSpinIndex + 1;
    gemUpdateTimeLeft = kGemUpdatePeriod;
    for (int32_t box : spinnerRewardIndexes)
        if (box > 0 && box < static_cast<int32_t>(m_items.size()))
            if (UIDailyRewardsItem* item = m_items[static_cast<size_t>(box)].get())
                if (Image* icon = item->icon.get()) icon->sprite = gemImgs[static_cast<size_t>(gemSpinIndex)];
}

// ---- buttons ----

void UIDailyRewards::OnMainButtonPress() {
    if (rData.hasReward) CollectClicked();
    else
        CloseAnimation();
}

void UIDailyRewards::OnBackgroundPress() {
    // A day that is due cannot be waved away.
    if (!rData.hasReward) CloseAnimation();
}

void UIDailyRewards::CollectClicked() {
    // One collection per showing, and none of a day another showing already paid.
    if (collected || closing) return;
    collected = true;
    // Repeats the comparison made in Show, because another showing may have paid this day while
    // this one was open. In that case the screen just closes.
    const bool alreadyPaid = GameData::lastDailyDayRewarded == rData.changedDayOfYear &&
                             GameData::daysRewardedStreak >= rData.changedDaysRewardedStreak;
    if (rData.hasReward && !alreadyPaid) {
        // The day and streak are stored before the reward runs, so a showing filled from here on
        // already finds the day paid.
        GameData::lastDailyDayRewarded = rData.changedDayOfYear;
        GameData::daysRewardedStreak = rData.changedDaysRewardedStreak;
        GameData::maxRewardStreak = rData.changedmaxRewardStreak;
        if (UIDailyRewardsItem* today = currentReward.get(); today && today->rewardAction) today->rewardAction();
    }
    CloseAnimation();
}

// Fades everything out and then removes the screen. The closing flag keeps a second press from
// starting the fades again, and also blocks a late collection in CollectClicked.
void UIDailyRewards::CloseAnimation() {
    if (closing) return;
    closing = true;
    // Returns the tween so that a caller can attach a completion step, or null when the group no
    // longer exists.
    auto fadeOut = [](const Handle<CanvasGroup>& group) -> TweenDescr* {
        CanvasGroup* g = group.get();
        return g ? &Tween::Alpha(g->gameObject(), 0, 0.5f).setEase(Ease::OutSine) : nullptr;
    };
    fadeOut(alphaScaler);
    for (const auto& item : m_items)
        if (UIDailyRewardsItem* i = item.get()) fadeOut(i->alphaScaler);
    fadeOut(buttonAlphaScaler);
    Handle<UIDailyRewards> self(this);
    auto remove = [self] {
        if (UIDailyRewards* s = self.get()) s->RemoveSelf();
    };
    // The fades start together and last 0.5 seconds each, so the timer's tween stands for them
    // all. Without a timer group there is no tween to wait for, and the screen goes at once.
    if (TweenDescr* timer = fadeOut(timerAlphaScaler)) timer->setOnComplete(remove);
    else
        remove();
}

// ---- grants ----

void UIDailyRewards::ChestReward(ChestSize size) {
    // Chests that count as store purchases are not given out here.
    if (ChestController::IsIAPChest(size)) return;
    // A subscriber's second opening of the same chest follows the first.
    if (ChestController::OpenOrQueueChest(size) && IAPController::IsSubscribed()) GameData::chestPendingOpenQueue.push_back(size);
}

// Awards the dust before showing the animation, so the grant does not depend on the screen
// opening. A count of 5 becomes 10 for a subscriber, and the animation gets the doubled number.
void UIDailyRewards::RunicReward(int32_t count) {
    const int32_t n = IAPController::IsSubscribed() ? count * 2 : count;
    RunicDust::Award(n, RunicDust::RunicRewardOrigins::DailyReward);
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
        screens->Show(UIRunicRewardAnimation::PrefabScreenName);
        if (auto* shown = screens->GetScreenComponent<UIRunicRewardAnimation>()) shown->SetRunicCount(n);
    }
}

void UIDailyRewards::MyseryBlockReward() {
    // With no candidate blocks there is nothing to draw from, and the method grants nothing.
    if (gemIndexes.empty()) return;
    const int32_t k = ResourceManager::rand.Next(0, static_cast<int32_t>(gemIndexes.size()));
    const BlockIndex b = gemIndexes[static_cast<size_t>(k)];
    spinnerEnabled = false;
    gemSpinIndex = k;
    // The stat is cut to a whole number and raised to at least 1, so a value of 0 still gives
    // blocks and 2.7 counts as 2.
    const int32_t adder = std::max(1, static_cast<int32_t>(StatController::CalculatedStats[Stat::BlockAdder]));
    // A roll of 14 with an adder of 3 gives 42 blocks, or 84 for a subscriber.
    int32_t n = ResourceManager::rand.Next(10, 20) * adder;
    if (IAPController::IsSubscribed()) n *= 2;
    GameData::AddBlockToInventory(b, n, false, 0);
    // The box collected now and the mystery boxes after it remember the block, each until it is
    // collected in its turn.
    if (GameData::lastGemRewardArray.size() < spinnerRewardIndexes.size()) GameData::lastGemRewardArray.resize(spinnerRewardIndexes.size(), 0);
    // With today's box at index 8, a slot for box 5 keeps its earlier block, while slots for box 8
    // and later take the new one.
    for (size_t j = 0; j < spinnerRewardIndexes.size(); ++j)
        if (spinnerRewardIndexes[j] >= rData.rewardIndex) GameData::lastGemRewardArray[j] = static_cast<int32_t>(b);
    const BlockData* data = BlockCatalog::GetBlockData(b);
    // Display only: the blocks are already in the inventory, so a missing pulse or missing block
    // data costs the player nothing.
    if (auto* pulse = ComponentCast<GUI_imagePulse>(ResourceManager::imagePulse.get()); pulse && data)
        pulse->ShowIndicatorSprite(data->Icon, n);
}

void UIDailyRewards::EggBundleReward() { UIFestiveEggPopup::CreateFestiveEgg(); }

// ---- template ----

namespace {

constexpr Color kDailyRewardsPanel{0.15f, 0.16f, 0.22f, 0.97f};
constexpr Color kBox{0.24f, 0.26f, 0.34f, 1};
constexpr Color kGlow{1, 0.85f, 0.3f, 0.85f};
constexpr float kBoxW = 104, kBoxH = 118;

// Adds a group at zero alpha, so the object stays invisible until Show fades it in.
CanvasGroup* Faded(GameObject* go) {
    auto* g = go->AddComponent<CanvasGroup>();
    g->alpha = 0;
    return g;
}

// Builds one box for the pool. The root is inactive while its parts are created and wired, and is
// switched on at the end. What differs per day, such as number, icon, count, glow and check mark,
// is set by Show.
GameObject* BuildBox(Transform* parent) {
    GameObject* root = ScreenTemplates::Panel(parent, "DailyRewardBox", 0, 0, kBoxW, kBoxH);
    root->SetActive(false);
    root->GetComponent<Image>()->color = kBox;
    root->GetComponent<Image>()->raycastTarget = false;
    auto* item = root->AddComponent<UIDailyRewardsItem>();
    item->alphaScaler = root->AddComponent<CanvasGroup>();
    // The boxes are not buttons; collecting goes through the main button.
    item->alphaScaler->blocksRaycasts = false;
    GameObject* glow = ScreenTemplates::Panel(root->transform(), "Glow", 0, 0, kBoxW + 10, kBoxH + 10);
    glow->GetComponent<Image>()->color = kGlow;
    glow->GetComponent<Image>()->raycastTarget = false;
    // Keeps the glow first among the children, so the label, icon and check mark added later are
    // drawn over it.
    glow->transform()->SetSiblingIndex(0);
    glow->SetActive(false);
    item->glow = glow;
    LocalizationParamsManager* params = nullptr;
    GameObject* day = ScreenTemplates::ParamLabel(root->transform(), "DayText", "UI_POPUP/DAILY_DAY", 18, &params);
    ScreenTemplates::Place(day, {0.5f, 1}, {0, -14}, {kBoxW, 24});
    item->dayText = day->GetComponent<Text>();
    item->dayTextParams = params;
    GameObject* icon = ScreenTemplates::Panel(root->transform(), "Icon", 0, -4, 64, 64);
    icon->GetComponent<Image>()->raycastTarget = false;
    item->icon = icon->GetComponent<Image>();
    GameObject* count = ScreenTemplates::Label(root->transform(), "CountText", "", 20);
    ScreenTemplates::Place(count, {0.5f, 0}, {0, 14}, {kBoxW, 24});
    item->countText = count->GetComponent<Text>();
    GameObject* check = ScreenTemplates::Panel(root->transform(), "CheckMark", 32, -38, 30, 30);
    check->GetComponent<Image>()->sprite = IconArt::IconPath(engine::art::Pictogram::Tick);
    check->GetComponent<Image>()->raycastTarget = false;
    check->SetActive(false);
    item->checkMark = check;
    root->SetActive(true);
    return root;
}

// Builds the screen and wires its handles to the parts that Show fills and fades. The grid starts
// without boxes; they are spawned from itemTemplate at each showing.
GameObject* Build(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIDailyRewards::PrefabScreenName, false);
    root->SetActive(false);  // wakes once wired
    auto* screen = root->AddComponent<UIDailyRewards>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    screen->alphaScaler = Faded(root);

    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0, 0, 0, 0.6f};
    auto* tap = shade->AddComponent<Button>();
    tap->pressedColor = Color::White();
    tap->onClick.Add(Action(screen, &UIDailyRewards::OnBackgroundPress));

    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 500, 780);
    box->GetComponent<Image>()->color = kDailyRewardsPanel;
    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "UI_POPUP/DAILY_TITLE", 32);
    ScreenTemplates::Place(title, {0.5f, 1}, {0, -40}, {460, 50});
    ScreenTemplates::FitToOneLine(title);
    GameObject* collect = ScreenTemplates::Label(box->transform(), "CollectText", "UI_POPUP/DAILY_COLLECT", 22);
    ScreenTemplates::Place(collect, {0.5f, 1}, {0, -86}, {460, 34});
    screen->collectText = collect->GetComponent<Text>();

    // Four boxes with three gaps of 10 make a grid 446 wide and 502 high.
    GameObject* grid = ScreenTemplates::Panel(box->transform(), "Grid", 0, 10, 4 * kBoxW + 30, 4 * kBoxH + 30, false);
    auto* column = grid->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->childControlWidth = true;
    auto* layout = grid->AddComponent<UIGridLayout>();
    layout->numElementsPerLine = 4;
    // Four rows of four give the sixteen places of the schedule; a change to the number of boxes
    // has to be matched here and in numElementsPerLine.
    for (int i = 0; i < 4; ++i) {
        GameObject* row = ScreenTemplates::Panel(grid->transform(), "Row" + std::to_string(i), 0, 0, 4 * kBoxW + 30, kBoxH, false);
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 10;
        layout->layouts.emplace_back(h);
    }
    screen->gridLayout = layout;
    screen->itemTemplate = std::make_shared<Template>();
    // This name is also the key under which Show adds the type to the pool and spawns from it.
    screen->itemTemplate->name = "DailyRewardBox";
    screen->itemTemplate->build = BuildBox;

    GameObject* button = ScreenTemplates::ButtonWithLabel(box->transform(), "MainButton", "UI_POPUP/RESPONSE_COLLECT", 0, -300, 240, 70);
    button->GetComponent<Image>()->color = {0.25f, 0.6f, 0.3f, 1};
    button->GetComponent<Button>()->onClick.Add(Action(screen, &UIDailyRewards::OnMainButtonPress));
    screen->buttonAlphaScaler = Faded(button);
    // Relies on the label being the button's first child; Show uses its Localize to switch between
    // the collect and dismiss texts.
    screen->buttonText = button->transform()->GetChild(0)->gameObject()->GetComponent<Localize>();

    LocalizationParamsManager* params = nullptr;
    GameObject* reset = ScreenTemplates::ParamLabel(box->transform(), "ResetText", "UI_POPUP/DAILY_RESET", 20, &params);
    ScreenTemplates::Place(reset, {0.5f, 0}, {0, 26}, {460, 30});
    screen->resetText = reset->GetComponent<Localize>();
    screen->resetTextParam = params;
    screen->timerAlphaScaler = Faded(reset);
    screen->timerAlphaScaler->blocksRaycasts = false;

    // Show copies these paths into the icons of the matching reward types.
    screen->runicImg = "Textures/GUI/RunicPile";
    screen->eggImg = "Textures/GUI/Icons/Chest";
    root->SetActive(true);
    return root;
}

} // namespace

// Files the builder under the path made from PrefabScreenName, the same name TimeCalcAndShow
// queues, so it has to run before the first request.
void UIDailyRewards::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(PrefabScreenName), Build);
}
