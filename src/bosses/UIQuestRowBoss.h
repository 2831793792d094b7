#pragma once
// The boss quest row: the blocks toward the next boss and its summon button, or, while the
// summon cooldown runs, its time with the paid skips (runic, picks, and carrots during Easter).
// Subscribed to the boss cycle only while activated.
#include "bosses/BossProgressView.h"
#include "bosses/BossType.h"
#include "progression/UIQuestRow.h"

class UIQuestRowBoss : public UIQuestRow {
public:
    engine::Handle<engine::GameObject> progressIcon;
    engine::Handle<engine::GameObject> SummonBossButton;
    engine::Handle<engine::GameObject> ResetBossTimerRoot, ResetBossTimerRootPicks, ResetBossTimerRootSeasonal;
    engine::Handle<engine::GameObject> wrongBiomeAni;

    void Init() override;
    void ActivateView() override;
    void DeactivateView() override;
    void UpdateView() override;

    void BossSummonButton();
    void PromptBossTimerReset();
    void PromptBossTimerResetPicks();
    void PromptBossTimerResetCarrots();

    void BossCompleted(BossType b, bool success);
    void PulseBiomeError();
    void ResetBossTimer();

    void OnDestroy() override { DeactivateView(); }

private:
    void Subscribe(bool add);
    BossProgressView View() const;
};
