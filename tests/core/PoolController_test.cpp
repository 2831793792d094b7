/*
 * Exercises a named object pool through the life of its copies: built from a template, spawned,
 * released and reused, or lost when something else destroys them. SetUp makes one pool with an
 * Item type of 10 prepared copies and a maximum of 20, and the tests follow its capacity, active
 * and available counts. Each Item copy carries a Listener that records the pool's messages in a
 * shared list. Pools are kept in a static registry by name, so TearDown has to empty it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/PoolController.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

using namespace engine;
using M8::PoolController;

namespace {

// Global because the template builds the listeners itself, with no link back to the fixture. SetUp
// clears it for each test.
std::vector<std::string> g_messages;

struct Listener : Component {
    void OnMessage(std::string_view m) override { g_messages.emplace_back(m); }
};

// The template's name is the type name later passed to Spawn, and build makes one copy under the
// parent the pool gives it.
std::shared_ptr<Template> ItemTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "Item";
    t->build = [](Transform* parent) {
        auto* go = GameObject::Create("Item", parent);
        go->AddComponent<Listener>();
        return go;
    };
    return t;
}

class PoolTest : public tw::test::EngineTest {
protected:
    PoolController* pool = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        g_messages.clear();
        pool = PoolController::CreatePool("InventoryPop");
        pool->AddType(ItemTemplate(), 10, 20);
    }
    void TearDown() override {
        // CreatePool returns an existing pool of the same name, and AddType refuses a known type,
        // so a pool left over would carry its counts into the next test.
        PoolController::DestroyAllGroup();
        EngineTest::TearDown();
    }
};

} // namespace

TEST_F(PoolTest, GrowsOneByOneUpToTheMaximumThenDoubles) {
    EXPECT_EQ(PoolController::GetPool("InventoryPop"), pool);
    EXPECT_EQ(PoolController::CreatePool("InventoryPop"), pool);
    // Spawns 1 to 10 use the prepared copies and capacity stays at 10. From the 11th on, each
    // spawn adds one copy, hence max(10, i).
    for (int i = 1; i <= 20; ++i) {
        ASSERT_NE(pool->Spawn("Item", "", nullptr), nullptr);
        EXPECT_EQ(pool->CapacityCount("Item"), std::max(10, i));
    }
    EXPECT_FALSE(Debug::Contains("is expanding beyond max capacity"));
    // The 21st spawn passes the maximum of 20: the pool warns and doubles to 40, leaving 21 active
    // and 19 available.
    pool->Spawn("Item", "", nullptr);
    EXPECT_TRUE(Debug::Contains("Item is expanding beyond max capacity: 20"));
    EXPECT_EQ(pool->CapacityCount("Item"), 40);
    EXPECT_EQ(pool->GetActiveCount("Item"), 21);
    EXPECT_EQ(pool->AvailableCount("Item"), 19);
}

TEST_F(PoolTest, ReleaseReusesTheLastReleasedAndNamesCountOn) {
    Transform* a = pool->Spawn("Item", "", nullptr);
    EXPECT_EQ(a->gameObject()->name(), "Item0");
    EXPECT_EQ(g_messages, (std::vector<std::string>{"OnSpawned"}));
    pool->Release(a);
    pool->Release(a);  // a second release of the same copy changes nothing
    EXPECT_EQ(g_messages, (std::vector<std::string>{"OnSpawned", "OnDespawned"}));
    // Ten, not eleven: the second release did not list the copy twice.
    EXPECT_EQ(pool->AvailableCount("Item"), 10);
    Transform* b = pool->Spawn("Item", "", nullptr);
    EXPECT_EQ(b, a);
    // The number counts spawns, not copies, so the same object comes back under a new name.
    EXPECT_EQ(b->gameObject()->name(), "Item1");
    Transform* c = pool->Spawn("Item", "", nullptr);
    EXPECT_NE(c, b) << "the same copy is never handed out twice";
    EXPECT_EQ(pool->GetFactoryType(b->gameObject()), "Item");
}

TEST_F(PoolTest, UnknownTypesAndForeignObjects) {
    EXPECT_FALSE(pool->AddType(ItemTemplate(), 1, 2)) << "same template name";
    EXPECT_EQ(pool->CapacityCount("Item"), 10);
    EXPECT_EQ(pool->Spawn("Nope", "x", nullptr), nullptr);
    EXPECT_TRUE(Debug::Contains("No such type: Nope attempt to allocate: x"));
    EXPECT_EQ(PoolController::Spawn("NoGroup", "Item", "", nullptr), nullptr);

    auto* loose = GameObject::Create("Loose");
    Handle<GameObject> looseHandle(loose);
    // ReleaseAuto only switches off an object no pool owns, whereas Release on a pool destroys it.
    // Destruction completes with the frame, so the handle is checked after one frame; the raw
    // pointer could not be tested then.
    PoolController::ReleaseAuto(loose->transform());
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_TRUE(loose->IsAlive());
    pool->Release(loose->transform());
    Frames(1);
    EXPECT_FALSE(looseHandle) << "a copy that was never pooled is destroyed";
}

TEST_F(PoolTest, DespawnDelayReturnsTheCopy) {
    auto t = std::make_shared<Template>();
    t->name = "Pop";
    t->build = [](Transform* parent) {
        auto* go = GameObject::Create("Pop", parent);
        // The copy returns itself through this component; nothing in the test calls Release. The
        // 0.6 seconds run below leave a margin over the delay of 0.5.
        go->AddComponent<M8::PoolDespawnDelay>()->delay = 0.5f;
        return go;
    };
    pool->AddType(t, 1, 1);
    pool->Spawn("Pop", "", nullptr);
    EXPECT_EQ(pool->GetActiveCount("Pop"), 1);
    RunFor(0.6, 0.05);
    EXPECT_EQ(pool->GetActiveCount("Pop"), 0);
    EXPECT_EQ(pool->AvailableCount("Pop"), 1);
}

TEST_F(PoolTest, CopiesDestroyedWithTheirParentAreLeftOut) {
    auto* row = GameObject::Create("Row");
    Transform* kept = pool->Spawn("Item", "Kept", nullptr);
    // This copy sits under the row and is destroyed with it, without passing through Release.
    pool->Spawn("Item", "Gone", row->transform());
    Object::Destroy(row);
    Frames(2);  // the copy's memory is released
    EXPECT_EQ(pool->GetActiveCount("Item"), 1);

    // Drops the two spawn messages, so the comparison below sees only what ReleaseAll sends.
    g_messages.clear();
    pool->ReleaseAll();
    EXPECT_EQ(g_messages, (std::vector<std::string>{"OnDespawned"})) << "only the live copy is released";
    EXPECT_EQ(pool->GetActiveCount("Item"), 0);
    // Ten were prepared and one was destroyed, so nine remain.
    EXPECT_EQ(pool->AvailableCount("Item"), 9);
    EXPECT_EQ(pool->Spawn("Item", "", nullptr), kept) << "the most recently released copy comes back";
    // One of the nine is out already, so eight are waiting and the ninth spawn here must build a
    // new copy. A dead copy handed out would show up in this loop.
    for (int i = 0; i < 9; ++i) ASSERT_NE(pool->Spawn("Item", "", nullptr), nullptr);
    EXPECT_EQ(pool->GetActiveCount("Item"), 10);
}
