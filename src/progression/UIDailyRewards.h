#pragma once
// The daily reward screen. Not built yet: offering the day's reward is only noted.
class UIDailyRewards {
public:
    // fromUI: the player opened it (always shown); otherwise only once a day by the server's date.
    static void ShowDailyReward(bool fromUI);
};
