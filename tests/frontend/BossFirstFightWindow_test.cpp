// A new player's first boss fight in the window, at the default size, a small and a landscape
// window: a fight asked for before the boss tutorial (here the test menu's summon of Qpid, the
// fight a new player is lost in) waits behind the tutorial's words, a click starts it, and the
// line on the boss's HUD says what to do, inside the field and clear of the boss's bars.
// Screenshots: the held fight's words and the fight, at each size.
#include <string>

#include "WindowTest.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossScript.h"
#include "bosses/UIBossInstruction.h"
#include "bosses/UIBossTimer.h"
#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "support/Tutorials.h"
#include "tutorials/FTETutorial_10.h"
#include "tutorials/UITutorialManager.h"
#include "ui/UIHUDController.h"

using namespace engine;

namespace {

class BossFirstFightWindowTest : public tw::test::SizedWindowTest {
protected:
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
               inner.yMax() <= outer.yMax() + 0.5f;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f && b.y < a.yMax() - 0.5f;
    }
};

TEST_P(BossFirstFightWindowTest, AFirstFightWaitsForTheBossTutorialAndThenSaysWhatToDo) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    tw::test::TutorialPending(TutorialType::FTE10_boss);
    // The window is dragged to its size after the start, as a player would.
    Screen::SetResolution(GetParam().w, GetParam().h, false);
    Step(60);

    BossControllerNew::SummonBoss(BossType::QPID, true);
    Step(60);
    ASSERT_FALSE(BossControllerNew::BossActive) << "held by the tutorial";
    GameObject* shown = UITutorialManager::CurrentTutorial();
    ASSERT_NE(shown, nullptr);
    auto* tut = shown->GetComponent<FTETutorial_10>();
    ASSERT_NE(tut, nullptr);
    Text* words = tut->FightTextCG->GetComponentInChildren<Text>();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text, LocalizationManager::GetTranslation("TUTORIAL/FTE10_FIGHT"));
    EXPECT_TRUE(Inside(RectOf(tut->FightTextCG->gameObject())->ScreenRectTopLeft(), {0, 0, float(Screen::width), float(Screen::height)}));
    Shot("boss-first-fight-held-" + Size() + ".png");

    ClickAt(Screen::width / 2, Screen::height / 2, 10);
    ASSERT_TRUE(BossControllerNew::BossActive) << "a click starts the fight";
    Step(120);
    BossScript* boss = BossControllerNew::Instance->GetCurrentBoss();
    ASSERT_NE(boss, nullptr);
    auto* line = boss->GetComponentInChildren<UIBossInstruction>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->Showing());
    UIBossTimer* hud = boss->TimerWidget();
    ASSERT_NE(hud, nullptr);
    Text* fightWords = hud->instruction->GetComponent<Text>();
    EXPECT_EQ(fightWords->text, LocalizationManager::GetTranslation("BOSS/HOWTO_QPID"));
    const Rect at = RectOf(fightWords->gameObject())->ScreenRectTopLeft();
    EXPECT_TRUE(Inside(at, UIHUDController::FieldBand())) << "over the field, clear of the counters and the menus";
    EXPECT_TRUE(Inside(at, hud->rootTransform->ScreenRectTopLeft())) << "on the boss's HUD";
    for (const char* bar : {"Health", "Clock"})
        EXPECT_FALSE(Overlap(at, RectOf(hud->rootTransform->transform()->Find(bar)->gameObject())->ScreenRectTopLeft()))
            << "under the " << bar << " bar, not over it";
    Shot("boss-first-fight-" + Size() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BossFirstFightWindowTest,
                         ::testing::Values(tw::test::WindowSize{540, 960}, tw::test::WindowSize{320, 480}, tw::test::WindowSize{960, 600}),
                         [](const auto& info) { return tw::test::SizeName(info.param); });

} // namespace
