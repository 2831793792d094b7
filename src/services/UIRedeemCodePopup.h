#pragma once
// "RedeemCodePopup", the redeem box of the settings tab's code button: the enter-code button opens
// the entry (the panel grows, the field and the submit button fade in), the submit button hands
// the text to BVXCodes (a service code closes the box at once), the dots run while the server
// answers, and the result shows in their place before the box goes back to the root screen. The
// result is shown by the game's root object, so it ends correctly when the box is gone.
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIScreenManager.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
class RectTransform;
} // namespace engine

class UIRedeemCodePopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = "RedeemCodePopup";
    static constexpr float aniSpeed = 0.35f;
    static constexpr float kDotSeconds = 0.5f;
    static constexpr float kSuccessSeconds = 2.25f;
    static constexpr float kFailureSeconds = 1.2f;
    // The panel's height closed and with the entry open; its Cancel stands along its foot.
    static constexpr float kClosedHeight = 260.0f, kEntryHeight = 350.0f;

    engine::Handle<engine::RectTransform> backgroundGraphic;
    engine::Handle<engine::GameObject> inputFieldGraphic, cancelButtonGraphic, submitButtonGraphic, enterCodeButtonGraphic;
    engine::Handle<engine::Text> dotsText, titleText;
    engine::Handle<engine::InputField> codeInput;
    engine::Handle<engine::Button> submitButton;
    bool m_serverCallOver = false;

    void Show() override;
    void Hide() override;
    void EnterCodeAction();
    void OnInputStringChanged(const std::string& text);
    void SubmitCodeAction();
    void RedeemCode(const std::string& code);
    void CancelAction();
    void RedemptionCallback(bool success);
    void RedeemFailCallback();

    static void RegisterTemplate();

private:
    void SetTitle(const std::string& term);
    void TweenPanelHeight(float to);
    engine::Routine Dots();
};
