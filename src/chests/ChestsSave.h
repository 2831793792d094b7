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

    // Chests taken off GameData::chestPendingOpenQueue that open on the next frame. Until they
    // open the save still counts them as waiting (before the queue), so a save or a quit in that
    // frame loses none.
    static inline std::deque<ChestSize> OpeningNextFrame{};
    // The pickaxe each bought pickaxe chest not opened yet was bought for, first bought first.
    // Each gives its own when its turn comes, whatever offer runs then (the offer may have ended
    // or changed, or not be known yet after a restart).
    static inline std::deque<Pickaxe> PaidPickaxes{};
};
