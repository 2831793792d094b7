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
