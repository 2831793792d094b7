// Chest and reward grants: a rolled chest reaches the player state in a fixed order before its
// opening scene shows it; wheel slices, chests opened at once and chests waiting in the pending
// queue; and what follows the last opening scene. Chest records come from the balance documents'
// drop tables, so they are outside input: an unknown kind or a negative amount is skipped with a
// logged error and the rest of the record is still granted.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "backend/PFCloudSave.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "chests/ChestMemory.h"
#include "chests/ChestsSave.h"
#include "chests/rewards/PieSliceAward.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "events/SnomonDropData.h"
#include "events/UIFestiveEggPopup.h"
#include "items/ArtifactController.h"
#include "items/ArtifactData.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "pickaxes/UIPickaxeFeaturePopup.h"
#include "progression/Achievements.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "state/GameData.h"
#include "store/SpecialOfferController.h"
#include "store/UISpecialofferUpsell.h"

namespace {

template <class E>
bool Known(E value, const char* what) {
    if (engine::EnumIsDefined(value)) return true;
    engine::Debug::LogError(std::string("A reward holds an unknown ") + what + " " +
                            std::to_string(engine::EnumToInt(value)) + "; it is skipped");
    return false;
}

// Parallel lists of a record are walked as far as both go.
size_t PairedLength(size_t a, size_t b, const char* what) {
    if (a != b)
        engine::Debug::LogError(std::string("A chest's ") + what + " lists differ in length (" + std::to_string(a) +
                                " and " + std::to_string(b) + "); the shorter is granted");
    return std::min(a, b);
}

bool Granted(int32_t amount, const char* what) {
    if (amount >= 0) return true;
    engine::Debug::LogError(std::string("A reward holds ") + std::to_string(amount) + " " + what + "; it is skipped");
    return false;
}

template <class E>
void RaiseLevel(GameData::IntArray& levels, E item) {
    const auto i = static_cast<size_t>(engine::EnumToInt(item));
    if (i < levels.size() && levels[i] < std::numeric_limits<int32_t>::max()) ++levels[i];
}

template <class E>
void MarkOwned(GameData::BoolArray& owned, E item) {
    const auto i = static_cast<size_t>(engine::EnumToInt(item));
    if (i < owned.size()) owned[i] = true;
}

void UnlockPickaxe(Pickaxe pick, const char* origin) {
    PickaxeController::UnlockPickaxe(pick, true);
    Achievements::PickaxeUnlock(pick);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::PickaxeEvent, {{"content", std::string("Unlock")},
                                                                   {"type", std::string(engine::EnumName(pick))},
                                                                   {"origin", std::string(origin)}});
}

void AddAbilityCards(AbilityType type, int32_t cards) {
    if (!Known(type, "ability") || !Granted(cards, "ability cards")) return;
    if (Ability* ability = AbilityController::GetAbility(type)) ability->AddQuantity(cards);
}

void OpenChest(ChestSize size) { ChestController::OpenOrQueueChest(size); }

// A prompt threshold that moves on with the chests opened; it stops at the 32-bit limit.
int32_t NextPrompt(int32_t opened, int32_t divisor, int32_t step) {
    return engine::legacy::SaturateToInt32(static_cast<int64_t>(opened) + opened / divisor + step);
}

} // namespace

// ---- Chests ----

void GameData::handleChestDrops(const ChestDrops& newChest) {
    const size_t blocks = PairedLength(newChest.generatedBlocks.size(), newChest.blockQuantity.size(), "block");
    for (size_t i = 0; i < blocks; ++i) {
        const BlockIndex block = newChest.generatedBlocks[i];
        const int32_t amount = newChest.blockQuantity[i];
        if (!Known(block, "block kind") || !Granted(amount, "blocks")) continue;
        // Runic counts both as dust and in its inventory slot.
        if (block == BlockIndex::Runic) RunicDust::Award(amount, RunicDust::RunicRewardOrigins::SnoMon);
        AddChestBlocks(block, amount);
    }

    if (newChest.genPPScompanion) {
        if (Known(*newChest.genPPScompanion, "companion")) RaiseLevel(ppsCompanionLevels, *newChest.genPPScompanion);
    } else if (newChest.genSeasonalItem && Known(*newChest.genSeasonalItem, "seasonal item")) {
        RaiseLevel(seasonalItemLevels, *newChest.genSeasonalItem);
        Achievements::EventSeason();
    }
    if (newChest.genChestTreasure && Known(*newChest.genChestTreasure, "chest treasure")) {
        MarkOwned(chestTreasures, *newChest.genChestTreasure);
        if (*newChest.genChestTreasure == Struts::ChestTreasure::TNT)
            Achievements::UnlockSpecial(Achievements::SpecialAchievementEvent::TNT, 0);
    }
    if (newChest.genSeasonalTreasure && Known(*newChest.genSeasonalTreasure, "seasonal treasure")) {
        MarkOwned(seasonalTreasures, *newChest.genSeasonalTreasure);
        Achievements::EventSeason();
    }

    if (newChest.genPickaxe && Known(*newChest.genPickaxe, "pickaxe")) {
        UnlockPickaxe(*newChest.genPickaxe, newChest.IsIAP() ? "large_chest" : "small_chest");
        ChestMemory::ResetPickaxeMemForChest(newChest.size);
    } else {
        ChestMemory::IncrementPickaxeMemForChest(newChest.size);  // the pity counter of its kind
    }

    if (newChest.runicDrop && Granted(*newChest.runicDrop, "runic"))
        RunicDust::Award(*newChest.runicDrop, RunicDust::RunicRewardOrigins::FreeChest);
    for (const auto& artifact : newChest.genArtifacts) ArtifactController::AddNewArtifact(artifact);
    const size_t abilities = PairedLength(newChest.generatedAbilities.size(), newChest.abilityQuantity.size(), "ability");
    for (size_t i = 0; i < abilities; ++i)
        AddAbilityCards(newChest.generatedAbilities[i], newChest.abilityQuantity[i]);

    for (const ChestSeasonalGearDropData& drop : newChest.specificSeasonalGearDrops) {
        if (drop.isItem) {
            if (Known(drop.itemEnum, "seasonal item")) RaiseLevel(seasonalItemLevels, drop.itemEnum);
        } else if (Known(drop.treasureEnum, "seasonal treasure")) {
            MarkOwned(seasonalTreasures, drop.treasureEnum);
        }
        Achievements::EventSeason();
    }

    if (newChest.resetPapaKlawzTimer) {
        SnomonDropData::canWatchSnowAd = true;
        snowmonVisitTimer = 0;
    }
    if (newChest.skillPointsDrop && Granted(*newChest.skillPointsDrop, "skill points"))
        skillPointsPending = engine::legacy::SaturateToInt32(static_cast<int64_t>(skillPointsPending) + *newChest.skillPointsDrop);
    if (newChest.enderPearlDrop && Granted(*newChest.enderPearlDrop, "ender pearls"))
        EnderPearls::Award(*newChest.enderPearlDrop);
    if (newChest.genEggBundleCount > 0)
        eggBundlesPending = engine::legacy::SaturateToInt32(static_cast<int64_t>(eggBundlesPending) + newChest.genEggBundleCount);

    updatePPS();
    RecordsController::IncrementRecord(Record::ChestsOpened);
    Achievements::EventChest(RecordsController::GetIntRecord(Record::ChestsOpened));
    // The services get the chest's kind: the record has no text of its own.
    Analytics::LogEvent(TunnelwightAnalyticsEvent::ChestEvent,
                        {{"content", std::string("Open")}, {"type", std::string(engine::EnumName(newChest.size))}});
    PFCloudSave::AttemptSave(false);
}

bool GameData::AwardIAPChest(ChestSize size) {
    OpenChest(size);
    return true;
}

void GameData::ProcessChestPendingQueue(std::function<void()> callback) {
    if (chestPendingOpenQueue.empty()) return;
    const ChestSize size = chestPendingOpenQueue.front();
    chestPendingOpenQueue.pop_front();
    ChestsSave::OpeningSoon.push_back(size);
    // Opened a frame later, so that whatever queued it has finished first.
    engine::MainThreadQueue::Enqueue([size, callback = std::move(callback)] {
        ChestsSave::TakeOpeningSoon(size);
        const ChestController* chests = ChestController::instance();
        if (chests && chests->IsOpeningShown()) {
            // Another opening scene is up: the chest waits at the front of the queue, and that
            // scene opens it when it ends; the callback follows the openings.
            chestPendingOpenQueue.push_front(size);
            ChestController::RunAfterOpenings(callback);
            return;
        }
        ChestController::OpenOrQueueChest(size, callback);
    });
}

bool GameData::CheckForPendingEggBundlesToShow() {
    if (eggBundlesPending < 1) return false;
    --eggBundlesPending;
    UIFestiveEggPopup::CreateFestiveEgg();
    return true;
}

void GameData::ReturningFromChestAnimation() {
    if (CheckForPendingEggBundlesToShow()) return;
    const int32_t opened = RecordsController::GetIntRecord(Record::ChestsOpened);
    if (opened >= specialOfferNextPrompt && !SpecialOfferController::GenericSpecialOfferClaimed()) {
        specialOfferNextPrompt = NextPrompt(opened, 10, 7);
        UISpecialofferUpsell::ShowOffer();
        return;
    }
    if (PickaxeFeatureController::FeatureActive() && opened >= pickFeatureHighlightNextPrompt) {
        pickFeatureHighlightNextPrompt = NextPrompt(opened, 20, 4);
        UIPickaxeFeaturePopup::ShowOffer();
    }
}

// ---- The discovery wheel ----

void GameData::handleReward(const PieSliceAward& award) {
    using Type = PieSliceAward::PieSliceAwardType;
    switch (award.awardType) {
    case Type::Block:
        if (Known(award.blockType, "block kind") && Granted(award.blockQuantity, "blocks"))
            AddBlockToInventory(award.blockType, award.blockQuantity, false, 1);
        break;
    case Type::Pickaxe:
        if (Known(award.genPickaxe, "pickaxe")) UnlockPickaxe(award.genPickaxe, "Discovery_Wheel");
        break;
    case Type::Ability:
        AddAbilityCards(award.generatedAbilities, award.abilityQuantity);
        break;
    case Type::Chest:
        if (Known(award.chest, "chest kind")) OpenChest(award.chest);
        break;
    default: break;  // the wheel pays the other slices itself
    }
}
