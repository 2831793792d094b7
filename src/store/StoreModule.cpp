// The registration unit of the store, rewarded ads and offers: the store screen's shell and the
// state the stand-ins keep.
#include "core/GameModule.h"
#include "store/AdsController.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"
#include "store/IronSourceObjectScript.h"
#include "store/PickSyncController.h"
#include "store/UIStoreScreen.h"

namespace {
void RegisterScreens() { UIStoreScreen::RegisterTemplate(); }

void BuildMainScene() { IronSourceObjectScript::CreateInScene(); }

void ResetState() {
    PickSyncController::ResetForTests();
    EliteSubController::ResetForTests();
    IAPController::ResetForTests();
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
