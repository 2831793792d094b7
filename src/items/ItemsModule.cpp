// The registration unit of the artifacts, furnace, special currencies and gear: the runic
// shower's template, the gear's and the artifacts' pictures, the gear and ender stores' tabs, the
// furnace and its pictures, the spend popups, the runic reward screen and the artifact details,
// and their class-level state.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/GameModule.h"
#if TW_DEVELOPMENT_BUILD
#include "debug/DebugCommands.h"
#endif
#include "engine/Enum.h"
#include "engine/Log.h"
#include "items/ArtifactArt.h"
#include "items/ArtifactController.h"
#include "items/ArtifactDust.h"
#include "items/BossPPSItemData.h"
#include "items/EnderPearls.h"
#include "items/FurnaceArt.h"
#include "items/RunicMachineArt.h"
#include "items/FurnaceController.h"
#include "items/GearArt.h"
#include "items/ItemsSave.h"
#include "items/PPSBiomeItems.h"
#include "items/RunicDust.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "items/SeasonalGear.h"
#include "items/UIArtifactInfoPopup.h"
#include "items/UIEnderStore.h"
#include "items/UIFurnaceBlockSelectScreen.h"
#include "items/UIGearInfoPopup.h"
#include "items/UIGearInventoryGroupView.h"
#include "items/UIGearStoreTab.h"
#include "items/UIRunicRewardAnimation.h"
#include "items/UISpendBlocksPopup.h"
#include "items/UISpendPicksPopup.h"
#include "items/UISpendRunicPopup.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"
#include "store/UIStoreScreen.h"

namespace {
void RegisterResources() {
    RunicPurchasedParticleSystem::RegisterTemplate();
    GearArt::Register();
    FurnaceArt::Register();
    RunicMachineArt::Register();
    ArtifactArt::Register();
}

void BuildMainScene() { FurnaceController::CreateInScene(); }

#if TW_DEVELOPMENT_BUILD
// Whole numbers from 1 to the limit, as the commands take them.
std::optional<int32_t> Count(const std::string& text, int32_t limit) {
    int32_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > limit) return std::nullopt;
    return n;
}

// "artifact LEVEL" hands over a new artifact of that level as a chest would; "pearls N" awards
// ender pearls, which otherwise only a prestige brings.
void RegisterArtifactCommands() {
    DebugCommands::Register(
        "artifact",
        [](const DebugCommands::Args& args) -> std::optional<std::string> {
            if (args.size() == 1 && Count(args[0], 1000)) return std::nullopt;
            return "artifact needs a power level from 1 to 1000";
        },
        [](const DebugCommands::Args& args) {
            ArtifactController::AddNewArtifact(ArtifactController::GenerateNewArtifact(*Count(args[0], 1000)));
        });
    DebugCommands::Register(
        "pearls",
        [](const DebugCommands::Args& args) -> std::optional<std::string> {
            if (args.size() == 1 && Count(args[0], 1000000)) return std::nullopt;
            return "pearls needs a number of ender pearls from 1 to 1000000";
        },
        [](const DebugCommands::Args& args) { EnderPearls::Award(*Count(args[0], 1000000)); });
}

// "craft BLOCK COUNT" gives what the order lacks of its ingredients and starts the furnace on it,
// as its craft button does; each block made is logged, so a headless run shows the furnace at work.
void RegisterDebugCommands() {
    DebugCommands::Register(
        "craft",
        [](const DebugCommands::Args& args) -> std::optional<std::string> {
            if (args.size() == 2 && engine::EnumParse<BlockIndex>(args[0]) && std::atoi(args[1].c_str()) > 0)
                return std::nullopt;
            return "craft needs a block kind with a recipe and a count, such as Pumpkin 3";
        },
        [](const DebugCommands::Args& args) {
            const BlockIndex block = *engine::EnumParse<BlockIndex>(args[0]);
            const int32_t count = std::atoi(args[1].c_str());
            for (const FurnaceController::Cost& c : FurnaceController::RecipeCost(block, count))
                GameData::AddBlockToInventory(c.block, std::max(0, c.amount - GameData::GetBlockCount(c.block)), false, 0);
            if (FurnaceController::ConvertNum(block, count))
                engine::Debug::Log("Furnace started on " + args[1] + " " + args[0]);
            else
                engine::Debug::LogWarning("The furnace cannot make " + args[1] + " " + args[0] + " now");
        });
    RegisterArtifactCommands();
}
#endif


void RegisterScreens() {
    UISpendRunicPopup::RegisterTemplate();
    UISpendPicksPopup::RegisterTemplate();
    UISpendBlocksPopup::RegisterTemplate();
    UIRunicRewardAnimation::RegisterTemplate();
    UIStoreScreen::RegisterTab(UIStoreScreen::kGearTab, "UI_MENUS/STORE_TAB_GEAR", UIGearStoreTab::BuildTab);
    UIFurnaceBlockSelectScreen::RegisterTemplate();
    UIStoreScreen::RegisterTab(UIStoreScreen::kEnderTab, "UI_MENUS/STORE_TAB_ENDER", UIEnderStore::BuildTab);
    UIArtifactInfoPopup::RegisterTemplate();
    UIGearInfoPopup::RegisterTemplate();
}

void ResetState() {
    RunicDust::ResetForTests();
    EnderPearls::ResetForTests();
    ArtifactDust::ResetForTests();
    ArtifactController::ResetForTests();
    FurnaceController::ResetSavedStateForTests();
    UIFurnaceBlockSelectScreen::ResetForTests();
    UIGearInventoryGroupView::ResetForTests();
    PPSBiomeItems::ResetForTests();
    SeasonalGear::ResetForTests();
    RareKeyItems::ResetForTests();
    BossPPSItemData::ResetForTests();
    UIGearStoreTab::ResetForTests();
}

// The income follows a new balance and the income stats; the artifacts' prices are worked out
// again.
void FollowBalanceInItems() {
    GameData::updatePPS();
    ArtifactController::ClearArtifactCostCache();
}

void FollowStatInItems(Stat stat) {
    switch (stat) {
    case Stat::OverallPPSPercent:
    case Stat::ArmorPPSPercent:
    case Stat::WeaponPPSPercent:
    case Stat::CompanionPPSPercent:
    case Stat::TreasurePPSPercent:
    case Stat::BiomeItemPPSPercent:
    case Stat::TempPPSBoostPercent:
        GameData::updatePPS();
        break;
    default:
        break;
    }
}

void ConnectEvents() {
    GameBalance::OnGameBalanceRefreshed.AddUnique(&FollowBalanceInItems);
    StatController::StatUpdated.AddUnique(&FollowStatInItems);
}

} // namespace

extern const GameModule kItemsModule{
    .name = "items",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .registerDebugCommands = TW_DEBUG_COMMANDS(RegisterDebugCommands),
    .connectEvents = ConnectEvents,
    .captureSave = ItemsSave::Capture,
    .restoreSave = ItemsSave::Restore,
    .resetNewGame = ItemsSave::ResetNewGame,
    .resetPrestige = ItemsSave::ResetPrestige,
    .payTimeAway = ItemsSave::PayTimeAway,
    .resumeTimers = ItemsSave::ResumeTimers,
};
