/*
 * Runs the Glass power as two coroutines set off by the pickaxe power event. Active starts
 * breakEffect, which saves the material's texture, rumbles, shakes the camera, swaps in the broken
 * texture, adds the glass, shows the pop-ups and ends with the achievement. End starts
 * restorePickaxeTexture, which waits and puts the saved texture back. Both work on
 * defaultGlassMaterial and defaultGlassTexture, so the save has to come before the swap.
 */
#include "powers/glassPickaxe.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/CameraShaker.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "mining/BlockLevelManager.h"
#include "mining/InventoryPop.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/Achievements.h"
#include "state/GameDataInventory.h"
#include "state/GameDataSettings.h"
#include "state/StatController.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kGlassPickaxeShakeMagnitude = 3.0f, kGlassPickaxeShakeRoughness = 16.29f, kGlassPickaxeShakeIn = 2.0f, kGlassPickaxeShakeOut = 2.0f;
constexpr engine::Vector3 kGlassPickaxeShakeMove{0.4f, 0.15f, 0};
constexpr float kRumbleSeconds = 0.5f, kShakeSeconds = 1.5f, kIconGap = 0.1f;
constexpr float kEarthGravity = 9.8f;
} // namespace

void glassPickaxe::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &glassPickaxe::CheckPowerEvent));
    // This is the renderer's shared material, so a texture swap shows on everything that uses it.
    // If no material is set, the texture steps are skipped.
    if (auto* renderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true)) defaultGlassMaterial = renderer->sharedMaterial;
}

void glassPickaxe::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &glassPickaxe::CheckPowerEvent));
}

void glassPickaxe::CheckPowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(breakEffect());
    else if (state == PPC::PowerState::End) StartCoroutine(restorePickaxeTexture());
}

int32_t glassPickaxe::GlassGranted() {
    const float adder = StatController::CalculatedStats[Stat::BlockAdder];
    // The fraction is dropped before multiplying: an adder of 2.9 counts as 2 and gives 20 blocks.
    // Zero or a negative adder gives the plain ten.
    return adder > 0 ? kGlassBlocks * engine::legacy::TruncToInt32(adder) : kGlassBlocks;
}

engine::Routine glassPickaxe::breakEffect() {
    // Particles fall in proportion to the game's gravity: 4.9 gives a modifier of 0.5.
    if (GlassParticleSystem) GlassParticleSystem->gravityModifier = GameData::CurrentGravity / kEarthGravity;
    if (defaultGlassMaterial) defaultGlassTexture = defaultGlassMaterial->mainTexture;
    AudioManager::Play(rumbleAudio);
    co_await engine::WaitForSeconds{kRumbleSeconds};
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(kGlassPickaxeShakeMagnitude, kGlassPickaxeShakeRoughness, kGlassPickaxeShakeIn, kGlassPickaxeShakeOut, kGlassPickaxeShakeMove, {});
    co_await engine::WaitForSeconds{kShakeSeconds};
    if (defaultGlassMaterial) defaultGlassMaterial->mainTexture = glassBreakTexture;
    // The count is read once, so the inventory and the pop-up agree even if the adder changes
    // later.
    const int32_t n = GlassGranted();
    GameData::AddBlockToInventory(BlockIndex::Glass, n, false, 1);
    InventoryPop* pop = ResourceManager::inventoryPop.get();
    if (pop) pop->TweenKillFeedPopCanvas(BlockIndex::Glass, n);
    const auto& data = BlockLevelManager::BlockDataDict();
    const auto glass = data.find(BlockIndex::Glass);
    // If glass has no block data the icon name is empty and the effect still runs to its end.
    const std::string icon = glass != data.end() && glass->second ? glass->second->Icon : std::string();
    // Always ten icons, whatever the count granted.
    for (int32_t i = 0; i < kGlassBlocks; ++i) {
        // The pop is fetched anew for each icon because it may have gone during the wait.
        if (InventoryPop* p = ResourceManager::inventoryPop.get()) p->AddPopCanvas(icon, 1, true, 0);
        co_await engine::WaitForSeconds{kIconGap};
    }
    Achievements::UnlockSpecial(Achievements::SpecialAchievementEvent::GlassPickBreak, 0);
}

engine::Routine glassPickaxe::restorePickaxeTexture() {
    co_await engine::WaitForSeconds{kRestoreSeconds};
    if (defaultGlassMaterial) defaultGlassMaterial->mainTexture = defaultGlassTexture;
}
