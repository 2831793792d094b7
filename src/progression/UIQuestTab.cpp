/*
 * Keeps the tracked flags of three quest rows in step with the saved list and the counter text,
 * and moves the rows between the strip and the tab's layout. LoadCompleted copies the flags from
 * the save into the rows; after that they flow the other way, as accepted taps and redraws end in
 * UpdateTrackingQuests, which writes them back. Showing the tab moves the rows in before holding
 * them, and hiding it releases them before they return.
 */
#include "progression/UIQuestTab.h"

#include <exception>

#include "bosses/BossType.h"
#include "bosses/UIQuestRowBoss.h"
#include "bosses/UIQuestRowSeasonalBoss.h"
#include "chests/UIQuestRowChestDiscover.h"
#include "core/Localizer.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "save/SaveSystem.h"
#include "state/GameDataEvents.h"
#include "state/GameDataTutorials.h"
#include "state/GameDataTypes.h"

using engine::Action;

void UIQuestTab::Awake() {
    UISubcanvas::Awake();
    Instance.ClaimLast(this);
    // Taken off first, so that subscribing again cannot leave the handler on the event twice.
    SaveSystem::LoadCompletedEvent.Remove(Action(this, &UIQuestTab::LoadCompleted));
    SaveSystem::LoadCompletedEvent.Add(Action(this, &UIQuestTab::LoadCompleted));
}

// The save has usually loaded before the main scene builds the tab: the choice is taken at once,
// after the rows' own start.
void UIQuestTab::Start() { LoadCompleted(); }

void UIQuestTab::OnDestroy() {
    UISubcanvas::OnDestroy();
    SaveSystem::LoadCompletedEvent.Remove(Action(this, &UIQuestTab::LoadCompleted));
    Instance.Release(this);
}

void UIQuestTab::FirstActivate() {
    UISubcanvas::FirstActivate();
    UpdateSeasonalBossQuest();
}

void UIQuestTab::Activate() {
    UISubcanvas::Activate();
    MoveRows(true);
    if (UIQuestRow* r = chestQuest.get()) r->Hold(this);
    if (UIQuestRow* r = bossQuest.get()) r->Hold(this);
    // Hold switches a row on, so the seasonal row is held only if it is already active; otherwise
    // opening the tab would bring back a row hidden for want of a season.
    if (UIQuestRowSeasonalBoss* r = seasonalBossRow.get(); r && r->gameObject()->activeSelf()) r->Hold(this);
    UpdateViews();
}

void UIQuestTab::Deactivate() {
    UISubcanvas::Deactivate();
    // The strip the rows go back to may already hold them again (its main screen shows before the
    // menu goes): they stop following only when nobody holds them.
    if (UIQuestRow* r = chestQuest.get()) r->Release(this);
    if (UIQuestRow* r = bossQuest.get()) r->Release(this);
    if (UIQuestRow* r = seasonalBossRow.get()) r->Release(this);
    MoveRows(false);
}

void UIQuestTab::LendTo(engine::Transform* body) {
    if (!body || transform()->parent() == body) return;
    transform()->SetParent(body, false);
    if (engine::RectTransform* rect = engine::RectOf(gameObject())) rect->StretchToParent();
}

void UIQuestTab::GiveBack() {
    engine::Transform* home = panelHome.get();
    // Does nothing once the panel is home, so the menu may call this both when it hides and when
    // it goes.
    if (!home || transform()->parent() == home) return;
    SetActiveState(false);
    transform()->SetParent(home, false);
}

void UIQuestTab::MoveRows(bool intoTab) {
    engine::Transform* to = (intoTab ? QuestLayoutParent : rowsHome).get();
    if (!to) return;
    UIQuestRow* tabOrder[] = {chestQuest.get(), bossQuest.get(), seasonalBossRow.get()};
    UIQuestRow* stripOrder[] = {bossQuest.get(), chestQuest.get(), seasonalBossRow.get()};
    for (UIQuestRow* r : intoTab ? tabOrder : stripOrder) {
        if (!r) continue;
        engine::RectTransform* rect = engine::RectOf(r->gameObject());
        // The slot belongs to the row, not to its place in the loop: 0 boss, 1 chest, 2 seasonal.
        float& stripWidth = stripWidths_[r == bossQuest.get() ? 0 : r == chestQuest.get() ? 1 : 2];
        // Stored only when the row arrives from another parent. On a repeated call the row is
        // already in the tab, and the width read would be the column's, not the strip's.
        if (rect && intoTab && r->transform()->parent() != to) stripWidth = rect->sizeDelta.x;
        r->transform()->SetParent(to, false);
        // Each row goes to the end in turn, so the loop order becomes the order on screen.
        r->transform()->SetAsLastSibling();
        if (rect && !intoTab && stripWidth > 0) rect->sizeDelta.x = stripWidth;
    }
}

void UIQuestTab::LoadCompleted() {
    // The first run, from Start or from the event, ends the subscription.
    SaveSystem::LoadCompletedEvent.Remove(Action(this, &UIQuestTab::LoadCompleted));
    const GameData::BoolArray& saved = GameData::tempQuestTrackingList;
    if (saved.size() > 2) {
        if (UIQuestRow* r = chestQuest.get()) r->currentlyTracked = saved[0];
        if (UIQuestRow* r = bossQuest.get()) r->currentlyTracked = saved[1];
        if (UIQuestRow* r = seasonalBossRow.get()) r->currentlyTracked = saved[2];
    }
    // A failing row must not stop the others hearing of the load.
    try {
        // Goes before UpdateViews: with no season it clears the seasonal flag, and UpdateViews
        // then counts and saves the cleared flag.
        UpdateSeasonalBossQuest();
        UpdateViews();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("quest rows after loading: ") + e.what());
    }
}

void UIQuestTab::UpdateViews() {
    if (UIQuestRow* r = chestQuest.get()) r->UpdateView();
    if (UIQuestRow* r = bossQuest.get()) r->UpdateView();
    if (UIQuestRow* r = seasonalBossRow.get()) r->UpdateView();
    UpdateTrackingQuests();
}

int32_t UIQuestTab::TrackedQuestCount() const {
    int32_t n = 0;
    if (const UIQuestRow* r = chestQuest.get(); r && r->currentlyTracked && r->gameObject()->activeSelf()) ++n;
    if (const UIQuestRow* r = bossQuest.get(); r && r->currentlyTracked) ++n;
    if (const UIQuestRow* r = seasonalBossRow.get(); r && r->currentlyTracked) ++n;
    return n;
}

// With chest and boss tracked the count is 2 and either may go; the one left gives 1 and is
// refused. A tracked but hidden chest row adds nothing, so it cannot stand in for the last visible
// one.
bool UIQuestTab::CanUntrackQuest(const UIQuestRow* row) const { return row && row->currentlyTracked && TrackedQuestCount() > 1; }

void UIQuestTab::UpdateTrackingQuests() {
    if (engine::LocalizationParamsManager* p = trackingLocParams.get())
        p->SetParameterValue(Localizer::NUM_KEY, std::to_string(TrackedQuestCount()) + "/" + std::to_string(QUEST_TRACK_MAX));
    GameData::BoolArray& saved = GameData::tempQuestTrackingList;
    if (saved.size() < 3) return;
    if (const UIQuestRow* r = chestQuest.get()) saved[0] = r->currentlyTracked;
    if (const UIQuestRow* r = bossQuest.get()) saved[1] = r->currentlyTracked;
    if (const UIQuestRow* r = seasonalBossRow.get()) saved[2] = r->currentlyTracked;
}

void UIQuestTab::UpdateSeasonalBossQuest() {
    UIQuestRowSeasonalBoss* row = seasonalBossRow.get();
    if (!row) return;
    if (GameData::lastSeasonalBossActive && !GameData::lastSeasonalBossName.empty() && GameData::lastBossSeasonEndTime > 0) {
        const auto boss = engine::EnumParse<BossType>(GameData::lastSeasonalBossName, true);
        // A name that is not a boss leaves the row as it is.
        if (!boss) return;
        row->SetupQuest(*boss);
        // The setup may have found the season over by the clock, and hidden the row.
        if (!UIQuestRowSeasonalBoss::SeasonOver()) row->ActivateView();
        return;
    }
    // The count does not check whether this row is active, so hiding it without clearing the flag
    // would still count it as tracked.
    row->currentlyTracked = false;
    row->gameObject()->SetActive(false);
}
