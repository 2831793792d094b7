/*
 * These tests pin down the life of objects and components: when each callback runs, in what order,
 * and what lookups, the hierarchy and destruction show in between. Probe components write their
 * callbacks to the shared g_log, and a test changes the scene, runs frames through the EngineTest
 * fixture and compares the whole log. Order is the point of most checks, so a test usually clears
 * the log just before the step it measures. The later tests change the scene from inside a
 * callback, where a pass over components is already under way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by all probes and alive across tests, so the fixture's SetUp clears it.
std::vector<std::string> g_log;

// Each entry uses the tag as it is when the callback runs, so callbacks that come before tag_ is
// set are logged with an empty name.
class Probe : public Component {
public:
    std::string tag_;
    void Awake() override { g_log.push_back(tag_ + ":Awake"); }
    void OnEnable() override { g_log.push_back(tag_ + ":OnEnable"); }
    void Start() override { g_log.push_back(tag_ + ":Start"); }
    void Update() override { g_log.push_back(tag_ + ":Update"); }
    void LateUpdate() override { g_log.push_back(tag_ + ":LateUpdate"); }
    void OnDisable() override { g_log.push_back(tag_ + ":OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag_ + ":OnDestroy"); }
    void OnApplicationPause(bool p) override { g_log.push_back(tag_ + (p ? ":Pause" : ":Resume")); }
    void OnApplicationQuit() override { g_log.push_back(tag_ + ":Quit"); }
};

// Under an active parent, or none, AddComponent has already run Awake and OnEnable when the tag is
// set. Under an inactive parent both are still to come and are logged with the name.
Probe* MakeProbe(const std::string& name, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    auto* p = go->AddComponent<Probe>();
    p->tag_ = name;
    return p;
}

class ObjectModelTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
};

} // namespace

TEST_F(ObjectModelTest, LifecycleRunsInOrderAcrossFrames) {
    Probe* p = MakeProbe("A");
    // Awake and OnEnable run inside AddComponent; the tag is set afterwards, hence the empty name.
    EXPECT_EQ(g_log, (std::vector<std::string>{":Awake", ":OnEnable"}));
    g_log.clear();
    // Two frames show that Start runs once, ahead of the first Update, while Update and LateUpdate
    // repeat.
    Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:Start", "A:Update", "A:LateUpdate", "A:Update", "A:LateUpdate"}));
    g_log.clear();
    Object::Destroy(p->gameObject());
    Object::Destroy(p->gameObject());  // twice is harmless
    EXPECT_TRUE(p->IsAlive()) << "destroy waits for the end of the frame";
    Frames(1);
    // The doomed object still gets a full Update and LateUpdate. OnDisable and OnDestroy follow at
    // the end of that frame, once each in spite of the two Destroy calls.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
    EXPECT_EQ(World::LiveObjectCount(), 0u);
}

TEST_F(ObjectModelTest, InactiveObjectWakesOnFirstActivationAndStartsNextFrame) {
    auto* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    Probe* child = MakeProbe("C", parent->transform());
    child->tag_ = "C";
    EXPECT_TRUE(g_log.empty());
    Frames(1);
    EXPECT_TRUE(g_log.empty());
    // Awake and OnEnable run inside SetActive, before it returns; Start waits for the next frame.
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"C:Awake", "C:OnEnable"}));
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log.front(), "C:Start");
    g_log.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"C:OnDisable"}));
    g_log.clear();
    Frames(1);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(ObjectModelTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    Probe* p = MakeProbe("P");
    p->tag_ = "P";
    // Switched off before its first frame, the component still owes its Start. Enabling it later
    // runs OnEnable at once and pays the Start in the next frame, without a second Awake.
    p->set_enabled(false);
    g_log.clear();
    Frames(1);
    EXPECT_TRUE(g_log.empty());
    p->set_enabled(true);
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"P:OnEnable", "P:Start", "P:Update", "P:LateUpdate"}));
}

TEST_F(ObjectModelTest, DestroyingOwnObjectInsideUpdateIsSafe) {
    struct SelfDestroyer : Component {
        // The component is destroyed while its own Update is still on the call stack, so nothing
        // may touch its members after this call.
        void Update() override { DestroyImmediate(gameObject()); }
    };
    auto* go = GameObject::Create("Self");
    go->AddComponent<SelfDestroyer>();
    // The handle can be asked after the object is gone, where the raw pointer would dangle. The
    // second frame shows that updating goes on without the object.
    Handle<GameObject> h(go);
    Frames(2);
    EXPECT_FALSE(h);
}

TEST_F(ObjectModelTest, FindByNameAndTypeSeeOnlyActiveObjects) {
    Probe* a = MakeProbe("Alpha");
    Probe* b = MakeProbe("Beta", a->transform());
    EXPECT_EQ(GameObject::Find("Beta"), b->gameObject());
    EXPECT_EQ(GameObject::Find("Alpha/Beta"), b->gameObject());
    EXPECT_EQ(Object::FindObjectsOfType<Probe>().size(), 2u);
    // Switching Alpha off hides Beta as well, although Beta itself was not touched. Passing true
    // below brings inactive objects back into the search.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(GameObject::Find("Beta"), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(Object::FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(ObjectModelTest, HierarchyKeepsSiblingOrderAndWorldPosition) {
    auto* root = GameObject::Create("Root");
    root->transform()->localPosition = {10, 0, 0};
    auto* a = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", root->transform());
    auto* c = GameObject::Create("C");
    c->transform()->localPosition = {15, 5, 0};
    // With true the world position is kept and the local one recomputed: (15, 5, 0) under a root
    // at (10, 0, 0) becomes (5, 5, 0).
    c->transform()->SetParent(root->transform(), true);
    EXPECT_EQ(c->transform()->localPosition, (Vector3{5, 5, 0}));
    // C moves from last place to first, so the order is C, A, B and B ends up at index 2.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
    Object::DestroyImmediate(a);
    EXPECT_EQ(root->transform()->childCount(), 2);
}

TEST_F(ObjectModelTest, ASpaceTakenOncePlacesChildrenWhereSetPositionDoes) {
    // A turned, scaled, moved chain (one axis scaled to nothing) and children placed through the
    // parent's space: the same local numbers as placing each alone, read back where they were put.
    auto* top = GameObject::Create("Top");
    top->transform()->localPosition = {3, -2, 1};
    top->transform()->localRotation = Quaternion::Euler(0, 0, 30);
    top->transform()->localScale = {2, 0.5f, 1};
    auto* mid = GameObject::Create("Mid", top->transform());
    mid->transform()->localPosition = {1, 4, -0.5f};
    mid->transform()->localRotation = Quaternion::Euler(10, 20, -45);
    auto* flat = GameObject::Create("Flat", top->transform());
    flat->transform()->localScale = {1, 0, 1};
    for (GameObject* parent : {mid, flat}) {
        SCOPED_TRACE(parent->name());
        auto* alone = GameObject::Create("Alone", parent->transform());
        auto* together = GameObject::Create("Together", parent->transform());
        // Taken once and used for all three positions, which holds as long as the parent chain
        // does not move in the meantime.
        const Transform::Space space = parent->transform()->space();
        for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{-1, 2, -0.5f}, Vector3{7.25f, -3, 9}}) {
            alone->transform()->set_position(world);
            together->transform()->localPosition = space.ToLocal(world);
            EXPECT_EQ(together->transform()->localPosition, alone->transform()->localPosition);
            // Flat has a y scale of 0, which loses the world y for good, so reading back works for
            // Mid alone. The tolerance covers float rounding through the chain.
            if (parent == mid) {
                const Vector3 back = together->transform()->position();
                EXPECT_NEAR(back.x, world.x, 1e-4f);
                EXPECT_NEAR(back.y, world.y, 1e-4f);
                EXPECT_NEAR(back.z, world.z, 1e-4f);
            }
        }
    }
}

TEST_F(ObjectModelTest, ApplicationNotificationsReachActiveComponents) {
    Probe* p = MakeProbe("N");
    p->tag_ = "N";
    g_log.clear();
    Application::NotifyPause(true);
    Application::NotifyPause(true);  // no change, no second notification
    Application::NotifyPause(false);
    World::BroadcastQuit();
    EXPECT_EQ(g_log, (std::vector<std::string>{"N:Pause", "N:Resume", "N:Quit"}));
}

TEST_F(ObjectModelTest, DelayedDestroyFollowsScaledTime) {
    auto* go = GameObject::Create("Later");
    Handle<GameObject> h(go);
    Object::Destroy(go, 1.0f);
    // The runs add up to 0.9 and then 1.1, either side of the 1.0 delay, so rounding in the summed
    // steps cannot tip the result.
    RunFor(0.9, 0.1);
    EXPECT_TRUE(h);
    RunFor(0.2, 0.1);
    EXPECT_FALSE(h);
}

namespace {

// An interface that is not a Component, to show that lookups accept such a type too.
struct Marker {
    virtual ~Marker() = default;
    virtual std::string Mark() const = 0;
};
struct Base : Component {
    std::string label;
};
struct Middle : Base {};
struct Leaf : Middle {};
struct Other : Component {};
// The interface is not the first base, so finding it must adjust the pointer.
struct Marked : Other, Marker {
    std::string Mark() const override { return "marked " + name(); }
};

// T may be Marker, which is unrelated to Component, so a static_cast would not compile; the
// dynamic_cast crosses over through the complete object. Every pointer passed in must belong to a
// Component.
template <class T>
std::vector<std::string> Names(const std::vector<T*>& found) {
    std::vector<std::string> out;
    for (T* t : found) out.push_back(dynamic_cast<Component*>(t)->name());
    return out;
}

} // namespace

TEST_F(ObjectModelTest, LookupsByTypeFindDerivedClassesInCreationOrder) {
    // Asked before any of its classes exists: the lists learn the classes as they come.
    EXPECT_TRUE(Object::FindObjectsOfType<Base>().empty());
    auto* one = GameObject::Create("One");
    // The order of adding matters: Leaf comes before Base, so asking One for a Base yields the
    // Leaf.
    one->AddComponent<Other>();
    one->AddComponent<Leaf>()->label = "leaf";
    one->AddComponent<Base>()->label = "base";
    one->AddComponent<Marked>();
    GameObject::Create("Two")->AddComponent<Middle>();
    GameObject::Create("Three")->AddComponent<Base>();
    GameObject::Create("Four")->AddComponent<Leaf>();

    EXPECT_EQ(one->GetComponent<Base>()->label, "leaf") << "the first component that is one, not the exact class";
    EXPECT_EQ(one->GetComponent<Middle>()->label, "leaf");
    EXPECT_EQ(one->GetComponents<Base>().size(), 2u);
    EXPECT_EQ(one->GetComponent<Marker>()->Mark(), "marked One");
    // Both lookups must reach the same object. The static_cast moves the pointer back from the
    // Marker part to the start of Marked, so an unadjusted Marker pointer would fail here.
    EXPECT_EQ(one->GetComponent<Marked>(), static_cast<Marked*>(one->GetComponent<Marker>()));
    EXPECT_EQ(one->GetComponent<Transform>(), one->transform());
    EXPECT_EQ(GameObject::Find("Two")->GetComponent<Leaf>(), nullptr);

    struct Case {
        const char* what;
        std::vector<std::string> found;
        std::vector<std::string> expected;
    };
    // One appears twice under Base for its Leaf and its Base, and twice under Other for its Other
    // and its Marked. Names follow creation order.
    const Case cases[] = {
        {"Base", Names(Object::FindObjectsOfType<Base>()), {"One", "One", "Two", "Three", "Four"}},
        {"Middle", Names(Object::FindObjectsOfType<Middle>()), {"One", "Two", "Four"}},
        {"Leaf", Names(Object::FindObjectsOfType<Leaf>()), {"One", "Four"}},
        {"Marker", Names(Object::FindObjectsOfType<Marker>()), {"One"}},
        {"Other", Names(Object::FindObjectsOfType<Other>()), {"One", "One"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.found, c.expected);
    }

    // With One off, the active Middles are Two and Four, in that order.
    GameObject::Find("One")->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Middle>()->name(), "Two");
    EXPECT_EQ(Object::FindObjectsOfType<Base>(true).size(), 5u);
    Object::DestroyImmediate(GameObject::Find("Two")->GetComponent<Middle>());
    EXPECT_EQ(Object::FindObjectOfType<Middle>()->name(), "Four") << "a destroyed component is gone at once";
    Frames(1);
    // One is still inactive and Two has lost its component, which leaves Three and Four of the
    // original five.
    EXPECT_EQ(Names(Object::FindObjectsOfType<Base>()), (std::vector<std::string>{"Three", "Four"}));

    // A class whose components are all gone, met again after a reset: still known for what it is.
    Engine::ResetForTests();
    EXPECT_TRUE(Object::FindObjectsOfType<Base>().empty());
    // Marked is asked for through its interface after the reset, so the class must still be known
    // to count as a Marker.
    GameObject::Create("Again")->AddComponent<Marked>();
    EXPECT_EQ(Names(Object::FindObjectsOfType<Marker>()), (std::vector<std::string>{"Again"}));
    EXPECT_EQ(Object::FindObjectOfType<Marker>()->Mark(), "marked Again");
}

TEST_F(ObjectModelTest, UpdatesFollowEnablingWithinTheFrame) {
    // A component switched on during a pass has its turn in that pass only when it comes later
    // in creation order; one switched off is skipped at once.
    struct Switcher : Component {
        std::vector<Component*> on, off;
        std::string tag;
        void Update() override {
            g_log.push_back(tag + ":Update");
            for (Component* c : on) c->set_enabled(true);
            for (Component* c : off) c->set_enabled(false);
            // The lists act once. If they stayed filled, B would switch C off again in the next
            // frame and the last check would miss C:Update.
            on.clear();
            off.clear();
        }
    };
    auto make = [](const char* tag) {
        auto* s = GameObject::Create(tag)->AddComponent<Switcher>();
        s->tag = tag;
        return s;
    };
    Switcher* a = make("A");
    Switcher* b = make("B");
    Switcher* c = make("C");
    Switcher* d = make("D");
    Frames(1);  // all started
    a->set_enabled(false);
    d->set_enabled(false);
    // A was created before B, so its turn in this pass is over and it waits for the next frame. D
    // comes after B and is updated in the same pass, while C is skipped.
    b->on = {a, d};
    b->off = {c};
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"B:Update", "D:Update"}));
    g_log.clear();
    c->set_enabled(true);
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:Update", "B:Update", "C:Update", "D:Update"}));
}

TEST_F(ObjectModelTest, StartsRunInCreationOrderWhateverTheOrderOfActivation) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    Probe* first = MakeProbe("First", hidden->transform());
    first->tag_ = "First";
    Probe* second = MakeProbe("Second");
    second->tag_ = "Second";
    Frames(1);
    Probe* third = MakeProbe("Third");
    third->tag_ = "Third";
    // First is enabled twice before the frame and must still get a single Start. It also became
    // active after Third, yet starts ahead of it because it was created earlier. Every Start runs
    // before the first Update.
    hidden->SetActive(true);
    hidden->SetActive(false);
    hidden->SetActive(true);  // queued once
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"First:Start", "Third:Start", "First:Update", "Second:Update",
                                               "Third:Update", "First:LateUpdate", "Second:LateUpdate",
                                               "Third:LateUpdate"}));
}

namespace {
// Turns another object on when it is enabled.
class Trigger : public Probe {
public:
    // Null means that enabling just logs.
    GameObject* toActivate = nullptr;
    void OnEnable() override {
        // Logged before the other object is switched on, so this entry precedes everything the
        // nested activation adds.
        Probe::OnEnable();
        if (toActivate) toActivate->SetActive(true);
    }
};
} // namespace

TEST_F(ObjectModelTest, AnActivationStartedDuringAnotherRunsWholeInsideIt) {
    // A (off) holds A1 and A2; A1 turns B (off, holding B1 and B2) on while A is turned on.
    auto* a = GameObject::Create("A");
    a->SetActive(false);
    a->AddComponent<Probe>()->tag_ = "A";
    // A is off, so adding the component does not enable it yet; there is time to set the tag and
    // toActivate before OnEnable reads them.
    auto* a1 = GameObject::Create("A1", a->transform())->AddComponent<Trigger>();
    a1->tag_ = "A1";
    MakeProbe("A2", a->transform());
    auto* b = GameObject::Create("B");
    b->SetActive(false);
    b->AddComponent<Probe>()->tag_ = "B";
    MakeProbe("B1", b->transform());
    MakeProbe("B2", b->transform());
    a1->toActivate = b;
    g_log.clear();
    // A1's OnEnable switches B on in the middle of A's activation. B, B1 and B2 are finished
    // before control returns, and A2 comes last.
    a->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "A1:Awake", "A1:OnEnable", "B:Awake", "B:OnEnable",
                                               "B1:Awake", "B1:OnEnable", "B2:Awake", "B2:OnEnable", "A2:Awake",
                                               "A2:OnEnable"}));
}

namespace {
// Runs an action when it is enabled.
class OnEnableAction : public Probe {
public:
    std::function<void()> action;
    void OnEnable() override {
        Probe::OnEnable();
        // Calling an empty std::function would throw, so an unset action is skipped.
        if (action) action();
    }
};
} // namespace

// Activation has to look at the object again after each callback: once First has switched O off,
// directly or through its parent, Second must not be enabled.
TEST_F(ObjectModelTest, AComponentThatSwitchesItsObjectOffKeepsTheRestOfItOff) {
    // Object O (under P, both on) holds First, whose OnEnable runs the case's action, then Second.
    struct Case {
        const char* name;
        bool secondEnabled;
        std::function<void(GameObject* o, GameObject* p, GameObject* off)> action;
    };
    const Case cases[] = {
        {"switches its own object off", false, [](GameObject* o, GameObject*, GameObject*) { o->SetActive(false); }},
        {"switches the parent off", false, [](GameObject*, GameObject* p, GameObject*) { p->SetActive(false); }},
        {"moves under an inactive parent", false,
         [](GameObject* o, GameObject*, GameObject* off) { o->transform()->SetParent(off->transform(), false); }},
        {"switches something else off and on", true,
         [](GameObject*, GameObject*, GameObject* off) {
             // A change to an unrelated object must not cut O's own activation short, so Second is
             // still expected here.
             off->SetActive(true);
             off->SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        auto* p = GameObject::Create("P");
        auto* off = GameObject::Create("Off");
        off->SetActive(false);
        auto* o = GameObject::Create("O", p->transform());
        // O is off while it is filled, so First's OnEnable does not run before its action is set.
        o->SetActive(false);
        auto* first = o->AddComponent<OnEnableAction>();
        first->tag_ = "First";
        o->AddComponent<Probe>()->tag_ = "Second";
        bool ran = false;  // once: the action may turn the object on again
        // The lambda refers to this iteration's locals, so the component holding it must not
        // outlive the iteration.
        first->action = [&] {
            if (ran) return;
            ran = true;
            c.action(o, p, off);
        };
        o->SetActive(true);
        const bool secondEnabled = std::find(g_log.begin(), g_log.end(), "Second:OnEnable") != g_log.end();
        EXPECT_EQ(secondEnabled, c.secondEnabled);
        // Whatever the case did, Second is enabled exactly when O ends up active in the hierarchy.
        EXPECT_EQ(secondEnabled, o->activeInHierarchy());
        Object::DestroyImmediate(p);
        // When the case has moved O under Off, destroying P no longer reaches it, so both roots
        // have to go.
        Object::DestroyImmediate(off);
    }
}
