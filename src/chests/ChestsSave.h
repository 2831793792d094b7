#pragma once
// The chests' part of the save record and of starting over: the pickaxe pity counters
// (ChestMemory), the chest slots with their timers and drop order (ChestController) and the
// discovery wall's progress (ChestDiscoverController). The chests' registration unit hands these
// to the ground floor as GameModule hooks. Main thread.
#include <deque>

#include "chests/ChestSize.h"
#include "core/GameModule.h"
#include "pickaxes/Pickaxe.h"

class ChestsSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void ResumeTimers(const engine::DateTime& lastSave);

    // Chests granted that open shortly and sit on no queue meanwhile: taken off
    // GameData::chestPendingOpenQueue to open on the next frame, or won with a boss whose end
    // still plays. Until they open the save counts them as waiting (before the queue), so a save,
    // a quit or a kill meanwhile loses none.
    static inline std::deque<ChestSize> OpeningSoon{};
    // Takes one chest of that kind off OpeningSoon to open it now; false when none is there (a
    // load has put the saved ones back on the queue since).
    static bool TakeOpeningSoon(ChestSize kind);
    // The pickaxe each bought pickaxe chest not opened yet was bought for, first bought first.
    // Each gives its own when its turn comes, whatever offer runs then (the offer may have ended
    // or changed, or not be known yet after a restart).
    static inline std::deque<Pickaxe> PaidPickaxes{};
};
