/*
 * Turns the pickaxe power event into a run of random blocks. Active starts a coroutine that clears
 * the block stack, waits a second, plays the effects, gathers the candidates, pushes a bulk of
 * random draws and then listens for block changes, each of which pushes one more draw. End brings
 * the light back, stops that listener and clears the stack. The candidate map and the index list
 * are filled together, and a draw picks from the list and looks its record up in the map, so
 * RebuildCandidates has to run before the first draw.
 */
#include "powers/YoggPickaxeScript.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/CameraShaker.h"
#include "fx/FadeGUI.h"
#include "fx/MasterLightScript.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameBalance.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kYoggPickaxeScriptShakeMagnitude = 1.0f, kYoggPickaxeScriptShakeRoughness = 5.0f, kYoggPickaxeScriptShakeIn = 1.0f, kYoggPickaxeScriptShakeOut = 0.5f;
constexpr engine::Vector3 kYoggPickaxeScriptShakeMove{0.4f, 0.15f, 0};
constexpr float kFlashSeconds = 0.1f, kFlashHold = 0.5f;

void FadeLightYoggPickaxeScript(float from, float to) {
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(from, to, false);
}
} // namespace

void YoggPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &YoggPickaxeScript::CheckPickaxePowerState));
}

void YoggPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &YoggPickaxeScript::CheckPickaxePowerState));
    if (filledStack_) ResetPower();
    blockChange_.Stop();
    // Fading from 1 to 1 leaves the light at full strength even when the object goes while the
    // power has it dimmed to 0.75.
    FadeLightYoggPickaxeScript(1.0f, 1.0f);
}

void YoggPickaxeScript::CheckPickaxePowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        StartCoroutine(StartYoggEffect());
    } else if (state == PPC::PowerState::End) {
        FadeLightYoggPickaxeScript(kDimPercent, 1.0f);
        ResetPower();
    }
}

engine::Routine YoggPickaxeScript::StartYoggEffect() {
    BlockLevelManager::ClearBlockStack(false);
    co_await engine::WaitForSeconds{1.0f};
    AudioManager::Play(startPortalEffect);
    AudioManager::Play(startSummonEffect);
    AudioManager::Play(startEarthQuakeEffect);
    FadeLightYoggPickaxeScript(1.0f, kDimPercent);
    FadeGUI::FadeInWithHold(kFlashSeconds, kFlashHold, engine::Color::White());
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(kYoggPickaxeScriptShakeMagnitude, kYoggPickaxeScriptShakeRoughness, kYoggPickaxeScriptShakeIn, kYoggPickaxeScriptShakeOut, kYoggPickaxeScriptShakeMove, {});
    RebuildCandidates();
    AddBulkBlocksToStack();
    // Listening starts after the bulk fill, so a block change raised during the 5000 pushes adds
    // no further draws.
    blockChange_.Start(engine::Action(this, &YoggPickaxeScript::AddRandomBlockToStack));
}

void YoggPickaxeScript::RebuildCandidates() {
    ListOfAllBlocks.clear();
    ListOfAllBlockIndex.clear();
    const auto& data = BlockLevelManager::BlockDataDict();
    for (auto& [biome, table] : GameBalance::gameBalance->BiomeDef) {
        Biome* live = BiomeController::GetBiomeData(biome);
        for (auto& [kind, block] : table) {
            if (kind == BlockIndex::Runic || ListOfAllBlocks.contains(kind)) continue;
            auto d = data.find(kind);
            if (d != data.end() && d->second && d->second->IsSeasonal) continue;
            // The first biome's record of a kind, as a push by kind would find it.
            BlockRef record = live ? live->RecordFor(block) : nullptr;
            // A kind without a record enters neither container, so a later biome that lists the
            // same kind can still supply one.
            if (!record) continue;
            ListOfAllBlocks.emplace(kind, record);
            ListOfAllBlockIndex.push_back(kind);
        }
    }
}

void YoggPickaxeScript::AddBulkBlocksToStack() {
    for (int32_t i = 0; i < kBulkBlocks; ++i) AddRandomBlockToStack();
}

void YoggPickaxeScript::AddRandomBlockToStack() {
    if (ListOfAllBlockIndex.empty()) return;
    const int32_t count = static_cast<int32_t>(ListOfAllBlockIndex.size());
    // The index must stay below count, so the upper bound is exclusive: three candidates give 0, 1
    // or 2.
    const BlockIndex kind = ListOfAllBlockIndex[static_cast<size_t>(ResourceManager::rand.Next(0, count))];
    BlockLevelManager::AddBlocksToStack(ListOfAllBlocks[kind], 1);
    filledStack_ = true;
}

void YoggPickaxeScript::ResetPower() {
    // The listener stops before the stack is cleared, so a block change set off by the clearing
    // cannot push a new random block.
    blockChange_.Stop();
    BlockLevelManager::ClearBlockStack(true);
    filledStack_ = false;
}
