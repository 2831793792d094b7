// The Easter hunt in the booted game: every one of the twenty hiding places has its egg on its
// own screen, and a tap on it collects that place and opens a bundle, so the hunt can reach 20/20.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "EventSchedule.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityInfoPopup.h"
#include "engine/Object.h"
#include "engine/Application.h"
#include "engine/ui/RectTransform.h"
#include "events/UIFestiveEggPopup.h"
#include "events/UIHiddenEggBundle.h"
#include "items/ArtifactController.h"
#include "items/GearItem.h"
#include "items/PPSEquipment.h"
#include "items/UIArtifactInfoPopup.h"
#include "items/UIArtifactWidget.h"
#include "items/UIFurnaceBlockSelectScreen.h"
#include "items/UIGearInfoPopup.h"
#include "items/UIGearInventoryItem.h"
#include "items/UISpendRunicPopup.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeInfoPopup.h"
#include "progression/TrophyController.h"
#include "progression/UITrophyWinModal.h"
#include "services/UIAboutScreen.h"
#include "services/UIRedeemCodePopup.h"
#include "state/GameDataChests.h"
#include "state/GameDataEvents.h"
#include "support/EngineTest.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

using namespace engine;
using Loc = Struts::EasterEggUILocations;

// Boots the whole game on a portrait screen, starts an Easter run and then walks one table of
// places through a single loop. A row knows how to open its place and, for the popups drawn in
// immediate mode, how to tap the egg; the other rows fall back on a search for the canvas egg.
// After the tap the loop checks GameData and the progress text, then clears the screens and the
// pending bundles so that the next row starts from the field. The rows share one running game, so
// their order and this clearing matter.
class HiddenEggHuntTest : public tw::test::EngineTest {
protected:
    // The screen size is set before the boot, so the main scene is laid out for it from the start.
    // A failed boot is fatal here, and gtest then skips the test body.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        tw::test::Process({{"easter", -10, 86400, 3}});
        Frames(2);
    }
    static UIScreenManager& Screens() { return *UIScreenManager::Instance.get(); }
    // The two frames let the screen come up before its tabs are looked for. A screen without a
    // UITabbedWindow just stays as it opened, so a wrong name shows up later as an egg that is not
    // found.
    void ShowTab(const char* screen, int32_t tab) {
        Screens().Show(screen);
        Frames(2);
        if (auto* tabs = Screens().GetScreenComponent<UITabbedWindow>()) tabs->ShowTabIndex(tab);
    }
    // The canvas egg of that place now offered on screen, tapped where it is drawn.
    bool TapCanvasEgg(Loc place) {
        // Several eggs can exist at once, also on screens that are hidden, so an egg counts when
        // its place matches and its root is active all the way up the hierarchy. The result says
        // that a tap was sent, not that the egg was collected; the caller checks that in GameData.
        for (UIHiddenEggBundle* egg : Object::FindObjectsOfType<UIHiddenEggBundle>()) {
            GameObject* root = egg->EggRoot.get();
            if (egg->EggLocEnum != place || !root || !root->activeInHierarchy()) continue;
            const Vector2 at = RectOf(root)->WorldRect().center();
            Tap(at.x, at.y);
            return true;
        }
        return false;
    }
    // The egg of an immediate-mode popup, tapped in the GUI's space.
    bool TapLegacyEgg(const std::shared_ptr<TweenRect>& egg) {
        // The egg is null when the popup was never made or offers no egg, and that counts as a
        // miss. Otherwise the tap goes to the middle: x 100 with width 40 is tapped at 120.
        if (!egg) return false;
        const Rect r = egg->rect;
        TapGui(r.x + r.width / 2, r.y + r.height / 2);
        return true;
    }
    static void Queue(std::shared_ptr<PopupView> popup) {
        // Without a controller in the scene the popup is dropped silently, and the missing egg is
        // what makes the test fail.
        if (PopupViewController* queue = PopupViewController::Find()) queue->ShowPopup(std::move(popup), true);
    }
};

TEST_F(HiddenEggHuntTest, EveryPlaceHasAnEggThatATapCollects) {
    // These outlive the opening step because the tap comes later, from another lambda. Both
    // pickaxe rows reuse pickaxeCard, so the tap lambdas read it when they run and get the card
    // opened last.
    std::shared_ptr<PickaxeInfoPopup> pickaxeCard;
    std::shared_ptr<FlybyPopup> flyby;
    // Builds the opener of a gear popup: a loose slot is made from the inventory's template, given
    // its item and clicked through its handler, so the inventory screen need not be open. Type and
    // index are captured by value because the opener runs long after this call has returned.
    const auto gear = [this](Struts::ItemType type, int32_t index) {
        return [this, type, index] {
            auto item = std::make_shared<GearItem>(type, index);
            auto* slot = Object::Instantiate(*UIGearInventoryItem::SlotTemplate())->GetComponent<UIGearInventoryItem>();
            slot->gearItem = item;
            slot->OnItemClick();
        };
    };
    // The pickaxe is copied into the opener, while pickaxeCard is captured by reference so that
    // the new popup lands in the test's own variable.
    const auto card = [&pickaxeCard](Pickaxe p) {
        return [&pickaxeCard, p] {
            pickaxeCard = std::make_shared<PickaxeInfoPopup>(p);
            Queue(pickaxeCard);
        };
    };
    struct Place {
        Loc loc;
        std::function<void()> open;
        std::function<bool()> tap;  // none: the canvas egg of the place
    };
    const Place places[] = {
        // First: the info popup's status widget starts a run's hunt afresh until the info is seen.
        {Loc::UpdatePopup, [] { EventController::ShowCurrentEventPopup(); }, {}},
        {Loc::About, [] { Screens().Show(UIAboutScreen::kName); }, {}},
        {Loc::BvxCode, [] { Screens().Show(UIRedeemCodePopup::kName); }, {}},
        {Loc::ClayPickInfo, card(Pickaxe::Clay), [&] { return TapLegacyEgg(pickaxeCard ? pickaxeCard->eggLoc : nullptr); }},
        {Loc::GlassPickInfo, card(Pickaxe::Glass), [&] { return TapLegacyEgg(pickaxeCard ? pickaxeCard->eggLoc : nullptr); }},
        {Loc::Flyby,
         [&flyby] {
             flyby = std::make_shared<FlybyPopup>(BlockIndex::Runic, 2.5f);
             Queue(flyby);
         },
         [&] { return TapLegacyEgg(flyby ? flyby->eggLoc : nullptr); }},
        {Loc::Prestige, [this] { ShowTab(ScreenNames::BiomeScreen, 2); }, {}},
        {Loc::RunicStore, [this] { ShowTab(ScreenNames::StoreScreen, 2); }, {}},
        {Loc::BiomeMenu, [] { Screens().Show(ScreenNames::BiomeScreen); }, {}},
        {Loc::SkillTree, [this] { ShowTab(ScreenNames::PlayerEquipMenu, 1); }, {}},
        {Loc::DrillInfo,
         [] {
             // The popup is shown first because its component is reached through the screen
             // manager; the ability is then set by hand and the view drawn again for it. The
             // artifact row below works the same way.
             Screens().Show(UIAbilityInfoPopup::kScreenName);
             if (auto* popup = Screens().GetScreenComponent<UIAbilityInfoPopup>()) {
                 popup->targetAbility = AbilityController::GetAbility(AbilityType::Drill);
                 popup->UpdateView();
             }
         },
         {}},
        {Loc::FurnaceBlockSelect, [] { Screens().Show(UIFurnaceBlockSelectScreen::kScreenName); }, {}},
        {Loc::HelmInfo, gear(Struts::ItemType::Equipment, static_cast<int32_t>(PPSEquipment::Helmet)), {}},
        {Loc::ShovelInfo, gear(Struts::ItemType::Equipment, static_cast<int32_t>(PPSEquipment::Shovel)), {}},
        {Loc::PandaInfo, gear(Struts::ItemType::Companion, static_cast<int32_t>(Struts::PPSCompanion::Panda)), {}},
        {Loc::BunnyBossInfo, gear(Struts::ItemType::Boss, static_cast<int32_t>(BossType::Bunny)), {}},
        {Loc::ArtifactInfo,
         [] {
             Screens().Show(UIArtifactInfoPopup::kScreenName);
             if (auto* details = Screens().GetScreenComponent<UIArtifactWidget>()) {
                 details->SetTargetDirect(ArtifactController::GenerateNewArtifact(1));
                 details->UpdateView();
             }
         },
         {}},
        {Loc::LangSelect, [] { Screens().Show(ScreenNames::SocialScreen); }, {}},
        {Loc::TrophyModal,
         [] { UITrophyWinModal::CreateModal(TrophyController::FindTrophy(TrophyType::BunnyBoss), Record::BunnyBossWins); }, {}},
        {Loc::SpendRunicPop,
         [] { UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_RESET_PICK_STORE_TITLE", "UI_POPUP/SPENDRUNIC_RESET_PICK_STORE_BODY", "Test", 5, nullptr, "", true, false, nullptr); },
         {}},
    };
    // A new enum value without a row fails here. A place listed twice in another's stead would
    // pass this count but stop at the loop's first assertion, since its egg is already collected
    // by then.
    ASSERT_EQ(std::size(places), static_cast<size_t>(EnumCount<Loc>())) << "a case for every place";
    EXPECT_EQ(UIFestiveEggPopup::HiddenEggsCollectedProgress(), "0/20");
    int found = 0;
    for (const Place& place : places) {
        SCOPED_TRACE(EnumName(place.loc));
        // Fatal on purpose: with the egg already gone, the checks below would prove nothing about
        // this place.
        ASSERT_TRUE(GameData::IsEasterEggLocationEnabled(place.loc));
        place.open();
        RunFor(place.loc == Loc::UpdatePopup ? 3.5 : 1.5);  // the popups fade in (the event's first one locks 3 s)
        // An empty std::function tests as false, which sends the row to the canvas search.
        EXPECT_TRUE(place.tap ? place.tap() : TapCanvasEgg(place.loc)) << "its egg is on the screen";
        Frames(3);
        EXPECT_FALSE(GameData::IsEasterEggLocationEnabled(place.loc)) << "collected";
        // Counts what was really collected instead of the loop's index, so one missed egg does not
        // fail the progress text of the places after it. The final 20/20 still fails.
        if (!GameData::IsEasterEggLocationEnabled(place.loc)) ++found;
        EXPECT_EQ(UIFestiveEggPopup::HiddenEggsCollectedProgress(), std::to_string(found) + "/20");
        EXPECT_TRUE(Screens().ScreenExistsInStack(UIFestiveEggPopup::kName) || GameData::eggBundlesPending > 0)
            << "a bundle opens, or waits behind the one still to crack";
        // Back to the field for the next place (a bundle closed uncracked waits with the pending
        // ones, which this hunt does not open).
        if (UIScreenManager::UIScreen* eggs = Screens().LoadedScreen(UIFestiveEggPopup::kName)) eggs->RemoveSelf();
        Screens().BackToRoot();
        RunFor(3.0);
        // Cleared after the three seconds, so that a bundle added while the screens close is wiped
        // too. A count left over would satisfy the bundle check of the next place even if its tap
        // opened nothing.
        GameData::eggBundlesPending = 0;
    }
    EXPECT_EQ(UIFestiveEggPopup::HiddenEggsCollectedProgress(), "20/20");
}

} // namespace
