// The screen stack in the window: the "Main" screen shows, a mouse click opens a popup whose
// buttons work, Escape goes back, and the screenshots are written as PNG (to $TW_SCREENSHOT_DIR
// when set, for looking at them).
#include "WindowTest.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UIScreenStub.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {

int popupAnswers = 0;

// A stand-in "Main" screen: a title and a button that opens a two-button popup.
GameObject* BuildMain(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, "Main", false);
    GameObject* back = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(back)->StretchToParent();
    back->GetComponent<Image>()->color = {0.1f, 0.12f, 0.1f, 1};
    GameObject* title = ScreenTemplates::Label(root->transform(), "Title", "", 48);
    RectTransform* tr = RectOf(title);
    tr->anchorMin = {0, 1};
    tr->pivot = {0.5f, 1};
    tr->sizeDelta = {0, 120};
    title->GetComponent<Text>()->text = "Tunnelwight <color=#ffcc33>Main</color>";
    GameObject* open = ScreenTemplates::ButtonWithLabel(root->transform(), "OpenPopup", "", 0, 0, 300, 90);
    open->GetComponent<Image>()->color = {0.25f, 0.4f, 0.75f, 1};
    open->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text = "Open popup";
    open->GetComponent<Button>()->onClick.Add(Action::Anonymous([] {
        UISimplePopup::CreatePopup_TwoButton_directText("Test popup", "Both buttons close this popup.", false,
                                                        [] { popupAnswers += 1; }, [] { popupAnswers += 10; },
                                                        "Yes", "No", true);
    }));
    root->AddComponent<UIScreenStub>()->isRootScreen = true;
    return root;
}

class ScreenStackWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ScreenTemplates::RegisterDefaults();
        Resources::RegisterTemplate("UI/Screens/Main", BuildMain);
        popupAnswers = 0;
        manager = ScreenTemplates::CreateMainCanvas("Main");
        Step(2);
    }
    Vector2 CentreOf(GameObject* go) { return RectOf(go)->WorldRect().center(); }

    UIScreenManager* manager = nullptr;
};

TEST_F(ScreenStackWindowTest, MainScreenPopupButtonsAndBackKey) {
    ASSERT_EQ(manager->GetActiveScreenName(), "Main");
    Shot("screen-main.png");

    GameObject* open = GameObject::Find("OpenPopup");
    ASSERT_NE(open, nullptr);
    Click(CentreOf(open));
    ASSERT_EQ(manager->GetActiveScreenName(), "SimplePopup");
    Step(30);  // the intro plays
    Shot("screen-popup.png");
    auto* popup = manager->GetScreenComponent<UISimplePopup>();
    Click(CentreOf(popup->OkayButtonImage->gameObject()));
    EXPECT_EQ(popupAnswers, 1);
    EXPECT_EQ(manager->GetActiveScreenName(), "Main");

    Click(CentreOf(open));
    Step(30);
    popup = manager->GetScreenComponent<UISimplePopup>();
    Click(CentreOf(popup->CancelButtonImage->gameObject()));
    EXPECT_EQ(popupAnswers, 11);

    // Escape unwinds the popup, then sends the app home from the root screen.
    Click(CentreOf(open));
    Step(30);
    PressEscape();
    Step(30);
    EXPECT_EQ(manager->GetActiveScreenName(), "Main");
    EXPECT_EQ(popupAnswers, 11);
    EXPECT_EQ(Application::BackgroundRequests(), 0);
    PressEscape();
    EXPECT_EQ(Application::BackgroundRequests(), 1);
    Shot("screen-back.png");
}

} // namespace
