#pragma once
// The quest rows' place until the quest tab exists: a HUD strip under the picks counter holding
// the boss quest row, the chest discovery row once discovery is open and, while a boss season
// runs, the seasonal boss row, stacked without gaps. It stands in for the tab's redraws: the rows
// are drawn when the strip starts, the seasonal one again after every boss and the chest one on
// every return to the main screen (so it appears once a purchase has opened discovery). It shows
// over the main screen only: a menu hides it.
#include "bosses/BossType.h"
#include "progression/Record.h"
#include "ui/UIScreen.h"

class BossScript;
class UIQuestRowBoss;
class UIQuestRowChestDiscover;
class UIQuestRowSeasonalBoss;
class UIQuestTab;
namespace engine {
class Canvas;
}

class BossQuestPanel : public UIScreenManager::UIScreen {
public:
    engine::Handle<UIQuestRowBoss> bossRow;
    engine::Handle<UIQuestRowSeasonalBoss> seasonalRow;
    engine::Handle<UIQuestRowChestDiscover> chestRow;
    engine::Handle<UIQuestTab> questTab;
    engine::Handle<engine::Canvas> rowsCanvas;
    // The boss rush's entry: up once bosses are open to the player and a boss fight was won (a
    // rush of five makes no sense to someone who has never fought one), and while a rush or its
    // cooldown runs.
    engine::Handle<engine::GameObject> rushButton;
    static bool RushOffered();

    void Start() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    void BossCompleted(BossType boss, bool success);
    void OnScreenChange(const std::string& screenName, bool isModal);
    void BossStarted(BossScript*) { Refresh(); }
    void RecordChanged(Record record);
    void RushScreenClosed();
    void Refresh();
    bool onMainScreen = true;
    void Subscribe(bool add);
};
