#pragma once
// The legacy popup that tells the player a newer version of the game exists: a title with the
// version, the server's text (or the built-in one) re-wrapped to at most four words a line, and
// the Update button, which opens the store page and stays. Only a notice that is not required
// also has Dismiss; a required update cannot be closed. Terms are looked up once, when built.
#include <memory>
#include <string>

#include "engine/Gui.h"
#include "ui/PopupView.h"

class VersionPopup : public PopupView {
public:
    std::shared_ptr<TweenRect> backgroundRect, titleRect, messageRect, topButton, bottomButton;
    bool requiredUpdate = false;
    std::string version, title, message, updateBtnTxt, DismissBtnTxt;
    engine::GUIStyle titleStyle, buttonStyle, descrStyle;
    std::string buttonTex = "Textures/GUI/empty_button";

    VersionPopup(const std::string& newVersion, const std::string& newMessage, bool required);

    void DrawView() override;

    // A line feed before every fifth word of a line and after every word holding ":"; each line
    // ends with a line feed.
    static std::string WrapMessage(const std::string& text);
};
