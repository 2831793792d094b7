#pragma once
// Fixture of the boss tests: the main scene as the game builds it (the mining field, the HUD and
// the boss panel, the boss controller with the boss data and templates), a new player on the
// default balance past the boss gate, and helpers that summon a boss, hit it and run its clock.
#include <string>

#include "bosses/BossControllerNew.h"
#include "bosses/BossHealthHelper.h"
#include "bosses/BossScript.h"
#include "core/ResourceManager.h"
#include "engine/Clock.h"
#include "engine/ui/Text.h"
#include "mining/MainSceneMiningTest.h"
#include "ui/OnMouseDownHelper.h"
#include "ui/UIScreenManager.h"

namespace tw::test {

class BossTest : public MainSceneMiningTest {
protected:
    void SetUp() override {
        MainSceneMiningTest::SetUp();
        controller = BossControllerNew::Instance.get();
        ASSERT_NE(controller, nullptr);
        Frames(2);  // the summon timer's first tick
    }

    // A summon of that boss, run to the start of its fight (template loaded, started a frame later).
    BossScript* Summon(BossType boss) {
        BossControllerNew::SummonBoss(boss, true);
        Frames(3);
        return controller->GetCurrentBoss();
    }
    // A tap on the boss's shape, as its collider gets it.
    static void Hit(BossScript* boss) {
        auto* tap = boss->GetComponentInChildren<OnMouseDownHelper>();
        ASSERT_NE(tap, nullptr);
        tap->CallbackHit.Invoke();
    }
    // The controller's cycle as a player would leave it after a summon's finish.
    static bool InputBlocked() {
        UIScreenManager* m = UIScreenManager::Instance.get();
        return m && m->screenBlocker && m->screenBlocker->activeSelf();
    }

    BossControllerNew* controller = nullptr;
};

} // namespace tw::test
