// Bosses in the window, over the booted game: the boss row on its panel under the HUD shows the
// cooldown, its runic skip (through the spend popup) clears it, clicked breaks fill the quota and
// the row's summon button brings the next boss of the rotation over the field with its HUD (name,
// health, clock); clicks on it hit it with a lagging damage bar, a win pays the boost and the next
// boss's cooldown, and an idle fight is lost when its clock runs out. Meatloaf and Chronos come by
// the rotation's index. Screenshots: the panel, the spend popup, the fight, the lagging bar, after
// the win, the Chronos fight and after its loss. A boss season's quest row shows under the boss
// row while the season runs and goes at its end.
#include <string>

#include "WindowTest.h"
#include "abilities/StatusEffectController.h"
#include "backend/PFServerTime.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossScript.h"
#include "bosses/UIBossTimer.h"
#include "core/Common.h"
#include "engine/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "state/GameDataEvents.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

class BossWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
        row = GameObject::Find("BossQuestRow");
        ASSERT_NE(row, nullptr);
    }
    void ClickOn(GameObject* go, int framesAfter = 6) {
        ASSERT_NE(go, nullptr);
        const Vector2 c = RectOf(go)->ScreenRectTopLeft().center();
        ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), framesAfter);
    }
    GameObject* RowPart(const std::string& name) const {
        Transform* t = row->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    std::string RowText() const { return RowPart("Progress/ProgressText")->GetComponent<Text>()->text; }
    void ClickBlock() {
        const Vector2 c = TapClickArea::BlockRect().center();
        ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), 6);
    }
    // Clicks the middle of the field, where the boss stands.
    void ClickBoss() { ClickAt(270, 440, 4); }
    BossScript* Boss() const { return BossControllerNew::Instance->GetCurrentBoss(); }
    static bool Drawn(const std::string& text) {
        for (const DrawCommand& cmd : Graphics::LastFrame().Commands())
            if (cmd.kind == DrawCommand::Kind::Text && cmd.color.a > 0.01f && cmd.text.str() == text) return true;
        return false;
    }

    UIScreenManager* manager = nullptr;
    GameObject* row = nullptr;
};

TEST_F(BossWindowTest, TheRowSkipsTheCooldownFillsTheQuotaAndSummonsAFightThatIsWonByClicks) {
    RunicDust::Setup(40);
    Step(70);
    EXPECT_EQ(RowText().substr(0, 4), "02:5") << "a new player's three hours, begun";
    EXPECT_TRUE(RowPart("ResetBossTimerRoot")->activeSelf());
    Shot("boss-panel-cooldown.png");

    ClickOn(RowPart("ResetBossTimerRoot"), 30);
    ASSERT_EQ(manager->GetActiveScreenName(), ScreenNames::SpendRunicPopup);
    Shot("boss-skip-popup.png");
    Transform* yes = manager->LoadedScreen(ScreenNames::SpendRunicPopup)->transform()->Find("Box/YesButton");
    ASSERT_NE(yes, nullptr);
    ClickOn(yes->gameObject(), 30);
    EXPECT_EQ(RunicDust::GetCount(), 40 - GameBalance::gameBalance->BossRunicResetCost);
    EXPECT_EQ(BossControllerNew::bossSummonTimerRemaining, 0);
    EXPECT_EQ(RowText(), "0 / 100");

    // Clicked breaks count; the last few come from the field's own break event.
    for (int clicks = 0; clicks < 300 && BossControllerNew::blocksForSummon < 2; ++clicks) ClickBlock();
    EXPECT_EQ(BossControllerNew::blocksForSummon, 2);
    while (BossControllerNew::blocksForSummon < 100) BlockLevelManager::Instance->OnBlockBreak.Invoke(BlockIndex::Dirt);
    Step(70);
    EXPECT_EQ(RowText(), "100 / 100");
    GameObject* summon = RowPart("SummonBossButton");
    ASSERT_TRUE(summon->activeSelf());
    Shot("boss-panel-ready.png");

    BossControllerNew::BossSummonIndex = 3;  // Meatloaf
    ClickOn(summon, 10);
    BossScript* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(BossControllerNew::BossActive);
    EXPECT_TRUE(manager->screenBlocker->activeSelf()) << "the screens are blocked for the fight";
    UIBossTimer* hud = boss->TimerWidget();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->bossName->text, "Meatloaf");
    Step(100);
    Shot("boss-fight.png");

    for (int i = 0; i < 10; ++i) ClickBoss();
    EXPECT_EQ(boss->CurrentBossHealth, boss->TotalBossHealth - 10) << "clicks reach the boss through the blocked screens";
    EXPECT_LT(hud->healthBar->fillAmount, hud->healthBarDamage->fillAmount) << "the damage bar lags";
    Shot("boss-fight-hit.png");
    Step(60);
    EXPECT_FLOAT_EQ(hud->healthBar->fillAmount, hud->healthBarDamage->fillAmount) << "and catches up";

    while (Boss() && Boss()->CurrentBossHealth > 0) ClickBoss();
    Step(120);
    EXPECT_EQ(Boss(), nullptr);
    EXPECT_FALSE(BossControllerNew::BossActive);
    EXPECT_FALSE(manager->screenBlocker->activeSelf());
    EXPECT_TRUE(StatusEffectController::IsStatusEffectActive(StatusSource::BossPPSBoost));
    EXPECT_EQ(BossControllerNew::BossSummonIndex, 4);
    EXPECT_EQ(RowText().substr(0, 4), "02:5") << "the next boss's cooldown";
    Shot("boss-after-win.png");
}

TEST_F(BossWindowTest, ChronosComesByItsIndexAndAnIdleFightIsLostAtZero) {
    BossControllerNew::BossRotationList = {BossType::Sono, BossType::Chronos};
    BossControllerNew::BossSummonIndex = 1;
    BossControllerNew::blocksForSummon = 100;
    BossControllerNew::SetTimer(1);  // the last second of the cooldown
    Step(70);
    ClickOn(RowPart("SummonBossButton"), 10);
    BossScript* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->TimerWidget()->bossName->text, "Chronos");
    Step(120);
    Shot("boss-chronos.png");
    const float total = boss->TotalBossTimer;
    for (int s = 0; s < static_cast<int>(total) + 6 && Boss(); ++s) Step(60);
    EXPECT_EQ(Boss(), nullptr);
    EXPECT_EQ(BossControllerNew::bossSummonTimerRemaining, 0) << "lost: no new cooldown";
    EXPECT_EQ(BossControllerNew::BossSummonIndex, 1) << "the same boss again";
    Step(30);
    Shot("boss-after-loss.png");
}

// The season's kills, its reward and its countdown show on the strip; the season ends by the
// server's clock as it moves on from its one answer, and the row goes with it.
TEST_F(BossWindowTest, ABossSeasonShowsItsQuestRowUntilTheSeasonEnds) {
    const int64_t now = Brelvox::Common::ToUnixTime(Clock::UtcNow());
    PFServerTime::SetupServerTime(now);
    GameData::lastSeasonalBossName = "Witch";
    GameData::lastBossSeasonEndTime = now + 90;
    GameData::lastSeasonalBossActive = true;
    GameData::BossSeasonKills = 3;
    BossControllerNew::UpdateSeasonalBossQuest(GameData::lastBossSeasonEndTime);
    Seconds(3);
    GameObject* seasonal = GameObject::Find("SeasonalBossQuestRow");
    ASSERT_NE(seasonal, nullptr);
    EXPECT_TRUE(seasonal->activeInHierarchy());
    EXPECT_TRUE(Drawn("3 / 50"));
    EXPECT_TRUE(Drawn("Witch battles:")) << "a boss without a quest title of its own is named";
    EXPECT_TRUE(Drawn(std::to_string(GameBalance::gameBalance->SeasonalBossQuestReward)));
    Text* expire = seasonal->transform()->Find("ExpireTime")->gameObject()->GetComponent<Text>();
    EXPECT_TRUE(Drawn(expire->text)) << expire->text;
    EXPECT_EQ(expire->text.substr(0, 3), "1:2") << "a minute and a half, begun";
    Shot("boss-season-row.png");

    Wait(95);
    EXPECT_FALSE(GameData::lastSeasonalBossActive);
    EXPECT_FALSE(seasonal->activeInHierarchy());
    EXPECT_FALSE(Drawn("3 / 50"));
    Wait(200);
    EXPECT_FALSE(seasonal->activeInHierarchy()) << "the countdown does not start again";
}

} // namespace
