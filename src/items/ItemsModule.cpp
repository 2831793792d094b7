// The registration unit of the artifacts, furnace, special currencies and gear: the runic
// shower's template, the gear's pictures, the gear store's tab, the spend popups and the runic reward screen, and their class-level state.
#include "core/GameModule.h"
#include "items/ArtifactController.h"
#include "items/ArtifactDust.h"
#include "items/BossPPSItemData.h"
#include "items/EnderPearls.h"
#include "items/FurnaceController.h"
#include "items/GearArt.h"
#include "items/PPSBiomeItems.h"
#include "items/RunicDust.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "items/SeasonalGear.h"
#include "items/UIFurnaceBlockSelectScreen.h"
#include "items/UIGearStoreTab.h"
#include "items/UIRunicRewardAnimation.h"
#include "items/UISpendBlocksPopup.h"
#include "items/UISpendPicksPopup.h"
#include "items/UISpendRunicPopup.h"
#include "store/UIStoreScreen.h"

namespace {
void RegisterResources() {
    RunicPurchasedParticleSystem::RegisterTemplate();
    GearArt::Register();
}

void RegisterScreens() {
    UISpendRunicPopup::RegisterTemplate();
    UISpendPicksPopup::RegisterTemplate();
    UISpendBlocksPopup::RegisterTemplate();
    UIRunicRewardAnimation::RegisterTemplate();
    UIStoreScreen::RegisterTab(UIStoreScreen::kGearTab, "UI_MENUS/STORE_TAB_GEAR", UIGearStoreTab::BuildTab);
}

void ResetState() {
    RunicDust::ResetForTests();
    EnderPearls::ResetForTests();
    ArtifactDust::ResetForTests();
    ArtifactController::ResetForTests();
    FurnaceController::ResetSavedStateForTests();
    UIFurnaceBlockSelectScreen::ResetForTests();
    PPSBiomeItems::ResetForTests();
    SeasonalGear::ResetForTests();
    RareKeyItems::ResetForTests();
    BossPPSItemData::ResetForTests();
    UIGearStoreTab::ResetForTests();
}
} // namespace

extern const GameModule kItemsModule{
    .name = "items",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .resetState = ResetState,
};
