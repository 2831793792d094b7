// The registration unit of the store, rewarded ads and offers: the store screen's shell with its
// runic tab, the purchase retry screen, the special offer's upsell, the subscription's offer and the
// subscriber's screen, the first subscription's celebration, the pick sink's HUD strip, the ad
// bridge and the purchase flow's scene objects and the state the store keeps.
#include "core/GameModule.h"
#include "store/AdsController.h"
#include "store/EliteAnimationScript.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"
#include "store/IronSourceObjectScript.h"
#include "store/PickSyncController.h"
#include "store/SpecialOfferController.h"
#include "store/StoreIAPs.h"
#include "store/StoreSave.h"
#include "store/UIBlockSyncTab.h"
#include "store/UIRunicStoreTab.h"
#include "store/UISpecialofferUpsell.h"
#include "store/UIPurchaseRetryPopup.h"
#include "store/UIStoreScreen.h"
#include "store/UISubscriptionPopup.h"
#include "store/UIVIPScreen.h"

namespace {
void RegisterResources() { EliteAnimationScript::RegisterTemplate(); }

void RegisterScreens() {
    UIStoreScreen::RegisterTab(UIStoreScreen::kRunicTab, "UI_MENUS/STORE_TAB_RUNIC", UIRunicStoreTab::BuildTab);
    UIStoreScreen::RegisterTemplate();
    UIPurchaseRetryPopup::RegisterTemplate();
    UIBlockSyncTab::RegisterTemplate();
    UISpecialofferUpsell::RegisterTemplate();
    UIVIPScreen::RegisterTemplate();
    UISubscriptionPopup::RegisterTemplate();
}

// The ad network's bridge, then the purchase handler with the store's listener, which starts the
// store with the catalogue.
void BuildMainScene() {
    IronSourceObjectScript::CreateInScene();
    IAPController::Create();
}

void ResetState() {
    PickSyncController::ResetForTests();
    UIBlockSyncTab::s_instances.clear();
    EliteSubController::ResetForTests();
    IAPController::ResetForTests();
    StoreIAPs::ResetForTests();
    SpecialOfferController::ResetForTests();
    AdsController::ResetForTests();
    IronSourceObjectScript::ironSourceInstance.Reset();
    IronSourceObjectScript::ResetOfferwallForTests();
}
} // namespace

extern const GameModule kStoreModule{
    .name = "store",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .captureSave = StoreSave::Capture,
    .restoreSave = StoreSave::Restore,
    .resetNewGame = StoreSave::ResetNewGame,
};
