#include "ui/OnMouseDownHelper.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class OnMouseDownHelperTest : public tw::test::EngineTest {};

TEST_F(OnMouseDownHelperTest, AClickOnTheCollidersObjectRaisesCallbackHit) {
    Screen::SetSize(540, 960);
    GameObject* creep = GameObject::Create("Creep");
    creep->AddComponent<CircleCollider2D>()->radius = 1;
    auto* helper = creep->AddComponent<OnMouseDownHelper>();
    int hits = 0;
    helper->CallbackHit.AddPersistentListener<Object>(nullptr, "TapCreep", [&hits] { ++hits; });

    Tap(270, 480);  // the default view shows the world's origin in the middle of the screen
    EXPECT_EQ(hits, 1);
    Tap(20, 20);
    EXPECT_EQ(hits, 1);
    // Code may stand for a tap.
    helper->CallbackHit.Invoke();
    EXPECT_EQ(hits, 2);
}

} // namespace
