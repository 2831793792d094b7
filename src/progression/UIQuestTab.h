#pragma once
// The quest tab. Not built yet (a stand-in): of its rows only the seasonal boss row exists, on
// the boss panel under the HUD, and the tab's one service to the bosses, setting that row up or
// hiding it for the season stored in the player state, is built.
#include "engine/Object.h"
#include "engine/SingleInstance.h"

class UIQuestRowSeasonalBoss;

class UIQuestTab : public engine::Component {
public:
    static inline engine::SingleInstance<UIQuestTab> Instance;

    engine::Handle<UIQuestRowSeasonalBoss> seasonalBossRow;

    // Sets up the seasonal boss row for a running season with a known boss, else hides it.
    void UpdateSeasonalBossQuest();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
