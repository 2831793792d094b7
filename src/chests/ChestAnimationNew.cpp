#include "chests/ChestAnimationNew.h"

#include "chests/ChestController.h"
#include "core/StandInCalls.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameData.h"

void ChestAnimationNew::Start() {
    TW_STAND_IN("ChestAnimationNew.Start");
    EndChestAnimation();
}

void ChestAnimationNew::EndChestAnimation() {
    std::function<void()> callback = std::move(Callback);
    Callback = nullptr;
    if (GameData::chestPendingOpenQueue.empty()) {
        if (callback) callback();
        PickaxePowerController::ProgressDisabledOverride = false;
        GameData::ReturningFromChestAnimation();
    } else {
        const ChestSize next = GameData::chestPendingOpenQueue.front();
        GameData::chestPendingOpenQueue.pop_front();
        ChestController* chests = ChestController::instance();
        ChestAnimationNew* scene = chests ? chests->StartChestOpen(next, true, false) : nullptr;
        if (scene && callback) scene->AddToCallback(std::move(callback));
    }
    engine::Object::Destroy(gameObject());
}
