/*
 * Draws the state of the boss cycle into the widgets a row supplies and opens the confirmations
 * for the paid skips. Update takes everything from BossControllerNew's counters and keeps no state
 * of its own. Its two branches switch the same objects on and off, so a row can change between
 * block count and countdown in either direction. The prompts hand the caller's callback to a spend
 * popup.
 */
#include "bosses/BossProgressView.h"

#include <algorithm>
#include <string>

#include "bosses/BossControllerNew.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "items/UISpendBlocksPopup.h"
#include "items/UISpendPicksPopup.h"
#include "items/UISpendRunicPopup.h"
#include "state/GameBalance.h"
#include "ui/widgets/UIBarFill.h"

using namespace engine;

namespace {
constexpr const char* kResetTitle = "UI_POPUP/BOSS_TIMER_RESET_TITLE";

void SetShown(const Handle<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
}
} // namespace

void BossProgressView::Update() const {
    if (BossControllerNew::bossSummonTimerRemaining < 1) {
        const int32_t r = BossControllerNew::BossBlockRequirement();
        // Surplus blocks are cut off, so 130 of 100 shows "100 / 100", and the equality test for
        // the summon button below also covers having more than enough.
        const int32_t b = std::min(BossControllerNew::blocksForSummon, r);
        if (Text* text = countText.get()) text->text = std::to_string(b) + " / " + std::to_string(r);
        // A requirement of 0 gives an empty bar instead of a division by zero.
        if (UIBarFill* fill = bar.get()) fill->SetBarFillPercent(r > 0 ? static_cast<float>(b) / static_cast<float>(r) : 0.0f);
        SetShown(progressIcon, true);
        SetShown(summonButton, b == r);
        HideResetOffers();
    } else {
        if (UIBarFill* fill = bar.get()) fill->SetBarFillPercent(0);
        if (Text* text = countText.get()) text->text = BossControllerNew::GetSummonTimerString();
        SetShown(progressIcon, false);
        SetShown(summonButton, false);
        SetShown(resetPicks, true);
        SetShown(resetRunic, true);
        // The season is looked at on every update, so the carrot offer goes away if Easter ends
        // during the cooldown.
        SetShown(resetCarrots, EventController::ACTIVE_SEASON == SpecialEvent::Easter);
    }
    // Without a next boss the icon keeps what it last showed. The sprite is compared first so that
    // repeated updates leave an unchanged icon and its colour alone; an empty path also leaves the
    // colour as it was.
    if (const auto next = BossControllerNew::GetNextBossData())
        if (Image* icon = bossIcon.get(); icon && icon->sprite != next->BossIcon) {
            icon->sprite = next->BossIcon;
            if (!icon->sprite.empty()) icon->color = engine::Color::White();  // the portrait in its own colours
        }
}

void BossProgressView::HideResetOffers() const {
    SetShown(resetRunic, false);
    SetShown(resetPicks, false);
    SetShown(resetCarrots, false);
}

// The price is looked up when the prompt opens, so rows need not hold one.
// GameBalance::gameBalance must be set by then, here and for the carrots.
void BossProgressView::PromptRunicReset(std::function<void()> paid) {
    UISpendRunicPopup::CreateModal(kResetTitle, "UI_POPUP/BOSS_TIMER_RESET_BODY", "BossTimerReset",
                                   GameBalance::gameBalance->BossRunicResetCost, std::move(paid));
}

void BossProgressView::PromptPicksReset(std::function<void()> paid) {
    // The controller supplies this price, while the other two prompts take theirs straight from
    // the balance data.
    UISpendPicksPopup::CreateModal(kResetTitle, "UI_POPUP/BOSS_TIMER_RESET_BODY_PICKS", "BossResetPicks",
                                   BossControllerNew::GetBossResetPickCost(), std::move(paid), "", true);
}

void BossProgressView::PromptCarrotReset(std::function<void()> paid) {
    UISpendBlocksPopup::CreateModal(kResetTitle, "UI_POPUP/BOSS_TIMER_RESET_BODY_CARROT", "BossResetCarrots",
                                    GameBalance::gameBalance->bossCarrotResetCost, std::move(paid), BlockIndex::Carrot);
}

// Kept out of the header so that ResetTimerFor, a template, can reach the bare reset without the
// header including the controller.
void BossProgressView::ResetTimer() { BossControllerNew::ResetTimer(); }
