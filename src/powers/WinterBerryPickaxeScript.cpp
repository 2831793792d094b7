/*
 * Spawns tappable berries at random points over the tap area for as long as the power is active.
 * StartSpawnBerries and EndSpawnBerries control one coroutine through routine_, where 0 means none
 * is running, and each berry reports its tap to OnBerryTapped.
 */
#include "powers/WinterBerryPickaxeScript.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "mining/BlockLevelManager.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxePowerController.h"
#include "ui/OnMouseDownHelper.h"

namespace {
float BetweenWinterBerryPickaxeScript(float a, float b) { return a + (b - a) * engine::Random::value(); }
} // namespace

void WinterBerryPickaxeScript::StartSpawnBerries() {
    // Stops a loop still running, so a restart never leaves two spawning at once.
    EndSpawnBerries();
    routine_ = StartCoroutine(SpawnBerries());
}

void WinterBerryPickaxeScript::EndSpawnBerries() {
    if (routine_) StopCoroutine(routine_);
    routine_ = 0;
}

engine::Routine WinterBerryPickaxeScript::SpawnBerries() {
    while (PickaxePowerController::IsActive) {
        if (WinterBerryPrefab) {
            // The tap area's corners where the berries stand: on the plane of this behaviour.
            const engine::CameraView view = engine::CameraView::MainOrDefault();
            const float z = transform()->position().z;
            const float distance = std::fabs(z - view.position.z);
            const engine::Rect area = TapClickArea::rectTransform();
            const float screenH = static_cast<float>(engine::Screen::height);
            // The area's y is flipped against the screen's height: on a screen 1000 high, an area
            // from y 200 to 500 gives corners at 500 and 800.
            const engine::Vector3 c0 = view.ScreenToWorldPoint({area.x, screenH - area.yMax(), distance});
            const engine::Vector3 c2 = view.ScreenToWorldPoint({area.xMax(), screenH - area.y, distance});
            engine::GameObject* berry = engine::Object::Instantiate(*WinterBerryPrefab);
            berry->transform()->set_position({BetweenWinterBerryPickaxeScript(c0.x, c2.x), BetweenWinterBerryPickaxeScript(c0.y, c2.y), z});
            if (auto* press = berry->GetComponentInChildren<OnMouseDownHelper>(true))
                press->CallbackHit.AddListener(engine::Action(this, &WinterBerryPickaxeScript::OnBerryTapped));
        }
        // Stays outside the prefab test so that the loop still pauses when there is no prefab.
        co_await engine::WaitForSeconds{kSecondsBetweenBerries};
    }
    // The frame's wait puts the clearing after StartSpawnBerries has stored the id, even if the
    // loop never ran.
    co_await engine::NextFrame{};
    routine_ = 0;
}

void WinterBerryPickaxeScript::OnBerryTapped() {
    BlockLevelManager::BreakBlocks(kBlocksPerBerry, 0.0f, true, gameObject()->name(), false);
}
