/*
 * Exercises switching subcanvases on and off, and the screen manager and main canvas around them.
 * The first two tests build panels through one helper, whose event handlers count into a struct
 * owned by the test, so an expectation compares totals collected since the panel was made. The
 * last two work on the screens and the main canvas that the fixture has already set up, and look
 * at what is left after a removal or a duplicate.
 */
#include "ui/UISubcanvas.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "ui/ScreenFixture.h"
#include "ui/UIMainCanvas.h"

using namespace engine;
using tw::test::ScreenTest;

namespace {

struct Counts {
    int on = 0, off = 0, first = 0;
};

// The handlers hold `counts` by reference, so it must outlive the panel: destroying a panel that
// is on still raises its deactivation. A null parent makes a root object.
UISubcanvas* Panel(GameObject* parent, const char* name, Counts& counts) {
    GameObject* go = CreateUIObject(name, parent ? parent->transform() : nullptr);
    go->AddComponent<Canvas>();
    go->AddComponent<GraphicRaycaster>();
    auto* sub = go->AddComponent<UISubcanvas>();
    using H = Delegate<void(const BaseEventData&)>;
    sub->OnActivate.Add(H::Anonymous([&counts, go](const BaseEventData& d) {
        ++counts.on;
        EXPECT_EQ(d.selectedObject, go);
    }));
    sub->OnDeactivate.Add(H::Anonymous([&counts](const BaseEventData&) { ++counts.off; }));
    sub->OnFirstActivation.Add(H::Anonymous([&counts](const BaseEventData&) { ++counts.first; }));
    return sub;
}

class SubcanvasTest : public ScreenTest {};

TEST_F(SubcanvasTest, SwitchesOnceAndFirstActivationOnlyOnce) {
    Counts c;
    UISubcanvas* sub = Panel(nullptr, "Panel", c);
    EXPECT_EQ(sub->state(), UISubcanvas::SubcanvasState::Uninitialized);
    sub->SetActiveState(true);
    sub->SetActiveState(true);
    EXPECT_EQ(c.on, 1);
    EXPECT_EQ(c.first, 1);
    sub->SetActiveState(false);
    EXPECT_FALSE(sub->GetComponent<Canvas>()->enabled());
    EXPECT_FALSE(sub->GetComponent<GraphicRaycaster>()->enabled());
    sub->SetActiveState(true);
    EXPECT_EQ(c.on, 2);
    EXPECT_EQ(c.first, 1);
    // Disabling the object deactivates it; destroying an inactive one raises nothing more.
    sub->gameObject()->SetActive(false);
    // One from the explicit switch-off, one from disabling the object after it was switched on
    // again.
    EXPECT_EQ(c.off, 2);
    Object::DestroyImmediate(sub->gameObject());
    EXPECT_EQ(c.off, 2);
}

TEST_F(SubcanvasTest, NeverSwitchedKeepsItsCanvasAndCascades) {
    Counts parentCounts, childCounts;
    UISubcanvas* parent = Panel(nullptr, "Parent", parentCounts);
    UISubcanvas* child = Panel(parent->gameObject(), "Child", childCounts);
    // The child is inside the parent, so it goes inactive here too; neither has been switched yet.
    parent->gameObject()->SetActive(false);
    EXPECT_TRUE(parent->GetComponent<Canvas>()->enabled());  // never switched: left as it was
    EXPECT_EQ(parentCounts.off, 0);
    parent->gameObject()->SetActive(true);
    parent->cascadeActivateToChildren = true;
    parent->SetActiveState(true);
    EXPECT_TRUE(child->isActivated());
    EXPECT_EQ(childCounts.on, 1);
    parent->cascadeDeactivateToChildren = true;
    parent->SetActiveState(false);
    EXPECT_EQ(childCounts.off, 1);
    // Destroyed while on: only the deactivation runs.
    parent->SetActiveState(true);
    // The count is 1 here, from the switch-off above, and destruction brings it to 2.
    int offBefore = parentCounts.off;
    Object::DestroyImmediate(parent->gameObject());
    EXPECT_EQ(parentCounts.off, offBefore + 1);
}

TEST_F(SubcanvasTest, RemoveSelfBehindTheFrontKeepsTheOrder) {
    manager->Show("Modal");
    manager->Show("DailyReward");
    manager->GetActiveScreen("Modal")->RemoveSelf();
    EXPECT_EQ(Active(), (Names{"DailyReward", "Main"}));
    EXPECT_EQ(Stack(), (Names{"DailyReward", "Main"}));
    // A name without a template leaves the front screen's component to be found.
    manager->Show("NoSuchScreen");
    EXPECT_EQ(manager->GetScreenComponent<UIScreenManager::UIScreen>(), manager->GetActiveScreen("DailyReward"));
}

TEST_F(SubcanvasTest, OnlyTheFirstMainCanvasStays) {
    UIMainCanvas* first = UIMainCanvas::instance.get();
    ASSERT_NE(first, nullptr);
    GameObject* other = CreateUIObject("Second", nullptr);
    other->AddComponent<UIMainCanvas>();
    // The frame lets the second component start and be removed; its object stays, and is queried
    // below.
    Frames(1);
    EXPECT_EQ(UIMainCanvas::instance, first);
    EXPECT_EQ(other->GetComponent<UIMainCanvas>(), nullptr);
}

} // namespace
