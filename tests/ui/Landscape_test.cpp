#include <gtest/gtest.h>

#include "ui/ScreenFixture.h"
#include "ui/UISubcanvas.h"

using namespace engine;
using tw::test::ScreenTest;

namespace {

class LandscapeTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Resources::RegisterTemplate("UI/Screens/Side", [](Transform* parent) {
            GameObject* root = ScreenTemplates::ScreenRoot(parent, "Side", false);
            auto* s = root->AddComponent<UIScreenManager::UIScreen>();
            s->isModal = true;
            s->useLandscapeModalRoot = true;
            return root;
        });
        GUIextensions::IsLandscape = true;
        Screen::SetSize(960, 540);
        manager->ScaleRootForOrientation();
    }
};

TEST_F(LandscapeTest, ModalsGoUnderTheLandscapeRootWithTheBlocker) {
    EXPECT_EQ(manager->uiRoot->anchorMax, manager->landscapeAnchor);
    manager->Show("Side");
    GameObject* side = manager->GetActiveScreen("Side")->gameObject();
    EXPECT_EQ(side->transform()->parent(), manager->landscapeModalRoot.get());
    EXPECT_TRUE(manager->landscapeModalClickblocker->activeSelf());
    // The blocker goes one frame after the last child has gone.
    manager->Hide("Side");
    EXPECT_TRUE(manager->landscapeModalClickblocker->activeSelf());
    Frames(2);
    EXPECT_FALSE(manager->landscapeModalClickblocker->activeSelf());
}

// A landscape modal kept loaded when it hides (its canvas switched off) leaves no shade over the
// field: the blocker stands behind a modal that shows, and comes back with it.
TEST_F(LandscapeTest, AModalKeptLoadedWhenHiddenTakesTheBlockerWithIt) {
    Resources::RegisterTemplate("UI/Screens/KeptSide", [](Transform* parent) {
        GameObject* root = ScreenTemplates::ScreenRoot(parent, "KeptSide", false);
        auto* s = root->AddComponent<UIScreenManager::UIScreen>();
        s->isModal = true;
        s->useLandscapeModalRoot = true;
        root->AddComponent<UISubcanvas>();
        return root;
    });
    for (int shown = 0; shown < 2; ++shown) {
        manager->Show("KeptSide");
        EXPECT_TRUE(manager->landscapeModalClickblocker->activeSelf());
        manager->Hide("KeptSide");
        Frames(2);
        ASSERT_NE(manager->LoadedScreen("KeptSide"), nullptr) << "kept loaded";
        EXPECT_EQ(manager->LoadedScreen("KeptSide")->transform()->parent(), manager->landscapeModalRoot.get());
        EXPECT_FALSE(manager->landscapeModalClickblocker->activeSelf());
    }
}

TEST_F(LandscapeTest, BackKeyUnwindsOnlyFromBackedModalsAndKeepsOneEntry) {
    manager->Show("Menu");
    manager->Show("Modal");  // not on the landscape root: the back key leaves it
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Active().front(), "Modal");
    manager->Hide("Modal");
    manager->Show("Side");
    PressKey(KeyCode::Escape);
    // Unwound to the first screen that is a root or not modal: the menu, shown again.
    EXPECT_EQ(Active(), (Names{"Menu", "Main"}));
    EXPECT_EQ(Stack(), (Names{"Menu", "Main"}));
    // Never below one entry.
    manager->Hide("Menu");
    manager->BackToRoot();
    EXPECT_EQ(Stack(), Names{"Main"});
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Application::BackgroundRequests(), 1);
}

} // namespace
