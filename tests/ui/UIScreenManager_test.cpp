#include "ui/UIScreenManager.h"

#include <gtest/gtest.h>

#include "core/StandInCalls.h"
#include "engine/Animator.h"
#include "support/TestScreens.h"
#include "ui/ScreenFixture.h"
#include "ui/UIShowScreen.h"

using namespace engine;
using tw::test::ScreenTest;

namespace {

TEST_F(ScreenTest, FirstScreenIsShownAtStart) {
    EXPECT_EQ(Active(), Names{"Main"});
    EXPECT_EQ(Stack(), Names{"Main"});
    UIScreenManager::UIScreen* main = manager->GetActiveScreen("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->gameObject()->activeInHierarchy());
    EXPECT_EQ(main->transform()->parent(), manager->uiRoot.get());
    EXPECT_FALSE(manager->HasActiveNonRootScreen());
}

TEST_F(ScreenTest, ModalOverRootThenBackShowsRootAgain) {
    manager->Show("Modal");
    EXPECT_EQ(Active(), (Names{"Modal", "Main"}));
    EXPECT_EQ(Stack(), (Names{"Modal", "Main"}));
    EXPECT_TRUE(manager->GetActiveScreen("Main")->gameObject()->activeSelf());
    EXPECT_EQ(changes, Names{"Modal*"});
    EXPECT_TRUE(manager->HasActiveNonRootScreen());
    // A modal draws over its siblings.
    GameObject* modal = manager->GetActiveScreen("Modal")->gameObject();
    EXPECT_EQ(modal->transform()->GetSiblingIndex(), manager->uiRoot->childCount() - 1);

    manager->Back();
    EXPECT_EQ(Active(), Names{"Main"});
    EXPECT_EQ(Stack(), Names{"Main"});
    EXPECT_EQ(changes, (Names{"Modal*", "Main"}));
    // Without an outro or a subcanvas the modal is removed.
    Frames(1);
    EXPECT_FALSE(manager->ScreenExistsInStack("Modal"));

    // The last screen is never backed out of.
    manager->Back();
    EXPECT_EQ(Active(), Names{"Main"});
}

TEST_F(ScreenTest, MenuReplacesMenuAndRootSwitchDiscardsAllButPersistent) {
    manager->Show("Menu");
    manager->Show("Menu2");
    EXPECT_EQ(Active(), (Names{"Menu2", "Main"}));
    manager->Show("Keeper");
    manager->Show("Hud");
    Frames(1);
    EXPECT_EQ(Active(), (Names{"Keeper"}));  // "Main" and "Menu2" destroyed, the HUD never listed
    EXPECT_FALSE(manager->ScreenExistsInStack("Main"));
    EXPECT_TRUE(manager->ScreenExistsInStack("Hud"));

    manager->Show("Main2");
    Frames(1);
    EXPECT_EQ(Stack(), Names{"Main2"});
    // The persistent root stays loaded and active behind the new root.
    EXPECT_EQ(Active(), (Names{"Main2", "Keeper"}));
    EXPECT_TRUE(manager->ScreenExistsInStack("Keeper"));
    EXPECT_TRUE(manager->LoadedScreen("Hud")->gameObject()->activeSelf());
    EXPECT_EQ(manager->LoadedScreenNames(), (Names{"Main", "Menu", "Menu2", "Keeper", "Hud", "Main2"}));
}

TEST_F(ScreenTest, ShowingThePlainFrontMenuAgainKeepsIt) {
    manager->Show("Menu");
    GameObject* menu = manager->GetActiveScreen("Menu")->gameObject();
    manager->Show("Menu");
    Frames(1);
    EXPECT_EQ(Active(), (Names{"Menu", "Main"}));
    EXPECT_EQ(manager->GetActiveScreen("Menu")->gameObject(), menu);
    EXPECT_EQ(changes, (Names{"Menu", "Menu"}));
}

TEST_F(ScreenTest, BackKeyUnwindsToRootAndLeavesFromRoot) {
    manager->Show("Menu");
    manager->Show("Modal");
    manager->Show("DailyReward");
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Active(), Names{"Main"});
    EXPECT_EQ(Stack(), Names{"Main"});
    EXPECT_EQ(Application::BackgroundRequests(), 0);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Application::BackgroundRequests(), 1);
    EXPECT_EQ(Active(), Names{"Main"});
}

TEST_F(ScreenTest, HideWithOutroCallsBackOnceAtIdleOutro) {
    manager->Show("Fade");
    Frames(30);
    GameObject* fade = manager->GetActiveScreen("Fade")->gameObject();
    auto* anim = fade->GetComponent<Animator>();
    EXPECT_EQ(anim->currentStateName(), "Idle");
    int called = 0;
    manager->Hide("Fade", [&] { ++called; });
    EXPECT_EQ(Active(), Names{"Main"});  // out of the lists at once
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        if (anim->currentStateName() == "IdleOutro") break;
        EXPECT_EQ(called, 0) << anim->currentStateName();
        EXPECT_TRUE(fade->activeSelf());
    }
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(fade->activeSelf());
    Frames(5);
    EXPECT_EQ(called, 1);
    // Still loaded: a later show brings back the same instance with its intro.
    manager->Show("Fade");
    EXPECT_EQ(manager->GetActiveScreen("Fade")->gameObject(), fade);
    Frames(1);
    EXPECT_EQ(anim->currentStateName(), "Intro");

    // Destroyed during its outro: the callback runs once when the wait notices.
    manager->Hide("Fade", [&] { ++called; });
    Object::Destroy(fade);
    Frames(3);
    EXPECT_EQ(called, 2);
}

TEST_F(ScreenTest, SubcanvasScreensSwitchOffInsteadOfGoing) {
    manager->Show("Tab");
    auto* sub = manager->GetActiveScreen("Tab")->GetComponent<UISubcanvas>();
    std::vector<std::string> log;
    sub->OnActivate.Add(Delegate<void(const BaseEventData&)>::Anonymous([&](const BaseEventData&) { log.push_back("on"); }));
    sub->OnDeactivate.Add(Delegate<void(const BaseEventData&)>::Anonymous([&](const BaseEventData&) { log.push_back("off"); }));
    // Showing the front menu again goes through its hide first.
    manager->Show("Tab");
    EXPECT_EQ(log, (Names{"off", "on"}));
    manager->Hide("Tab");
    EXPECT_FALSE(sub->isActivated());
    EXPECT_FALSE(sub->GetComponent<Canvas>()->enabled());
    EXPECT_TRUE(sub->gameObject()->activeSelf());
    EXPECT_EQ(Active(), Names{"Main"});
}

TEST_F(ScreenTest, HidingAScreenBehindTakesOnlyItsOwnEntry) {
    manager->Show("Modal");
    manager->Show("Fade");
    manager->Hide("Modal");
    EXPECT_EQ(Stack(), (Names{"Fade", "Main"}));
    EXPECT_EQ(manager->GetActiveScreenName(), "Fade");
    // Unknown names do nothing; the callback does not run.
    bool ran = false;
    manager->Hide("Nope", [&] { ran = true; });
    manager->Show("Nope");
    EXPECT_FALSE(ran);
    EXPECT_EQ(changes, (Names{"Modal*", "Fade*"}));
}

// A screen that leaves the manager's lists alone when it is destroyed, so that its entries go stale.
struct LeakyScreen : UIScreenManager::UIScreen {
    void OnDestroy() override {}
};

TEST_F(ScreenTest, ClearModalsAndBackToRootEndOnDeadEntries) {
    Resources::RegisterTemplate("UI/Screens/Leaky", [](Transform* parent) {
        GameObject* root = ScreenTemplates::ScreenRoot(parent, "Leaky", false);
        root->AddComponent<LeakyScreen>()->isModal = true;
        return root;
    });
    manager->Show("Modal");
    manager->Show("Leaky");
    Object::DestroyImmediate(manager->GetActiveScreen("Leaky")->gameObject());
    // The stack names "Leaky", which is neither loaded nor active: the back step removes nothing.
    manager->ClearModals();
    EXPECT_EQ(Stack(), (Names{"Leaky", "Modal", "Main"}));
    // Unwinding drops the dead entry and stops.
    manager->BackToRoot();
    EXPECT_EQ(Stack(), (Names{"Modal", "Main"}));
    manager->BackToRoot();
    EXPECT_EQ(Stack(), Names{"Main"});
    EXPECT_EQ(Active(), Names{"Main"});
}

TEST_F(ScreenTest, ClearModalsStopsAtTheFirstNonModal) {
    manager->Show("Menu");
    manager->Show("Modal");
    manager->Show("DailyReward");
    manager->ClearModals();
    EXPECT_EQ(Active(), (Names{"Menu", "Main"}));
    // A root screen shown twice: the root switch empties the stack, so a modal over it has a
    // one-entry stack behind it and ClearModals cannot and does not loop.
    manager->Show("Main");
    manager->DestroyScreen("Main");
    manager->Show("Modal");
    manager->ClearModals();
    EXPECT_EQ(Active().front(), "Modal");
}

TEST_F(ScreenTest, ShowScreenActions) {
    GameObject* go = GameObject::Create("Buttons");
    auto* actions = go->AddComponent<UIShowScreen>();
    actions->targetScreen = "Menu";
    actions->delay = 1;
    actions->DelayShowScreen();
    Frames(30);
    EXPECT_EQ(Active(), Names{"Main"});
    Frames(40);
    EXPECT_EQ(Active(), (Names{"Menu", "Main"}));
    actions->ConditionalBackScreen();  // no auto-back screens: nothing
    EXPECT_EQ(Active(), (Names{"Menu", "Main"}));
    actions->autoBackScreens = {"Menu"};
    manager->Show("Modal");
    actions->ConditionalBackScreen();  // the front is not "Menu"
    EXPECT_EQ(Active().front(), "Modal");
    actions->HideModals();
    actions->ConditionalBackScreen();
    EXPECT_EQ(Active(), Names{"Main"});
}

using tw::test::SwipeScreen;

TEST_F(ScreenTest, SceneScreensDelayedShowsSwipesAndComponentQueries) {
    // A screen placed in the scene is registered when the manager wakes, in neither list.
    GameObject* canvasRoot = manager->gameObject();
    Object::DestroyImmediate(canvasRoot);
    GameObject* hudGo = CreateUIObject("HudBar", nullptr);
    auto* hud = hudGo->AddComponent<UIScreenManager::UIScreen>();
    hud->isHud = true;
    GameObject* holder = CreateUIObject("Holder", nullptr);
    holder->SetActive(false);
    auto* m = holder->AddComponent<UIScreenManager>();
    m->initScreens = {hud};
    Resources::RegisterTemplate("UI/Screens/Swiper", [](Transform* parent) {
        GameObject* root = ScreenTemplates::ScreenRoot(parent, "Swiper", false);
        root->AddComponent<SwipeScreen>();
        return root;
    });
    holder->SetActive(true);
    EXPECT_EQ(UIScreenManager::Instance, m);
    EXPECT_EQ(m->LoadedScreenNames(), Names{"HudBar"});
    EXPECT_TRUE(m->ActiveScreens().empty());
    m->Show("HudBar");
    EXPECT_TRUE(m->ActiveScreens().empty());

    m->DelayShow("Swiper");
    EXPECT_EQ(m->GetActiveScreenName(), "");
    Frames(1);
    EXPECT_EQ(m->GetActiveScreenName(), "Swiper");
    m->HandleSwipe(-1);
    EXPECT_EQ(m->GetScreenComponent<SwipeScreen>()->swipes, std::vector<int>{-1});
    m->Show("Modal");
    EXPECT_EQ(m->GetScreenComponent<SwipeScreen>(), nullptr);
    EXPECT_NE(m->GetActiveScreenComponent<SwipeScreen>(), nullptr);

    // The landscape start puts "InventoryMenu" in front without hiding anything.
    Register("InventoryMenu", {});
    m->FirstScreenShow();
    EXPECT_EQ(m->ScreenStack().front(), "InventoryMenu");
    EXPECT_EQ(m->ActiveScreens().size(), 3u);
}

TEST_F(ScreenTest, DestroyAllScreensEmptiesEverything) {
    manager->Show("Menu");
    manager->QueueModal(UIPopupQueueData("Modal"), false);
    manager->Show("Modal");
    manager->QueueModal(UIPopupQueueData("DailyReward"), false);
    manager->DestroyAllScreens();
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(manager->QueuedModalCount(), 0u);
    Frames(1);
    EXPECT_EQ(manager->uiRoot->childCount(), 0);
    manager->Show("Main");
    EXPECT_EQ(Active(), Names{"Main"});
}

} // namespace
