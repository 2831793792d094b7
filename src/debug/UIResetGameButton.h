#pragma once
// The settings screen's reset button: it starts the two-step save reset, exactly as typing the
// hidden reset code into the redeem box does.
#include "engine/Object.h"

class UIResetGameButton : public engine::Component {
public:
    void ResetGame();

protected:
    bool WantsUpdate() const override { return false; }
};
