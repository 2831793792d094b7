#pragma once
// The chest opening scene. Not built yet (a stand-in): no opening scene is ever shown; what waits
// for the end of the last chained opening is kept in Callback.
#include <functional>

#include "engine/Object.h"

class ChestAnimationNew : public engine::Component {
public:
    // Runs when the last chained opening ends.
    std::function<void()> Callback;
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

protected:
    bool WantsUpdate() const override { return false; }
};
