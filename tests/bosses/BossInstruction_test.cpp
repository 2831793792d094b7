// Every fight says what it asks of the player, in a real text, from its first moment until its
// end, and that it is lost when it is: the line along the foot of the boss's HUD. Qpid, the fight a new player is lost in, says what each of
// its halves asks.
#include <gtest/gtest.h>

#include "bosses/BossTest.h"
#include "bosses/ProjectileScript.h"
#include "bosses/QpidBossScript.h"
#include "bosses/QpidMatchMakerHelper.h"
#include "bosses/UIBossInstruction.h"
#include "bosses/UIBossTimer.h"
#include "core/TimerController.h"
#include "engine/Enum.h"
#include "engine/Tween.h"
#include "engine/ui/Localization.h"

using namespace engine;

namespace {

class BossInstructionTest : public tw::test::BossTest {
protected:
    static UIBossInstruction* Line(BossScript* boss) { return boss ? boss->GetComponentInChildren<UIBossInstruction>(true) : nullptr; }
    // What the player reads on the line of the boss's HUD now.
    static std::string Read(const BossScript* boss) {
        const UIBossTimer* hud = boss->TimerWidget();
        const Text* text = hud && hud->instruction ? hud->instruction->GetComponent<Text>() : nullptr;
        return text ? text->text : "";
    }
};

TEST_F(BossInstructionTest, EveryBossSaysWhatToDoFromTheStartOfItsFightToItsEnd) {
    for (BossType b : EnumValues<BossType>()) {
        SCOPED_TRACE(EnumName(b));
        BossScript* boss = Summon(b);
        ASSERT_NE(boss, nullptr);
        UIBossInstruction* line = Line(boss);
        ASSERT_NE(line, nullptr);
        // The Witch's HUD comes after her intro; the others' with the fight's start.
        for (int frame = 0; frame < 5 * 60 && !line->Showing(); ++frame) Frames(1);
        EXPECT_TRUE(line->Showing());
        EXPECT_EQ(line->Term(), UIBossInstruction::TermFor(b));
        const std::string words = LocalizationManager::GetTranslation(line->Term());
        EXPECT_FALSE(words.empty()) << line->Term() << " has a text";
        EXPECT_EQ(Read(boss), words);

        // Lost, the line says so while the boss goes.
        boss->EndBossFailure();
        RunFor(0.6);
        EXPECT_TRUE(line->Showing());
        EXPECT_EQ(Read(boss), LocalizationManager::GetTranslation("BOSS/LOST"));
        boss->CleanUpBoss();
        Frames(3);
    }
}

TEST_F(BossInstructionTest, QpidSaysToTapTheHeartsThenTheCreepsOfItsColourThenTheHeartsAgain) {
    auto* qpid = ComponentCast<QpidBossScript>(Summon(BossType::QPID));
    ASSERT_NE(qpid, nullptr);
    UIBossInstruction* line = Line(qpid);
    auto* match = qpid->GetComponent<QpidMatchMakerHelper>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Term(), "BOSS/HOWTO_QPID");
    // A tap on the shielded boss does nothing but draw the eye to the line that says why.
    Hit(qpid);
    EXPECT_EQ(qpid->CurrentBossHealth, qpid->TotalBossHealth);
    EXPECT_TRUE(Tween::IsTweening(qpid->TimerWidget()->instruction->gameObject()));
    for (int i = 0; i < 2; ++i) {  // two hearts tapped and back at the player open the colour game
        qpid->SpawnProjectile(true);
        qpid->ActivateProjectile();
        ProjectileScript* p = qpid->QPidProjScriptInstance.get();
        ASSERT_NE(p, nullptr);
        p->GetComponent<OnMouseDownHelper>()->CallbackHit.Invoke();
        p->OnTriggerEnter(qpid->CameraTransform->gameObject());
        Frames(1);
    }
    ASSERT_TRUE(match->m_mobsSpawning);
    EXPECT_EQ(line->Term(), "BOSS/HOWTO_QPID_MATCH");
    EXPECT_FALSE(LocalizationManager::GetTranslation(line->Term()).empty());
    TimerController::Stop(QpidBossScript::kTimerName);
    RunFor(match->GameMaxLength + 0.5);
    EXPECT_EQ(line->Term(), "BOSS/HOWTO_QPID") << "closed again: the hearts";
}

} // namespace
