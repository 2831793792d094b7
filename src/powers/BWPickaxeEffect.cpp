/*
 * Each tap or swing event makes one roll, and a winning roll breaks the block and then starts the
 * sound and the grey screen. Start and OnDestroy add and remove the same handler on both events,
 * so no event calls into a destroyed component.
 */
#include "powers/BWPickaxeEffect.h"

#include <string>

#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "fx/CameraEffect.h"
#include "mining/BlockLevelManager.h"
#include "state/GameDataPicks.h"

namespace {
using HitHandler = engine::Delegate<void(double, const std::string&, bool, double)>;
} // namespace

void BWPickaxeEffect::Start() {
    GameData::TouchPickEvent.Add(HitHandler(this, &BWPickaxeEffect::CheckPickEvent));
    GameData::SwingPickEvent.Add(HitHandler(this, &BWPickaxeEffect::CheckPickEvent));
}

void BWPickaxeEffect::OnDestroy() {
    GameData::TouchPickEvent.Remove(HitHandler(this, &BWPickaxeEffect::CheckPickEvent));
    GameData::SwingPickEvent.Remove(HitHandler(this, &BWPickaxeEffect::CheckPickEvent));
}

void BWPickaxeEffect::CheckPickEvent(double, const std::string&, bool, double) {
    instantBreakChanceRoll = ResourceManager::rand.NextDouble();
    // Compared with the single-precision chance widened to a double, 0.05000000074505806.
    if (instantBreakChanceRoll > static_cast<double>(BW_CHANCE_INSTANTBREAK)) return;
    // A roll of 0.03 gets here, one of 0.2 has already returned. The sound and the grey screen
    // follow even when there is no field to hit.
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->BlockLevelHit(-1.0, false, "");
    InitBWEffect();
}

void BWPickaxeEffect::InitBWEffect() {
    if (AudioSource) AudioSource->PlayOneShot(PianoDun);
    if (CameraEffect* camera = CameraEffect::Instance.get())
        camera->BlackAndWhite(TimeOfGrayScaleFading, BWDuration, TimeOfGrayScaleFadingOut, 0.0f);
}
