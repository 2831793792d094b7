#pragma once
// The countdown of Papa Klawz's next visit: its root shows while the snowman builder cools down,
// with the time left as "HH:mm:ss", refreshed after each tick of the one-second timer. The root
// must be another object than the widget's, which stays on to listen.
#include "engine/Object.h"

namespace engine {
class Text;
}

class UISnoMonTimer : public engine::Component {
public:
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::GameObject> timerRoot;

    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }
};
