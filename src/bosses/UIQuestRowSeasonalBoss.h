#pragma once
// The seasonal boss quest row: kills of the season's boss toward the balance's target, the
// season's countdown ("SeasonalBossQuest", real seconds, from the server time) and its runic
// reward, paid once per season.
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
    void ActivateView() override { UpdateView(); }
    void UpdateView() override;
    void RefreshQuest();
    void TimerTick();
    void RewardQuest();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
