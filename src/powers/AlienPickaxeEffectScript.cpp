/*
 * Switches the scene's rain effects with the graphics quality, once at start and again at each
 * quality change until the component is destroyed.
 */
#include "powers/AlienPickaxeEffectScript.h"

#include "core/ResourceManager.h"
#include "state/GameDataSettings.h"

namespace {
void SetRain(bool on) {
    for (const auto& rain : ResourceManager::rainEffects)
        if (rain) rain->set_enabled(on);
}
} // namespace

void AlienPickaxeEffectScript::Start() {
    GameData::QualityChange.Add(engine::Action(this, &AlienPickaxeEffectScript::CheckQualitySettings));
    CheckQualitySettings();
}

void AlienPickaxeEffectScript::OnDestroy() {
    const auto& rain = ResourceManager::rainEffects;
    // The first effect stands for the whole list, since SetRain gives all of them the same state.
    if (!rain.empty() && rain.front() && rain.front()->enabled()) SetRain(false);
    GameData::QualityChange.Remove(engine::Action(this, &AlienPickaxeEffectScript::CheckQualitySettings));
}

void AlienPickaxeEffectScript::CheckQualitySettings() { SetRain(GameData::gfxQualitySetting >= 1); }
