#pragma once
// The quests tab of the biome menu: the chest discovery, boss and seasonal boss rows, which of them
// are tracked (at least one; the choice is saved as GameData::tempQuestTrackingList, entries chest,
// boss, seasonal), and the seasonal row set up or hidden for the season stored in the player
// state. The tab is made with the HUD's quest strip, so its choice is there from the start of play
// (the chest discovery panel asks it what is tracked), and the biome menu borrows its panel as
// tab 1 while the menu shows. The strip and the tab never show together: while the tab is shown
// it holds the strip's rows in its layout, and gives them back when it is hidden.
#include <cstdint>

#include "engine/Object.h"
#include "engine/SingleInstance.h"
#include "ui/UISubcanvas.h"

class UIQuestRow;
class UIQuestRowBoss;
class UIQuestRowChestDiscover;
class UIQuestRowSeasonalBoss;
namespace engine {
class LocalizationParamsManager;
}

class UIQuestTab : public UISubcanvas {
public:
    static constexpr int32_t QUEST_TRACK_MAX = 3;
    static inline engine::SingleInstance<UIQuestTab> Instance;

    engine::Handle<UIQuestRowChestDiscover> chestQuest;
    engine::Handle<UIQuestRowBoss> bossQuest;
    engine::Handle<UIQuestRowSeasonalBoss> seasonalBossRow;
    engine::Handle<engine::LocalizationParamsManager> trackingLocParams;
    // The rows' layout parent while the tab shows, and their place on the strip otherwise.
    engine::Handle<engine::Transform> QuestLayoutParent;
    engine::Handle<engine::Transform> rowsHome;
    // The strip, where the panel lives while no biome menu shows it.
    engine::Handle<engine::Transform> panelHome;

    // The biome menu takes the panel into its body while it shows and gives it back, hidden as a
    // tab and the rows on the strip, when it hides or goes: the menu is made anew after it was
    // destroyed, while the strip and its rows last the whole play.
    void LendTo(engine::Transform* body);
    void GiveBack();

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

    void Activate() override;
    void Deactivate() override;
    void FirstActivate() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Into the tab's layout in the tab's order (chest, boss, seasonal), or back to the strip in its
    // own (boss, chest, seasonal).
    void MoveRows(bool intoTab);
    // The rows' widths on the strip: the tab's column sets its own while it holds them.
    float stripWidths_[3] = {0, 0, 0};
};
