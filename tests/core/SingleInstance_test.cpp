// Every scene service claims its static slot the one way: which copy holds it (the first or the
// newest), whether a refused copy removes itself, and that a destroyed holder leaves it empty.
#include <gtest/gtest.h>

#include <functional>

#include "CoreTest.h"
#include "core/AudioManager.h"
#include "core/TimeScaleController.h"
#include "fx/CameraController.h"
#include "fx/MasterLightScript.h"
#include "items/FurnaceController.h"
#include "mining/TapClickArea.h"
#include "ui/GUIextensions.h"

using namespace engine;

namespace {

// One row of the table below. Type-erased functions let components of unrelated types go through
// the same loop.
struct Service {
    const char* name;
    std::function<Component*()> make;   // a copy on a new object
    std::function<Component*()> holder;
    bool newestWins;
    bool refusedCopyRemoved;
};

// The slot is captured by reference, so holder reads its current value on each call instead of the
// value at table creation. The slot must therefore outlive the table.
template <class T>
Service Entry(const char* name, SingleInstance<T>& slot, bool newestWins, bool refusedCopyRemoved) {
    return {name, [] { return GameObject::Create("Copy")->AddComponent<T>(); }, [&slot] { return slot.get(); },
            newestWins, refusedCopyRemoved};
}

class SingleInstanceTest : public tw::test::CoreTest {};

} // namespace

TEST_F(SingleInstanceTest, EachServiceKeepsItsRuleAndADestroyedHolderLeavesTheSlotEmpty) {
    // The rows cover three rules: the first copy stays and the later one is removed, the first
    // stays and the later one is left alive (AudioManager), or the newest takes the slot and the
    // older one is left alive.
    const Service services[] = {
        Entry("TimerController", TimerController::Instance, false, true),
        Entry("SceneController", SceneController::Instance, false, true),
        Entry("TimeScaleController", TimeScaleController::Instance, false, true),
        Entry("CameraController", CameraController::Instance, true, false),
        Entry("FurnaceController", FurnaceController::Instance, false, true),
        Entry("AudioManager", AudioManager::_instance, false, false),
        Entry("MasterLightScript", MasterLightScript::Instance, true, false),
        Entry("TapClickArea", TapClickArea::s_instance, true, false),
        Entry("GUIextensions", GUIextensions::Instance, true, false),
    };
    for (const Service& s : services) {
        SCOPED_TRACE(s.name);
        Component* first = s.make();
        Component* second = s.make();
        // Handles are taken before the frame runs, because a refused copy may be destroyed in it;
        // its handle then tests false, where a raw pointer would dangle.
        Handle<GameObject> firstObject = first->gameObject(), secondObject = second->gameObject();
        Frames(1);
        Component* expected = s.newestWins ? second : first;
        EXPECT_EQ(s.holder(), expected);
        EXPECT_EQ(static_cast<bool>(secondObject), !s.refusedCopyRemoved);
        // Destroys whichever copy holds the slot: for CameraController the second, for
        // TimerController the first.
        Object::Destroy(expected->gameObject());
        Frames(2);
        EXPECT_EQ(s.holder(), nullptr) << "the other copy does not take over";
        // Clears the copy that may still be alive, such as AudioManager's second one, before the
        // next service is tried.
        Object::DestroyImmediate(firstObject.get());
        Object::DestroyImmediate(secondObject.get());
    }
}
