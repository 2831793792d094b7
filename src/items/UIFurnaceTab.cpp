// Index: time text · output and recipe · order size · craft and cancel · progress · boost and
// its video · roll animation · first-time tutorial · activation · the template.
#include "items/UIFurnaceTab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "items/FurnaceController.h"
#include "items/FurnaceIngredientWidget.h"
#include "items/UIFurnaceBlockSelectScreen.h"
#include "mining/BlockCatalog.h"
#include "mining/InventoryPop.h"
#include "save/SaveSystem.h"
#include "abilities/SkillController.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/StatController.h"
#include "store/IAPController.h"
#include "tutorials/TutorialController.h"
#include "tutorials/UIFTEFinger.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UIUtility.h"
#include "ui/widgets/UIPopColorAnimation.h"
#include "ui/widgets/UISetActive.h"
#include "ui/widgets/UITabArrowIndicator.h"

using namespace engine;

namespace {
// Tolerates null and touches the object only when its own flag differs, so the refreshes that run
// on ticks can call it freely.
void ShowObject(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
// Gives an empty string for a block the catalog does not know; callers assign the result to a
// sprite without checking.
std::string IconOf(BlockIndex b) {
    const BlockData* data = BlockCatalog::GetBlockData(b);
    return data ? data->Icon : std::string();
}
// The order sizes of the buttons, the last two only with the furnace skill.
constexpr int32_t kSizes[] = {1, 5, 10};
// Together with the Max button these form the lower row. Activate resets an order above 49 when
// that row is hidden, so a new size below 50 here would need that check changed too.
constexpr int32_t kLowerSizes[] = {50, 100};
// Heights of the craft and cancel buttons. The second value puts them 40 units lower, which leaves
// room for the lower row of sizes.
constexpr float kButtonsY = -30, kButtonsYWithLowerRow = -70;
} // namespace

// ---- time text ----

std::string UIFurnaceTab::FurancePrettyTimeSpan(float seconds) {
    // Also catches negative times, so the arithmetic below never sees a value under zero.
    if (seconds < 0.1f) return "";
    // A time span of whole milliseconds.
    const int64_t totalMs = engine::legacy::TruncToInt64(std::round(static_cast<double>(seconds) * 1000.0));
    // Splits the total into display parts, cutting rather than rounding: 75.25 s is 75250 ms,
    // giving ms 250, s 15, m 1, h 0, shown as "1m 15.2s". Hours are not wrapped into days.
    const int64_t ms = totalMs % 1000, s = (totalMs / 1000) % 60, m = (totalMs / 60000) % 60, h = totalMs / 3600000;
    char buf[48];
    if (totalMs < 60000) {
        // The tenth is dropped when it would be zero: 5.04 s reads "5s", 5.25 s reads "5.2s".
        if (ms < 100) std::snprintf(buf, sizeof buf, "%llds", static_cast<long long>(s));
        else std::snprintf(buf, sizeof buf, "%lld.%llds", static_cast<long long>(s), static_cast<long long>(ms / 100));
    } else if (totalMs < 3600000) {
        // Seconds are padded to two digits only when no tenth follows: 65 s reads "1m 05s", 65.25
        // s reads "1m 5.2s".
        if (ms > 99)
            std::snprintf(buf, sizeof buf, "%lldm %lld.%llds", static_cast<long long>(m), static_cast<long long>(s),
                          static_cast<long long>(ms / 100));
        else
            std::snprintf(buf, sizeof buf, "%lldm %02llds", static_cast<long long>(m), static_cast<long long>(s));
    } else {
        // From an hour up the seconds are left out: 3725 s reads "1h 02m".
        std::snprintf(buf, sizeof buf, "%lldh %02lldm", static_cast<long long>(h), static_cast<long long>(m));
    }
    return buf;
}

// Empty both when nothing is being made and when less than a tenth of a second is left.
std::string UIFurnaceTab::CurrentOpSecondsString() {
    if (!FurnaceController::CurrentOperation) return "";
    return FurancePrettyTimeSpan(FurnaceController::CurrentOperation->RemainingCraftTime);
}

// ---- output and recipe ----

void UIFurnaceTab::RefreshOutputBlock() { SetupOutputBlock(FurnaceController::SelectedBlock); }

// The one place that redraws the order: it stores the block, settles the size, then derives the
// recipe cells, the craft time and the state of the two buttons from them. Block selection, size
// buttons, boost ticks, crafting and cancelling all end up here, so it must stay cheap and
// repeatable.
void UIFurnaceTab::SetupOutputBlock(BlockIndex block) {
    outputBlock = block;
    if (OutputBlockImg) OutputBlockImg->sprite = IconOf(block);
    // Max is a mode, not a number: the size is worked out again on every redraw, so it follows the
    // stock and the chosen block. It has to come before the count, recipe and time below, which
    // use it. At least 1 is kept, so the recipe still shows amounts when nothing can be made.
    if (m_makeMax) m_multCount = std::max(1, FurnaceController::ConvertableQuantity(block));
    if (outputCount) outputCount->text = std::to_string(m_multCount);
    const BlockData* data = BlockCatalog::GetBlockData(block);
    // An unknown block and a block without a recipe are treated alike, in the else branch.
    if (data && !data->FurnaceRecipe.empty()) {
        size_t shown = 0;
        for (size_t i = 0; i < InputBlockImgs.size(); ++i) {
            FurnaceIngredientWidget* w = InputBlockImgs[i].get();
            if (!w) continue;
            // Cells past the end of the recipe are hidden; with two ingredients cells 0 and 1 are
            // used and cell 2 goes.
            const bool used = i < data->FurnaceRecipe.size();
            ShowObject(w->gameObject(), used);
            if (used) {
                w->SetRecipe(data->FurnaceRecipe[i], m_multCount);
                ++shown;
            }
        }
        // The number of filled cells is the index: position 0 is for no ingredient, position 2 for
        // two. The bound check matters if the recipe row ever gets more cells than BuildTab stored
        // positions.
        if (ConvertIconArea && shown < ConvertIconLocations.size()) ConvertIconArea->anchoredPosition = ConvertIconLocations[shown];
        if (craftTimeText) {
            // The time of the whole order, not of one block: 30 s a block and an order of 10 gives
            // 300 s, which is then passed through the boost calculation.
            const float order = static_cast<float>(data->FurnaceConvertDuration()) * static_cast<float>(m_multCount);
            craftTimeText->text = FurancePrettyTimeSpan(FurnaceController::BoostedCraftTimeFromTotalTime(order));
        }
    } else {
        for (size_t i = 0; i < InputBlockImgs.size(); ++i) {
            FurnaceIngredientWidget* w = InputBlockImgs[i].get();
            if (!w) continue;
            // The first cell stays visible in its empty look, so the row does not vanish
            // altogether.
            ShowObject(w->gameObject(), i == 0);
            if (i == 0) w->SetEmpty();
        }
    }
    // Craft and cancel share one spot, so they are always switched as a pair: a running furnace
    // offers cancel, an idle one craft.
    const bool active = FurnaceController::FurnaceActive();
    if (setActiveCraftBtn) active ? setActiveCraftBtn->SetTargetDisabled() : setActiveCraftBtn->SetTargetActive();
    if (setActiveCancelBtn) active ? setActiveCancelBtn->SetTargetActive() : setActiveCancelBtn->SetTargetDisabled();
    // The shade only changes the look. It takes no taps, so a press on a shaded craft button still
    // reaches CraftClicked and gets its error sound.
    ShowObject(CraftButtonOverlay.get(), active || !FurnaceController::CanConvert(outputBlock, m_multCount));
}

// ---- order size ----

void UIFurnaceTab::SetCraftSize(int32_t size) {
    // Picking a fixed size leaves Max mode; otherwise the next redraw would overwrite the number.
    // Zero and negative sizes become 1.
    m_multCount = std::max(1, size);
    m_makeMax = false;
    RefreshOutputBlock();
}

// Sets the mode alone, as SetupOutputBlock computes the amount.
void UIFurnaceTab::SetCraftSizeMax() {
    m_makeMax = true;
    RefreshOutputBlock();
}

// Moves both buttons together, since either may be the visible one, and leaves their x untouched.
void UIFurnaceTab::PlaceCraftButtons(float y) {
    for (RectTransform* r : {CraftButtonRect.get(), CancelButtonRect.get()})
        if (r) r->anchoredPosition.y = y;
}

// ---- craft and cancel ----

void UIFurnaceTab::CraftClicked() {
    // One order at a time. A press while the furnace runs gets the error sound but does not count
    // towards the popup below.
    if (FurnaceController::FurnaceActive()) {
        AudioManager::Play(ResourceManager::AudioLabel::GenericError);
        return;
    }
    // ConvertNum both tries and starts the order; its result alone decides between the start sound
    // and the failure path.
    if (FurnaceController::ConvertNum(outputBlock, m_multCount)) {
        AudioManager::Play(EventController::ACTIVE_SEASON == SpecialEvent::Halloween
                               ? ResourceManager::AudioLabel::FurnaceStartCauldren
                               : ResourceManager::AudioLabel::FurnaceStart);
        // Redraws at once instead of waiting for the furnace's events: the first call swaps craft
        // for cancel, the second brings up the progress panel.
        SetupOutputBlock(outputBlock);
        OnProgressTick();
        return;
    }
    AudioManager::Play(ResourceManager::AudioLabel::GenericError);
    // Every fifth failure in a row says why, so a tapping player is not left guessing.
    if (++craftErrorCount > 4) {
        craftErrorCount = 0;
        if (PopupViewController* popups = ResourceManager::PopupViewController.get())
            popups->ShowPopup(std::make_shared<FlybyPopup>("Cannot Craft", "Collect more resources!", 2.0f), false);
    }
}

void UIFurnaceTab::CancelClicked() {
    if (!FurnaceController::FurnaceActive()) {
        AudioManager::Play(ResourceManager::AudioLabel::GenericError);
        return;
    }
    FurnaceController::CancelOps();
    // Reads the furnace's state again after the cancelling, which is what brings the craft button
    // back; the order of these two calls matters.
    RefreshOutputBlock();
}

// Only opens the screen. The choice comes back through the SelectedBlockChanged event, which
// Subscribe ties to RefreshOutputBlock.
void UIFurnaceTab::OpenBlockPicker() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Show(UIFurnaceBlockSelectScreen::kScreenName);
}

// ---- progress ----

void UIFurnaceTab::OnProgressTick() {
    // Runs on the furnace's timer tick and also directly from Activate, CraftClicked and
    // OnBlockDone, so it has to cope with an idle furnace by hiding the panel.
    if (!FurnaceController::FurnaceActive()) {
        ShowObject(progressRoot.get(), false);
        return;
    }
    // Depends on FurnaceActive() being true only while CurrentOperation is set, because it is
    // dereferenced here without a further test.
    const FurnaceController::FurnaceOperation& op = *FurnaceController::CurrentOperation;
    // Icon and count are filled in when the panel appears or after m_progressBlockSet was cleared,
    // not on each tick. While the panel stays up, OnBlockDone keeps the count current.
    if (!progressRoot || !progressRoot->activeSelf() || !m_progressBlockSet) {
        ShowObject(progressRoot.get(), true);
        m_progressBlockSet = true;
        if (progressBlock) progressBlock->sprite = IconOf(op.CraftedBlock);
        if (progressRemainingCount) progressRemainingCount->text = std::to_string(FurnaceController::CraftQueueSize());
    }
    // A single tween drains the bar for the whole block, so ticks leave it alone while it runs.
    // Starting another on each tick would have several of them writing the same fill.
    if (progressFill && !(p_tweenID && Tween::IsTweening(*p_tweenID))) {
        // A block that has used under 30 % of its time starts from a full bar.
        const float p = FurnaceController::CurrentOpFloatProgress();
        // With 0.5 the bar starts half full and drains over the time left; with 0.85 it starts at
        // 1.0 and drains over that same time left, so it still ends with the block.
        progressFill->fillAmount = p < 0.7f ? p : 1.0f;
        // The update captures a handle and tests it, so a tween that outlives the image does
        // nothing.
        Handle<Image> fill = progressFill;
        // The remaining time may already have slipped below zero by this tick; the tween then gets
        // a length of 0.
        p_tweenID = Tween::Value(gameObject(), progressFill->fillAmount, 0.0f, std::max(0.0f, op.RemainingCraftTime))
                        .setOnUpdate([fill](float v) {
                            if (fill) fill->fillAmount = v;
                        })
                        .id();
    }
    // Unlike the bar, the time text is written on every tick.
    if (progressText) progressText->text = CurrentOpSecondsString();
}

void UIFurnaceTab::OnBlockDone() {
    AudioManager::Play(SkillController::IsSkillUnlocked(SkillType::FurnaceDuping)
                           ? ResourceManager::AudioLabel::FurnaceCompleteAtomic
                           : ResourceManager::AudioLabel::FurnaceComplete);
    // The old tween has to go first: OnProgressTick starts a new one only when none is running,
    // and the next block would otherwise keep draining on the finished block's time.
    if (p_tweenID) Tween::Cancel(*p_tweenID);
    p_tweenID.reset();
    OnProgressTick();
    // Needed besides the tick above, which does not touch the count while the panel is already
    // showing.
    if (progressRemainingCount) progressRemainingCount->text = std::to_string(FurnaceController::CraftQueueSize());
}

void UIFurnaceTab::OnConversionDone() {
    if (p_tweenID) Tween::Cancel(*p_tweenID);
    p_tweenID.reset();
    ShowObject(progressRoot.get(), false);
    // Makes the next order fill in its own icon and count.
    m_progressBlockSet = false;
    // The furnace is idle again, so this redraw swaps cancel back for craft and checks the stock
    // anew.
    RefreshOutputBlock();
}

void UIFurnaceTab::OnDupe() { AudioManager::Play(ResourceManager::AudioLabel::CheeseFinding); }

void UIFurnaceTab::OnFurnaceFrame(const std::string& frame) {
    if (furnaceImg) furnaceImg->sprite = frame;
}

// ---- boost and its video ----

void UIFurnaceTab::RefreshAdBoostStatus() {
    // Three states, tested in order: subscriber, boost running, neither. The two flags remember
    // which look the widgets already have, so objects and terms change on a transition only, while
    // texts, colours and the video's availability are brought up to date on each call.
    const bool subscriber = IAPController::IsSubscribed();
    if (subscriber) {
        if (!m_furnaceSubBoostedUI) {
            for (GameObject* go : {BoostBtnRoot.get(), TimerRoot.get(), BoostTxtRoot.get()}) ShowObject(go, false);
            m_furnaceSubBoostedUI = true;
        }
        // The craft time depends on the boost, so the order is redrawn along with it.
        RefreshOutputBlock();
    } else if (FurnaceController::FurnaceAdBoosted) {
        if (!m_furnaceBoostedUI) {
            ShowObject(TimerRoot.get(), true);
            ShowObject(BoostTxtRoot.get(), true);
            if (boostNumTxtParams)
                boostNumTxtParams->SetParameterValue("NUM", std::string(EnumName(FurnaceController::BoostLevel)));
            if (boostButtonLoc) boostButtonLoc->SetTerm(kRerollTerm);
            m_furnaceBoostedUI = true;
        }
        // The countdown changes between calls, so it stands outside the flag's block.
        if (boostTimerTxt) boostTimerTxt->text = FurancePrettyTimeSpan(static_cast<float>(FurnaceController::AdBoostDurationSec));
        RefreshOutputBlock();
    } else if (m_furnaceBoostedUI) {
        // Reached once when a boost runs out: the timer and the number go, the button gets its
        // first caption back, and the order's time is recalculated without the boost.
        ShowObject(TimerRoot.get(), false);
        ShowObject(BoostTxtRoot.get(), false);
        if (boostButtonLoc) boostButtonLoc->SetTerm(kBoostTerm);
        m_furnaceBoostedUI = false;
        RefreshOutputBlock();
    }
    // The first match wins: a subscriber sees pink even during a boost, and the temporary timer
    // stat shows only when neither applies. The same colour goes on the running block's time and
    // on the order's time.
    const Color tint = subscriber                                                      ? ResourceManager::skillPink
                       : FurnaceController::FurnaceAdBoosted                           ? ResourceManager::skillOrange
                       : StatController::CalculatedStats[Stat::TempFurnaceTimers] > 0 ? ResourceManager::progressBarMidway
                                                                                       : Color::White();
    for (Text* t : {progressText.get(), craftTimeText.get()})
        if (t) t->color = tint;
    // Brings back the button that the subscriber branch had hidden, once the player no longer
    // subscribes.
    if (!subscriber && m_furnaceSubBoostedUI) ShowObject(BoostBtnRoot.get(), true);
    // The two faces are swapped by alpha alone, so the button stays active and a tap on the
    // unavailable face still runs AdBoostClicked.
    const bool available = !subscriber && AdsController::IsAdReady(AdsController::AdPlacements::FurnaceBoost);
    if (BoostBtnAvailCG) BoostBtnAvailCG->alpha = available ? 1.0f : 0.0f;
    if (BoostBtnUnavailCG) BoostBtnUnavailCG->alpha = available ? 0.0f : 1.0f;
}

// Removing before adding makes repeated calls harmless, for instance a second boost won while the
// first one still ticks. The handler is built anew each time, so Remove has to match it by object
// and method.
void UIFurnaceTab::SubscribeBoostTick(bool on) {
    const Action tick(this, &UIFurnaceTab::RefreshAdBoostStatus);
    FurnaceController::FurnaceBoostTimerTick.Remove(tick);
    if (on) FurnaceController::FurnaceBoostTimerTick.Add(tick);
}

// Starts the video and leaves the rest to events: completed leads to OnAdSuccess and the reward,
// closed lifts the click block, failed undoes everything. A subscriber skips the video and rolls
// right away.
void UIFurnaceTab::AdBoostClicked() {
    if (IAPController::IsSubscribed()) {
        AdBoostReward();
        return;
    }
    // Blocks taps before the video is requested; the closed, failed and completed handlers each
    // lift the block again through KillClickBlock.
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->RegisterClickBlockSource(kAdClickBlock);
    const Delegate<void(AdsController::AdPlacements)> success(this, &UIFurnaceTab::OnAdSuccess);
    // A video closed without completing leaves this handler on, so it is taken off before being
    // added. Two copies would pay the reward twice for one video.
    AdsController::AdCompletedEvent.Remove(success);
    AdsController::AdCompletedEvent.Add(success);
    AdsController::AdClosedEvent.Remove(Action(this, &UIFurnaceTab::KillClickBlock));
    AdsController::AdClosedEvent.Add(Action(this, &UIFurnaceTab::KillClickBlock));
    AdsController::AdFailedEvent.Remove(Action(this, &UIFurnaceTab::AdCleanup));
    AdsController::AdFailedEvent.Add(Action(this, &UIFurnaceTab::AdCleanup));
    AdsController::ShowAdForPlacement(AdsController::AdPlacements::FurnaceBoost);
}

void UIFurnaceTab::OnAdSuccess(AdsController::AdPlacements placement) {
    // The event reports videos of other placements too, and those must not pay a boost here.
    if (placement != AdsController::AdPlacements::FurnaceBoost) return;
    // The handlers come off before the reward, so one video pays once.
    AdCleanup();
    AdBoostReward();
}

// Lifts the block but keeps the completed handler, so a completion reported after the closing
// still earns the reward.
void UIFurnaceTab::KillClickBlock() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kAdClickBlock);
}

// Takes off all three handlers and lifts the click block. OnDestroy calls it as well, so that no
// event is left pointing at a destroyed tab.
void UIFurnaceTab::AdCleanup() {
    AdsController::AdCompletedEvent.Remove(Delegate<void(AdsController::AdPlacements)>(this, &UIFurnaceTab::OnAdSuccess));
    AdsController::AdClosedEvent.Remove(Action(this, &UIFurnaceTab::KillClickBlock));
    AdsController::AdFailedEvent.Remove(Action(this, &UIFurnaceTab::AdCleanup));
    KillClickBlock();
}

void UIFurnaceTab::AdBoostReward() {
    SubscribeBoostTick(true);
    // The level is decided here and put in force before the animation starts; RollAnimation merely
    // reads it back, so the order of these steps must stay.
    const FurnaceBoostLevel level = FurnaceController::RollForBoostLevel();
    if (FurnaceController* furnace = FurnaceController::Instance.get())
        furnace->ActivateBoost(FurnaceController::kAdBoostSeconds, level);
    StartCoroutine(RollAnimation());
}

// ---- roll animation ----

// Only shows the level already in force: it never stops its rolling on the winner, and ends on it.
Routine UIFurnaceTab::RollAnimation() {
    // Brings up the number label for a fresh boost before the steps below write to it.
    RefreshAdBoostStatus();
    constexpr const char* kOptions[] = {"x2", "x3", "x4", "x8"};
    constexpr int kSteps = 14;
    // Turns the level into an index of kOptions: level value 3 becomes 2, "x4". Values 0 and 1
    // both give index 0.
    const int winner = std::max(0, static_cast<int>(FurnaceController::BoostLevel) - 1);
    int current = 0;
    float wait = 0.1f;
    for (int i = 0; i < kSteps; ++i) {
        // Draws again until the option differs, so every step is a visible change. The result
        // indexes kOptions, so the range must match its four entries.
        int next = current;
        while (next == current) next = Random::Range(0, 4);
        // If the last step lands on the winner, the first option that is neither the current one
        // nor the winner takes its place. With current 0, winner 2 and a draw of 2, it shows index
        // 1, "x3", so the final number still arrives as a change.
        if (i == kSteps - 1 && next == winner)
            for (int k = 0; k < 4; ++k)
                if (k != current && k != winner) {
                    next = k;
                    break;
                }
        current = next;
        AudioManager::Play(ResourceManager::AudioLabel::FurnaceRollClick);
        if (boostNumTxtParams) boostNumTxtParams->SetParameterValue("NUM", kOptions[current]);
        // The roll slows down twice, at step 7 and, by whole-number division of 98 by 8, at step
        // 12: seven waits of 0.1 s, five of 0.2 s and two of 0.35 s, about 2.4 s in all.
        if (i == kSteps / 2) wait = 0.2f;
        if (i == kSteps * 7 / 8) wait = 0.35f;
        co_await WaitForSeconds{wait};
    }
    if (boostNumTxtPopAni) boostNumTxtPopAni->DoAnimation();
    AudioManager::Play(ResourceManager::AudioLabel::FurnaceRollDing);
    // The final number comes from the level itself, not from kOptions.
    if (boostNumTxtParams) boostNumTxtParams->SetParameterValue("NUM", std::string(EnumName(FurnaceController::BoostLevel)));
}

// ---- first-time tutorial ----

void UIFurnaceTab::FTELetsCraftClicked() { StartCoroutine(FTEHandOutAfter(5.0f)); }

// The button stays usable during the wait, so several of these may be pending; FTEHandOut lets
// just the first one through.
Routine UIFurnaceTab::FTEHandOutAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    FTEHandOut();
}

// Opens the next tutorial step for taps after a delay. Until then the state is 0 and taps are
// ignored, so a quick double tap cannot skip a step.
Routine UIFurnaceTab::FTEFingerStateAfter(int32_t state, float seconds) {
    co_await WaitForSeconds{seconds};
    FTE_finger_state = state;
}

void UIFurnaceTab::FTEHandOut() {
    // Guards the gift: the flag is set before anything else, so later calls neither add blocks nor
    // move the tutorial on.
    if (FTE_step1_advanced) return;
    FTE_step1_advanced = true;
    if (Image* block = FTEblockImg.get()) {
        auto* pop = ComponentCast<InventoryPop>(ResourceManager::inventoryPop.get());
        RectTransform* from = RectOf(block->gameObject());
        // The flying icon is decoration; without the pop canvas or the rect it is skipped and the
        // gift is still given below.
        if (pop && from) {
            const Vector2 at = from->WorldPivot();
            const Rect size = from->rect();
            pop->TweenIntoPopCanvas(block->sprite, {at.x, at.y, size.width, size.height}, 0.8f, 0, Ease::InSine,
                                    /*useWorld=*/true, InventoryPop::BUTTONINDEX_INVENTORY);
        }
        block->gameObject()->SetActive(false);
    }
    // Stands outside the image check, so the gift does not depend on the card's widgets.
    GameData::AddBlockToInventory(kFTEGiftBlock, kFTEGiftCount, false, 0);
    if (CanvasGroup* cg = FTEstep1CG.get()) {
        // The card stops taking input at once, not after the second its fade lasts.
        cg->interactable = false;
        cg->blocksRaycasts = false;
        Tween::Alpha(cg->gameObject(), 0, 1.0f);
    }
    FTEPointAtSwap();
}

// The finger slides in 20 units above the swap button; a tap is taken a second later.
void UIFurnaceTab::FTEPointAtSwap() {
    // Called after the hand-out and again from Activate when the player returns with the gift
    // already given, so it must work from any earlier finger position.
    ShowObject(FTEstep2Root.get(), true);
    UIFTEFinger* finger = FTEfinger.get();
    if (finger && SwapButton && FTEFingerRootRect) {
        finger->Reset();
        // The button and the finger sit under different parents, so the position is converted into
        // the finger root's space before it is used.
        Vector2 at = BrelvoxNew::UIUtility::SwitchToRectTransform(*RectOf(SwapButton->gameObject()), *FTEFingerRootRect);
        at.y += 20;
        finger->SetFingerPosition(at);
        finger->PlayFingerAnimation(FingerAnimation::SlideInFromBelow);
        finger->QueueFingerAnimation(FingerAnimation::Tap);
    }
    // Outside the check above: even if no finger can be shown, the step opens for taps and the
    // tutorial goes on.
    StartCoroutine(FTEFingerStateAfter(1, 1.0f));
}

// The tutorial's steps, driven by taps on the tab's clear catcher or on the over-layer finger's
// click blocker. State 1 opens the picker, 2 takes the block, 3 crafts. Steps 1 and 2 drop to 0
// first and let a timer open the next one.
void UIFurnaceTab::FTEFingerAreaClick() {
    switch (FTE_finger_state) {
    case 1: {
        FTE_finger_state = 0;
        if (FTEfinger && FTEfinger->rootCG) FTEfinger->rootCG->alpha = 0;
        // The catcher lies over the real button, so the press is passed on in code and opens the
        // picker the usual way.
        if (SwapButton) SwapButton->Press();
        if (UIScreenManager* screens = UIScreenManager::Instance.get())
            if (auto* picker = screens->GetScreenComponent<UIFurnaceBlockSelectScreen>()) picker->FindAndSetupForClay();
        StartCoroutine(FTEFindClay());
        StartCoroutine(FTEFingerStateAfter(2, 1.0f));
        break;
    }
    case 2: {
        FTE_finger_state = 0;
        // Clearing the search flag and the over-layer finger together ends FTEFindClay, whose loop
        // runs while either is set.
        FTE_searchForClay = false;
        FTEDropOverlayerFinger();
        // The block is set directly, without a tap on its cell. It has to be set before
        // RefreshOutputBlock, which reads it, and Max must be off or the size of 1 would be
        // overwritten.
        FurnaceController::SelectedBlock = kFTEBlock;
        m_multCount = 1;
        m_makeMax = false;
        RefreshOutputBlock();
        // No cell was tapped, so the picker has to be closed by hand.
        if (UIScreenManager* screens = UIScreenManager::Instance.get())
            if (auto* picker = screens->GetScreenComponent<UIFurnaceBlockSelectScreen>()) picker->Hide();
        if (UIFTEFinger* finger = FTEfinger.get(); finger && CraftButton && FTEFingerRootRect) {
            finger->Reset();
            finger->SetFingerPosition(
                BrelvoxNew::UIUtility::SwitchToRectTransform(*RectOf(CraftButton->gameObject()), *FTEFingerRootRect));
            // Step 1 had made this finger transparent; it fades back in at its new place over the
            // craft button.
            if (finger->rootCG) {
                finger->rootCG->alpha = 0;
                Tween::Alpha(finger->gameObject(), 1, 0.33f);
            }
            finger->PlayFingerAnimation(FingerAnimation::Tap);
        }
        StartCoroutine(FTEFingerStateAfter(3, 1.0f));
        break;
    }
    case 3:
        // Goes through the button's own click, so the order is started by CraftClicked as in
        // normal play.
        if (CraftButton) CraftButton->Press();
        ShowObject(FTELayoutRoot.get(), false);
        TutorialController::MarkTutorialComplete(TutorialType::FurnaceFTE);
        // Takes back the tutorial colour that Activate gave the tab's button.
        if (UITabArrowIndicator* tabs = tabController.get()) tabs->ResetButtonIndexDefaultColor(kTabIndex);
        break;
    default:
        break;  // taps between the steps are ignored
    }
}

// Three frames after the picker opens, every frame until the Clay cell is found: then a finger on
// the over-layer points at it (and stays on it while the list scrolls) and takes the next tap.
Routine UIFurnaceTab::FTEFindClay() {
    for (int i = 0; i < 3; ++i) co_await NextFrame{};
    FTE_searchForClay = true;
    // Runs in two phases: first the search, then following the cell for as long as the over-layer
    // finger exists. Leaving the tab or taking the block ends both.
    while (FTE_searchForClay || overlayerFinger) {
        if (FTE_searchForClay && !FTE_ClayBlockRect) {
            UIScreenManager* screens = UIScreenManager::Instance.get();
            if (auto* picker = screens ? screens->GetScreenComponent<UIFurnaceBlockSelectScreen>() : nullptr) {
                // Repeated on each frame of the search, because the cell may not have been built
                // yet and GetClayRect returns nothing until it is.
                picker->FindAndSetupForClay();
                FTE_ClayBlockRect = picker->GetClayRect();
                if (FTE_ClayBlockRect) {
                    // Ends the search phase; from the next frame the loop goes on only if a finger
                    // was actually created.
                    FTE_searchForClay = false;
                    overlayerFinger = screens->AddFTEFingerToOverlayer<UIFTEFinger>();
                    if (UIFTEFinger* finger = overlayerFinger.get()) {
                        // Its taps go to the same handler as the tab's catcher, so both drive one
                        // state.
                        finger->SetupClickBlocker(Action(this, &UIFurnaceTab::FTEFingerAreaClick));
                        FTEPlaceOverlayerFinger();
                        if (finger->rootCG) {
                            finger->rootCG->alpha = 0;
                            Tween::Alpha(finger->gameObject(), 1, 0.5f);
                        }
                        finger->PlayFingerAnimation(FingerAnimation::Tap);
                    }
                }
            }
        } else if (overlayerFinger) {
            FTEPlaceOverlayerFinger();
        }
        co_await NextFrame{};
    }
}

// Computes the place afresh from the cell each time, which keeps the finger on it during
// scrolling. Does nothing once the finger or the cell is gone.
void UIFurnaceTab::FTEPlaceOverlayerFinger() {
    UIFTEFinger* finger = overlayerFinger.get();
    if (finger && finger->RootTransform && FTE_ClayBlockRect)
        finger->SetFingerPosition(BrelvoxNew::UIUtility::SwitchToRectTransform(*FTE_ClayBlockRect, *finger->RootTransform));
}

void UIFurnaceTab::FTEDropOverlayerFinger() {
    if (UIFTEFinger* finger = overlayerFinger.get()) {
        if (finger->rootCG) finger->rootCG->alpha = 0;
        Object::Destroy(finger->gameObject());
    }
    // Both handles are emptied: the loop in FTEFindClay stops on the first, and a later search
    // starts only if the second is empty.
    overlayerFinger = {};
    FTE_ClayBlockRect = {};
}

// Leaving the tab stops the tutorial's timed steps: the finger on the over-layer goes (it would
// hold every tap of the game) and the next visit points at Swap again. The hand-out is not repeated.
void UIFurnaceTab::FTEInterrupted() {
    FTE_searchForClay = false;
    FTEDropOverlayerFinger();
    FTE_finger_state = 0;
}

// ---- activation ----

void UIFurnaceTab::CheckTabAvailable() {
    // Called when a save has loaded and on every Activate, so the tab's button follows the loaded
    // progress even while the tab is closed.
    UITabArrowIndicator* tabs = tabController.get();
    if (!TutorialController::FurnaceEnabled()) {
        if (tabs) tabs->DisableButton(kTabIndex);
        return;
    }
    if (tabs) tabs->EnableButton(kTabIndex);
    // Shows step 1 a single time. On later calls with the tutorial still under way it falls
    // through to the lines below, which hide the layout; Activate then shows it again, so Activate
    // must call this first.
    if (TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE) && !FTE_inProgress) {
        FTE_inProgress = true;
        ShowObject(FTEstep1Root.get(), true);
        ShowObject(FTEstep2Root.get(), false);
        ShowObject(FTELayoutRoot.get(), true);
        return;
    }
    ShowObject(FTELayoutRoot.get(), false);
    if (tabs) tabs->ResetButtonIndexDefaultColor(kTabIndex);
}

void UIFurnaceTab::Awake() {
    UISubcanvas::Awake();
    // This handler lives from Awake to OnDestroy, unlike those in Subscribe, since the tab's
    // button has to react before the tab is ever opened.
    SaveSystem::LoadCompletedEvent.Remove(Action(this, &UIFurnaceTab::CheckTabAvailable));
    SaveSystem::LoadCompletedEvent.Add(Action(this, &UIFurnaceTab::CheckTabAvailable));
}

void UIFurnaceTab::OnDestroy() {
    // The events belong to other classes and can outlive the tab, so every handler holding its
    // pointer is taken off here, whether or not it was on.
    SaveSystem::LoadCompletedEvent.Remove(Action(this, &UIFurnaceTab::CheckTabAvailable));
    Subscribe(false);
    SubscribeBoostTick(false);
    AdCleanup();
    FTEDropOverlayerFinger();
}

// The furnace's events are heard between Activate and Deactivate only. Whatever happens in between
// visits is made up for by the redraws in Activate.
void UIFurnaceTab::Subscribe(bool on) {
    using FC = FurnaceController;
    const Action tick(this, &UIFurnaceTab::OnProgressTick), block(this, &UIFurnaceTab::OnBlockDone),
        done(this, &UIFurnaceTab::OnConversionDone), selected(this, &UIFurnaceTab::RefreshOutputBlock),
        dupe(this, &UIFurnaceTab::OnDupe);
    const Delegate<void(const std::string&)> frame(this, &UIFurnaceTab::OnFurnaceFrame);
    // Never twice: each handler is taken off before it may go on again.
    auto listen = [on](auto& event, const auto& handler) {
        event.Remove(handler);
        if (on) event.Add(handler);
    };
    listen(FC::FurnaceTimerTick, tick);
    listen(FC::FurnaceOpComplete, block);
    listen(FC::FurnaceConversionDone, done);
    listen(FC::SelectedBlockChanged, selected);
    listen(FC::FurnaceDupeEvent, dupe);
    listen(FC::FurnaceAnimationEvent, frame);
}

void UIFurnaceTab::Activate() {
    UISubcanvas::Activate();
    CheckTabAvailable();
    if (TutorialController::IsTutorialEnabled(TutorialType::FurnaceFTE) && FTE_inProgress) {
        ShowObject(FTELayoutRoot.get(), true);
        // Comes after CheckTabAvailable, which resets this colour and hides the layout when the
        // tutorial is already under way.
        if (UITabArrowIndicator* tabs = tabController.get()) tabs->ChangeButtonIndexDefaultColor(kTabIndex, kFTETabColor);
        if (FTE_step1_advanced) FTEPointAtSwap();
    }
    // Catches up on everything missed while the handlers were off: order, boost, then progress.
    RefreshOutputBlock();
    RefreshAdBoostStatus();
    OnProgressTick();
    Subscribe(true);
    // Without a boost there is nothing to count down; AdBoostReward subscribes when one starts.
    if (FurnaceController::FurnaceAdBoosted) SubscribeBoostTick(true);
    // A running furnace gets its pictures from the animation event; an idle one is put on the
    // first frame here.
    if (!FurnaceController::FurnaceActive() && furnaceImg)
        if (const FurnaceController* furnace = FurnaceController::Instance.get())
            if (const auto& frames = furnace->CurrentFurnaceSpiteArray(); !frames.empty()) furnaceImg->sprite = frames[0];
    if (GameData::furnaceUnlocked) {
        for (auto& b : lowerMultiButtons) ShowObject(b.get(), true);
        PlaceCraftButtons(kButtonsYWithLowerRow);
    } else {
        for (auto& b : lowerMultiButtons) ShowObject(b.get(), false);
        // The Max button is in the hidden row, so its mode is switched off as well. This must
        // precede the redraw below, or the size would be recalculated.
        m_makeMax = false;
        // Sizes that only the lower row offers fall back to 1: 100 becomes 1, while 30 left over
        // from Max stays.
        if (m_multCount > 49) {
            m_multCount = 1;
            RefreshOutputBlock();
        }
        PlaceCraftButtons(kButtonsY);
    }
}

void UIFurnaceTab::Deactivate() {
    UISubcanvas::Deactivate();
    FTEInterrupted();
    // Cancelled so that the next visit starts a tween from the time then remaining; clearing
    // m_progressBlockSet likewise makes it fill in the icon and count anew.
    if (p_tweenID) Tween::Cancel(*p_tweenID);
    p_tweenID.reset();
    m_progressBlockSet = false;
    Subscribe(false);
    // The video's handlers are left on, so a video that completes after the tab closed still pays
    // its boost.
    SubscribeBoostTick(false);
}

// Acts on the running operation and redraws nothing itself; without a furnace instance it does
// nothing.
void FurnaceHelper::RefreshCurrentCraft() {
    if (FurnaceController::Instance) FurnaceController::CompleteCurrentOperation(1);
}

// ---- the template ----

namespace {

constexpr Color kButtonFace{0.25f, 0.55f, 0.32f, 1};
constexpr Color kSizeFace{0.3f, 0.34f, 0.46f, 1};
constexpr Color kCancelFace{0.62f, 0.24f, 0.22f, 1};

// The helpers here place things from the top centre of the parent, so positions further down have
// a more negative y.
GameObject* PlacedLabel(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 at, Vector2 wh) {
    GameObject* go = ScreenTemplates::Label(parent, name, term, size);
    // A label without a term gets its text from code; its localizing component is removed at once
    // so that it cannot write over that text.
    if (term.empty()) Object::DestroyImmediate(go->GetComponent<Localize>());  // set in code
    ScreenTemplates::Place(go, {0.5f, 1}, at, wh);
    return go;
}

Image* PlacedImage(Transform* parent, const std::string& name, Vector2 at, Vector2 wh) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    ScreenTemplates::Place(go, {0.5f, 1}, at, wh);
    auto* image = go->GetComponent<Image>();
    // Pictures let taps through, so an icon or shade laid over a button does not swallow its
    // clicks.
    image->raycastTarget = false;
    return image;
}

Button* PlacedButton(Transform* parent, const std::string& name, const std::string& term, Vector2 at, Vector2 wh, Color face,
                     Action onClick) {
    GameObject* go = ScreenTemplates::ButtonWithLabel(parent, name, term, 0, 0, wh.x, wh.y);
    ScreenTemplates::Place(go, {0.5f, 1}, at, wh);
    go->GetComponent<Image>()->color = face;
    auto* button = go->GetComponent<Button>();
    button->onClick.Add(onClick);
    return button;
}

// The widget sits on the back plate, so hiding its object in SetupOutputBlock hides icon and count
// with it.
FurnaceIngredientWidget* Ingredient(Transform* parent, int i, Vector2 at) {
    Image* back = PlacedImage(parent, "Ingredient" + std::to_string(i), at, {78, 96});
    back->color = {0.17f, 0.18f, 0.24f, 1};
    auto* w = back->gameObject()->AddComponent<FurnaceIngredientWidget>();
    w->resourceImage = PlacedImage(back->transform(), "Icon", {0, -8}, {56, 56});
    w->resourceCount = PlacedLabel(back->transform(), "Count", "", 18, {0, -76}, {76, 22})->GetComponent<Text>();
    return w;
}

// The first-time tutorial over the whole tab: step 1 a card with the gift and its prompt, step 2 a
// clear catcher of every tap with the finger.
void BuildTutorialLayout(UIFurnaceTab* tab, Transform* root) {
    GameObject* layout = CreateUIObject("FTELayout", root);
    RectOf(layout)->StretchToParent();
    tab->FTELayoutRoot = layout;

    GameObject* step1 = ScreenTemplates::Panel(layout->transform(), "FTEStep1", 0, 0, 0, 0);
    RectOf(step1)->StretchToParent();
    step1->GetComponent<Image>()->color = {0, 0, 0, 0.6f};
    tab->FTEstep1Root = step1;
    tab->FTEstep1CG = step1->AddComponent<CanvasGroup>();
    Image* card = PlacedImage(step1->transform(), "Card", {0, -170}, {440, 330});
    card->color = {0.2f, 0.21f, 0.28f, 1};
    // The exception among the pictures: the card takes taps, so they do not fall through to what
    // lies behind it.
    card->raycastTarget = true;
    Transform* c = card->transform();
    PlacedLabel(c, "Title", "UI_MENUS/FURNACE_FTE_TITLE", 28, {0, -36}, {400, 38});
    PlacedLabel(c, "Line1", "UI_MENUS/FURNACE_FTE_LINE1", 20, {0, -80}, {410, 28});
    PlacedLabel(c, "Line2", "UI_MENUS/FURNACE_FTE_LINE2", 20, {0, -110}, {410, 28});
    tab->FTEblockImg = PlacedImage(c, "Gift", {0, -180}, {72, 72});
    // Looked up once, while building, so the block catalog has to be filled by then; otherwise the
    // gift has no picture.
    tab->FTEblockImg->sprite = IconOf(UIFurnaceTab::kFTEGiftBlock);
    tab->FTEblockImg->color = Color::White();
    PlacedButton(c, "LetsCraft", "UI_MENUS/FURNACE_FTE_CRAFT", {0, -275}, {240, 60}, kButtonFace,
                 Action(tab, &UIFurnaceTab::FTELetsCraftClicked));

    GameObject* step2 = ScreenTemplates::Panel(layout->transform(), "FTEStep2", 0, 0, 0, 0);
    RectOf(step2)->StretchToParent();
    // Invisible, yet the image is still needed as the surface that catches the taps for the button
    // added next.
    step2->GetComponent<Image>()->color = Color::Clear();
    step2->AddComponent<Button>()->onClick.Add(Action(tab, &UIFurnaceTab::FTEFingerAreaClick));
    tab->FTEstep2Root = step2;
    GameObject* finger = UIFTEFinger::Build(step2->transform());
    tab->FTEfinger = finger->GetComponent<UIFTEFinger>();
    tab->FTEFingerRootRect = tab->FTEfinger->RootTransform;
    // Both start hidden; CheckTabAvailable and FTEPointAtSwap show them when the tutorial calls
    // for it.
    step2->SetActive(false);
    layout->SetActive(false);
}

} // namespace

GameObject* UIFurnaceTab::BuildTab(Transform* parent) {
    GameObject* panel = ScreenTemplates::Panel(parent, "FurnaceTab", 0, 0, 0, 0, false);
    // Stays inactive until the last lines, so the tab's component starts its life with all handles
    // filled in, not halfway through the building.
    panel->SetActive(false);
    RectOf(panel)->StretchToParent();
    panel->AddComponent<Canvas>();
    // A nested canvas needs its own raycaster, or the buttons on it get no taps.
    panel->AddComponent<GraphicRaycaster>();
    auto* tab = panel->AddComponent<UIFurnaceTab>();
    Transform* root = panel->transform();

    // The furnace and its boost. The button's label stays on top of whichever face shows.
    tab->furnaceImg = PlacedImage(root, "Furnace", {-150, -85}, {110, 110});
    tab->furnaceImg->color = Color::White();
    GameObject* boost = CreateUIObject("Boost", root);
    ScreenTemplates::Place(boost, {0.5f, 1}, {110, -85}, {260, 150});
    // The button's own face is almost clear and serves as the tap surface; what the player sees
    // are the two coloured faces added below.
    Button* boostButton = PlacedButton(boost->transform(), "BoostButton", kBoostTerm, {0, -30}, {220, 56}, {0, 0, 0, 0.01f},
                                       Action(tab, &UIFurnaceTab::AdBoostClicked));
    tab->BoostBtnRoot = boostButton->gameObject();
    // The true includes inactive objects, which is needed because the panel is still switched off
    // here.
    tab->boostButtonLoc = boostButton->GetComponentInChildren<Localize>(true);
    Image* available = PlacedImage(boostButton->transform(), "Available", {0, 0}, {220, 56});
    // PlacedImage positions from the top centre; placing it again from the middle lays the face
    // exactly over the button.
    ScreenTemplates::Place(available->gameObject(), {0.5f, 0.5f}, {0, 0}, {220, 56});
    available->color = {0.85f, 0.5f, 0.15f, 1};
    tab->BoostBtnAvailCG = available->gameObject()->AddComponent<CanvasGroup>();
    Image* unavailable = PlacedImage(boostButton->transform(), "Unavailable", {0, 0}, {220, 56});
    ScreenTemplates::Place(unavailable->gameObject(), {0.5f, 0.5f}, {0, 0}, {220, 56});
    unavailable->color = {0.36f, 0.36f, 0.4f, 1};
    tab->BoostBtnUnavailCG = unavailable->gameObject()->AddComponent<CanvasGroup>();
    // Each call moves its face to the very back, so the final order is available, unavailable,
    // label, and the caption is drawn last.
    unavailable->transform()->SetAsFirstSibling();
    available->transform()->SetAsFirstSibling();
    tab->BoostTxtRoot = PlacedLabel(boost->transform(), "BoostNum", "UI_MENUS/FURNACE_BOOST_NUM", 22, {0, -80}, {240, 28});
    tab->BoostTxtRoot->GetComponent<Text>()->color = ResourceManager::skillOrange;
    tab->boostNumTxtParams = tab->BoostTxtRoot->AddComponent<LocalizationParamsManager>();
    tab->boostNumTxtPopAni = tab->BoostTxtRoot->AddComponent<UIPopColorAnimation>();
    tab->TimerRoot = PlacedLabel(boost->transform(), "BoostTimer", "", 20, {0, -110}, {240, 26});
    tab->boostTimerTxt = tab->TimerRoot->GetComponent<Text>();
    tab->BoostTxtRoot->SetActive(false);
    tab->TimerRoot->SetActive(false);

    // The recipe, the arrow (after the last ingredient shown) and the block made.
    constexpr float kRecipeY = -225, kFirstCell = -215, kCellStep = 85;
    for (int i = 0; i < 3; ++i) tab->InputBlockImgs.emplace_back(Ingredient(root, i, {kFirstCell + kCellStep * i, kRecipeY}));
    GameObject* arrow = PlacedLabel(root, "Arrow", "", 34, {0, kRecipeY}, {40, 40});
    arrow->GetComponent<Text>()->text = ">";
    tab->ConvertIconArea = RectOf(arrow);
    // One position for each count of ingredients, 0 to 3: x is -215, -156, -71 and 14. The 26
    // units pull the arrow back towards the last cell; with no ingredient there is nothing to pull
    // it to.
    for (int shown = 0; shown <= 3; ++shown)
        tab->ConvertIconLocations.push_back({kFirstCell + kCellStep * shown - (shown > 0 ? 26.0f : 0.0f), kRecipeY});
    Image* outputBack = PlacedImage(root, "Output", {85, kRecipeY}, {96, 120});
    outputBack->color = {0.24f, 0.22f, 0.16f, 1};
    tab->OutputBlockImg = PlacedImage(outputBack->transform(), "Icon", {0, -8}, {70, 70});
    tab->outputCount = PlacedLabel(outputBack->transform(), "Count", "", 24, {0, -92}, {90, 28})->GetComponent<Text>();
    tab->SwapButton = PlacedButton(root, "Swap", "UI_MENUS/FURNACE_SWAP", {195, kRecipeY}, {100, 50}, kSizeFace,
                                   Action(tab, &UIFurnaceTab::OpenBlockPicker));
    tab->craftTimeText = PlacedLabel(root, "CraftTime", "", 24, {0, -320}, {300, 30})->GetComponent<Text>();

    // The order sizes, then craft and cancel.
    GameObject* actions = CreateUIObject("Actions", root);
    ScreenTemplates::Place(actions, {0.5f, 1}, {0, -390}, {500, 10});
    for (size_t i = 0; i < std::size(kSizes); ++i) {
        const int32_t size = kSizes[i];
        Button* b = PlacedButton(actions->transform(), "Size" + std::to_string(size), "", {-120.0f + 120.0f * i, 20}, {100, 40},
                                 kSizeFace, Action::Anonymous([tab = Handle<UIFurnaceTab>(tab), size] {
                                     // The click holds a handle instead of the bare pointer, so a
                                     // press after the tab is gone does nothing.
                                     if (tab) tab->SetCraftSize(size);
                                 }));
        b->GetComponentInChildren<Text>(true)->text = std::to_string(size);
    }
    // Runs one round past the sizes: rounds 0 and 1 make 50 and 100, round 2 makes Max, whose size
    // of 0 is never used.
    for (size_t i = 0; i <= std::size(kLowerSizes); ++i) {
        const bool max = i == std::size(kLowerSizes);
        const int32_t size = max ? 0 : kLowerSizes[i];
        Button* b = PlacedButton(actions->transform(), max ? "SizeMax" : "Size" + std::to_string(size),
                                 max ? "UI_MENUS/FURNACE_MAX" : "", {-120.0f + 120.0f * i, -25}, {100, 40}, kSizeFace,
                                 Action::Anonymous([tab = Handle<UIFurnaceTab>(tab), size, max] {
                                     if (!tab) return;
                                     max ? tab->SetCraftSizeMax() : tab->SetCraftSize(size);
                                 }));
        if (!max) b->GetComponentInChildren<Text>(true)->text = std::to_string(size);
        // Collected so that Activate can show or hide the row as a whole.
        tab->lowerMultiButtons.emplace_back(b->gameObject());
    }
    Button* craft = PlacedButton(actions->transform(), "Craft", "UI_MENUS/FURNACE_CRAFT", {0, kButtonsY - 30}, {240, 60},
                                 kButtonFace, Action(tab, &UIFurnaceTab::CraftClicked));
    tab->CraftButton = craft;
    tab->CraftButtonRect = RectOf(craft->gameObject());
    // The switch sits on the panel, not on the button it controls, so it stays active while its
    // target is off. Cancel gets a second one of its own.
    tab->setActiveCraftBtn = panel->AddComponent<UISetActive>();
    tab->setActiveCraftBtn->target = craft->gameObject();
    Image* overlay = PlacedImage(craft->transform(), "Overlay", {0, 0}, {240, 60});
    ScreenTemplates::Place(overlay->gameObject(), {0.5f, 0.5f}, {0, 0}, {240, 60});
    overlay->color = {0.1f, 0.1f, 0.12f, 0.55f};
    tab->CraftButtonOverlay = overlay->gameObject();
    Button* cancel = PlacedButton(actions->transform(), "Cancel", "UI_MENUS/FURNACE_CANCEL", {0, kButtonsY - 30}, {240, 60},
                                  kCancelFace, Action(tab, &UIFurnaceTab::CancelClicked));
    tab->CancelButtonRect = RectOf(cancel->gameObject());
    tab->setActiveCancelBtn = panel->AddComponent<UISetActive>();
    tab->setActiveCancelBtn->target = cancel->gameObject();
    // Matches an idle furnace; the first redraw in Activate corrects it if an order is already
    // running.
    cancel->gameObject()->SetActive(false);

    // The block under way.
    tab->progressRoot = CreateUIObject("Progress", root);
    ScreenTemplates::Place(tab->progressRoot.get(), {0.5f, 1}, {0, -560}, {500, 70});
    Transform* progress = tab->progressRoot->transform();
    tab->progressBlock = PlacedImage(progress, "Block", {-210, -6}, {56, 56});
    Image* barBack = PlacedImage(progress, "BarBack", {20, -20}, {360, 26});
    barBack->color = {0.08f, 0.08f, 0.1f, 1};
    tab->progressFill = PlacedImage(barBack->transform(), "Fill", {0, -2}, {356, 22});
    ScreenTemplates::Place(tab->progressFill->gameObject(), {0.5f, 0.5f}, {0, 0}, {356, 22});
    // The filled type is what makes fillAmount, from 0 to 1, cut the bar horizontally.
    tab->progressFill->type = Image::Type::Filled;
    tab->progressFill->fillMethod = Image::FillMethod::Horizontal;
    tab->progressFill->color = {0.95f, 0.55f, 0.15f, 1};
    tab->progressText = PlacedLabel(progress, "Time", "", 20, {20, -46}, {200, 24})->GetComponent<Text>();
    tab->progressRemainingCount = PlacedLabel(progress, "Left", "", 22, {-210, -44}, {60, 24})->GetComponent<Text>();
    // Being hidden also makes the first tick of an order fill in the icon and count.
    tab->progressRoot->SetActive(false);

    // Built last, so the tutorial lies in front of the rest of the tab and its catcher gets the
    // taps first.
    BuildTutorialLayout(tab, root);
    panel->SetActive(true);
    return panel;
}
