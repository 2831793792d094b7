// The first minutes of a new player in the window: the swing tutorial dims the field and asks for a
// tap, clicks on the block dig, the finger goes to the backpack, the inventory opens and closes on
// clicks anywhere, the swing is asked for and the closing note shows; then the buy tutorial counts
// the Dirt dug, points at the store and at the boots, buys them on a click and closes the store.
// Later tutorials shown over their screens: the fire tutorial's hint and its chest popup, the
// ability, boss, skill, chest store and explore tutorials pointing at their buttons, and their
// finger kept on the same control when the window turns between upright and landscape.
// Screenshots go to $TW_SCREENSHOT_DIR when set.
#include "WindowTest.h"
#include "abilities/ui/UIAbilityButtonv3.h"
#include "abilities/ui/UIAbilityInfoPopup.h"
#include "abilities/ui/UIAbilityTab.h"
#include "chests/ui/UIChestDiscover.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "state/GameBalance.h"
#include "store/UIBlockSyncTab.h"
#include "tutorials/FTETutorial_4.h"
#include "tutorials/FTETutorial_6.h"
#include "tutorials/TutorialArt.h"
#include "tutorials/UIFTEFinger.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenNames.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "items/PPSEquipment.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "tutorials/FTETutorial_1.h"
#include "tutorials/FTETutorial_10.h"
#include "tutorials/FTETutorial_11.h"
#include "tutorials/FTETutorial_2.h"
#include "tutorials/FTETutorial_3.h"
#include "tutorials/FTETutorial_5.h"
#include "tutorials/FTETutorial_7.h"
#include "tutorials/FTETutorial_8.h"
#include "abilities/AbilityController.h"
#include "chests/ChestController.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/PrestigeController.h"
#include "support/Tutorials.h"
#include "tutorials/UITutorialManager.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {

class TutorialWindowTest : public tw::test::WindowTest {
protected:
    void ClickBlock() {
        const engine::Vector2 c = TapClickArea::BlockRect().center();
        ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), 6);  // past the tap speed limit
    }
    static FTETutorial_1* Swing() {
        engine::GameObject* go = UITutorialManager::CurrentTutorial();
        return go ? go->GetComponent<FTETutorial_1>() : nullptr;
    }
    static FTETutorial_2* Buy() {
        engine::GameObject* go = UITutorialManager::CurrentTutorial();
        return go ? go->GetComponent<FTETutorial_2>() : nullptr;
    }
    // The window dragged to the other shape, as a player turns it, and the resize checks settled.
    void Turn() {
        const bool landscape = GUIextensions::IsLandscape;
        engine::Screen::SetResolution(landscape ? 540 : 960, landscape ? 960 : 600, false);
        Seconds(1.5);
        ASSERT_NE(GUIextensions::IsLandscape, landscape);
    }
    // Whether the finger shows (not faded out with its tutorial) with its tip on the control, and
    // the control shows.
    static bool TipOn(const UIFTEFinger* finger, const engine::Component* control) {
        if (!finger || !control || !finger->gameObject()->activeInHierarchy() || !control->gameObject()->activeInHierarchy() ||
            engine::GroupStateOf(finger->FingerImg->gameObject()).alpha < 0.5f)
            return false;
        const engine::Rect on = engine::RectOf(control->gameObject())->ScreenRectTopLeft();
        return on.Contains(finger->RootTransform->ScreenRectTopLeft().center());
    }
    // Whether a template's own hand shows with its fingertip on the control, or beside it within
    // two of the hand's widths (a landscape hand stands left of the quest panel's arrow at the edge).
    static bool HandOn(const engine::RectTransform* hand, const engine::CanvasGroup* group, const engine::Component* control) {
        if (!hand || !group || engine::GroupStateOf(group->gameObject()).alpha < 0.5f || !control || !control->gameObject()->activeInHierarchy()) return false;
        const engine::Rect r = hand->ScreenRectTopLeft();
        const engine::Vector2 tip{r.x + TutorialArt::kFingerTip.x * r.width, r.y + (1 - TutorialArt::kFingerTip.y) * r.height};
        engine::Rect near = engine::RectOf(control->gameObject())->ScreenRectTopLeft();
        near = {near.x - 2 * r.width, near.y, near.width + 4 * r.width, near.height};
        return near.Contains(tip);
    }
    // Clicks the block until the tutorial leaves the step.
    void DigWhile(int32_t step) {
        for (int i = 0; i < 400 && Swing() && Swing()->tutState == step; ++i) ClickBlock();
    }
};

} // namespace

TEST_F(TutorialWindowTest, ANewPlayerIsLedFromTheFirstTapToTheSwing) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }, tw::test::Player::New));
    Seconds(1.6);
    ASSERT_NE(Swing(), nullptr);
    Shot("tutorial-1-first-tap.png");

    ClickBlock();
    EXPECT_EQ(Swing()->tutState, 1);
    Seconds(1.6);
    Shot("tutorial-1-keep-tapping.png");
    DigWhile(1);
    Seconds(1.6);
    ASSERT_EQ(Swing()->tutState, 2);
    Shot("tutorial-1-to-backpack.png");

    ClickAt(270, 300);  // anywhere
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), ScreenNames::InventoryMenu);
    Seconds(1.2);
    Shot("tutorial-1-inventory.png");
    ASSERT_EQ(Swing()->tutState, 3);
    ClickAt(270, 300);
    EXPECT_FALSE(UIScreenManager::Instance->HasActiveNonRootScreen());
    Seconds(1.2);
    ASSERT_EQ(Swing()->tutState, 4);
    Shot("tutorial-1-swing.png");

    DigWhile(4);
    Seconds(0.3);
    Shot("tutorial-1-done.png");
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE1_swing));
    Seconds(1.5);

    // The buy tutorial: three more Dirt, then the store and the boots.
    ASSERT_NE(Buy(), nullptr);
    Seconds(1.2);
    Shot("tutorial-2-collect.png");
    for (int i = 0; i < 400 && Buy()->state == FTETutorial_2::TutState::WaitForBreak; ++i) ClickBlock();
    Seconds(1.5);
    ASSERT_EQ(Buy()->state, FTETutorial_2::TutState::OpenMenu);
    Shot("tutorial-2-store-button.png");
    ClickAt(270, 400);
    Seconds(0.6);
    ASSERT_EQ(Buy()->state, FTETutorial_2::TutState::BuyBoots);
    Shot("tutorial-2-boots.png");
    ClickAt(270, 400);
    EXPECT_EQ(GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Boots)], 1);
    Seconds(1.2);
    Shot("tutorial-2-bought.png");
    ClickAt(270, 400);
    EXPECT_FALSE(UIScreenManager::Instance->HasActiveNonRootScreen());
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE2_buy));
    Seconds(1.5);
    EXPECT_FALSE(UIHUDController::Instance->IsMenuDisabled(UIHUDController::MenuButtonDisabledState::Store));
}

TEST_F(TutorialWindowTest, LaterTutorialsPointAtTheirButtons) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    using T = TutorialType;
    tw::test::TutorialPending(T::FTE7_cheststore);  // else the fire tutorial has no use
    tw::test::TutorialPending(T::FTE11_fire);
    ASSERT_TRUE(FTETutorial_11::CreateTutorial(true));
    Seconds(1.2);
    Shot("tutorial-11-smoking.png");
    PickaxePowerController::SetState(PickaxePowerController::PowerState::Active);
    Seconds(1.2);
    Shot("tutorial-11-on-fire.png");
    PickaxePowerController::SetState(PickaxePowerController::PowerState::End);
    Seconds(1.6);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), FTETutorial_11::kFreeChestScreen);
    Shot("tutorial-11-first-chest.png");
    UIScreenManager::Instance->BackToRoot();

    tw::test::TutorialPending(T::FTE5_ability);
    AbilityController::UnlockAbility(AbilityType::Drill);
    ASSERT_TRUE(FTETutorial_5::CreateTutorial(true));
    Seconds(1.5);
    Shot("tutorial-5-equipment-button.png");
    engine::GameObject* shown = UITutorialManager::CurrentTutorial();
    ASSERT_NE(shown, nullptr);
    shown->GetComponent<FTETutorial_5>()->ScreenClick();
    Seconds(1.0);
    Shot("tutorial-5-drill.png");
    UIScreenManager::Instance->BackToRoot();

    tw::test::TutorialPending(T::FTE10_boss);
    ASSERT_TRUE(FTETutorial_10::CreateTutorial(true));
    Seconds(1.8);
    Shot("tutorial-10-quest-arrow.png");

    tw::test::TutorialPending(T::FTE3_skill);
    GameData::currentPicks = 40;
    ASSERT_TRUE(FTETutorial_3::CreateTutorial(true));
    Seconds(0.5);
    Shot("tutorial-3-picks-bar.png");
    GameData::currentPicks = 200;
    Seconds(3.0);
    Shot("tutorial-3-equipment-button.png");

    tw::test::TutorialPending(T::FTE7_cheststore);
    ASSERT_TRUE(FTETutorial_7::CreateTutorial(true));
    Seconds(1.0);
    Shot("tutorial-7-chest-button.png");
    ChestController::OnChestOpenEvent.Invoke();
    Seconds(1.0);
    Shot("tutorial-7-runic-button.png");

    tw::test::TutorialPending(T::FTE8_explorebiomes);
    ASSERT_TRUE(FTETutorial_8::CreateTutorial(true));
    Seconds(1.0);
    Shot("tutorial-8-map-button.png");
}

// The first chest is handed over, not offered: its popup has no Cancel, a tap where one would
// stand does nothing, and OK or the back key opens the chest.
TEST_F(TutorialWindowTest, TheFirstChestPopupHandsTheChestOverHoweverItCloses) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "the back key" : "OK");
        ASSERT_TRUE(tw::test::FireTutorialUpToTheFirstChest([this](int n) { Step(n); }));
        ASSERT_EQ(UIScreenManager::Instance->GetActiveScreenName(), FTETutorial_11::kFreeChestScreen);
        auto* popup = UIScreenManager::Instance->GetScreenComponent<UISimplePopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->cancelButton->activeInHierarchy());
        if (!back) Shot("tutorial-11-first-chest-ok-only.png");
        // Where the template's Cancel stands: left of OK, on the same line.
        const engine::Rect ok = engine::RectOf(popup->OkayButtonImage->gameObject())->ScreenRectTopLeft();
        ClickAt(static_cast<int>(ok.x - ok.width * 0.6f), static_cast<int>(ok.center().y));
        ASSERT_EQ(UIScreenManager::Instance->GetActiveScreenName(), FTETutorial_11::kFreeChestScreen);
        EXPECT_FALSE(ChestController::instance()->IsOpeningShown());

        if (back) PressEscape(3);
        else ClickOn(popup->OkayButtonImage->gameObject());
        Seconds(0.5);
        EXPECT_TRUE(ChestController::instance()->IsOpeningShown());
        EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE11_fire));
        // The opening is tapped through before the next round.
        for (int i = 0; i < 40 && ChestController::instance()->IsOpeningShown(); ++i) {
            ClickAt(270, 480);
            Seconds(0.3);
        }
        ASSERT_FALSE(ChestController::instance()->IsOpeningShown());
        UIScreenManager::Instance->BackToRoot();
        Seconds(1.5);  // the ability tutorial that follows
        if (engine::GameObject* next = UITutorialManager::CurrentTutorial()) engine::Object::Destroy(next);
        Step(2);
    }
}

// Turned while a tutorial points at a control, the window shows the other shape's layout: the
// finger goes to the same control there (a panel held once per layout, a menu beside the field
// or over it), turned one way and back.
TEST_F(TutorialWindowTest, AFingerStaysOnItsControlWhenTheWindowTurns) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    using T = TutorialType;
    const auto shown = [] { return UITutorialManager::CurrentTutorial(); };
    const auto leave = [this, shown] {
        engine::Object::Destroy(shown());
        UIScreenManager::Instance->BackToRoot();
        Step(2);
    };
    // Each way once, with a screenshot after each turn; `upright` runs after the turn upright.
    const auto turnsAndStays = [this](const std::function<bool()>& on, const std::string& name,
                                      const std::function<void()>& upright) {
        EXPECT_TRUE(on()) << name << ", before the turn";
        for (int turn = 0; turn < 2; ++turn) {
            ASSERT_NO_FATAL_FAILURE(Turn());
            if (upright && !GUIextensions::IsLandscape) upright();
            Shot("tutorial-turned-" + name + (GUIextensions::IsLandscape ? "-landscape.png" : "-upright.png"));
            EXPECT_TRUE(on()) << name << ", turned " << (GUIextensions::IsLandscape ? "landscape" : "upright");
        }
    };
    // Upright, the menu a landscape window showed in its column stands in front of the game: the
    // tutorial's finger waits unseen until the menu closes.
    const auto closeTheMenu = [this](const engine::Component* finger) {
        return [this, finger] {
            EXPECT_TRUE(UIScreenManager::Instance->HasActiveNonRootScreen());
            EXPECT_FALSE(finger->gameObject()->activeInHierarchy() && engine::GroupStateOf(finger->gameObject()).alpha >= 0.5f)
                << "over the menu";
            UIScreenManager::Instance->BackToRoot();
            Step(30);
        };
    };
    const auto turnsAndStaysOn = [&turnsAndStays](const UIFTEFinger* finger, const std::function<engine::Component*()>& control,
                                        const std::string& name, const std::function<void()>& upright = {}) {
        turnsAndStays([&] { return TipOn(finger, control()); }, name, upright);
    };
    ASSERT_NO_FATAL_FAILURE(Turn());  // landscape first: the menus open in their column

    // The ability tutorial, through its menu and popup.
    tw::test::TutorialPending(T::FTE5_ability);
    AbilityController::UnlockAbility(AbilityType::Drill);
    ASSERT_TRUE(FTETutorial_5::CreateTutorial(true));
    Seconds(1.5);
    auto* ability = shown()->GetComponent<FTETutorial_5>();
    const UIFTEFinger* finger = ability->fteFinger.get();
    turnsAndStaysOn(finger, [] { return UIHUDController::Instance->playerLoc.get(); }, "5-equipment-button");
    ability->ScreenClick();
    Seconds(1.0);
    ASSERT_EQ(ability->state, FTETutorial_5::TutState::OpenAbilityInfo);
    const auto tab = [] { return FTETutorialBase::TabComponent<UIAbilityTab>(ScreenNames::PlayerEquipMenu, 0); };
    turnsAndStaysOn(finger, [tab] { return tab() ? static_cast<engine::Component*>(tab()->GetDrillButton()) : nullptr; }, "5-drill");
    ability->ScreenClick();
    Seconds(1.0);
    ASSERT_EQ(ability->state, FTETutorial_5::TutState::EquipButton);
    turnsAndStaysOn(finger, [] {
        auto* popup = UIScreenManager::Instance->GetScreenComponent<UIAbilityInfoPopup>();
        return popup ? popup->equipButton.get() : nullptr;
    }, "5-equip");
    ability->ScreenClick();
    Seconds(1.0);
    ASSERT_EQ(ability->state, FTETutorial_5::TutState::ChooseSlot);
    turnsAndStaysOn(finger, [tab] { return tab() ? static_cast<engine::Component*>(tab()->GetFirstEquipButton()) : nullptr; }, "5-slot");
    // Upright for the rest: a landscape window keeps its menus' column open.
    ASSERT_NO_FATAL_FAILURE(Turn());
    leave();

    // The pick store tutorial on the sink's handle: one sink panel for each layout.
    tw::test::TutorialPending(T::FTE6_pickstore);
    GameData::currentPicks = GameBalance::gameBalance->tutPickCountOpenStore;
    ASSERT_TRUE(FTETutorial_6::CreateTutorial(true));
    Seconds(1.5);
    auto* store = shown()->GetComponent<FTETutorial_6>();
    ASSERT_EQ(store->state, FTETutorial_6::TutState::PickStoreUnlocked);
    turnsAndStaysOn(store->finger.get(), [] {
        UIBlockSyncTab* sink = UIBlockSyncTab::GetInstance(GUIextensions::IsLandscape);
        return sink ? sink->fingerAnchor.get() : nullptr;
    }, "6-sink-handle", closeTheMenu(store->finger->FingerImg.get()));
    leave();

    // The boss tutorial on the chest quest's arrow: one quest panel for each layout.
    tw::test::TutorialPending(T::FTE10_boss);
    ASSERT_TRUE(FTETutorial_10::CreateTutorial(true));
    Seconds(1.8);
    const UIFTEFinger* bossFinger = shown()->GetComponent<FTETutorial_10>()->finger.get();
    turnsAndStaysOn(bossFinger, [] {
        UIChestDiscover* quest = UIChestDiscover::GetInstance(GUIextensions::IsLandscape);
        return quest && quest->spinArrow ? engine::RectOf(quest->spinArrow.get()) : nullptr;
    }, "10-quest-arrow", closeTheMenu(bossFinger->FingerImg.get()));
    leave();

    // The chest store and the biomes tutorials on the HUD's buttons.
    const struct {
        T tutorial;
        bool (*create)(bool);
        engine::Handle<engine::RectTransform> UIHUDController::*button;
        const char* name;
    } onTheHud[] = {{T::FTE7_cheststore, FTETutorial_7::CreateTutorial, &UIHUDController::chestLoc, "7-chest-button"},
                    {T::FTE8_explorebiomes, FTETutorial_8::CreateTutorial, &UIHUDController::mapLoc, "8-map-button"}};
    for (const auto& c : onTheHud) {
        tw::test::TutorialPending(c.tutorial);
        ASSERT_TRUE(c.create(true));
        Seconds(1.0);
        auto* finger = shown()->GetComponentInChildren<UIFTEFinger>(true);
        turnsAndStaysOn(finger, [&c] { return (UIHUDController::Instance.get()->*c.button).get(); }, c.name);
        leave();
    }

    // The templates' own hands: the skill tutorial's on the equipment button, the quest chest
    // tutorial's on the quest panel's arrow (one panel for each layout).
    tw::test::TutorialPending(T::FTE3_skill);
    GameData::currentPicks = 200;
    ASSERT_TRUE(FTETutorial_3::CreateTutorial(true));
    Seconds(3.0);
    auto* skill = shown()->GetComponent<FTETutorial_3>();
    turnsAndStays([skill] { return HandOn(skill->ActionFingerLoc.get(), skill->ActionFinger.get(), UIHUDController::Instance->playerLoc.get()); },
                  "3-equipment-button", {});
    leave();
    tw::test::TutorialPending(T::FTE4_questchest);
    PrestigeController::Level = 1;  // the quest chest is open to the player
    ASSERT_TRUE(FTETutorial_4::CreateTutorial(true));
    Seconds(2.5);
    auto* quest = shown()->GetComponent<FTETutorial_4>();
    turnsAndStays([quest] {
        UIChestDiscover* panel = UIChestDiscover::GetInstance(GUIextensions::IsLandscape);
        return panel && HandOn(quest->ActionFingerLoc.get(), quest->ActionFinger.get(), engine::RectOf(panel->spinArrow.get()));
    }, "4-quest-arrow", closeTheMenu(quest->ActionFinger.get()));
}
