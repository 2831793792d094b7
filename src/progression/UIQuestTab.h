#pragma once
// The quest tab. Not built yet (a stand-in): its rows are the boss panel's under the HUD (the
// chest discovery panel asks them whether they are tracked), and the tab's one service to the
// bosses, setting the seasonal row up or hiding it for the season stored in the player state, is
// built.
#include "engine/Object.h"
#include "engine/SingleInstance.h"

class UIQuestRowBoss;
class UIQuestRowChestDiscover;
class UIQuestRowSeasonalBoss;

class UIQuestTab : public engine::Component {
public:
    static inline engine::SingleInstance<UIQuestTab> Instance;

    engine::Handle<UIQuestRowChestDiscover> chestQuest;
    engine::Handle<UIQuestRowBoss> bossQuest;
    engine::Handle<UIQuestRowSeasonalBoss> seasonalBossRow;

    // Sets up the seasonal boss row for a running season with a known boss, else hides it.
    void UpdateSeasonalBossQuest();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
