/*
 * Runs the particle effect and discovery sound for rare blocks. The template builds the object
 * with its renderer off, Start subscribes Refresh to the block wall's material updates, and
 * Refresh then switches the effect on or off for the current block. OnDestroy ends the
 * subscription.
 */
#include "mining/psSparkle.h"

#include "core/AudioManager.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/TapClickArea.h"
#include "state/GameDataSession.h"

void psSparkle::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("Sparkle");
        if (parent) go->transform()->SetParent(parent, false);
        auto* sparkle = go->AddComponent<psSparkle>();
        sparkle->pEmitter = go->AddComponent<engine::ParticleEmitter>();
        sparkle->pAnimator = go->AddComponent<engine::ParticleAnimator>();
        sparkle->pRenderer = go->AddComponent<engine::ParticleRenderer>();
        sparkle->pRenderer->area = TapClickArea::BlockRect();
        sparkle->pRenderer->set_enabled(false);
        sparkle->discoverGem = engine::Resources::Load<engine::AudioClip>(kDiscoverGemPath);
        return go;
    });
}

void psSparkle::Start() {
    // Removing before adding keeps the handler registered once. Refresh is not called here, so the
    // sparkle waits for the next material update.
    BiomeController::BlockMaterialUpdate.Remove({this, &psSparkle::Refresh});
    BiomeController::BlockMaterialUpdate.Add({this, &psSparkle::Refresh});
}

void psSparkle::OnDestroy() { BiomeController::BlockMaterialUpdate.Remove({this, &psSparkle::Refresh}); }

void psSparkle::Refresh() {
    const BlockRef& block = BiomeController::CurrentBiome().currentBlock;
    if (GameData::loadSucceeded && block && BlockCatalog::IsBlockRare(block->BlockType)) {
        std::shared_ptr<BlockScriptableObject> record = BlockCatalog::GetBlockResource(block->BlockType);
        // A rare block without exactly five colours leaves the sparkle as it was.
        if (!record || record->SparkleColors.size() != 5) return;
        // Reached on every refresh that finds a suitable rare block, so a repeated update for the
        // same block plays the sound again.
        AudioManager::Play(discoverGem, 0.0f);
        if (pRenderer) {
            // The block's rectangle is read again here because the one taken when the template was
            // built may no longer fit.
            pRenderer->area = TapClickArea::BlockRect();
            pRenderer->set_enabled(true);
        }
        if (pEmitter) pEmitter->emit = true;
        if (pAnimator) pAnimator->colorAnimation = record->SparkleColors;
        return;
    }
    // Ordinary blocks, a missing block and a game not yet loaded end up here. Stopping the emitter
    // prevents new particles, and disabling the renderer hides those still alive.
    if (pEmitter) pEmitter->emit = false;
    if (pRenderer) pRenderer->set_enabled(false);
}
