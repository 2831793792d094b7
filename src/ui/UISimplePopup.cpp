#include "ui/UISimplePopup.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

using namespace engine;

// ---- opening -------------------------------------------------------------------------------

UISimplePopup* UISimplePopup::CreatePopup(const std::string& titleTerm, const std::string& messageTerm, bool ErrorSound,
                                          Callback CallbackFn) {
    UIScreenManager* m = UIScreenManager::Instance.get();
    if (!m) return nullptr;
    m->Show(kScreenName);
    auto* popup = m->GetScreenComponent<UISimplePopup>();
    if (!popup) return nullptr;
    if (GameObject* c = popup->cancelButton.get()) c->SetActive(false);
    popup->SetupPopup(titleTerm, messageTerm, ErrorSound, std::move(CallbackFn), nullptr);
    return popup;
}

void UISimplePopup::CreatePopupWithParam(const std::string& titleTerm, const std::string& messageTerm,
                                         const std::string& paramTerm, const std::string& paramValue, bool ErrorSound,
                                         Callback CallbackFn) {
    if (UISimplePopup* popup = CreatePopup(titleTerm, messageTerm, ErrorSound, std::move(CallbackFn)))
        popup->SetParameter(paramTerm, paramValue);
}

void UISimplePopup::ShowOrQueue(bool showInstantly, bool force, std::function<void(UISimplePopup&)> fill) {
    UIScreenManager* m = UIScreenManager::Instance.get();
    if (!m) return;
    auto fillFront = [fill] {
        UIScreenManager* mgr = UIScreenManager::Instance.get();
        if (!mgr) return;
        if (auto* popup = mgr->GetScreenComponent<UISimplePopup>()) fill(*popup);
    };
    if (showInstantly) {
        m->Show(kScreenName);
        fillFront();
    } else {
        m->QueueModal(UIPopupQueueData(kScreenName, fillFront), force);
    }
}

void UISimplePopup::CreatePopup_TwoButton(const std::string& titleTerm, const std::string& messageTerm, bool ErrorSound,
                                          Callback CallbackFn, Callback cancelCallbackFn, const std::string& yesTerm,
                                          const std::string& noTerm, bool showInstantly, bool p_allowBGCancel,
                                          const std::string& paramTerm, const std::string& paramValue,
                                          const std::string& p_icon) {
    ShowOrQueue(showInstantly, false, [=](UISimplePopup& p) {
        p.SetupPopup(titleTerm, messageTerm, ErrorSound, CallbackFn, nullptr);
        p.SetParameter(paramTerm, paramValue);
        p.SetupCancelButton(cancelCallbackFn);
        p.SetupIcon(p_icon);
        p.allowBackgroundCancel = p_allowBGCancel;
        if (!yesTerm.empty() && p.okButtonLoc) p.okButtonLoc->SetTerm(yesTerm);
        if (!noTerm.empty() && p.cancelButtonLoc) p.cancelButtonLoc->SetTerm(noTerm);
    });
}

void UISimplePopup::SetLabel(Localize* loc, Text* text, const std::string& literal) {
    // A literal text is not a term: the binding lets go so that a language switch keeps it.
    if (loc) loc->SetTerm("");
    if (text) text->text = literal;
}

void UISimplePopup::CreatePopup_directText(const std::string& pTitle, const std::string& pMessage, bool ErrorSound,
                                           Callback CallbackFn, bool p_force) {
    ShowOrQueue(false, p_force, [=](UISimplePopup& p) {
        p.SetupPopup("", "", ErrorSound, CallbackFn, nullptr);
        SetLabel(p.titleLoc.get(), p.titleText.get(), pTitle);
        SetLabel(p.messageLoc.get(), p.messageText.get(), pMessage);
    });
}

void UISimplePopup::CreatePopup_TwoButton_directText(const std::string& title, const std::string& message, bool ErrorSound,
                                                     Callback CallbackFn, Callback cancelCallbackFn, const std::string& yesTxt,
                                                     const std::string& noTxt, bool showInstantly, bool p_allowBGCancel) {
    ShowOrQueue(showInstantly, false, [=](UISimplePopup& p) {
        p.SetupPopup(title, message, ErrorSound, CallbackFn, nullptr);
        SetLabel(p.titleLoc.get(), p.titleText.get(), title);
        SetLabel(p.messageLoc.get(), p.messageText.get(), message);
        p.SetupCancelButton(cancelCallbackFn);
        p.allowBackgroundCancel = p_allowBGCancel;
        if (!yesTxt.empty()) SetLabel(p.okButtonLoc.get(), p.okButtonText.get(), yesTxt);
        if (!noTxt.empty()) SetLabel(p.cancelButtonLoc.get(), p.cancelButtonText.get(), noTxt);
    });
}

// ---- filling in ----------------------------------------------------------------------------

void UISimplePopup::SetupPopup(const std::string& titleTerm, const std::string& messageTerm, bool ErrorSound,
                               Callback CallbackFn, Callback cancelCallbackFn) {
    if (titleLoc) titleLoc->SetTerm(titleTerm);
    if (messageLoc) messageLoc->SetTerm(messageTerm);
    AudioManager::Play(ErrorSound ? ResourceManager::AudioLabel::GenericError : ResourceManager::AudioLabel::DetailPopup);
    ++setups_;
    onFinishAction = std::move(CallbackFn);
    onCancelAction = std::move(cancelCallbackFn);
}

void UISimplePopup::SetParameter(const std::string& paramTerm, const std::string& paramValue) {
    if (paramTerm.empty()) return;
    if (messageLocParams) messageLocParams->SetParameterValue(paramTerm, paramValue);
    if (titleLocaParams) titleLocaParams->SetParameterValue(paramTerm, paramValue);
}

void UISimplePopup::SetupIcon(const std::string& p_sprite) {
    if (GameObject* root = iconImageRoot.get()) root->SetActive(!p_sprite.empty());
    if (!p_sprite.empty() && IconImage) IconImage->sprite = p_sprite;
}

void UISimplePopup::SetupCancelButton(Callback CallbackFn) {
    onCancelAction = std::move(CallbackFn);
    if (GameObject* c = cancelButton.get()) c->SetActive(true);
}

// ---- closing -------------------------------------------------------------------------------

void UISimplePopup::CloseAfter(const Callback& action) {
    Handle<UISimplePopup> self(this);
    // The callback may open the next popup at once, which reuses this instance and fills it in
    // again; closing then would throw the new popup away, so it stays.
    int before = setups_;
    Callback run = action;
    if (run) run();
    if (self && setups_ == before) RemoveSelf();
}

void UISimplePopup::OnOkayButton() { CloseAfter(onFinishAction); }

void UISimplePopup::OnCancelButton() { CloseAfter(onCancelAction); }

void UISimplePopup::OnClickBlockCancel() {
    if (allowBackgroundCancel) RemoveSelf();
}
