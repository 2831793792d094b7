#pragma once
// The return (offline) reward screen. Until the screen exists it is never opened; closing it
// only clears the open flag.
class UIReturnRewardScreen {
public:
    static inline bool RewardGUIActive = false;
    static void ForceClose();
};
