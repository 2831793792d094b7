/*
 * Each reward does its whole work in Start and hands the result to another controller, so adding
 * the component to an effect's object is what grants it; the armor burst also needs its scalar and
 * tag set before Start runs.
 */
#include "bosses/MobItemRolls.h"

#include <algorithm>

#include "abilities/StatusEffectController.h"
#include "chests/ChestController.h"
#include "chests/ui/UIChestDiscoverAnimation.h"
#include "core/AudioManager.h"
#include "events/UIFestiveEggPopup.h"
#include "mining/BlockLevelManager.h"
#include "mining/MythicalBlockController.h"

void CreepChestMobItemRoll::Start() {
    ChestController* chests = ChestController::instance();
    if (!chests) return;
    // The discovery order moves on even when every slot is taken: that chest is lost.
    const ChestSize size = chests->DiscoverNextChest();
    if (chests->TryAddChest(size)) UIChestDiscoverAnimation::ShowForChest(size);
}

void CreepBunnyMobItemRoll::Start() {
    AudioManager::Play(ResourceManager::AudioLabel::CheeseFinding);
    UIFestiveEggPopup::CreateFestiveEgg();
}

// At level 10, scalar 1 gives max(16, 10) = 16 and scalar 3 gives max(28, 30) = 30.
int32_t ArmorCreepExplode::BlocksToBreak(int32_t ironMachineLevel, int32_t scalar) {
    return std::max(ironMachineLevel + 6 * scalar, scalar * ironMachineLevel);
}

void ArmorCreepExplode::Start() {
    // Stays 0 when no iron machine is listed, so the burst still breaks 6 blocks per scalar.
    int32_t level = 0;
    for (const MythicalStruct& m : MythicalBlockController::SerializeMythicItems())
        if (m.Type == MythicalPPSItemType::DominatingDeviceOfIron) level = m.Level;
    BlockLevelManager::BreakBlocks(BlocksToBreak(level, AdditionalBlockScalar), 0, false, ArmorCreepTag, true);
}

void OcelotActivated::Start() {
    StatusEffectController::SetStatusEffect(StatusSource::OcelotCritBuff, kBuffSeconds, true);
    // Goes at 15 s, ahead of the 16 s lifetime the template gives this object.
    engine::Object::Destroy(gameObject(), kBuffSeconds);
}
