// The mining field's members of the save record, both ways side by side, and their share of the
// time away. The biome in play is saved from the field, or the saved one while it waits for the
// main scene; it is set again once the record's conversions have run.
#include "mining/MiningSave.h"

#include "mining/BiomeController.h"
#include "mining/MythicalBlockController.h"
#include "mining/UIBlockInventoryTab.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"

namespace {

// The biome in play, or the saved one while it waits for the main scene.
Biomes BiomeInPlay() {
    return BiomeController::hasBiomeInit ? BiomeController::CurrentBiome().biomeLocation
                                         : BiomeController::biomeFromSaveData;
}

} // namespace

void MiningSave::Capture(EncryptPrefs& r) {
    r.mythicalItems = MythicalBlockController::SerializeMythicItems();
    r.GOCPending = MythicalBlockController::GiftOfConquerorPending;
    r.biomeTimers = BiomeController::SerializeBiomeTimers();
    r.BlockInvBiomeTabsExpanded = saved::Copy(UIBlockInventoryTab::biomeTabExpanded);
    r.activeBiome = BiomeController::powerReturnBiome.value_or(BiomeInPlay());
}

void MiningSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    MythicalBlockController::DeserializeMythicItems(saved::ListOr(r.mythicalItems));
    MythicalBlockController::GiftOfConquerorPending = r.GOCPending;
    MythicalBlockController::CheckForGiftOfConqueror();
    BiomeController::DeserializeBiomeTimers(saved::ListOr(r.biomeTimers));
    if (r.BlockInvBiomeTabsExpanded && !r.BlockInvBiomeTabsExpanded->empty())
        UIBlockInventoryTab::LoadExpanded(*r.BlockInvBiomeTabsExpanded);
}

void MiningSave::RestoreConverted(const EncryptPrefs& r, bool, HookPhase phase) {
    if (phase == HookPhase::After) BiomeController::SetBiomeDataFromSave(r.activeBiome);
}

void MiningSave::PayTimeAway(int32_t seconds) { BiomeController::UpdateTimers(seconds); }

void MiningSave::ResetNewGame(HookPhase phase) {
    if (phase != HookPhase::Before) return;
    MythicalBlockController::Reset();
    BiomeController::powerReturnBiome.reset();
    BiomeController::SetBiome(Biomes::Plain, false, false, false);
}

void MiningSave::ResetPrestige(HookPhase phase) {
    if (phase == HookPhase::After) BiomeController::SetBiome(Biomes::Plain, false, false, false);
}
