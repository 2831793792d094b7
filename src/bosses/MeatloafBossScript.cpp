/*
 * Fires one event when the clock has passed half and another when it runs out, each while the
 * boss's health is still full.
 */
#include "bosses/MeatloafBossScript.h"

#include "bosses/EditorEventUtility.h"

void MeatloafBossScript::CheckForChatHalfHealthPassiveRoute() {
    if (hasTriggeredHalfTimer || !(CurrentBossTimer / TotalBossTimer < 0.5f) || CurrentBossHealth != TotalBossHealth) return;
    // Set before the event, so a listener that leads back here fires nothing.
    hasTriggeredHalfTimer = true;
    OnHalfTimerPacifist.Invoke();
}

void MeatloafBossScript::CheckForPassivistRoute() {
    if (hasTriggeredPacifistRoute || CurrentBossTimer > 0 || CurrentBossHealth != TotalBossHealth) return;
    OnPacifist.Invoke();
    hasTriggeredPacifistRoute = true;
    EditorEventUtility::RemoveAllPersistentListeners(onBossFailure);
}
