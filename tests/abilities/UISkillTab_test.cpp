// The equip menu's skill tab and the skill's info popup in the booted game: the shop's progress
// text and bar, the reset button's showing and its refusals' fly-in, rows opened by base levels
// only, and the popup's level line, counter and button.
#include "abilities/ui/UISkillTab.h"

#include <gtest/gtest.h>

#include "abilities/SkillController.h"
#include "abilities/UIPlayerEquipMenuScreen.h"
#include "abilities/ui/UISkillInfoPopup.h"
#include "abilities/ui/UISkillTree.h"
#include "core/ResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSkills.h"
#include "support/EngineTest.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIBarFill.h"
#include "ui/widgets/UITabbedWindow.h"

namespace tw::test {
namespace {

// The fixture opens the equip menu on its skill tab, and the tests write picks, points and levels
// straight into GameData. Such a write does not redraw anything by itself, so a refresh call or a
// newly opened popup follows before the tab is read. Clicks go through the cells' and the tab's
// own handlers, and their effects show in the popup or in the queue of fly-ins.
class SkillTabTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootToMainScene([this](int n) { Frames(n); }));
        // Runs after the boot and before any test body; the reset test takes its popup queue from
        // ResourceManager.
        ResourceManager::Init();
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
        UIHUDController::Instance->ToggleEquip();
        Frames(3);
        auto* menu = manager->GetScreenComponent<UIPlayerEquipMenuScreen>();
        ASSERT_NE(menu, nullptr);
        menu->tabWindowController->ShowTabIndex(UISkillTab::kTabIndex);
        Frames(3);
        tab = menu->tabWindowController->tabChildren[UISkillTab::kTabIndex]->GetComponent<UISkillTab>();
        ASSERT_TRUE(tab && tab->isActivated());
    }
    // Row and column count from zero within the first tree, so Cell(1, 0) is the first skill of
    // the second row.
    UISkillTreeRowItem* Cell(size_t row, size_t column) { return tab->trees[0]->Rows[row]->SkillItems[column].get(); }
    UISkillInfoPopup* Open(UISkillTreeRowItem* cell) {
        cell->OnSkillClick();
        Frames(2);
        return manager->GetScreenComponent<UISkillInfoPopup>();
    }
    UIScreenManager* manager = nullptr;
    UISkillTab* tab = nullptr;
};

TEST_F(SkillTabTest, TheShopWritesItsProgressInWholePercentsWithAFloorOnTheBar) {
    EXPECT_EQ(UISkillTab::ShownPercent(0.424), 0.42);
    // The share is cut down, not rounded, so 99.7 percent reads 99 and a price not yet reached
    // does not show as 100.
    EXPECT_EQ(UISkillTab::ShownPercent(0.997), 0.99);
    // At 42.4 picks the text drops the fraction while the bar keeps it. At 0.2 picks both hit
    // their floors: 1 percent in the text and 0.03 on the bar.
    const struct { double picks; const char* text; float bar; } cases[] = {{42.4, "42%", 0.424f}, {0.2, "1%", 0.03f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GameData::currentPicks = c.picks;  // of a price of 100
        tab->RefreshSkillPointArea();
        Frames(1);
        EXPECT_EQ(tab->SkillPointProgPercent->text, c.text);
        EXPECT_NEAR(tab->SkillPointProgressBar->barImage->fillAmount, c.bar, 1e-4);
    }
}

TEST_F(SkillTabTest, TheResetShowsFromFivePointsAndEveryFifthRefusalFliesIn) {
    // Four earned points hide the button and five show it. With two of the five unspent it stays
    // visible at half alpha.
    const struct { int32_t earned, pending; bool shown; float alpha; } cases[] = {{4, 0, false, 1}, {5, 0, true, 1}, {5, 2, true, 0.5f}};
    for (const auto& c : cases) {
        // Joins both numbers into one label, so the last row reads 52.
        SCOPED_TRACE(c.earned * 10 + c.pending);
        GameData::skillPointsEarned = c.earned;
        GameData::skillPointsPending = c.pending;
        SkillController::ForceSkillPointsUIUpdate();
        EXPECT_EQ(tab->ResetButtonRoot->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(tab->resetbuttonCG->alpha, c.alpha);
        }
    }
    PopupViewController* queue = ResourceManager::PopupViewController.get();
    ASSERT_NE(queue, nullptr);
    // The last row of the table left two points pending, and that is what makes these clicks
    // refusals. The first four must stay silent.
    for (int i = 0; i < 4; ++i) tab->ResetButtonClicked();  // points still to spend: refused
    Frames(2);
    EXPECT_FALSE(queue->PopupActive());
    tab->ResetButtonClicked();
    Frames(2);
    const std::type_info* shown = queue->CurrentPopupType();
    // The pointer is null when no popup is up, so it is tested before the type is compared.
    EXPECT_TRUE(shown && *shown == typeid(FlybyPopup));
}

TEST_F(SkillTabTest, BaseLevelsOpenTheSecondRowAndArtifactLevelsDoNot) {
    UISkillTreeRowItem* second = Cell(1, 0);
    EXPECT_FALSE(second->RowReqMet);
    // The boost is the same 5 levels that open the row further down as base levels, so only their
    // source makes the difference.
    SkillController::ModifySkillBoost(SkillType::PickDamage, 5, true);  // boost levels count for nothing
    SkillController::ForceSkillPointsUIUpdate();
    EXPECT_FALSE(second->RowReqMet);
    GameData::skillLevels[static_cast<size_t>(SkillType::PickDamage)] = 5;
    SkillController::ForceSkillPointsUIUpdate();
    EXPECT_TRUE(second->RowReqMet);
    EXPECT_FALSE(tab->trees[0]->Rows[1]->rowReq->activeSelf());
}

TEST_F(SkillTabTest, ThePopupShowsInactiveLegacyLevelsAndARedCounterWithoutAPoint) {
    UISkillTreeRowItem* cell = Cell(0, 1);  // PickDamage: levelable, first row open
    // Set before the popup opens. With a base level of 0 the line then reads 0, followed by the 2
    // inactive levels in colour.
    cell->SkillData->LegacyLevels = 2;
    GameData::skillPointsPending = 0;
    UISkillInfoPopup* popup = Open(cell);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->subtitleTxt->Term(), "UI_MAIN/COMMON_LEVEL");
    EXPECT_EQ(popup->subtitleTxtParam->Parameters().at("NUM"), "0 <color=#E600FF>(+2 [inactive])</color>");
    EXPECT_EQ(popup->actionButtonTxt->Term(), "UI_POPUP/RESPONSE_UPGRADE");
    EXPECT_TRUE(popup->upgradeButtonArea->activeSelf());
    // Without a point the button is visible but cannot be pressed; for a closed row, checked
    // below, its whole area is hidden.
    EXPECT_FALSE(popup->upgradeButton->interactable);
    EXPECT_EQ(popup->skillPointCounterTxtParam->Parameters().at("NUM"), "0");
    // High red with low green identifies the colour without fixing its exact shade.
    EXPECT_GT(popup->skillPointCounterTxt->color.r, 0.9f);
    EXPECT_LT(popup->skillPointCounterTxt->color.g, 0.5f);

    // A closed row names its points and tree; an unmet parent names the parent.
    popup->Cleanup();
    // Gives the first popup time to close, so the next lookup does not find it.
    Frames(2);
    popup = Open(Cell(1, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->RowReqArea->activeSelf());
    const std::string term = popup->rowReqTxt->Term();
    // Either requirement may be the one reported for this cell, so both terms pass, and the actual
    // one is printed on failure.
    EXPECT_TRUE(term == "UI_POPUP/SKILLS_UNLOCKREQ" || term == "UI_POPUP/SKILLS_UNLOCKREQ_PARENT") << term;
    EXPECT_FALSE(popup->upgradeButtonArea->activeSelf());
}

} // namespace
} // namespace tw::test
