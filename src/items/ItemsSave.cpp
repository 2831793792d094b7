// The items' members of the save record, both ways side by side, and their share of the time
// away.
#include "items/ItemsSave.h"

#include <algorithm>
#include <string>

#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "items/ArtifactController.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/FurnaceController.h"
#include "items/RunicDust.h"
#include "items/UIFurnaceBlockSelectScreen.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"
#include "state/GameDataItems.h"

void ItemsSave::Capture(EncryptPrefs& r) {
    r.artifactPower = ArtifactController::SerializeArtifactPowerLevels();
    r.artifactState = ArtifactController::SerializeArtifactStates();
    r.artifactSeeds = ArtifactController::SerializeArtifactSeeds();
    r.artifactSlots = ArtifactController::artifactSlotsUnlocked;
    r.ArtifactAdditionalSlots = ArtifactController::SerializeArtifactSlots();
    r.artifactNew = ArtifactController::SerializeArtifactNew();
    r.artifactCreateId = ArtifactController::SerializeArtifactRollVersions();
    r.artifactLocked = ArtifactController::SerializeArtifactLocked();
    RunicDust::GetCountAndHash(r.runicDust);
    EnderPearls::GetCountAndHash(r.enderPearls);
    ArtifactDust::GetCountAndHash(r.artDust);

    // The furnace: the work in progress only while it works, else the selected block.
    if (FurnaceController::FurnaceActive()) {
        const FurnaceController::FurnaceOperation& op = *FurnaceController::CurrentOperation;
        r.furnaceWasActive = true;
        r.furnaceBlock = op.CraftedBlock;
        r.furnaceQueueCount = FurnaceController::CraftQueueSize();
        r.furnaceQueueTotal = FurnaceController::CraftQueueTotalSize();
        // Whole seconds, rounded down; never negative, and a broken (NaN) time saves as done.
        const float remaining = op.RemainingCraftTime;
        r.furnaceRemainingSecondsOnOp =
            remaining > 0.0f ? engine::legacy::TruncToInt32(std::min(remaining, 2.0e9f)) : 0;
    } else {
        r.furnaceBlock = FurnaceController::SelectedBlock;
    }
    r.furnaceBoostTime = FurnaceController::AdBoostDurationSec;
    r.furnaceBoostLevel = static_cast<int32_t>(FurnaceController::BoostLevel);
    r.BlockFurnaceBiomeTabsExpanded = saved::Copy(UIFurnaceBlockSelectScreen::biomeTabExpanded);
}

void ItemsSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    ArtifactController::Deserialize(saved::ListOr(r.artifactPower), saved::ListOr(r.artifactState), saved::ListOr(r.artifactSeeds),
                                    r.artifactSlots, saved::ListOr(r.ArtifactAdditionalSlots), saved::ListOr(r.artifactNew),
                                    saved::ListOr(r.artifactCreateId), saved::ListOr(r.artifactLocked));
    RunicDust::Setup(r.runicDust);  // each refuses a negative amount
    EnderPearls::Setup(r.enderPearls);
    ArtifactDust::Setup(r.artDust);

    // The furnace. Work whose figures cannot be (a negative count, total or time, a kind that is
    // no block) is dropped with a note; the rest of the record loads.
    const bool furnaceFiguresSound = r.furnaceRemainingSecondsOnOp >= 0 && r.furnaceQueueCount >= 0 &&
                                     r.furnaceQueueTotal >= 0 && engine::EnumIsDefined(r.furnaceBlock);
    if (r.furnaceWasActive && furnaceFiguresSound) {
        FurnaceController::SetupFromLoad(r.furnaceBlock, r.furnaceRemainingSecondsOnOp, r.furnaceQueueCount,
                                         r.furnaceQueueTotal);
    } else if (r.furnaceWasActive) {
        engine::Debug::LogWarning("The saved furnace work (block " + std::to_string(static_cast<int32_t>(r.furnaceBlock)) +
                                  ", " + std::to_string(r.furnaceQueueCount) + " of " + std::to_string(r.furnaceQueueTotal) +
                                  ", " + std::to_string(r.furnaceRemainingSecondsOnOp) +
                                  " s) is out of range; the furnace is left idle");
        FurnaceController::SetupFromLoad(BlockIndex::Wood, 0, 0, 0);
    } else if (r.furnaceBlock != BlockIndex::Wood && engine::EnumIsDefined(r.furnaceBlock)) {
        FurnaceController::SelectedBlock = r.furnaceBlock;
    }
    // The boost runs again from these when play starts (the player state keeps them too); until
    // then they are also what the next save writes.
    const auto boostLevel = static_cast<FurnaceBoostLevel>(r.furnaceBoostLevel);
    const bool boostSound = r.furnaceBoostTime >= 0 && engine::EnumIsDefined(boostLevel);
    FurnaceController::AdBoostDurationSec = boostSound ? r.furnaceBoostTime : 0;
    FurnaceController::BoostLevel = boostSound ? boostLevel : FurnaceBoostLevel::None;
    if (r.BlockFurnaceBiomeTabsExpanded && !r.BlockFurnaceBiomeTabsExpanded->empty())
        saved::CopyArray(r.BlockFurnaceBiomeTabsExpanded, UIFurnaceBlockSelectScreen::biomeTabExpanded,
                  engine::EnumCount<Biomes>() + 3, "BlockFurnaceBiomeTabsExpanded");
}

void ItemsSave::PayTimeAway(int32_t seconds) { FurnaceController::HandleIdleReturnTime(seconds); }

void ItemsSave::ResumeTimers(const engine::DateTime& lastSave) {
    // The boost as the loaded record left it (kept by the player state for the start of play).
    if (FurnaceController* furnace = FurnaceController::Instance.get())
        furnace->SetupBoostFromResume(lastSave, GameData::_furnaceBoostTime, GameData::_furnaceBoostLevel);
}

void ItemsSave::ResetNewGame(HookPhase phase) {
    if (phase == HookPhase::Before) {
        FurnaceController::CancelOps();
        FurnaceController::AdBoostDurationSec = 0;
        RunicDust::Reset();
        EnderPearls::Reset();
        ArtifactDust::Reset();
        FurnaceController::SetupFromLoad(BlockIndex::Wood, 0, 0, 0);
    } else {
        ArtifactController::ResetAll();
    }
}

void ItemsSave::ResetPrestige(HookPhase phase) {
    if (phase == HookPhase::Before) FurnaceController::CancelOps();
}
