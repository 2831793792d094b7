// The tutorials' order, gates and layer: the gates follow the biome unlocks, the prestige and the
// flags ahead of them; the walk of the order creates only the first unfinished tutorial; the layer
// shows one tutorial at a time, replaced only by a forced one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "mining/BiomeController.h"
#include "progression/PrestigeController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataTutorials.h"
#include "support/EngineTest.h"
#include "support/Tutorials.h"
#include "tutorials/TutorialController.h"
#include "tutorials/UITutorialManager.h"

using namespace engine;
using T = TutorialType;

namespace {

// Checks the gates, the walk of the order and the tutorial layer on a bare canvas, without booting
// the game. The templates are plain UI objects, so a tutorial shown here is known by its object's
// name and has no code that could complete it; the tests set the flags themselves. The gates and
// the walk read global game state, so what a test marks or reopens decides the answers that
// follow. This counter is shared too, and the test that uses it sets it to zero before each part.
int changes = 0;
// A plain function rather than a lambda with a capture, because the listener is built from its
// address; that is why the counter lives outside the test.
void CountChange() { ++changes; }

class TutorialOrderTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The canvas comes first because the manager needs it as its overLayer, the parent under
        // which tutorials are placed.
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->sizeDelta = {540, 960};
        manager = GameObject::Create("UITutorialManager")->AddComponent<UITutorialManager>();
        manager->overLayer = RectOf(canvas);
        // These two names are the only ones registered here, and the layer test relies on that
        // when it asks for a name without a template.
        for (const char* name : {"FTETutorial_1", "Other"})
            Resources::RegisterTemplate(std::string(UITutorialManager::kTemplateFolder) + name,
                                        [](Transform* parent) { return CreateUIObject("tutorial", parent); });
    }
    // Turns an empty layer into an empty string, so that tests can compare names without checking
    // for null.
    static std::string Shown() {
        GameObject* go = UITutorialManager::CurrentTutorial();
        return go ? go->name() : "";
    }
    static void Done(std::initializer_list<T> tutorials) {
        for (T t : tutorials) TutorialController::MarkTutorialComplete(t);
    }

    UITutorialManager* manager = nullptr;
};

TEST_F(TutorialOrderTest, GatesOpenPastTheFirstBiomeAfterAPrestigeOrOnceTheTutorialsAheadAreDone) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        // The expected gates of a row. The value for chests also serves the furnace and the boost,
        // which the loop holds to the same answer.
        bool boss, skills, chests, discovery;
    };
    const std::vector<Case> cases = {
        {"a new player", [] {}, false, false, false, false},
        {"the four ahead of the boss done", [] {
             // The boss tutorial itself stays open in this row, so its gate must ask for the
             // tutorials ahead of it and not for its own flag.
             Done({T::FTE1_swing, T::FTE2_buy, T::FTE11_fire, T::FTE5_ability});
             tw::test::TutorialPending(T::FTE10_boss);
         }, true, false, false, false},
        {"all but the chest store done", [] {
             // Everything is finished and then one tutorial is reopened. The chest store comes
             // ahead of the skills, so this single gap keeps the skill tree shut while the boss,
             // which comes earlier, stays open.
             tw::test::TutorialsDone();
             tw::test::TutorialPending(T::FTE7_cheststore);
         }, true, false, false, false},
        {"the seven ahead of the skills done", [] {
             // The counterpart of the row above: the gap is now the skill tutorial itself, and
             // that does not shut its own gate.
             tw::test::TutorialsDone();
             tw::test::TutorialPending(T::FTE3_skill);
         }, true, true, false, false},
        {"the desert unlocked", [] { GameData::biomesUnlocked[1] = true; }, true, true, true, false},
        {"the snow unlocked too", [] { GameData::biomesUnlocked[1] = GameData::biomesUnlocked[2] = true; }, true, true,
         true, true},
        {"a special biome but not the desert", [] { GameData::biomesUnlocked[static_cast<size_t>(Biomes::Wasteland)] = true; },
         false, false, false, false},
        {"a prestige", [] { PrestigeController::Level = 1; }, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Flags, biomes and the prestige level are global, so without a new game each row would
        // inherit the unlocks of the rows before it.
        FreshGame();
        c.setUp();
        EXPECT_EQ(TutorialController::BossEnabled(), c.boss);
        EXPECT_EQ(TutorialController::SkillTreeEnabled(), c.skills);
        EXPECT_EQ(TutorialController::ShouldOpenNormalChests(), c.chests);
        EXPECT_EQ(TutorialController::FurnaceEnabled(), c.chests);
        EXPECT_EQ(TutorialController::ShouldShowPPSBoost(), c.chests);
        // The strictest gate of the table: the desert alone leaves it shut, and it takes the snow
        // as well, or a prestige, to open it.
        EXPECT_EQ(TutorialController::ChestDiscoveryEnabled(), c.discovery);
    }
}

TEST_F(TutorialOrderTest, OnlyTheFirstUnfinishedTutorialIsCreatedAndAnEarlierOneIsGivenWay) {
    // A new player: the swing tutorial, nothing else.
    TutorialController::CheckForIncompleteFTE();
    EXPECT_EQ(Shown(), "FTETutorial_1");
    // True means that an unfinished tutorial stands ahead of the one given. The swing tutorial is
    // first in the order, so the same question asked about it gives false even though it is itself
    // unfinished.
    EXPECT_TRUE(TutorialController::CheckAndCreateIncompleteTutBefore(T::FTE5_ability));
    EXPECT_FALSE(TutorialController::CheckAndCreateIncompleteTutBefore(T::FTE1_swing));

    // With the first three done, nothing ahead of the ability tutorial is open, whatever comes later.
    Done({T::FTE1_swing, T::FTE2_buy, T::FTE11_fire});
    tw::test::TutorialPending(T::FTE10_boss);
    EXPECT_FALSE(TutorialController::CheckAndCreateIncompleteTutBefore(T::FTE5_ability));
    // The fire tutorial stands ahead of the ability tutorial, so reopening it turns the answer to
    // true, which the boss tutorial, standing behind it, did not.
    tw::test::TutorialPending(T::FTE11_fire);
    EXPECT_TRUE(TutorialController::CheckAndCreateIncompleteTutBefore(T::FTE5_ability));

    // Every tutorial of the order done, the upgrade hint still open: complete, nothing to create.
    UITutorialManager::DestroyTutorials();
    // The layer is emptied first, so that the empty name at the end can only mean that the walk
    // created nothing.
    Frames(1);
    tw::test::TutorialsDone();
    tw::test::TutorialPending(T::PickaxeUpgrade);
    EXPECT_TRUE(TutorialController::IsFTEComplete());
    TutorialController::CheckForIncompleteFTE();
    EXPECT_EQ(Shown(), "");
}

TEST_F(TutorialOrderTest, CompletingRaisesTheChangeEveryTimeAndTheDebugMarkLeavesTheHintsAlone) {
    changes = 0;
    TutorialController::OnTutorialStateChange.Add(Action(&CountChange));
    TutorialController::MarkTutorialComplete(T::FTE1_swing);
    // The flag is already set, yet the event comes again, so a listener cannot take a change to
    // mean that a flag has flipped.
    TutorialController::MarkTutorialComplete(T::FTE1_swing);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(T::FTE1_swing));

    changes = 0;
    TutorialController::_DebugMarkFTEComplete();
    // One change for each of the twelve tutorials of the order. The swing tutorial was finished
    // above and still counts, because marking does not skip what is done.
    EXPECT_EQ(changes, 12);
    for (T hint : {T::FurnaceFTE, T::ArtifactMenuSeen, T::PickaxeUpgrade, T::PickaxeUnlock, T::FTE9_desertunlock}) {
        SCOPED_TRACE(EnumName(hint));
        EXPECT_FALSE(GameData::tutorialsCompleted[static_cast<size_t>(EnumIndexOf(hint))]);
    }
}

TEST_F(TutorialOrderTest, TheLayerShowsOneTutorialWhichOnlyAForcedShowReplaces) {
    ASSERT_TRUE(manager->ShowTutorial("FTETutorial_1", false));
    EXPECT_FALSE(manager->ShowTutorial("Other", false));
    EXPECT_EQ(Shown(), "FTETutorial_1");
    // Even a forced show must find its template before it touches the current tutorial; otherwise
    // a wrong name would leave the layer empty.
    EXPECT_FALSE(manager->ShowTutorial("Missing", true)) << "no template, no change";
    EXPECT_EQ(Shown(), "FTETutorial_1");

    // A Handle turns false once its object is destroyed. The new tutorial is current at once, but
    // the old object is checked a frame later, when its destruction has gone through.
    Handle<GameObject> first = UITutorialManager::CurrentTutorial();
    ASSERT_TRUE(manager->ShowTutorial("Other", true));
    EXPECT_EQ(Shown(), "Other");
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(manager->currentTutorial->transform()->parent(), manager->overLayer.get());

    // A tutorial that removed itself blocks nothing once it is gone.
    Object::Destroy(UITutorialManager::CurrentTutorial());
    // After this frame the layer no longer counts the destroyed object as a tutorial, so even an
    // unforced show succeeds.
    Frames(1);
    EXPECT_TRUE(manager->ShowTutorial("FTETutorial_1", false));
    UITutorialManager::DestroyTutorials();
    // Read with no frame in between: the layer must report itself empty as soon as the tutorials
    // are told to go.
    EXPECT_EQ(Shown(), "");
}

} // namespace
