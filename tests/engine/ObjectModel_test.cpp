#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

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
    Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:Start", "A:Update", "A:LateUpdate", "A:Update", "A:LateUpdate"}));
    g_log.clear();
    Object::Destroy(p->gameObject());
    Object::Destroy(p->gameObject());  // twice is harmless
    EXPECT_TRUE(p->IsAlive()) << "destroy waits for the end of the frame";
    Frames(1);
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
        void Update() override { DestroyImmediate(gameObject()); }
    };
    auto* go = GameObject::Create("Self");
    go->AddComponent<SelfDestroyer>();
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
    c->transform()->SetParent(root->transform(), true);
    EXPECT_EQ(c->transform()->localPosition, (Vector3{5, 5, 0}));
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
    Object::DestroyImmediate(a);
    EXPECT_EQ(root->transform()->childCount(), 2);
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
    RunFor(0.9, 0.1);
    EXPECT_TRUE(h);
    RunFor(0.2, 0.1);
    EXPECT_FALSE(h);
}
