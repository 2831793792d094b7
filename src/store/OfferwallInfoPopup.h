#pragma once
// The legacy popup that explains the offerwall: what it is and that its tasks pay runic. Its OK
// button (or the back key) closes it once the panel has faded in. Laid out once from the screen's
// size, wider in landscape. Opened from the runic machine's offerwall button row.
#include <memory>
#include <string>

#include "engine/Gui.h"
#include "ui/PopupView.h"

class OfferwallInfoPopup : public PopupView {
public:
    std::string title, message, okayString;
    std::shared_ptr<TweenRect> backgroundRect, titleRect, messageRect, okayButton, okayButton_s;
    engine::GUIStyle titleStyle, messageStyle, buttonStyle, buttonStyle_s;
    std::string buttonTexture = "Textures/GUI/empty_button";

    OfferwallInfoPopup();
    void DrawView() override;

    // Hands a new one to the legacy popup queue.
    static void Show();
};
