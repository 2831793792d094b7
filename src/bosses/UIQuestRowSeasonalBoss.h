#pragma once
// The seasonal boss quest row: kills of the season's boss toward the balance's target, the
// season's countdown ("SeasonalBossQuest", real seconds, from the server time) and its runic
// reward, paid once per season. The row shows while its season runs and goes at the season's end,
// which is measured on the server's clock as it has moved since its last answer.
#include <cstdint>

#include "bosses/BossType.h"
#include "progression/UIQuestRow.h"

class UIQuestRowSeasonalBoss : public UIQuestRow {
public:
    static constexpr const char* kTimerName = "SeasonalBossQuest";

    BossType boss = BossType::Bunny;
    engine::Handle<engine::GameObject> RareTitle, RewardRoot, rewardCollectedIndicator;
    engine::Handle<engine::Text> rewardCount, expireTimeText;
    int32_t rewardCountFromGB = 0;
    int64_t secondsRemaining = 0;
    bool initalized = false;

    void SetupQuest(BossType b);
    // Shows the row and redraws it: the tab calls it once the season's boss is set up.
    void ActivateView() override { UIQuestRow::ActivateView(); }
    void UpdateView() override;
    void RefreshQuest();
    void TimerTick();
    void RewardQuest();
    // The season's end has passed on the server's clock (false while that clock is not known).
    static bool SeasonOver();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
