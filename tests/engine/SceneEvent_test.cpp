/*
 * Checks the order in which an event calls its listeners and which of them it leaves out.
 * Components made by MakeListener append their label and the received number to one shared log, so
 * a single comparison shows who ran, in what order and with what argument. Persistent listeners
 * can be switched by index and survive RemoveAllListeners, while run-time delegates do not.
 */
#include "engine/SceneEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SceneEventTest : public tw::test::EngineTest {};

struct SceneEventListener : Component {
    std::vector<std::string>* log = nullptr;
    std::string label;
    // Needs log to be set first, which MakeListener does before handing the component out.
    void Hit(int n) { log->push_back(label + std::to_string(n)); }
    bool WantsUpdate() const override { return false; }
};

SceneEventListener* MakeListener(const char* name, std::vector<std::string>& log) {
    auto* l = GameObject::Create(name)->AddComponent<SceneEventListener>();
    l->log = &log;
    l->label = name;
    return l;
}

TEST_F(SceneEventTest, TemplateWiringRunsFirstAndCanBeSilencedWithoutTouchingCode) {
    std::vector<std::string> log;
    SceneEvent<int> onHit;
    SceneEventListener* a = MakeListener("A", log);
    SceneEventListener* b = MakeListener("B", log);
    SceneEventListener* c = MakeListener("C", log);
    onHit.AddPersistentListener(a, &SceneEventListener::Hit, "Hit");
    // Multiplies by ten so that the log tells this callable form from the member-pointer form:
    // Invoke(1) gives B10, not B1.
    onHit.AddPersistentListener(b, "Hit", [b](int n) { b->Hit(n * 10); });
    onHit.AddListener(Delegate<void(int)>(c, &SceneEventListener::Hit));
    ASSERT_EQ(onHit.GetPersistentEventCount(), 2);
    EXPECT_EQ(onHit.GetPersistentMethodName(1), "Hit");

    onHit.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "B10", "C1"}));

    // Silencing every persistent listener leaves them in place and the run-time one working.
    for (int i = 0; i < onHit.GetPersistentEventCount(); ++i) onHit.SetPersistentListenerState(i, CallState::Off);
    log.clear();
    onHit.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"C2"}));
    EXPECT_EQ(onHit.GetPersistentEventCount(), 2);

    // Removing all listeners removes the run-time ones only.
    onHit.SetPersistentListenerState(0, CallState::RuntimeOnly);
    onHit.RemoveAllListeners();
    log.clear();
    onHit.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"A3"}));
}

TEST_F(SceneEventTest, DestroyedTargetsAreSkipped) {
    std::vector<std::string> log;
    SceneEvent<int> onHit;
    SceneEventListener* a = MakeListener("A", log);
    SceneEventListener* b = MakeListener("B", log);
    onHit.AddPersistentListener(a, &SceneEventListener::Hit, "Hit");
    onHit.AddListener(Delegate<void(int)>(b, &SceneEventListener::Hit));
    int free = 0;
    // A null target is not a destroyed one: this callback must still run. The type is spelled out
    // because it cannot be deduced from nullptr.
    onHit.AddPersistentListener<Object>(nullptr, "Count", [&free](int) { ++free; });
    Object::DestroyImmediate(a->gameObject());
    Object::DestroyImmediate(b->gameObject());
    Frames(1);  // their memory is gone now
    onHit.Invoke(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(free, 1);
}

} // namespace
