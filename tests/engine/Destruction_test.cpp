// Destroyed components stay in the world's lists until the frame ends; nothing may reach them
// there: not the rest of the update pass, not a search, not the next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> g_updates;

struct Victim : Component {
    void Update() override { g_updates.push_back(name()); }
};

struct Killer : Component {
    std::vector<Object*> targets;
    void Update() override {
        g_updates.push_back(name());
        for (Object* t : targets) DestroyImmediate(t);
        targets.clear();
    }
};

class DestructionTest : public tw::test::EngineTest {};

} // namespace

TEST_F(DestructionTest, AComponentDestroyedEarlierInThePassIsNeitherUpdatedNorFound) {
    auto* killer = GameObject::Create("Killer")->AddComponent<Killer>();
    auto* subtree = GameObject::Create("Subtree");
    for (int i = 0; i < 3; ++i) GameObject::Create("Child" + std::to_string(i), subtree->transform())->AddComponent<Victim>();
    auto* single = GameObject::Create("Single");
    Victim* lone = single->AddComponent<Victim>();
    GameObject::Create("Survivor")->AddComponent<Victim>();
    Frames(1);  // Start

    g_updates.clear();
    killer->targets = {subtree, lone};
    Frames(1);
    EXPECT_EQ(g_updates, (std::vector<std::string>{"Killer", "Survivor"}));
    EXPECT_EQ(Object::FindObjectsOfType<Victim>().size(), 1u);
    EXPECT_EQ(single->GetComponent<Victim>(), nullptr);

    g_updates.clear();
    Frames(1);
    EXPECT_EQ(g_updates, (std::vector<std::string>{"Killer", "Survivor"}));
}

namespace {

// Hands a part of the dying tree back to its owner from a callback, as a screen gives back a
// panel it borrowed.
struct GivesBack : Component {
    Transform* part = nullptr;
    Transform* owner = nullptr;
    bool onDestroy = false;  // in OnDestroy (after every OnDisable of the tree), else in OnDisable
    void OnDisable() override {
        if (!onDestroy) part->SetParent(owner, false);
    }
    void OnDestroy() override {
        if (onDestroy) part->SetParent(owner, false);
    }
};

struct Counts : Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Update() override { g_updates.push_back(name()); }
};

} // namespace

// What a callback takes out of a dying tree lives on under its new parent, switched on as that
// parent is; nothing destroyed stays listed among a living parent's children.
TEST_F(DestructionTest, APartGivenBackByACallbackOutlivesTheTreeItLeft) {
    for (bool onDestroy : {false, true}) {
        SCOPED_TRACE(onDestroy ? "given back in OnDestroy" : "given back in OnDisable");
        auto* owner = GameObject::Create("Owner");
        auto* screen = GameObject::Create("Screen");
        auto* giver = screen->AddComponent<GivesBack>();
        auto* body = GameObject::Create("Body", screen->transform());
        auto* panel = GameObject::Create("Panel", body->transform());
        auto* row = GameObject::Create("Row", panel->transform())->AddComponent<Counts>();
        auto* doomed = GameObject::Create("Doomed", body->transform())->AddComponent<Counts>();
        giver->part = panel->transform();
        giver->owner = owner->transform();
        giver->onDestroy = onDestroy;
        Frames(1);
        Handle<Counts> rowAlive(row), doomedAlive(doomed);

        Object::DestroyImmediate(screen);
        Frames(1);
        ASSERT_TRUE(rowAlive);
        EXPECT_FALSE(doomedAlive);
        EXPECT_EQ(panel->transform()->parent(), owner->transform());
        ASSERT_EQ(owner->transform()->children().size(), 1u);
        EXPECT_TRUE(row->isActiveAndEnabled());
        EXPECT_EQ(row->enables - row->disables, 1) << "on, once";
        g_updates.clear();
        Frames(1);
        EXPECT_EQ(g_updates, (std::vector<std::string>{"Row"}));
        Object::DestroyImmediate(owner);
        Frames(1);
    }
}
