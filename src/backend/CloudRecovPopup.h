#pragma once
// The legacy popup that offers a saved game from outside (a copy that is further on) in place of
// the one being played. Yes takes it; No first asks whether the player is sure (Yes there keeps
// the game being played), and No again asks once more whether to recover. A caller may replace the
// title and message before showing it, and may leave out the are-you-sure step. The buttons wait
// for the entry animation of each step to end.
#include <functional>
#include <memory>
#include <string>

#include "engine/Gui.h"
#include "ui/PopupView.h"

class EncryptPrefs;

class CloudRecovPopup : public PopupView {
public:
    using Callback = std::function<void()>;
    using RecordCallback = std::function<void(const EncryptPrefs&)>;

    std::shared_ptr<TweenRect> backgroundRect, titleRect, messageRect, yesButton, noButton;
    std::string title, message, yesString, noString;
    bool showConfimStep = true;
    bool areYouSurePopup = false;
    std::shared_ptr<const EncryptPrefs> recoverySave;
    Callback confirmedCallback, deniedCallback;
    RecordCallback confirmWithDataCallback;
    engine::GUIStyle titleStyle, messageStyle, buttonStyle;
    std::string buttonTex = "Textures/GUI/empty_button";

    CloudRecovPopup(Callback denyCallback, Callback confirmCallback);
    CloudRecovPopup(std::shared_ptr<const EncryptPrefs> record, Callback denyCallback, RecordCallback confirmCallback);

    void DrawView() override;
    // The two buttons' actions (the drawing calls them once the entry has ended).
    void OnYes();
    void OnNo();

private:
    CloudRecovPopup();
    void Layout();
    // The texts of a step, fitted to their rectangles, with its entry played again.
    void GoToStep(const std::string& titleTerm, const std::string& messageTerm,
                  std::optional<ResourceManager::AudioLabel> jingle);
    void FitTexts();
    std::string fittedTitle_, fittedMessage_;
};
