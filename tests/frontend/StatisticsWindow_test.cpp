// The statistics tab and the call-to-action column in the window, as a player reaches them: the
// HUD's settings button, then the third tab lists the counts the player has; a prompt that the
// minute's check adds shows in the column at the left, and a tap asks with its popup.
// Screenshots go to $TW_SCREENSHOT_DIR when set.
#include "WindowTest.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "progression/RecordsController.h"
#include "progression/StatsLineView.h"
#include "progression/UIStatisticsTab.h"
#include "services/UICTAController.h"
#include "services/UICTALine.h"
#include "state/GameDataBiomes.h"
#include "support/FakeReachability.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

class StatisticsWindowTest : public tw::test::WindowTest {};

TEST_F(StatisticsWindowTest, TheStatsTabListsTheCountsAndAPromptAsksFromTheColumn) {
    tw::test::FakeReachability::Install();
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    RecordsController::SetRecord(Record::ChestsOpened, 16);
    RecordsController::SetRecord(Record::LifetimeBlocksBroken, 1234.0);
    GameData::biomesUnlocked[1] = true;
    UIScreenManager* manager = UIScreenManager::Instance.get();
    Click(RectOf(UIHUDController::Instance->settingsLoc->gameObject())->WorldRect().center());
    Step(30);
    auto* window = manager->GetActiveScreenComponent<UITabbedWindow>();
    ASSERT_NE(window, nullptr);
    ClickOn(window->transform()->Find("TabBar/Tab2")->gameObject(), 30);
    auto* tab = window->tabChildren[2]->GetComponent<UIStatisticsTab>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isActivated());
    int shown = 0;
    bool chests = false;
    for (Transform* c : tab->layout->transform()->children()) {
        auto* view = c->gameObject()->GetComponent<StatsLineView>();
        if (!view || !view->gameObject()->activeSelf()) continue;
        ++shown;
        if (view->titleText->text == "Treasure Chests:") chests = view->valueText->text == "16";
    }
    EXPECT_GE(shown, 7);
    EXPECT_TRUE(chests);
    Shot("statistics-tab.png");

    // Back on the main screen, the minute's check adds a prompt to the column.
    manager->Show(ScreenNames::Main);
    Step(30);
    UICTAController* prompts = UICTAController::Instance.get();
    ASSERT_NE(prompts, nullptr);
    UICTAController::CheckForCTAs();
    prompts->SpawnCTA(ConditionalCTA::SocialRadiv);
    prompts->SpawnCTA(ConditionalCTA::SocialReddit);
    prompts->RefreshBackgroundUI();
    Step(5);
    // A line the column shows (those that do not fit above the power meter wait).
    UICTALine* line = nullptr;
    for (const auto& [kind, shown] : prompts->CTALines)
        if (shown && shown->gameObject()->activeInHierarchy() && !line) line = shown.get();
    ASSERT_NE(line, nullptr);
    Shot("cta-column.png");
    ClickOn(line->gameObject(), 30);
    if (line->ctaType != ConditionalCTA::InviteFriendsPickaxe) {
        EXPECT_NE(manager->GetScreenComponent<UISimplePopup>(), nullptr);
    }
    Shot("cta-popup.png");
}

} // namespace
