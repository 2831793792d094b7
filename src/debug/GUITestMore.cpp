// The test menu's tutorial, event, popup, purchase and "More" commands.
#include "DevelopmentBuild.h"
// The developer tools exist only in builds that have them (not in the release preset).
#if TW_DEVELOPMENT_BUILD

#include <string>

#include "backend/PFCloudSave.h"
#include "backend/PFServerTime.h"
#include "chests/ui/UIChestDiscover.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataTutorials.h"
#include "store/UIBlockSyncTab.h"
#include "core/GameLogic.h"
#include "core/ResourceManager.h"
#include "core/StandInCalls.h"
#include "debug/GUITest.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "events/EventController.h"
#include "events/SpecialEvent.h"
#include "fx/cameraAnimation.h"
#include "mining/Biome.h"
#include "platform/RewardedAds.h"
#include "platform/Service.h"
#include "progression/UIDailyRewards.h"
#include "services/PluginController.h"
#include "services/RatePopup.h"
#include "services/RedeemCodePopup.h"
#include "services/UICTAController.h"
#include "store/IAP.h"
#include "store/IAPController.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialType.h"
#include "tutorials/UITutorialManager.h"
#include "ui/PopupViewController.h"
#include "ui/UISimplePopup.h"

namespace {

// Each flag is found by the tutorial's place in the enum, and a place past the end of the list is
// skipped. Flags not named here keep their state, so a call only ever adds completed tutorials.
void MarkDone(std::initializer_list<TutorialType> tutorials) {
    for (TutorialType t : tutorials) {
        const size_t at = static_cast<size_t>(engine::EnumIndexOf(t));
        if (at < GameData::tutorialsCompleted.size()) GameData::tutorialsCompleted[at] = true;
    }
}

// Call it after the flags have changed, since the checks below decide from them. Whatever tutorial
// is on screen is destroyed first, so that one just marked done does not stay up; then the
// controller, the chest discovery view and each live sync tab look again for what is still due.
void RefreshTutorials() {
    UITutorialManager::DestroyTutorials();
    TutorialController::CheckForIncompleteFTE();
    if (UIChestDiscover* discover = UIChestDiscover::Instance()) discover->CheckFTE();
    // A handle in this list can be empty, hence the test before the call.
    for (const engine::Handle<UIBlockSyncTab>& tab : UIBlockSyncTab::s_instances)
        if (UIBlockSyncTab* t = tab.get()) t->CheckFTE();
}

// The server clock moved on by `seconds`, or set to the device's time while none is known.
void MoveServerClock(int64_t seconds) {
    // Both branches pass whole seconds since the Unix epoch. With a known server time the step is
    // added to that time, so taps add up: two taps of 3600 move the clock two hours. Without one,
    // `seconds` is not used and the integer division drops the fraction of a second.
    if (PFServerTime::TimeInitalized) PFServerTime::SetupServerTime(PFServerTime::PFUnixTime() + seconds);
    else PFServerTime::SetupServerTime((engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond);
    // Comes after the clock is set, so that the reward view works with the moved time.
    UIDailyRewards::ShowDailyReward(true);
}

} // namespace

// 86400 seconds are 24 times 3600, one full day.
void GUITest::DailyRewardTest() { MoveServerClock(86400); }

void GUITest::DailyRewardTestOneHour() { MoveServerClock(3600); }

void GUITest::TutorialDebugMenu() {
    TutButton(0, "Skip past Chest", &GUITest::FTESkipPastFreeChest, false);
    TutButton(1, "Skip past Skills", &GUITest::FTESkipPastSkills, false);
    TutButton(2, "Reset w/ FTE", [] { PFCloudSave::ResetPFCloudSave(false); }, false);
    // The argument says whether the tutorials count as completed, so ON passes false, which makes
    // them all due again, and OFF passes true.
    TutButton(3, "FTE flags ON", [] { tutorialToggle(false); }, false);
    TutButton(4, "FTE flags OFF", [] { tutorialToggle(true); }, false);
    BackToMain();
}

void GUITest::FTESkipPastFreeChest() {
    MarkDone({TutorialType::FTE1_swing, TutorialType::FTE2_buy, TutorialType::FTE11_fire, TutorialType::FTE6_pickstore,
              TutorialType::FTE10_boss, TutorialType::FTE7_cheststore});
    RefreshTutorials();
}

// The same list as the chest skip plus FTE3_skill: seven flags instead of six. A tutorial added to
// the earlier list belongs here too if this command is to keep reaching further.
void GUITest::FTESkipPastSkills() {
    MarkDone({TutorialType::FTE1_swing, TutorialType::FTE2_buy, TutorialType::FTE11_fire, TutorialType::FTE6_pickstore,
              TutorialType::FTE10_boss, TutorialType::FTE7_cheststore, TutorialType::FTE3_skill});
    RefreshTutorials();
}

void GUITest::tutorialToggle(bool completed) {
    // `auto&&` binds to plain references and also to the proxy objects a std::vector<bool> hands
    // out, which `auto&` would refuse.
    for (auto&& done : GameData::tutorialsCompleted) done = completed;
    // Holds the opposite of the tutorial flags: true when they are cleared, false when they are
    // all set.
    GameData::AchievementPopUpReply = !completed;
    GameData::UserAchievementAuth = false;
}

void GUITest::PopupDebugMenu() {
    TutButton(0, "Rate Test", &GUITest::RateTest, false);
    TutButton(2, "Delayed Popup", &GUITest::delayedPopup, false);
    TutButton(3, "Rate Popup", [] {
        // Shows the popup at once whatever the rating state is, while "Rate Test" only prepares
        // that state.
        if (PopupViewController* popups = PopupViewController::Find()) popups->ShowPopup(std::make_shared<RatePopup>(), false);
    }, false);
    // The legacy layer's redeem box, which no screen of the game opens.
    TutButton(4, "Redeem Box", [] {
        if (PopupViewController* popups = PopupViewController::Find()) popups->ShowPopup(std::make_shared<RedeemCodePopup>(), false);
    }, false);
    BackToMain();
}

// Puts the rating state back to pending, with no day noted and not disabled, and unlocks Desert.
// It opens no popup itself.
void GUITest::RateTest() {
    GameData::RateStatus = Struts::RatePopUp::Pending;
    GameData::ratePopUpDayOfYear = 0;
    GameData::rateDisabled = false;
    const size_t desert = static_cast<size_t>(engine::EnumIndexOf(Biomes::Desert));
    if (desert < GameData::biomesUnlocked.size()) GameData::biomesUnlocked[desert] = true;
}

void GUITest::delayedPopup() {
    // On the game's root object, so leaving the menu does not stop it.
    auto show = [] { UISimplePopup::CreatePopup("UI_POPUP/TIME_TRAVELER_TITLE", "UI_POPUP/TIME_TRAVELER_BODY", false); };
    // The delay is two seconds. Without a root object there is nothing to run the delay on, so the
    // popup is shown straight away.
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(show, 2.0f);
    else show();
}

void GUITest::EventMenu() {
    // The page number is a member, so it outlasts the redrawing of the buttons.
    PagedList<SpecialEvent>(eventPage, [](SpecialEvent kind) { EventController::_DEBUG_SetActiveEvent(kind); });
    BackToMain();
}

void GUITest::BackToMain() { TutButton(kSlots - 1, "Back", [this] { SwitchMenu(To(&GUITest::DebugMenu)); }, false); }

// One slot serves both directions: at page 1 or below it reads NEXT, above that PREV. From page 1
// a tap leads to 2, and the next tap back to 1. The buttons keep a reference to `page`, so the
// caller must pass a variable that outlives them, not a local.
void GUITest::PageButton(int slot, int32_t& page) {
    if (page > 1)
        TutButton(slot, "PREV", [this, &page] {
            --page;
            // Started after the number has changed, so the rebuilt buttons see the new page.
            StartCoroutine(ResetButtonCalcAfterFrame());
        }, true);
    else
        TutButton(slot, "NEXT", [this, &page] {
            ++page;
            StartCoroutine(ResetButtonCalcAfterFrame());
        }, true);
}

void GUITest::MoreMenu() {
    TutButton(0, "Screenshot", [this] { StartCoroutine(takeScreenshot()); }, false);
    TutButton(2, "Ad Verification", [] { platform::Service<platform::RewardedAds>::Get().ValidateIntegration(); }, false);
    TutButton(3, "Offer Wall", [] { PluginController::ShowOfferwall(); }, false);
    TutButton(4, "Sync Menu", [this] { SwitchMenu(To(&GUITest::SyncMenu)); }, false);
    TutButton(5, "Test Menu", [this] { SwitchMenu(To(&GUITest::AutoTestsMenu)); }, false);
    TutButton(6, "Daily Test 1day", &GUITest::DailyRewardTest, false);
    TutButton(7, "Daily Test 1hour", &GUITest::DailyRewardTestOneHour, false);
    TutButton(10, "Show CTAs", [] {
        if (UICTAController* prompts = UICTAController::Instance.get()) prompts->_debug_SpawnAllCTAS();
    }, false);
    TutButton(11, "IAP Tests", [this] { SwitchMenu(To(&GUITest::PurchaseMenu)); }, false);
    BackToMain();
}

void GUITest::PurchaseMenu() {
    int slot = 0;
    // One button for each product, in enum order, so a new enum value shows up here without
    // further work. The product is captured by value because the loop variable is gone by the time
    // of a tap.
    for (IAP product : engine::EnumValues<IAP>())
        TutButton(slot++, std::string(engine::EnumName(product)), [product] { IAPController::Purchase(product); }, false);
    BackToMain();
}

void GUITest::earthquake() {
    // Does nothing while no camera animation is registered.
    if (cameraAnimation* camera = ResourceManager::camAnimation.get()) camera->TNTQuake(0.1f, 0.05f);
}

#endif // TW_DEVELOPMENT_BUILD
