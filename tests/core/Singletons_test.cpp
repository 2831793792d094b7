/*
 * Checks three ways of keeping a single instance: a component created on demand, an object kept
 * once per id, and a data asset loaded by type name. The tests count initialisation calls,
 * surviving objects and log messages. Many of them build objects under an inactive parent, which
 * holds back waking until everything is in place, so the order of activation decides which copy
 * wins.
 */
#include <gtest/gtest.h>

#include "core/ScriptableSingleton.h"
#include "core/SingletonBehaviour.h"
#include "core/SingletonGameobjectHelper.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Counts its callbacks, so a test can tell one initialisation from a repeated one. The override
// calls the base step before counting.
struct Counted : M8::SingletonBehaviour<Counted> {
    int inits = 0, postInits = 0;
    void OnInstanceInit() override {
        M8::SingletonBehaviour<Counted>::OnInstanceInit();
        ++inits;
    }
    void OnPostInstanceInit() override { ++postInits; }
};

struct GoalDataSO : Brelvox::ScriptableSingleton<GoalDataSO> {
    int inits = 0;
    void OnInit() override { ++inits; }
};

class SingletonTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The destroyed state is static and makes instance() return null, so without this reset
        // one test could spoil the next.
        Counted::ResetForTests();
    }
};

} // namespace

TEST_F(SingletonTest, InstanceCreatesOnFirstUseAndNotAfterDestruction) {
    Counted* c = Counted::instance();
    ASSERT_NE(c, nullptr);
    // The created object is named after its type, including the anonymous namespace; moving
    // Counted elsewhere changes this text and the warning expected further down.
    EXPECT_EQ(c->gameObject()->name(), "(anonymous namespace)::Counted");
    EXPECT_EQ(c->inits, 1);
    // The post step waits for a frame: the count is 0 right after creation and 1 after Frames(1).
    EXPECT_EQ(c->postInits, 0);
    Frames(1);
    EXPECT_EQ(c->postInits, 1);
    EXPECT_EQ(Counted::instance(), c);
    auto* dup = GameObject::Create("Dup")->AddComponent<Counted>();
    (void)dup;
    EXPECT_EQ(Object::FindObjectsOfType<Counted>().size(), 1u) << "a duplicate destroys its own object";
    Object::DestroyImmediate(c->gameObject());
    // Once the instance has been destroyed, reading it no longer creates one; Reinstantiate is
    // needed to lift that state.
    EXPECT_EQ(Counted::instance(), nullptr);
    EXPECT_EQ(Counted::State(), M8::InstanceState::Destroyed);
    Counted::Reinstantiate();
    EXPECT_NE(Counted::instance(), nullptr);
}

TEST_F(SingletonTest, ExistingComponentsAreFoundAndDuplicatesRemoved) {
    // Components of an inactive parent have not woken; activating-free discovery keeps the first.
    auto* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    GameObject::Create("A", holder->transform())->AddComponent<Counted>();
    GameObject::Create("B", holder->transform())->AddComponent<Counted>();
    holder->SetActive(true);
    EXPECT_EQ(Object::FindObjectsOfType<Counted>().size(), 1u);
}

TEST_F(SingletonTest, GameobjectHelperKeepsOnePerId) {
    auto make = [](const char* name) {
        auto* go = GameObject::Create(name);
        // The object is switched off while the component is added, so that id is already set when
        // the component wakes and compares it.
        go->SetActive(false);
        go->AddComponent<SingletonGameobjectHelper>()->id = "root";
        go->SetActive(true);
        return go;
    };
    Handle<GameObject> first = make("First");
    Handle<GameObject> second = make("Second");
    Frames(1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    // Destroying the holder frees the id, so the third object with the same id is allowed to stay.
    Object::DestroyImmediate(first.get());
    Handle<GameObject> third = make("Third");
    Frames(1);
    EXPECT_TRUE(third);
}

TEST_F(SingletonTest, DataAssetLoadsByTypeNameAndMissingOneIsLoggedEveryCall) {
    EXPECT_EQ(GoalDataSO::Instance(), nullptr);
    EXPECT_EQ(GoalDataSO::Instance(), nullptr);
    int missing = 0;
    for (auto& e : Debug::Captured())
        if (e.message == "Missing asset at path: ScriptableObjects/GoalDataSO") ++missing;
    EXPECT_EQ(missing, 2);
    // The registration must use the path from the message above, the folder followed by the type
    // name, or the asset stays missing.
    Resources::ResetForTests();
    Resources::Register("ScriptableObjects/GoalDataSO", std::make_shared<GoalDataSO>());
    GoalDataSO* g = GoalDataSO::GenerateInstance();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->inits, 1);
    EXPECT_EQ(GoalDataSO::LoadAsync(), nullptr) << "already loaded";
}

TEST_F(SingletonTest, InstanceReadBeforeTheCopiesWakeKeepsTheFirstWithAWarning) {
    // A scene switched on at once: the first component to wake reads the instance while both
    // copies are active but neither has woken yet.
    struct Reader : Component {
        void Awake() override { found = Counted::instance(); }
        Counted* found = nullptr;
    };
    auto* scene = GameObject::Create("Scene");
    // Everything is built while the parent is inactive, so one SetActive call wakes it all,
    // beginning with the reader, which was created first.
    scene->SetActive(false);
    auto* reader = GameObject::Create("Reader", scene->transform())->AddComponent<Reader>();
    auto* first = GameObject::Create("First", scene->transform())->AddComponent<Counted>();
    // Held by handle because this object is expected to be gone after activation.
    Handle<GameObject> second = GameObject::Create("Second", scene->transform());
    second->AddComponent<Counted>();
    scene->SetActive(true);

    EXPECT_EQ(reader->found, first);
    EXPECT_EQ(Counted::instance(), first);
    EXPECT_FALSE(second) << "the others are destroyed at once";
    EXPECT_EQ(first->inits, 1) << "its own waking step registers nothing more";
    int warnings = 0;
    for (auto& e : Debug::Captured())
        if (e.type == LogType::Warning &&
            e.message == "There is more than one instance of Singleton of type \"(anonymous namespace)::Counted\". "
                         "Keeping the first. Destroying the others.")
            ++warnings;
    // Exactly one warning: the instance read inside Awake finds both copies and reports them, and
    // the later waking of the kept one does not report again.
    EXPECT_EQ(warnings, 1);
}
