// A boss's trophy in the window, over the booted game: a Meatloaf fight won by clicks, its chest
// opened and closed, then the trophy win modal with the black silhouette of the first trophy, the
// win counted, the bronze trophy revealed and the way to silver, and the modal gone by itself.
// Screenshots: the modal as it opens and after the reveal.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossScript.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "mining/BootedGame.h"
#include "progression/RecordsController.h"
#include "progression/UITrophyWinModal.h"
#include "support/ChestOpenings.h"

namespace {

class TrophyWindowTest : public tw::test::WindowTest {};

TEST_F(TrophyWindowTest, AWonBossShowsItsTrophyAfterTheChest) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    BossControllerNew::SummonBoss(BossType::Meatloaf, true);
    Step(60);
    ASSERT_NE(BossControllerNew::Instance->GetCurrentBoss(), nullptr);
    for (int i = 0; i < 200 && BossControllerNew::Instance->GetCurrentBoss(); ++i) ClickAt(270, 440, 4);
    Step(120);
    ASSERT_EQ(BossControllerNew::Instance->GetCurrentBoss(), nullptr);
    EXPECT_GE(tw::test::CloseChestOpenings(), 1);
    Step(5);
    auto* modal = engine::Object::FindObjectOfType<UITrophyWinModal>();
    ASSERT_NE(modal, nullptr) << "the trophy after the chest";
    Seconds(1.3);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::BossMeatloafWins), 1);
    Shot("trophy-win-open.png");
    Seconds(2.2);
    EXPECT_EQ(modal->TrophyImg->sprite, "Sprites/Trophies/Bronze");
    Shot("trophy-win-revealed.png");
    Seconds(4);
    EXPECT_EQ(engine::Object::FindObjectOfType<UITrophyWinModal>(), nullptr);
}

} // namespace
