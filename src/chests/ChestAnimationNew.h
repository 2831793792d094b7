#pragma once
// The chest opening scene. Until the scene itself is built (a stand-in) it shows nothing: it ends
// on its first frame, so the callers that set its Callback right after the opening get it run,
// and chests waiting in GameData::chestPendingOpenQueue open one after another as they would.
#include <functional>
#include <memory>

#include "engine/Object.h"

class ChestDrops;

class ChestAnimationNew : public engine::Component {
public:
    // Runs when the last chained opening ends.
    std::function<void()> Callback;
    // The roll being shown.
    std::shared_ptr<ChestDrops> m_drops;

    // Adds an action after those already waiting.
    void AddToCallback(std::function<void()> action) {
        if (!Callback) {
            Callback = std::move(action);
            return;
        }
        Callback = [first = std::move(Callback), then = std::move(action)] {
            first();
            then();
        };
    }

    // Closes the scene: the next waiting chest opens (taking over the callback), or the callback
    // and what follows the last opening run.
    void EndChestAnimation();
    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};
