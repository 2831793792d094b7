#include "bosses/UIQuestRowBoss.h"

#include <algorithm>

#include "bosses/BossControllerNew.h"
#include "engine/Tween.h"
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

void UIQuestRowBoss::Init() {
    UIQuestRow::Init();
    currentlyTracked = true;
}

void UIQuestRowBoss::Subscribe(bool add) {
    const Action update(this, &UIQuestRowBoss::UpdateView), pulse(this, &UIQuestRowBoss::PulseBiomeError);
    const Delegate<void(BossType, bool)> completed(this, &UIQuestRowBoss::BossCompleted);
    BossControllerNew::OnBossSummonTimerChange.Remove(update);
    BossControllerNew::OnBossBlockIncrease.Remove(update);
    BossControllerNew::OnBossCompleted.Remove(completed);
    BossControllerNew::OnBossProgressWrongBiome.Remove(pulse);
    if (!add) return;
    BossControllerNew::OnBossSummonTimerChange.Add(update);
    BossControllerNew::OnBossBlockIncrease.Add(update);
    BossControllerNew::OnBossCompleted.Add(completed);
    BossControllerNew::OnBossProgressWrongBiome.Add(pulse);
}

void UIQuestRowBoss::ActivateView() {
    UIQuestRow::ActivateView();
    Subscribe(true);
}

void UIQuestRowBoss::DeactivateView() { Subscribe(false); }

void UIQuestRowBoss::UpdateView() {
    UIQuestRow::UpdateView();
    if (BossControllerNew::BossActive) return;  // the row keeps what it showed through the fight
    if (BossControllerNew::bossSummonTimerRemaining < 1) {
        const int32_t r = BossControllerNew::BossBlockRequirement();
        const int32_t b = std::min(BossControllerNew::blocksForSummon, r);
        if (Text* text = progressText.get()) text->text = std::to_string(b) + " / " + std::to_string(r);
        if (UIBarFill* bar = progressBar.get()) bar->SetBarFillPercent(r > 0 ? static_cast<float>(b) / static_cast<float>(r) : 0.0f);
        SetShown(progressIcon, true);
        SetShown(SummonBossButton, b == r);
        SetShown(ResetBossTimerRoot, false);
        SetShown(ResetBossTimerRootPicks, false);
        SetShown(ResetBossTimerRootSeasonal, false);
    } else {
        if (UIBarFill* bar = progressBar.get()) bar->SetBarFillPercent(0);
        if (Text* text = progressText.get()) text->text = BossControllerNew::GetSummonTimerString();
        SetShown(progressIcon, false);
        SetShown(SummonBossButton, false);
        SetShown(ResetBossTimerRootPicks, true);
        SetShown(ResetBossTimerRoot, true);
        SetShown(ResetBossTimerRootSeasonal, EventController::ACTIVE_SEASON == SpecialEvent::Easter);
    }
    if (const auto next = BossControllerNew::GetNextBossData())
        if (Image* icon = questIcon.get(); icon && icon->sprite != next->BossIcon) icon->sprite = next->BossIcon;
}

void UIQuestRowBoss::BossSummonButton() {
    if (BossControllerNew::bossSummonTimerRemaining < 1) BossControllerNew::SummonBoss();
    else PromptBossTimerReset();
}

void UIQuestRowBoss::PromptBossTimerReset() {
    if (BossControllerNew::bossSummonTimerRemaining < 1) {
        SetShown(ResetBossTimerRoot, false);
        SetShown(ResetBossTimerRootPicks, false);
        SetShown(ResetBossTimerRootSeasonal, false);
        return;
    }
    UISpendRunicPopup::CreateModal(kResetTitle, "UI_POPUP/BOSS_TIMER_RESET_BODY", "BossTimerReset",
                                   GameBalance::gameBalance->BossRunicResetCost, AfterPayment());
}

void UIQuestRowBoss::PromptBossTimerResetPicks() {
    UISpendPicksPopup::CreateModal(kResetTitle, "UI_POPUP/BOSS_TIMER_RESET_BODY_PICKS", "BossResetPicks",
                                   BossControllerNew::GetBossResetPickCost(), AfterPayment(), "", true);
}

void UIQuestRowBoss::PromptBossTimerResetCarrots() {
    UISpendBlocksPopup::CreateModal(kResetTitle, "UI_POPUP/BOSS_TIMER_RESET_BODY_CARROT", "BossResetCarrots",
                                    GameBalance::gameBalance->bossCarrotResetCost, AfterPayment(), BlockIndex::Carrot);
}

// The paid skip clears the cooldown even when the row is gone by the time the payment is made.
std::function<void()> UIQuestRowBoss::AfterPayment() {
    Handle<UIQuestRowBoss> self(this);
    return [self] {
        if (UIQuestRowBoss* row = self.get()) row->ResetBossTimer();
        else BossControllerNew::ResetTimer();
    };
}

void UIQuestRowBoss::ResetBossTimer() {
    BossControllerNew::ResetTimer();
    UpdateView();
}

void UIQuestRowBoss::BossCompleted(BossType /*b*/, bool /*success*/) { UpdateView(); }

void UIQuestRowBoss::PulseBiomeError() {
    GameObject* pop = wrongBiomeAni.get();
    if (!pop || Tween::IsTweening(pop)) return;
    Tween::Scale(pop, {1.25f, 1.25f, 1}, 0.12f).setLoopPingPong(1);
}
