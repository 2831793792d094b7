#pragma once
// One call-to-action line: its picture, the corner runic badge, and the popup it asks with. A tap
// asks (the friend-invite pickaxe through its own popup); yes completes the kind and does what it
// offers, not now pauses it.
#include <string>

#include "engine/Object.h"
#include "services/UICTAController.h"

namespace engine {
class Image;
}

class UICTALine : public engine::Component {
public:
    ConditionalCTA ctaType{};
    UICTAController::ConditionalCTADefinition ctaDef;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GameObject> runicSpinRoot;
    std::string popTitleKey, popBodyKey, popButtonKey;
    bool m_doShowIcon = false;

    void SetupLine(ConditionalCTA kind, const std::string& p_icon, bool runicBadge, bool showIcon, const std::string& titleKey,
                   const std::string& bodyKey, const std::string& buttonKey);
    void CTAClick();
    void CTAAction();
    void DismissAction();
    void CleanupAndDestroy();

protected:
    bool WantsUpdate() const override { return false; }
};
