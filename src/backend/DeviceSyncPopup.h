#pragma once
// The legacy popup of the settings screen's sync button: it explains linking and offers the
// social login. Its button starts the link (once the entry has ended) and closes it; a tap
// outside closes it. Terms are looked up and fonts fitted once, when it is built.
#include <memory>
#include <string>

#include "engine/Gui.h"
#include "ui/PopupView.h"

class DeviceSyncPopup : public PopupView {
public:
    // In the order of the entry animation.
    std::shared_ptr<TweenRect> backgroundRect, titleRect, subTitleRect, messageRect, socialButtonRect, socialIconRect,
        socialLabelRect;
    std::string title, subTitle, message, buttonLabel;
    engine::GUIStyle titleStyle, subTitleStyle, messageStyle, labelStyle, buttonStyle;
    std::string iconTex = "Textures/GUI/fbicon";

    DeviceSyncPopup();

    void DrawView() override;
    // The social button's action (the drawing calls it once the entry has ended).
    void OnSocialButton();
};
