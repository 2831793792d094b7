// The badge collection in the window during an event run, as a player reaches it: the settings
// button, the social tab, its badge button; a badge opens its info popup, OK goes back to the
// grid and Escape unwinds to the main screen. Screenshots: the grid, and the info popup over it.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "events/EventController.h"
#include "events/UIEventExpiringModal.h"
#include "events/UISeasonalBadgeInfoPopup.h"
#include "events/UISeasonalBadgeScreen.h"
#include "mining/BootedGame.h"
#include "state/GameDataEvents.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

// A badge cell by its row and column.
engine::GameObject* Cell(int row, int column) {
    engine::GameObject* r = engine::GameObject::Find("Row" + std::to_string(row));
    engine::Transform* c = r ? r->transform()->Find("Cell" + std::to_string(column)) : nullptr;
    return c ? c->gameObject() : nullptr;
}

using BadgeCollectionWindowTest = tw::test::WindowTest;

TEST_F(BadgeCollectionWindowTest, EachRunsBadgeShowsAndOpensItsInfo) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Winter);
    // Four runs: two winters with badges, a Halloween without one, the running winter's start.
    GameData::eventBadges = {{SpecialEvent::Winter, 10, 3, 9, true, 0},
                             {SpecialEvent::Halloween, 10, 0, 1, true, 0},
                             {SpecialEvent::Winter, 11, 1, 3, true, 0},
                             {SpecialEvent::Winter, 12, 2, 4, false, 0}};
    UIScreenManager* manager = UIScreenManager::Instance.get();
    // The running event's days-left notice holds the HUD under its shade until it is tapped away.
    Step(5);
    if (auto* notice = manager->GetScreenComponent<UIEventExpiringModal>()) ClickOn(notice->PopupRect->gameObject(), 20);
    ASSERT_EQ(manager->GetScreenComponent<UIEventExpiringModal>(), nullptr);
    Click(engine::RectOf(UIHUDController::Instance->settingsLoc->gameObject())->WorldRect().center());
    Step(30);
    auto* window = manager->GetActiveScreenComponent<UITabbedWindow>();
    ASSERT_NE(window, nullptr);
    ClickOn(window->transform()->Find("TabBar/Tab1")->gameObject(), 30);
    ClickOn(window->tabChildren[1]->transform()->Find("BadgeButton")->gameObject(), 40);
    auto* grid = manager->GetScreenComponent<UISeasonalBadgeScreen>();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->noBadgesRoot->activeSelf());
    engine::GameObject* halloween = Cell(0, 1);
    ASSERT_NE(halloween, nullptr);
    EXPECT_TRUE(halloween->transform()->Find("IconHider")->gameObject()->activeSelf()) << "no badge in that run";
    EXPECT_TRUE(Cell(1, 0)->activeSelf());
    EXPECT_FALSE(Cell(1, 1)->activeSelf()) << "four badges: the second row holds one";
    Shot("badge-collection.png");

    ClickOn(Cell(0, 0), 30);
    auto* info = manager->GetScreenComponent<UISeasonalBadgeInfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_data.level, 3);
    EXPECT_NE(info->descLoc->Term(), UISeasonalBadgeInfoPopup::kEarnFirstTerm);
    Seconds(0.5);
    Shot("badge-collection-info.png");
    ClickOn(info->transform()->Find("Box/CloseButton")->gameObject(), 20);
    EXPECT_EQ(manager->GetScreenComponent<UISeasonalBadgeInfoPopup>(), nullptr);
    EXPECT_NE(manager->GetScreenComponent<UISeasonalBadgeScreen>(), nullptr) << "OK goes back to the collection";

    ClickOn(Cell(0, 1), 30);  // the grid is made again as it shows again
    info = manager->GetScreenComponent<UISeasonalBadgeInfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->descLoc->Term(), UISeasonalBadgeInfoPopup::kEarnFirstTerm);
    EXPECT_TRUE(info->badgeHider->gameObject()->activeSelf());
    // The back key unwinds to the main screen.
    PressEscape(20);
    EXPECT_EQ(manager->GetScreenComponent<UISeasonalBadgeInfoPopup>(), nullptr);
    EXPECT_EQ(manager->GetActiveScreenComponent<UISeasonalBadgeScreen>(), nullptr);
}

} // namespace
