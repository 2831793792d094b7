// Subscribers destroyed without unsubscribing: every class-level registry must skip them, since
// their memory is gone by the next frame (ASan reports any call into it).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CoreTest.h"
#include "save/SaveSystem.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"

using namespace engine;

namespace {

// Has one handler for each delegate signature the registries use, and all of them raise the same
// counter. The counter is static, so a test can still read it after the component's memory has
// been released.
struct Forgetful : Component {
    static inline int calls = 0;
    void Hit() { ++calls; }
    void HitName(const std::string&) { ++calls; }
    void HitPicks(double, const std::string&, bool, double) { ++calls; }
    void HitBlock(BlockIndex, int32_t) { ++calls; }
};

// Pairs the way to subscribe to one registry with the way to raise it, so a single loop can put
// very different registries through the same steps. The name is used to label a failure.
struct Registry {
    const char* name;
    std::function<void(Forgetful*)> subscribe;
    std::function<void()> raise;
};

class WeakCallbackTest : public tw::test::CoreTest {
protected:
    // The three events are static and outlive a test, so whatever a test left in them would be met
    // by the next one. They are emptied before the base class takes its own state down.
    void TearDown() override {
        SaveSystem::ResetForTests();
        GameData::TouchPickEvent.Clear();
        GameData::BlockAddedEvent.Clear();
        GameData::PPSChangeEvent.Clear();
        CoreTest::TearDown();
    }
};

} // namespace

TEST_F(WeakCallbackTest, ADestroyedSubscriberIsNeverCalled) {
    const Registry registries[] = {
        {"GameData.TouchPickEvent", [](Forgetful* f) { GameData::TouchPickEvent += {f, &Forgetful::HitPicks}; },
         [] { GameData::TouchPickEvent.Invoke(1.0, "1", false, 1.0); }},
        {"GameData.BlockAddedEvent", [](Forgetful* f) { GameData::BlockAddedEvent += {f, &Forgetful::HitBlock}; },
         [] { GameData::BlockAddedEvent.Invoke(BlockIndex::Dirt, 1); }},
        {"GameData.PPSChangeEvent", [](Forgetful* f) { GameData::PPSChangeEvent += {f, &Forgetful::Hit}; },
         [] { GameData::PPSChangeEvent.Invoke(); }},
        {"SaveSystem.LoadCompletedEvent", [](Forgetful* f) { SaveSystem::LoadCompletedEvent += {f, &Forgetful::Hit}; },
         [] { SaveSystem::LoadCompletedEvent.Invoke(); }},
        {"SceneController.OnSceneStart", [](Forgetful* f) { SceneController::OnSceneStart += {f, &Forgetful::HitName}; },
         [] { SceneController::OnSceneStart.Invoke("DefaultScene"); }},
        {"TimerController", [](Forgetful* f) { TimerController::AddStartTimer("T", 0, 1, true, {f, &Forgetful::Hit}); },
         [] { TimerController::Step(); }},
    };
    for (const Registry& r : registries) {
        SCOPED_TRACE(r.name);
        // The counter is shared by all rows. Setting it to zero here keeps a call made through one
        // registry from failing the rows after it.
        Forgetful::calls = 0;
        auto* f = GameObject::Create("Subscriber")->AddComponent<Forgetful>();
        r.subscribe(f);
        // Nothing unsubscribes: the entry stays behind in the registry while its component goes
        // away.
        Object::Destroy(f->gameObject());
        Frames(2);  // the object's memory is released at the end of the first
        Clock::Advance(5);
        r.raise();
        EXPECT_EQ(Forgetful::calls, 0);
    }
}

TEST_F(WeakCallbackTest, DeadHandlersAreDroppedAtTheNextChangeAndNeverCounted) {
    auto* dead = GameObject::Create("Dead")->AddComponent<Forgetful>();
    auto* live = GameObject::Create("Live")->AddComponent<Forgetful>();
    Event<> e;
    e += {dead, &Forgetful::Hit};
    TimerController::SubscribeToTimer("T", {dead, &Forgetful::Hit});
    // Destroyed at once and with no frame run in between, so the checks below see the lists before
    // anything has had a reason to tidy them.
    Object::DestroyImmediate(dead->gameObject());
    EXPECT_FALSE(e.HasSubscribers());
    // The dead entry is still stored in the timer's list, although the event above already reports
    // no subscribers.
    EXPECT_EQ(TimerController::timers["T"].ListOfActions.size(), 1u);

    e += {live, &Forgetful::Hit};
    TimerController::SubscribeToTimer("T", {live, &Forgetful::Hit});
    EXPECT_EQ(e.Count(), 1u);
    // One, not two: adding the live handler dropped the dead entry first, so the list went from
    // one to none to one.
    EXPECT_EQ(TimerController::timers["T"].ListOfActions.size(), 1u);
    // Removing by a delegate of the dead object finds nothing: its entry is gone.
    EXPECT_FALSE(e.Remove({dead, &Forgetful::Hit}));
    EXPECT_TRUE(e.Remove({live, &Forgetful::Hit}));
}

TEST_F(WeakCallbackTest, AHandlerDestroyedByAnEarlierOneOfTheSameRaiseIsSkipped) {
    Forgetful::calls = 0;
    auto* victim = GameObject::Create("Victim")->AddComponent<Forgetful>();
    Event<> e;
    // Subscribed first, so it runs first and destroys the victim while the raise is still going
    // on. With the two subscriptions swapped, the victim would be called before it died.
    e += Action::Anonymous([victim] { Object::DestroyImmediate(victim->gameObject()); });
    e += {victim, &Forgetful::Hit};
    e.Invoke();
    EXPECT_EQ(Forgetful::calls, 0);
}
