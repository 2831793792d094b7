#pragma once
// Runs the actions bound to it in the scene on every tap and every full swing of the pickaxe,
// between StartListening and StopListening (both bound in the scene too).
#include <string>

#include "engine/Object.h"
#include "engine/SceneEvent.h"

class TouchPickHelper : public engine::Component {
public:
    engine::SceneEvent<> OnTouchSwingHit;

    void StartListening();
    void StopListening();
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    // The hit's picks, text, critical flag and damage do not matter here.
    void OnHit(double picks, const std::string& text, bool critical, double damage);
};
