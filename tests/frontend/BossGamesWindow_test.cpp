// The bosses with games of their own, in the window over the booted game: each comes by the
// rotation's index through the summon button, is won by clicks on its pieces, and is lost once
// its clock runs out. Screenshots: each fight, and each after its loss; Qpid's colour game.
#include <string>

#include "WindowTest.h"
#include "bosses/BoleMoleBossScript.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossHealthHelper.h"
#include "bosses/FrankPieBossScript.h"
#include "bosses/MobData.h"
#include "bosses/MobGameObject.h"
#include "bosses/ProjectileScript.h"
#include "bosses/QpidBossScript.h"
#include "bosses/QpidMatchMakerHelper.h"
#include "bosses/RipTideBossScript.h"
#include "bosses/RabbitBossScript.h"
#include "bosses/SonoBossScript.h"
#include "bosses/UIBossTimer.h"
#include "bosses/WitchBoss.h"
#include "engine/Camera.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fx/MoveTowardsHelpers.h"
#include "mining/BiomeController.h"
#include "mining/BootedGame.h"
#include "mining/UIBiomeSelectScreen.h"
#include "mining/UIBiomeButton.h"
#include "state/GameBalance.h"
#include "state/GameDataBiomes.h"
#include "support/ChestOpenings.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

// Fights bosses over the booted game by real clicks, then checks how each fight ends. Except in
// the RipTide test, which stops once clicks have hurt its boss, a test wins the fight, closes the
// chest the win opened, summons the same boss again and lets the clock beat the player. Summoning
// works through the controller's static rotation, index and timer, which a win changes, so the
// summon helper sets them afresh at each call. Waits are counted in frames, about 60 to the
// second, and the fight loops are bounded so that a stuck fight fails instead of hanging.
class BossGamesWindowTest : public tw::test::WindowTest {
protected:
    // The base window has to be set up before the game can boot in it. A failed assertion here is
    // fatal in SetUp, so googletest skips the test's body.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    }
    // The boss at that index of the default rotation, summoned from the boss row.
    BossScript* SummonByIndex(int index) {
        // Assigned, not appended to, so a second summon in the same test does not pile up entries.
        // With N default bosses, FrankPie lands at index N, Qpid at N + 1 and the bunny at N + 2;
        // the tests compute their indexes from this order.
        BossControllerNew::BossRotationList = GameBalance::gameBalance->BossRotationDefault;
        BossControllerNew::BossRotationList.push_back(BossType::FrankPie);
        BossControllerNew::BossRotationList.push_back(BossType::QPID);
        BossControllerNew::BossRotationList.push_back(BossType::Bunny);
        BossControllerNew::BossSummonIndex = index;
        BossControllerNew::blocksForSummon = 100;
        // 70 frames are a little over one second, so the cooldown runs out by itself before the
        // button is looked for.
        BossControllerNew::SetTimer(1);  // the last second of the cooldown
        Step(70);
        Transform* button = GameObject::Find("BossQuestRow")->transform()->Find("SummonBossButton");
        // EXPECT with a plain return, because googletest's ASSERT macros cannot be used in a
        // function that returns a value. Callers get null and must assert on it themselves.
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        ClickOn(button->gameObject(), 10);
        return Boss();
    }
    // Asked anew each time, since the answer turns null when the boss leaves. The fight loops test
    // it before they read health through the pointer they kept from the summon.
    static BossScript* Boss() { return BossControllerNew::Instance->GetCurrentBoss(); }
    // Clicks the middle of the field, where the boss stands.
    void ClickBoss(int framesAfter = 1) { ClickAt(270, 440, framesAfter); }
    // Runs the fight's clock out, from a few seconds before its end: the boss's box says the
    // fight is lost (the screenshot), then the boss goes.
    void LoseByTheClock(const std::string& shot) {
        // A handle, because the boss object goes away during this helper and a raw pointer would
        // not show it.
        Handle<BossScript> boss(Boss());
        ASSERT_TRUE(boss);
        boss->CurrentBossTimer = 3;
        // The clock has 3 seconds left and the loop allows 300 frames, about 5 seconds, so there
        // are 2 to spare. It stops at the loss itself, while the boss is still there to show its
        // message.
        for (int frame = 0; frame < 5 * 60 && boss && !boss->IsLost(); ++frame) Step(1);
        ASSERT_TRUE(boss && boss->IsLost());
        Step(30);
        const UIBossTimer* box = boss->TimerWidget();
        ASSERT_TRUE(box && box->instruction);
        EXPECT_EQ(box->instruction->GetComponent<Text>()->text, LocalizationManager::GetTranslation("BOSS/LOST"));
        Shot(shot);
        Step(3 * 60);
        EXPECT_EQ(Boss(), nullptr);
        // A loss leaves the timer at 0, so the boss can be summoned again at once.
        EXPECT_EQ(BossControllerNew::bossSummonTimerRemaining, 0) << "lost: no new cooldown";
    }
};

TEST_F(BossGamesWindowTest, SonoIsWonByClicksWhileTheNeedleIsOnTheHolderAndLostByItsClock) {
    auto* sono = ComponentCast<SonoBossScript>(SummonByIndex(0));
    ASSERT_NE(sono, nullptr);
    Step(60);
    Shot("boss-sono.png");
    // Distance from the needle to the middle of the holder's collider; it takes the sono pointer
    // by value and reads both positions at each call.
    auto needleToHolder = [sono] { return (sono->NeedleCollider->bounds().center - sono->SonoNeedle->position()).Magnitude(); };
    // Waits for the needle to be at least 0.7 away from the holder's middle, so the next click is
    // a deliberate miss. At 0.5 it keeps stepping, at 0.8 it clicks.
    for (int frame = 0; frame < 240 && needleToHolder() < 0.7f; ++frame) Step(1);
    ClickBoss();
    EXPECT_TRUE(sono->hasFailed) << "a click off the holder misses";
    EXPECT_EQ(sono->CurrentBossHealth, sono->TotalBossHealth);
    int hits = 0;
    for (int frame = 0; frame < 60 * 40 && Boss() && sono->CurrentBossHealth > 0; ++frame) {
        if (sono->NeedleCollider->bounds().Contains(sono->SonoNeedle->position())) {
            // A click counts as a hit only if health fell, so one that lands without effect does
            // not add to the streak's count.
            const int before = sono->CurrentBossHealth;
            ClickBoss();
            hits += sono->CurrentBossHealth < before ? 1 : 0;
            if (hits == 2) Shot("boss-sono-streak.png");
        } else {
            Step(1);
        }
    }
    EXPECT_GT(hits, 0);
    Step(120);
    EXPECT_EQ(Boss(), nullptr) << "won";
    EXPECT_EQ(BossControllerNew::BossSummonIndex, 1);

    EXPECT_EQ(tw::test::CloseChestOpenings(), 1) << "the win's chest opened";
    BossControllerNew::SetTimer(0);
    // The win moved the index on to 1; the helper puts it back to 0, so Sono comes again and not
    // the next boss.
    ASSERT_NE(SummonByIndex(0), nullptr);
    LoseByTheClock("boss-sono-lost.png");
}

TEST_F(BossGamesWindowTest, BoleMoleIsWonByClickingTheMolesAsTheyPopAndLostByItsClock) {
    auto* mole = ComponentCast<BoleMoleBossScript>(SummonByIndex(1));
    ASSERT_NE(mole, nullptr);
    ClickBoss();
    EXPECT_EQ(mole->CurrentBossHealth, mole->TotalBossHealth) << "only the moles hurt it";
    Step(100);
    Shot("boss-bolemole.png");
    for (int frame = 0; frame < 60 * 40 && Boss() && mole->CurrentBossHealth > 0; ++frame) {
        // Looks for a mole not yet hit; when several are up, the last in the list is taken.
        // Entries can be empty, hence the null check before the script is read, and moles with
        // HasBeenCalled set are passed over so that none is clicked twice.
        GameObject* up = nullptr;
        for (auto& m : mole->ActiveChildMoles)
            if (GameObject* go = m.get(); go && !go->GetComponent<MoleChildScript>()->HasBeenCalled) up = go;
        if (up) ClickWorld(up->transform()->position(), 2);
        else Step(1);
    }
    EXPECT_LE(mole->CurrentBossHealth, 0);
    Step(120);
    EXPECT_EQ(Boss(), nullptr) << "won";
    EXPECT_EQ(BossControllerNew::BossSummonIndex, 2);

    EXPECT_EQ(tw::test::CloseChestOpenings(), 1) << "the win's chest opened";
    BossControllerNew::SetTimer(0);
    ASSERT_NE(SummonByIndex(1), nullptr);
    Step(90);
    LoseByTheClock("boss-bolemole-lost.png");
}

TEST_F(BossGamesWindowTest, FrankPieIsWonByFindingItsPiesAndHittingItAndLostByItsClock) {
    // FrankPie is the first boss the helper appends, so its index equals the number of default
    // bosses.
    const int index = static_cast<int>(GameBalance::gameBalance->BossRotationDefault.size());
    auto* frank = ComponentCast<FrankPieBossScript>(SummonByIndex(index));
    ASSERT_NE(frank, nullptr);
    Step(70);  // the countdown's first second
    EXPECT_EQ(frank->WaveCountdownTimer->text, "9") << "the first fight's wave";
    Shot("boss-frankpie.png");
    GameObject* shape = frank->transform()->Find("Body")->gameObject();
    bool shotFound = false;
    for (int frame = 0; frame < 60 * 45 && Boss() && frank->CurrentBossHealth > 0; ++frame) {
        // The body's collider is the sign of which half of the fight is on: enabled, the boss
        // itself is clicked; disabled, the pies have to be searched first.
        if (shape->GetComponent<Collider>()->enabled()) {
            if (!shotFound) Shot("boss-frankpie-found.png");
            shotFound = true;
            ClickBoss(2);
            continue;
        }
        // Only a pie that is showing and not in the middle of a tween is chosen. The click goes to
        // its parent, the place it sits in, and not to the pie's own transform.
        Transform* place = nullptr;
        for (auto& pie : frank->ListOfPieInstances)
            if (pie->gameObject()->activeSelf() && !Tween::IsTweening(pie->gameObject())) place = pie->parent();
        if (place) ClickWorld(place->position(), 6);
        else Step(1);
    }
    EXPECT_LE(frank->CurrentBossHealth, 0);
    Step(120);
    EXPECT_EQ(Boss(), nullptr) << "won";

    EXPECT_EQ(tw::test::CloseChestOpenings(), 1) << "the win's chest opened";
    BossControllerNew::SetTimer(0);
    ASSERT_NE(SummonByIndex(index), nullptr);
    Step(30);
    LoseByTheClock("boss-frankpie-lost.png");
}

TEST_F(BossGamesWindowTest, TheWitchIsWonByRepeatingHerSequencesAndFollowingHerAndLostByHerClock) {
    // Done before the summon, since following her by the menu means clicking the button of the
    // biome she fled to, which has to be open to travel.
    for (Biomes b : {Biomes::Plain, Biomes::Desert, Biomes::Snow, Biomes::Cave}) GameData::biomesUnlocked[static_cast<size_t>(b)] = true;
    auto* witch = ComponentCast<WitchBoss>(SummonByIndex(5));
    ASSERT_NE(witch, nullptr);
    Seconds(3.9);  // the intro, and the sequence's second light
    Shot("boss-witch.png");
    // Flips after each flight, so round 0 follows her by the biome menu, round 1 calls her back by
    // the portal, round 2 uses the menu again.
    bool byMenu = true;
    for (int round = 0; round < 8 && Boss() && witch->CurrentBossHealth > 0; ++round) {
        SCOPED_TRACE(round);
        // The targets take no clicks while she shows the sequence. The first target stands for
        // them all here, and the wait is at most 600 frames, about 10 seconds.
        for (int frame = 0; frame < 600 && !witch->matchTargets[0]->clickable; ++frame) Step(1);
        // Iterates over a copy, because each click runs 4 frames of the game, in which her own
        // list could change under the loop.
        for (int32_t id : std::vector<int32_t>(witch->TargetOrder()))
            ClickWorld(witch->matchTargets[static_cast<size_t>(id)]->visibleRoot->transform()->position(), 4);
        ASSERT_TRUE(witch->IsVulnerable());
        for (int i = 0; i < WitchBoss::kHitsPerPhase && witch->CurrentBossHealth > 0; ++i) {
            if (round == 0 && i == 2) Shot("boss-witch-open.png");
            ClickWorld(witch->transform()->Find("Body")->position(), 3);
        }
        // A killing blow ends the fight within the phase, so there is no flight to wait for.
        if (witch->CurrentBossHealth <= 0) break;
        Seconds(5.3);  // 2 s to her flight, 2 s to vanish; her line and the portal a second later
        ASSERT_TRUE(witch->HasFled());
        if (byMenu) {
            Shot("boss-witch-fled.png");
            ClickOn(GameObject::Find("BiomeButton"), 30);
            auto* window = UIScreenManager::Instance->GetActiveScreenComponent<UITabbedWindow>();
            ASSERT_NE(window, nullptr) << "the biome menu opens while she is away";
            auto* map = window->tabChildren[0]->GetComponent<UIBiomeSelectScreen>();
            ClickOn(map->buttons[static_cast<size_t>(witch->TargetBiome())]->gameObject(), 90);
            Seconds(2);
            Shot("boss-witch-followed.png");  // back, her walls in the new biome's colour
        } else {
            ClickOn(GameObject::Find("BiomePortal"), 10);
        }
        EXPECT_FALSE(witch->HasFled()) << (byMenu ? "followed by the biome menu" : "called back by her portal");
        byMenu = !byMenu;
    }
    EXPECT_LE(witch->CurrentBossHealth, 0);
    Step(120);
    EXPECT_EQ(Boss(), nullptr) << "won";

    EXPECT_EQ(tw::test::CloseChestOpenings(), 1) << "the win's chest opened";
    BossControllerNew::SetTimer(0);
    ASSERT_NE(SummonByIndex(5), nullptr);
    Seconds(3.5);
    LoseByTheClock("boss-witch-lost.png");
}

TEST_F(BossGamesWindowTest, RipTideIsOpenedByARallyOfClickedReturnsAndThenHurtByClicks) {
    auto* ripTide = ComponentCast<RipTideBossScript>(SummonByIndex(2));
    ASSERT_NE(ripTide, nullptr);
    auto* health = ripTide->GetComponent<BossHealthHelper>();
    bool shotThrow = false, shotOpen = false;
    int returns = 0;
    for (int frame = 0; frame < 60 * 45 && Boss() && ripTide->CurrentBossHealth > 0; ++frame) {
        RipTideProjectileScript* p = ripTide->RipTideProjectileScriptInstance.get();
        // A throw counts as coming only while it can be clicked and is heading for the camera.
        // Once returned it has another target, so the same throw is not clicked again on its way
        // back.
        const bool coming = p && p->thisCollider->enabled() &&
                            p->MoveTowardsHelperInstance->TransformToMoveTowards.get() == ripTide->CameraTransform.get();
        // Sent back once it has come halfway down to the player.
        if (coming && p->transform()->position().y < ripTide->CameraTransform->position().y + 2.5f) {
            if (!shotThrow) Shot("boss-riptide.png");
            shotThrow = true;
            ClickWorld(p->transform()->position(), 1);
            ++returns;
        } else if (!health->IsInvulnerable) {
            if (!shotOpen) Shot("boss-riptide-open.png");
            shotOpen = true;
            ClickBoss();
        } else {
            Step(1);
        }
    }
    // At least three returns are needed to pass.
    EXPECT_GT(returns, 2);
    EXPECT_TRUE(shotOpen) << "the rally's arrivals opened RipTide";
    EXPECT_LT(ripTide->CurrentBossHealth, ripTide->TotalBossHealth) << "and clicks hurt it";
}

TEST_F(BossGamesWindowTest, QpidIsOpenedByClickedProjectilesAndHurtByKillsOfItsColour) {
    const int index = static_cast<int>(GameBalance::gameBalance->BossRotationDefault.size()) + 1;
    auto* qpid = ComponentCast<QpidBossScript>(SummonByIndex(index));
    ASSERT_NE(qpid, nullptr);
    auto* match = qpid->GetComponent<QpidMatchMakerHelper>();
    ClickBoss();
    EXPECT_EQ(qpid->CurrentBossHealth, qpid->TotalBossHealth) << "closed at first";
    // Each projectile is clicked on its way; arriving marked, it counts.
    for (int returned = 0; returned < 2 && !match->m_mobsSpawning; ++returned) {
        // Waits up to 8 seconds for a throw; the 20 frames after it let the projectile get on its
        // way before the click.
        for (int frame = 0; frame < 60 * 8 && !qpid->QPIDProjInstance; ++frame) Step(1);
        ASSERT_TRUE(qpid->QPIDProjInstance) << "thrown on the beat";
        Step(20);
        if (returned == 0) Shot("boss-qpid.png");
        ClickWorld(qpid->QPIDProjInstance->transform()->position(), 2);
        EXPECT_TRUE(qpid->QPidProjScriptInstance->HasBeenHitByPlayer);
        if (returned == 0) Shot("boss-qpid-returned.png");
        // The return counts on arrival, not at the click. Waiting until the projectile is gone
        // also keeps the next pass from taking the same one for a new throw.
        for (int frame = 0; frame < 60 * 4 && qpid->QPIDProjInstance; ++frame) Step(1);
    }
    ASSERT_TRUE(match->m_mobsSpawning) << "two returns start the colour game";
    Step(90);
    Shot("boss-qpid-colours.png");
    // A mob of Qpid's colour, clicked until it dies, hurts Qpid.
    const int32_t before = qpid->CurrentBossHealth;
    bool matched = false;
    for (int frame = 0; frame < 60 * 10 && !matched && match->m_mobsSpawning; ++frame) {
        // Chosen again on each pass, against the colour rolled at that moment, so a new roll or a
        // dead mob does not leave a stale target.
        MobGameObject* right = nullptr;
        for (GameObject* go : MobGameObject::MobsOnScreen())
            if (auto* m = go->GetComponent<MobGameObject>(); m->MobDataToUse->MobType == QpidMatchMakerHelper::CurrentRolledMob) right = m;
        // A mob still tweening or with its collider off is not ready for a click, so the game is
        // given another frame.
        if (!right || Tween::IsTweening(right->gameObject()) || !right->thisCollider->enabled()) {
            Step(1);
            continue;
        }
        // The click may kill the mob, and the handle then tests false, which is how the kill is
        // noticed. A mob that survives leaves matched false and is clicked again on a later pass.
        Handle<MobGameObject> h(right);
        ClickWorld(right->transform()->position(), 8);
        matched = !h;
    }
    ASSERT_TRUE(matched);
    // One matching kill has to cost Qpid at least 2 health: from 20, say, to 18 or lower.
    EXPECT_LE(qpid->CurrentBossHealth, before - 2);
    Step(2);
    Shot("boss-qpid-match.png");
    // Open to clicks while the game runs: won by clicks on the shape.
    for (int frame = 0; frame < 60 * 12 && Boss() && qpid->CurrentBossHealth > 0; ++frame) ClickBoss();
    EXPECT_LE(qpid->CurrentBossHealth, 0);
    Step(120);
    EXPECT_EQ(Boss(), nullptr) << "won";
    EXPECT_TRUE(MobGameObject::MobsOnScreen().empty()) << "the game's mobs went with it";

    EXPECT_EQ(tw::test::CloseChestOpenings(), 1) << "the win's chest opened";
    BossControllerNew::SetTimer(0);
    ASSERT_NE(SummonByIndex(index), nullptr);
    Step(30);
    LoseByTheClock("boss-qpid-lost.png");
}

TEST_F(BossGamesWindowTest, TheBunnyIsWonByClickingTheRealOneAmongItsFakesAndLostByItsClock) {
    const int index = static_cast<int>(GameBalance::gameBalance->BossRotationDefault.size()) + 2;  // after FrankPie and Qpid
    BossScript* boss = SummonByIndex(index);
    ASSERT_NE(boss, nullptr);
    // The rabbit's script sits on a child of the boss object, so it is searched for below it
    // instead of cast from the boss as in the other tests.
    auto* bunny = boss->GetComponentInChildren<RabbitBossScript>();
    ASSERT_NE(bunny, nullptr);
    Step(60);
    Shot("boss-bunny.png");
    // This first click sets the game going; within the next 3 seconds the bunny has to reach its
    // Active state, with the fakes in place.
    ClickWorld(bunny->transform()->position(), 10);
    Seconds(3);
    ASSERT_EQ(bunny->CurrentBunnyState, RabbitBossScript::BunnyState::Active);
    Shot("boss-bunny-shell.png");
    ClickWorld(bunny->BunnySpawnedTransforms[0]->position(), 40);
    EXPECT_EQ(bunny->hitsTaken, 0) << "a fake";
    Shot("boss-bunny-fake.png");
    // Progress is counted in hitsTaken here, not in boss health. Clicks are sent only while the
    // bunny is Active with its collider on; otherwise a frame passes.
    for (int frame = 0; frame < 60 * 30 && bunny->hitsTaken < RabbitBossScript::kHitsToKill; ++frame) {
        if (bunny->CurrentBunnyState == RabbitBossScript::BunnyState::Active && bunny->BunnyCollider->enabled())
            ClickWorld(bunny->transform()->position(), 8);
        else
            Step(1);
    }
    EXPECT_EQ(bunny->hitsTaken, RabbitBossScript::kHitsToKill);
    // The death plays for a while: the screenshot is taken 2 seconds in, and the boss must be gone
    // 4 seconds after that.
    Seconds(2);
    Shot("boss-bunny-death.png");
    Seconds(4);
    EXPECT_EQ(Boss(), nullptr) << "won";

    EXPECT_EQ(tw::test::CloseChestOpenings(), 1) << "the win's chest opened";
    BossControllerNew::SetTimer(0);
    ASSERT_NE(SummonByIndex(index), nullptr);
    Step(60);
    LoseByTheClock("boss-bunny-lost.png");
}

} // namespace
