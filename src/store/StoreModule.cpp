// The registration unit of the store, rewarded ads and offers: the store screen's shell, the
// purchase retry screen, the ad bridge and the purchase flow's scene objects and the state the
// store keeps.
#include "core/GameModule.h"
#include "store/AdsController.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"
#include "store/IronSourceObjectScript.h"
#include "store/PickSyncController.h"
#include "store/SpecialOfferController.h"
#include "store/StoreIAPs.h"
#include "store/UIBlockSyncTab.h"
#include "store/UISpecialofferUpsell.h"
#include "store/UIPurchaseRetryPopup.h"
#include "store/UIStoreScreen.h"

namespace {
void RegisterScreens() {
    UIStoreScreen::RegisterTemplate();
    UIPurchaseRetryPopup::RegisterTemplate();
    UIBlockSyncTab::RegisterTemplate();
    UISpecialofferUpsell::RegisterTemplate();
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
}
} // namespace

extern const GameModule kStoreModule{
    .name = "store",
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
};
