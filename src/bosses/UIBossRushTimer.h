#pragma once
// The rush cooldown on the HUD (on the rush button): while a cooldown runs, its root shows the
// time left as "HH:mm:ss", updated on the player state's one-second tick while enabled.
#include "engine/Object.h"

namespace engine {
class Text;
}

class UIBossRushTimer : public engine::Component {
public:
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::GameObject> timerRoot;

    void UpdateTimer();

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }
};
