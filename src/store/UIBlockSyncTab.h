#pragma once
// The pick sink's tab on the HUD. Not built yet: no tab exists (GetInstance gives none), so the
// pick store tutorial fills no bar and points at nothing until it does; the members are the ones
// the tutorial drives.
#include <string>

#include "core/StandInCalls.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

class UIBlockSyncTab : public engine::Component {
public:
    // The open/close handle, the row of block buttons, the claim button of the sink's chest and
    // the buy button.
    engine::Handle<engine::RectTransform> fingerAnchor, fingerAnchorBlockRow, fingerAnchorButton, fingerAnchorBuyButton;
    std::string FTEText;  // the tutorial's line on the tab

    static UIBlockSyncTab* GetInstance(bool landscape) {
        TW_STAND_IN("UIBlockSyncTab.GetInstance", landscape ? "landscape" : "portrait");
        return nullptr;
    }
    void FadeInElement() {}
    // The tutorial's bar: the share filled and the picks it counts toward.
    void SetFTEFill(float, double) {}
    void PlayFTEDoneAnimation() {}
    void CloseMenu() {}
};
