/*
 * Two small views that follow BossControllerNew's events instead of polling each frame. The
 * indicator sets its object to whatever BossIsReady says. The summon button turns its object on at
 * the ready and load-completed events, and asks BossIsReady again when a boss starts or the button
 * is pressed.
 */
#include "bosses/UIBossReadyIndicator.h"

#include "bosses/BossControllerNew.h"
#include "save/SaveSystem.h"

using namespace engine;

void UIBossReadyIndicator::Start() {
    BossControllerNew::OnBossReady.Remove(Action(this, &UIBossReadyIndicator::UpdateView));
    BossControllerNew::OnBossReady.Add(Action(this, &UIBossReadyIndicator::UpdateView));
}

void UIBossReadyIndicator::OnDestroy() { BossControllerNew::OnBossReady.Remove(Action(this, &UIBossReadyIndicator::UpdateView)); }

void UIBossReadyIndicator::UpdateView() {
    if (GameObject* go = indicator.get()) go->SetActive(BossControllerNew::BossIsReady());
}

// The handlers come off before they go on, so a second Subscribe(true) still leaves one of each.
// The delegates are built anew on every call and are matched by their target and method, not by
// identity.
void UIBossSummonButton::Subscribe(bool add) {
    const Action ready(this, &UIBossSummonButton::ShowDisplay), loaded(this, &UIBossSummonButton::ShowDisplay);
    const Delegate<void(BossScript*)> started(this, &UIBossSummonButton::OnBossStarted);
    BossControllerNew::OnBossReady.Remove(ready);
    SaveSystem::LoadCompletedEvent.Remove(loaded);
    BossControllerNew::OnBossStart.Remove(started);
    if (!add) return;
    BossControllerNew::OnBossReady.Add(ready);
    SaveSystem::LoadCompletedEvent.Add(loaded);
    BossControllerNew::OnBossStart.Add(started);
}

void UIBossSummonButton::Start() {
    Subscribe(true);
    UpdateView();
}

void UIBossSummonButton::OnDestroy() { Subscribe(false); }

void UIBossSummonButton::ShowDisplay() {
    if (GameObject* go = displayRoot.get()) go->SetActive(true);
}

void UIBossSummonButton::UpdateView() {
    if (GameObject* go = displayRoot.get()) go->SetActive(BossControllerNew::BossIsReady());
}

void UIBossSummonButton::OnButtonPress() {
    BossControllerNew::SummonBoss(BossType::Meatloaf, true);
    UpdateView();
}
