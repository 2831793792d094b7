#include "support/ChestOpenings.h"

#include "chests/ChestAnimationNew.h"
#include "chests/ChestController.h"

namespace tw::test {

namespace {
engine::GameObject* OnScreen() {
    ChestController* chests = ChestController::instance();
    return chests ? chests->ChestOpenInstance.get() : nullptr;
}
} // namespace

bool CloseChestOpening() {
    engine::GameObject* go = OnScreen();
    ChestAnimationNew* scene = go ? go->GetComponent<ChestAnimationNew>() : nullptr;
    if (!scene) return false;
    scene->EndChestAnimation();
    return true;
}

int CloseChestOpenings() {
    int closed = 0;
    // A closed scene stays the one on screen until the end of the frame, unless a chained opening
    // took its place.
    for (engine::GameObject* go = OnScreen(); go && CloseChestOpening(); ++closed) {
        engine::GameObject* next = OnScreen();
        if (next == go) return closed + 1;
        go = next;
    }
    return closed;
}

} // namespace tw::test
