/*
 * Answers the start of the power with a coroutine that drops bones at random spawn points; the
 * listener added in Start is taken off again in OnDestroy.
 */
#include "powers/RadivPickaxeScript.h"

#include "engine/Delegate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

void RadivPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &RadivPickaxeScript::CheckPowerState));
}

void RadivPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &RadivPickaxeScript::CheckPowerState));
}

void RadivPickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(spawnBones());
}

engine::Routine RadivPickaxeScript::spawnBones() {
    // The count runs to its end even if the power ends sooner: with 8 bones, the last comes 1.75
    // seconds after the first. Each turn draws afresh, so a point can come up twice running.
    for (int32_t i = 0; i < AmountOfBonesToSpawn; ++i) {
        if (BoneItemToSpawn && !RandomSpawnPositions.empty()) {
            const int32_t at = engine::Random::Range(0, static_cast<int32_t>(RandomSpawnPositions.size()));
            engine::GameObject* bone = engine::Object::Instantiate(*BoneItemToSpawn, transform());
            bone->transform()->localPosition = RandomSpawnPositions[static_cast<size_t>(at)];
            bone->transform()->localRotation = engine::Quaternion::Identity();
            engine::Object::Destroy(bone, kBoneLifetime);
        }
        // The wait stands outside the check, so a turn that spawns nothing still takes its quarter
        // second.
        co_await engine::WaitForSeconds{kSpacing};
    }
}
