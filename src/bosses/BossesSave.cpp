// The bosses' members of the save record, both ways side by side, and their share of a new game
// and of the time away. The boss-season fields of the player state (the queue from the server,
// the season's kills, the secret codes) are GameData's own and saved with it.
#include "bosses/BossesSave.h"

#include "bosses/BossControllerNew.h"
#include "save/EncryptPrefs.h"

void BossesSave::Capture(EncryptPrefs& r) {
    r.bossBlocks = BossControllerNew::blocksForSummon;
    r.bossTimerRemaining = BossControllerNew::bossSummonTimerRemaining;
    r.bossSummons = BossControllerNew::BossSummonIndex;
}

void BossesSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    BossControllerNew::LoadFromSave(r.bossBlocks, r.bossTimerRemaining, r.bossSummons);
}

void BossesSave::RestoreConverted(const EncryptPrefs&, bool, HookPhase phase) {
    // The season in force picks the rotation from the restored queue.
    if (phase == HookPhase::After) BossControllerNew::UpdateBossList();
}

void BossesSave::ResetNewGame(HookPhase phase) {
    if (phase == HookPhase::After) BossControllerNew::Reset();
}

void BossesSave::ResumeTimers(const engine::DateTime& lastSave) { BossControllerNew::UpdateTimerFromResume(lastSave); }
