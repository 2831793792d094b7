#pragma once
// The general-purpose message popup, the screen "SimplePopup": a title, a message, an OK button
// and an optional cancel button, an optional icon, and callbacks for the two buttons. Texts are
// terms of the term tables or, in the direct-text variants, literal texts. Shown at once or
// through the modal queue; a button (or an allowed background tap) removes it, and the next
// queued modal may show.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "ui/UIScreenManager.h"

namespace engine {
class Text;
class Image;
class RectTransform;
class Localize;
class LocalizationParamsManager;
} // namespace engine

class UISimplePopup : public UIScreenManager::UIScreen {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kScreenName = ScreenNames::SimplePopup;
    // The template's places (canvas units): OK stands this far right of the middle beside Cancel,
    // and alone in the middle; the message begins this far under the box's top, and a picture's
    // room further down when the popup shows one, under the title.
    static constexpr float kButtonSpread = 110;
    static constexpr float kMessageTop = 90;
    static constexpr float kIconSize = 96, kIconTop = 84, kIconRoom = kIconSize + 10;

    // ---- fields of the template ----
    engine::Handle<engine::Text> titleText, messageText, okButtonText, cancelButtonText;
    engine::Handle<engine::Localize> titleLoc, messageLoc, okButtonLoc, cancelButtonLoc;
    engine::Handle<engine::LocalizationParamsManager> titleLocaParams, messageLocParams;
    engine::Handle<engine::GameObject> cancelButton;
    engine::Handle<engine::Image> OkayButtonImage, CancelButtonImage;
    engine::Handle<engine::Image> IconImage;
    engine::Handle<engine::GameObject> iconImageRoot;
    // The box around the texts and buttons: it grows to hold a long message whole (and the
    // message's letters shrink once the box stands as tall as the window allows).
    engine::Handle<engine::RectTransform> box;

    // ---- state ----
    Callback onFinishAction;
    Callback onCancelAction;
    bool allowBackgroundCancel = false;

    static UISimplePopup* CreatePopup(const std::string& titleTerm, const std::string& messageTerm, bool ErrorSound = false,
                                      Callback CallbackFn = nullptr);
    static void CreatePopupWithParam(const std::string& titleTerm, const std::string& messageTerm, const std::string& paramTerm,
                                     const std::string& paramValue, bool ErrorSound = false, Callback CallbackFn = nullptr);
    static void CreatePopup_TwoButton(const std::string& titleTerm, const std::string& messageTerm, bool ErrorSound,
                                      Callback CallbackFn, Callback cancelCallbackFn, const std::string& yesTerm = "",
                                      const std::string& noTerm = "", bool showInstantly = false, bool p_allowBGCancel = false,
                                      const std::string& paramTerm = "", const std::string& paramValue = "",
                                      const std::string& p_icon = "");
    static void CreatePopup_directText(const std::string& pTitle, const std::string& pMessage, bool ErrorSound = false,
                                       Callback CallbackFn = nullptr, bool p_force = false);
    static void CreatePopup_TwoButton_directText(const std::string& title, const std::string& message, bool ErrorSound,
                                                 Callback CallbackFn, Callback cancelCallbackFn, const std::string& yesTxt = "",
                                                 const std::string& noTxt = "", bool showInstantly = false,
                                                 bool p_allowBGCancel = false);

    // Each filling starts without a picture, until SetupIcon gives one.
    void SetupPopup(const std::string& titleTerm, const std::string& messageTerm, bool ErrorSound, Callback CallbackFn,
                    Callback cancelCallbackFn);
    // Without a sprite the icon's holder is hidden.
    void SetupIcon(const std::string& p_sprite);
    void SetupCancelButton(Callback CallbackFn);
    void SetParameter(const std::string& paramTerm, const std::string& paramValue);

    void OnOkayButton();
    void OnCancelButton();
    void OnClickBlockCancel();

protected:
    bool WantsUpdate() const override { return true; }
    void LateUpdate() override;

private:
    void CloseAfter(const Callback& action);
    // Lays out what the filling shows: OK beside Cancel or alone in the middle, the message under
    // the picture when there is one.
    void PlaceParts();
    struct Placed {
        bool cancel = false, icon = false, done = false;
        bool operator==(const Placed&) const = default;
    };
    Placed placed_;
    // Sizes the box and the message's letters for the message now shown.
    void FitMessage();
    int setups_ = 0;
    // What the last fit was made for: it is made again only when one of them differs.
    struct FitFor {
        std::string text;
        float scale = 0, room = 0, width = 0;
        bool icon = false;
        bool operator==(const FitFor&) const = default;
    };
    FitFor fitFor_;
    int messageSize_ = 0;  // the message's size as the template made it
    float boxHeight_ = 0;  // the box's height as the template made it
    // Shows the popup at once and fills it in, or queues it with the filling-in as callback.
    static void ShowOrQueue(bool showInstantly, bool force, std::function<void(UISimplePopup&)> fill);
    static void SetLabel(engine::Localize* loc, engine::Text* text, const std::string& literal);
};

// Lets a scene button open a fixed popup.
class UISimplePopupHelper : public engine::Component {
public:
    std::string TitleTerm;
    std::string BodyTerm;
    void ShowPopup() { UISimplePopup::CreatePopup(TitleTerm, BodyTerm, false, nullptr); }

protected:
    bool WantsUpdate() const override { return false; }
};
