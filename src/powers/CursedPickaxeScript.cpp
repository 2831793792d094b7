/*
 * Ties the model to two events: inventory changes recompute the curse level, and the power state
 * starts or ends the show. The level is pushed into the book's rotation and the breaker's top
 * speed, so neither has to look at the inventory. During the power a coroutine animates the skull
 * and finally gives back the shared swing flag, which OnDestroy also restores in case the
 * coroutine never gets that far.
 */
#include "powers/CursedPickaxeScript.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Delegate.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "fx/MasterLightScript.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "powers/PowerShape.h"
#include "state/GameDataInventory.h"

using PPC = PickaxePowerController;

void CursedPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &CursedPickaxeScript::CheckPickaxePowerEvent));
    GameData::BlockAddedEvent.Add(engine::Delegate<void(BlockIndex, int32_t)>(this, &CursedPickaxeScript::CheckBlockInventoryCount));
    UpdateCurseLevel();
    if (engine::GameObject* skull = CursedSkull.get()) {
        // Taken before a power can alter the skull, because ShowSkull resets it to these values
        // each time.
        skullStartScale_ = skull->transform()->localScale;
        if (auto* shape = skull->GetComponent<PowerShape>()) skullStartAlpha_ = shape->color.a;
    }
}

void CursedPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &CursedPickaxeScript::CheckPickaxePowerEvent));
    GameData::BlockAddedEvent.Remove(engine::Delegate<void(BlockIndex, int32_t)>(this, &CursedPickaxeScript::CheckBlockInventoryCount));
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
    // The flag is static and outlives this model; destroyed in mid-power, it would otherwise leave
    // the next pickaxe with swing tracking off.
    PickaxeScript::ShouldTrackSwinging = true;
}

void CursedPickaxeScript::CheckBlockInventoryCount(BlockIndex, int32_t) { UpdateCurseLevel(); }

void CursedPickaxeScript::UpdateCurseLevel() {
    const int32_t books = GameData::GetBlockCount(BlockIndex::CursedBook);
    float spin = kIdleBookSpin;
    // The lists are filled separately, so only levels present in all three are read.
    const size_t levels = std::min({BlockRequirementLevel.size(), SpeedLevel.size(), BreakLimitLevel.size()});
    // The last level that passes wins, so the requirements must be in ascending order. With
    // requirements 0, 10 and 50 and 10 books held, 0 passes but 10 does not, and the first level's
    // spin is used.
    for (size_t i = 0; i < levels; ++i) {
        // Holding exactly a level's count is not yet that level.
        if (BlockRequirementLevel[i] < books) {
            spin = SpeedLevel[i];
            if (ExpontentialBreakEffect) ExpontentialBreakEffect->MaxCycleSpeed = static_cast<float>(BreakLimitLevel[i]);
        }
    }
    if (CursedBookRotationSpeed) CursedBookRotationSpeed->rotatePerSecond = {0, 0, spin};
}

void CursedPickaxeScript::CheckPickaxePowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(1.0f, kDarkPercent, false);
        AudioManager::Play(CursedLaughter);
        AudioManager::Play(CursedAmbiance);
        if (CursedEffectToInstantiate) {
            engine::GameObject* effect = engine::Object::Instantiate(*CursedEffectToInstantiate, transform());
            engine::Object::Destroy(effect, PPC::CurrentDuration);
        }
        PickaxeScript::ShouldTrackSwinging = false;
        StartCoroutine(ShowSkull());
    } else if (state == PPC::PowerState::End) {
        if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(kDarkPercent, 1.0f, true);
    }
}

engine::Routine CursedPickaxeScript::ShowSkull() {
    if (engine::GameObject* skull = CursedSkull.get()) {
        skull->SetActive(true);
        // Tweens left from an earlier power would go on writing over the values reset below.
        engine::Tween::Cancel(skull);
        skull->transform()->localScale = skullStartScale_;
        skull->transform()->localRotation = {};
        if (auto* shape = skull->GetComponent<PowerShape>()) shape->color.a = skullStartAlpha_;
        engine::Tween::Scale(skull, {kSkullScale, kSkullScale, skullStartScale_.z}, kSkullRiseSeconds)
            .setEase(engine::Ease::InOutBounce)
            .setIgnoreTimeScale(true);
        engine::Tween::RotateZ(skull, kSkullTurn, kSkullRiseSeconds).setIgnoreTimeScale(true);
    }
    // The rise lasts 3 s but the fade starts after 2.5 s, so the skull is still growing during the
    // first half second of its fade. Real time is used here to match the tweens, which ignore the
    // time scale.
    co_await engine::WaitForSecondsRealtime{kSkullShownSeconds};
    if (engine::GameObject* skull = CursedSkull.get()) {
        if (auto* shape = skull->GetComponent<PowerShape>()) {
            // The callback holds a handle, since the shape may be destroyed before the tween ends.
            engine::Handle<PowerShape> h(shape);
            engine::Tween::Value(skull, shape->color.a, 0.0f, kSkullFadeSeconds)
                .setIgnoreTimeScale(true)
                .setOnUpdate([h](float a) {
                    if (h) h->color.a = a;
                });
        }
    }
    co_await engine::WaitForSeconds{1.0f};
    PickaxeScript::ShouldTrackSwinging = true;
}
