// The registration unit of the chests: the main scene's chest slots and discovery, the class-level
// state of the chests (the controllers are single instances kept across scene loads, which reset
// themselves), and their part of the save record, a new game and the time away (ChestsSave).
#include <string>

#include "chests/ChestAnimationNew.h"
#include "chests/ChestArt.h"
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ChestDrops.h"
#include "chests/ChestMemory.h"
#include "chests/ChestsSave.h"
#include "chests/rewards/ItemCostTiers.h"
#include "chests/rewards/ItemTiers.h"
#include "chests/rewards/PieSliceAwardCategory.h"
#include "chests/ui/UIChestDiscover.h"
#include "chests/ui/UIChestInfoPopup.h"
#include "chests/ui/UIChestStoreTab.h"
#include "core/GameModule.h"
#if TW_DEVELOPMENT_BUILD
#include "debug/DebugCommands.h"
#endif
#include "engine/Enum.h"
#include "engine/Log.h"
#include "state/GameBalance.h"
#include "state/GameDataChests.h"
#include "state/StatController.h"

namespace {
void RegisterResources() {
    PieSliceAwardCategory::RegisterLoader();
    ChestArt::Register();
    ChestAnimationNew::RegisterTemplates();
}

void RegisterScreens() {
    UIChestStoreTab::RegisterTemplate();
    UIChestInfoPopup::RegisterTemplate();
    UIChestDiscover::RegisterTemplate();
}

void BuildMainScene() {
    // Both usually exist already (the save load made them); the discovery sets itself up on the
    // field once the main scene starts.
    ChestController::instance();
    ChestDiscoverController::instance();
}

#if TW_DEVELOPMENT_BUILD
void RegisterRollCommand();

// "chest KIND" puts a chest of that kind into the first empty slot and starts its unlock when no
// other slot counts down, so found chests can be had and watched without mining for them.
void RegisterDebugCommands() {
    DebugCommands::Register(
        "chest",
        [](const DebugCommands::Args& args) -> std::optional<std::string> {
            if (args.size() == 1 && engine::EnumParse<ChestSize>(args[0])) return std::nullopt;
            return "chest needs a chest kind, such as iron or tutorial";
        },
        [](const DebugCommands::Args& args) {
            ChestController* chests = ChestController::instance();
            const ChestSize kind = *engine::EnumParse<ChestSize>(args[0]);
            if (!chests->TryAddChest(kind)) {
                engine::Debug::LogWarning("No chest slot is free for " + args[0]);
                return;
            }
            for (ChestData& slot : chests->chests) {
                if (slot.chestState != ChestData::ChestState::Active || slot.chestSize != kind) continue;
                slot.StartChestTimer();
                engine::Debug::Log(args[0] + " chest in a slot, " + slot.GetTimeStatusString());
                break;
            }
        });
    RegisterRollCommand();
}

// The kinds named by a chest command's option (open-chests, award-chests), all of them known.
DebugCommands::Check ChestKinds(std::string option) {
    return [option](const DebugCommands::Args& args) -> std::optional<std::string> {
        if (args.empty()) return option + " needs one or more chest kinds, such as iron,gold_premium";
        for (const std::string& a : args)
            if (!engine::EnumParse<ChestSize>(a)) return option + ": " + a + " is no chest kind";
        return std::nullopt;
    };
}

// "openchests KIND..." rolls and grants a chest of each kind in turn, as a developer menu does,
// and logs what each gave: with the program's --seed the log is the same on every run.
// "awardchests KIND..." gives them as a reward or a purchase does: each opens into its scene, the
// first a frame later and the others one after another as the scene before them closes; a line
// in the log says when the last has closed.
void RegisterRollCommand() {
    DebugCommands::Register("openchests", ChestKinds("open-chests"), [](const DebugCommands::Args& args) {
        for (const std::string& a : args) {
            ChestDrops& roller = GameBalance::gameBalance->ChestDef;
            roller.overrideDropData.reset();
            roller.CalculateRolls(*engine::EnumParse<ChestSize>(a));
            GameData::handleChestDrops(roller);
            engine::Debug::Log("Chest " + a + ": " + roller.Describe());
        }
    });
    DebugCommands::Register("awardchests", ChestKinds("award-chests"), [](const DebugCommands::Args& args) {
        std::string kinds;
        for (const std::string& a : args) {
            GameData::chestPendingOpenQueue.push_back(*engine::EnumParse<ChestSize>(a));
            kinds += (kinds.empty() ? "" : ",") + a;
        }
        // An opening on screen opens them itself when it closes.
        const ChestController* chests = ChestController::instance();
        if (chests && chests->IsOpeningShown()) return;
        GameData::ProcessChestPendingQueue([kinds] { engine::Debug::Log("Awarded chests opened: " + kinds); });
    });
}
#endif


void ResetState() {
    ChestAnimationNew::s_initPools = false;
    ChestMemory::ResetForTests();
    ChestsSave::OpeningSoon.clear();
    ChestsSave::PaidPickaxes.clear();
    ItemCostTiers::ClearData();
    ItemTiers::ResetForTests();
    ChestController::OnChestAdded.Clear();
    ChestController::OnStateLoaded.Clear();
    ChestController::OnChestReadyEvent.Clear();
    ChestController::OnChestOpenEvent.Clear();
    ChestDiscoverController::OnChestDiscovered.Clear();
    ChestDiscoverController::OnDiscoverProgress.Clear();
    ChestDiscoverController::OnDiscoverProgressWrongBiome.Clear();
    ChestDiscoverController::OnStateLoaded.Clear();
    UIChestDiscover::s_instances.clear();
    UIChestDiscover::instance.reset();
}

// A new balance's prices are worked out again; the discovery wall's goal follows its stat.
void FollowStatInChests(Stat stat) {
    if (stat != Stat::ChestFindCount) return;
    if (auto* chests = ChestDiscoverController::instance()) chests->UpdateWallGoal();
}

void ConnectEvents() {
    GameBalance::OnGameBalanceRefreshed.AddUnique(&ItemCostTiers::ClearData);
    StatController::StatUpdated.AddUnique(&FollowStatInChests);
}

} // namespace

extern const GameModule kChestsModule{
    .name = "chests",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .registerDebugCommands = TW_DEBUG_COMMANDS(RegisterDebugCommands),
    .connectEvents = ConnectEvents,
    .captureSave = ChestsSave::Capture,
    .restoreSave = ChestsSave::Restore,
    .resetNewGame = ChestsSave::ResetNewGame,
    .resumeTimers = ChestsSave::ResumeTimers,
};
