#pragma once
// The quests: the chest discovery, boss and seasonal boss rows, which of them are tracked (at least
// one; the choice is saved as GameData::tempQuestTrackingList, entries chest, boss, seasonal), and
// the seasonal row set up or hidden for the season stored in the player state. The rows and the tab
// live on the HUD's quest strip; the chest discovery panel asks them what is tracked.
#include <cstdint>

#include "engine/Object.h"
#include "engine/SingleInstance.h"

class UIQuestRow;
class UIQuestRowBoss;
class UIQuestRowChestDiscover;
class UIQuestRowSeasonalBoss;
namespace engine {
class LocalizationParamsManager;
}

class UIQuestTab : public engine::Component {
public:
    static constexpr int32_t QUEST_TRACK_MAX = 3;
    static inline engine::SingleInstance<UIQuestTab> Instance;

    engine::Handle<UIQuestRowChestDiscover> chestQuest;
    engine::Handle<UIQuestRowBoss> bossQuest;
    engine::Handle<UIQuestRowSeasonalBoss> seasonalBossRow;
    engine::Handle<engine::LocalizationParamsManager> trackingLocParams;

    // Takes the saved tracking choice into the rows and redraws them.
    void LoadCompleted();
    void UpdateViews();
    // The chest row counts only while it shows.
    int32_t TrackedQuestCount() const;
    bool CanUntrackQuest(const UIQuestRow* row) const;
    // The counter ("2/3") and the saved choice.
    void UpdateTrackingQuests();
    // Sets up the seasonal boss row for a running season with a known boss, else hides it.
    void UpdateSeasonalBossQuest();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
