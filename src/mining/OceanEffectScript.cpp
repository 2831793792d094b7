/*
 * Runs the water from its arrival to its removal. Start saves the main camera's layers, subscribes
 * to biome, quality and power events and starts FadeIn, which reports the underwater status once
 * the water is in place. A biome change or the end of a power leads to CheckStillWanted, which
 * starts Leave when neither the Ocean nor the trident needs the water. Leave destroys the object,
 * and OnDestroy undoes what Start changed.
 */
#include "mining/OceanEffectScript.h"

#include "core/AudioManager.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataSettings.h"

using namespace engine;

void OceanEffectScript::SendStatus(bool on) {
    if (!OceanEffectStatus.HasSubscribers()) return;
    // Stored before the event is raised, so a listener that reads IsEnabled already sees the new
    // value.
    IsEnabled = on;
    OceanEffectStatus.Invoke(on);
}

namespace {
void SetMainCullingMask(int32_t mask) {
    if (Camera* main = Camera::main()) main->cullingMask = mask;
}
} // namespace

void OceanEffectScript::Start() {
    originalGravity = GameData::CurrentBiomeGravity;
    if (Camera* main = Camera::main()) {
        // Has to be read before ApplyQualitySettings narrows the mask, or OnDestroy would put the
        // narrowed one back. With all layers (-1) the ocean's camera gets -1 & ~16 = -17.
        originalCullingMask = main->cullingMask;
        // The ocean's camera rides on the main one and sees what it drew before, but the water.
        if (OceanCameras) {
            OceanCameras->transform()->SetParent(main->transform(), false);
            if (auto* camera = OceanCameras->GetComponent<Camera>()) camera->cullingMask = originalCullingMask & ~kWaterCullingMask;
        }
    }
    BiomeController::BiomeChange.Remove({this, &OceanEffectScript::OnBiomeChange});
    BiomeController::BiomeChange.Add({this, &OceanEffectScript::OnBiomeChange});
    GameData::QualityChange.Remove({this, &OceanEffectScript::ApplyQualitySettings});
    GameData::QualityChange.Add({this, &OceanEffectScript::ApplyQualitySettings});
    PickaxePowerController::PickaxePowerEvent.Remove({this, &OceanEffectScript::OnPowerEvent});
    PickaxePowerController::PickaxePowerEvent.Add({this, &OceanEffectScript::OnPowerEvent});
    StartCoroutine(FadeIn());
}

void OceanEffectScript::OnDestroy() {
    BiomeController::BiomeChange.Remove({this, &OceanEffectScript::OnBiomeChange});
    GameData::QualityChange.Remove({this, &OceanEffectScript::ApplyQualitySettings});
    PickaxePowerController::PickaxePowerEvent.Remove({this, &OceanEffectScript::OnPowerEvent});
    GameData::UpdateGravity();
    SetMainCullingMask(originalCullingMask);
    if (OceanCameras) Object::Destroy(OceanCameras.get());  // it rides on the main camera now
    // Also covers water destroyed without passing through Leave; after Leave, listeners are told
    // false a second time.
    SendStatus(false);
}

void OceanEffectScript::OnBiomeChange() { CheckStillWanted(); }

void OceanEffectScript::OnPowerEvent(PickaxePowerController::PowerState state) {
    if (state == PickaxePowerController::PowerState::End) CheckStillWanted();
}

void OceanEffectScript::CheckStillWanted() {
    const bool ocean = BiomeController::CurrentBiome().biomeLocation == Biomes::Ocean;
    const bool trident = PickaxePowerController::IsActive && PickaxeController::ActivePickaxe == Pickaxe::Trident;
    // leaving_ keeps a second event during the delay from starting another Leave.
    if (ocean || trident || leaving_) return;
    leaving_ = true;
    StartCoroutine(Leave());
}

Routine OceanEffectScript::Leave() {
    co_await WaitForSeconds{kLeaveDelaySeconds};
    // Another water may hold the shared handle by now, so it is cleared only when it still points
    // here.
    if (SharedOceanEffect == gameObject()) SharedOceanEffect = {};
    SendStatus(false);
    SetMainCullingMask(kAllLayers);
    Object::Destroy(gameObject());
}

void OceanEffectScript::ApplyQualitySettings() {
    const bool rich = QualitySettings::GetQualityLevel() > 0;
    for (const Handle<GameObject>& part : {OceanCameras, WaterLayer, SkyReflection, CausticEffect})
        if (part) part->SetActive(rich);
    if (LowQualityWaterGameObject) LowQualityWaterGameObject->SetActive(!rich);
    // At level 0 the ocean's cameras are switched off, so the main camera must draw every layer
    // itself; above 0 it keeps to the water's layer.
    SetMainCullingMask(rich ? kWaterCullingMask : kAllLayers);
}

// In the Ocean nothing is awaited and the water is complete at once; elsewhere the status waits
// until the rise is over.
Routine OceanEffectScript::FadeIn() {
    const bool ocean = BiomeController::CurrentBiome().biomeLocation == Biomes::Ocean;
    if (!ocean) {
        // The trident brought the water: it rises over the scene first.
        if (SkyReflection) SkyReflection->transform()->localPosition = InitialSkyReflectionPosition;
        if (WaterFallSfxIntro) AudioManager::Play(WaterFallSfxIntro);
        co_await WaitForSeconds{0.5f};
        if (WaterFallSfx) AudioManager::Play(WaterFallSfx);
        ApplyQualitySettings();
        float t = 0;
        while (t < 1.0f) {
            t += Time::deltaTime / TimeOfOceanFadingIn;
            // The clamp stops the last step from overshooting: t = 0.5 gives z = 2.945, and t of 1
            // or more gives 12.79. That end equals the z of EndSkyReflectionPosition, so change
            // both together or the reflection jumps when the loop ends.
            const float z = -6.9f + (12.79f - (-6.9f)) * (t < 1.0f ? t : 1.0f);
            if (SkyReflection)
                SkyReflection->transform()->localPosition = {InitialSkyReflectionPosition.x, InitialSkyReflectionPosition.y, z};
            co_await NextFrame{};
        }
    }
    SendStatus(true);
    if (SkyReflection) SkyReflection->transform()->localPosition = EndSkyReflectionPosition;
    ApplyQualitySettings();
    if (OceanBiomeEffect) OceanBiomeEffect->SetActive(true);
}
