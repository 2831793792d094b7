/*
 * Keeps the boss quest row in step with the boss cycle: summon timer, block progress and completed
 * fights each end in a redraw, while progress in the wrong biome makes an icon pulse. Drawing and
 * the reset prompts go to BossProgressView, which gets the row's widgets through View(). The
 * remaining cooldown decides whether the summon button summons or offers a reset.
 */
#include "bosses/UIQuestRowBoss.h"

#include "bosses/BossControllerNew.h"
#include "engine/Tween.h"

using namespace engine;

void UIQuestRowBoss::Init() {
    UIQuestRow::Init();
    currentlyTracked = true;
}

void UIQuestRowBoss::Subscribe(bool add) {
    const Action update(this, &UIQuestRowBoss::UpdateView), pulse(this, &UIQuestRowBoss::PulseBiomeError);
    const Delegate<void(BossType, bool)> completed(this, &UIQuestRowBoss::BossCompleted);
    // Removing first keeps one subscription per handler, so activating the row twice does not
    // redraw it twice per event.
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
    View().Update();
}

BossProgressView UIQuestRowBoss::View() const {
    return {.countText = progressText, .bar = progressBar, .bossIcon = questIcon, .progressIcon = progressIcon,
            .summonButton = SummonBossButton, .resetRunic = ResetBossTimerRoot, .resetPicks = ResetBossTimerRootPicks,
            .resetCarrots = ResetBossTimerRootSeasonal};
}

void UIQuestRowBoss::BossSummonButton() {
    // With 1 left the tap still opens the reset prompt; at 0 it summons.
    if (BossControllerNew::bossSummonTimerRemaining < 1) BossControllerNew::SummonBoss();
    else PromptBossTimerReset();
}

void UIQuestRowBoss::PromptBossTimerReset() {
    // With the cooldown already over there is nothing to skip, so the offers go instead.
    if (BossControllerNew::bossSummonTimerRemaining < 1) {
        View().HideResetOffers();
        return;
    }
    BossProgressView::PromptRunicReset(BossProgressView::ResetTimerFor(this));
}

void UIQuestRowBoss::PromptBossTimerResetPicks() { BossProgressView::PromptPicksReset(BossProgressView::ResetTimerFor(this)); }

void UIQuestRowBoss::PromptBossTimerResetCarrots() { BossProgressView::PromptCarrotReset(BossProgressView::ResetTimerFor(this)); }

void UIQuestRowBoss::ResetBossTimer() {
    BossControllerNew::ResetTimer();
    UpdateView();
}

void UIQuestRowBoss::BossCompleted(BossType /*b*/, bool /*success*/) { UpdateView(); }

void UIQuestRowBoss::PulseBiomeError() {
    GameObject* pop = wrongBiomeAni.get();
    // A second pulse started midway would take the enlarged size as the one to return to.
    if (!pop || Tween::IsTweening(pop)) return;
    Tween::Scale(pop, {1.25f, 1.25f, 1}, 0.12f).setLoopPingPong(1);
}
