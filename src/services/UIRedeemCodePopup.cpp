/*
 * Drives a dialog whose steps are objects shown and hidden in turn: Show offers the enter-code
 * button, EnterCodeAction swaps it for the text entry, RedeemCode replaces the entry with running
 * dots, and a callback ends the wait. The Dots routine and RedemptionCallback share
 * m_serverCallOver, which stops the dots before the result is written. The builder at the end
 * creates the objects, fills the popup's handles and wires the buttons, and the handlers test
 * those handles before use. Server answers may arrive after the box is gone, so they go through a
 * handle.
 */
#include "services/UIRedeemCodePopup.h"

#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "services/BVXCodes.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;
using Label = ResourceManager::AudioLabel;

namespace {

// Accepts null, so a handle's get() can be passed untested, and calls SetActive only on a real
// change.
void ShownRedeemCodePopup(GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

// Touches only the object's own graphic; the alpha of its children, such as a button's label, is
// not set here.
void SetAlpha(GameObject* go, float alpha) {
    if (!go) return;
    if (auto* g = go->GetComponent<Graphic>()) g->color.a = alpha;
}

// A term without a translation is returned itself, so the title shows the key instead of staying
// blank.
std::string Translated(const std::string& term) {
    std::string text;
    return LocalizationManager::TryGetTranslation(term, text) ? text : term;
}

} // namespace

void UIRedeemCodePopup::Show() {
    UIScreen::Show();
    // Dots loops until this is true, so it has to be false before a new wait starts.
    m_serverCallOver = false;
    SetTitle("UI_POPUP/BVX_ENTER_TITLE");
    SetAlpha(inputFieldGraphic.get(), 0);
    ShownRedeemCodePopup(inputFieldGraphic.get(), false);
    ShownRedeemCodePopup(enterCodeButtonGraphic.get(), true);
    ShownRedeemCodePopup(submitButtonGraphic.get(), false);
    if (dotsText) ShownRedeemCodePopup(dotsText->gameObject(), false);
}

// Hiding removes the box, so a callback that comes later cannot count on it still being there.
void UIRedeemCodePopup::Hide() { RemoveSelf(); }

void UIRedeemCodePopup::SetTitle(const std::string& term) {
    if (titleText) titleText->text = Translated(term);
}

// Starts from the height the panel has now. The update runs over several frames, so it holds a
// handle and tests it each time instead of keeping the raw pointer.
void UIRedeemCodePopup::TweenPanelHeight(float to) {
    RectTransform* panel = backgroundGraphic.get();
    if (!panel) return;
    Handle<RectTransform> h(panel);
    Tween::Value(panel->gameObject(), panel->sizeDelta.y, to, aniSpeed).setEase(Ease::OutCubic).setOnUpdate([h](float v) {
        if (h) h->sizeDelta.y = v;
    });
}

void UIRedeemCodePopup::EnterCodeAction() {
    ShownRedeemCodePopup(enterCodeButtonGraphic.get(), false);
    TweenPanelHeight(kEntryHeight);
    for (GameObject* faded : {inputFieldGraphic.get(), submitButtonGraphic.get()}) {
        if (!faded) continue;
        ShownRedeemCodePopup(faded, true);
        // Show makes only the field transparent, so the submit button needs this to fade in from
        // nothing as well.
        SetAlpha(faded, 0);
        Tween::Alpha(faded, 1.0f, aniSpeed).setEase(Ease::OutCubic);
    }
    // Calls the change handler by hand, because no edit has happened yet: with an empty field the
    // submit button starts disabled.
    if (codeInput) OnInputStringChanged(codeInput->text());
    if (codeInput) codeInput->ActivateInputField();
}

void UIRedeemCodePopup::OnInputStringChanged(const std::string& text) {
    if (submitButton) submitButton->interactable = !text.empty();
}

void UIRedeemCodePopup::SubmitCodeAction() { RedeemCode(codeInput ? codeInput->text() : ""); }

// An empty code only plays a sound and leaves the entry open. A code that SpecialCodeCheck accepts
// ends here, without the server call or the dots.
void UIRedeemCodePopup::RedeemCode(const std::string& code) {
    if (code.empty()) {
        AudioManager::Play(Label::InsufficientFunds);
        return;
    }
    if (codeInput) codeInput->DeactivateInputField();
    if (BVXCodes::SpecialCodeCheck(code)) {
        RemoveSelf();
        return;
    }
    SetTitle("UI_POPUP/BVX_NET_STATUS");
    // If the box is gone when the answer comes, a success is dropped, while a failure still
    // returns to the root screen.
    Handle<UIRedeemCodePopup> self(this);
    BVXCodes::RedeemCode(
        code,
        [self](bool success) {
            if (self) self->RedemptionCallback(success);
        },
        [self] {
            if (self) self->RedeemFailCallback();
            else if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
        });
    // The panel keeps 60% of its height while it waits.
    if (backgroundGraphic) TweenPanelHeight(backgroundGraphic->sizeDelta.y * 0.6f);
    // The enter-code button went when the entry opened, so none of the box's three buttons is left
    // to start a second request during the wait.
    ShownRedeemCodePopup(inputFieldGraphic.get(), false);
    ShownRedeemCodePopup(submitButtonGraphic.get(), false);
    ShownRedeemCodePopup(cancelButtonGraphic.get(), false);
    if (dotsText) {
        ShownRedeemCodePopup(dotsText->gameObject(), true);
        dotsText->text = "";
    }
    StartCoroutine(Dots());
}

// Grows the text from one dot to four and starts over: at four dots the size is above 3, so the
// next text is a single dot. At half a second a step, a round takes two seconds.
Routine UIRedeemCodePopup::Dots() {
    // The flag is tested right before each write, so once RedemptionCallback has set it the result
    // text is not overwritten.
    while (!m_serverCallOver) {
        if (dotsText) dotsText->text = dotsText->text.size() > 3 ? "." : dotsText->text + ".";
        co_await WaitForSeconds{kDotSeconds};
    }
}

void UIRedeemCodePopup::CancelAction() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
    RemoveSelf();
}

void UIRedeemCodePopup::RedemptionCallback(bool success) {
    m_serverCallOver = true;
    if (dotsText) dotsText->text = success ? Translated("UI_POPUP/NET_STATUS_SUCCESS") : "X_X";
    if (!success) return;  // the failure popup closes the box through RedeemFailCallback
    // Captures nothing of the popup, so it can still run after the box has been removed.
    auto backToRoot = [] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
    };
    // Without a root object to run the delay, the return to the root screen happens at once.
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(backToRoot, kSuccessSeconds);
    else backToRoot();
}

// Uses no member, which lets the lambda in RedeemCode take the same step when the box no longer
// exists.
void UIRedeemCodePopup::RedeemFailCallback() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
}

// ---- template ----

namespace {

GameObject* BuildRedeemCodePopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIRedeemCodePopup::kName);
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 480, UIRedeemCodePopup::kClosedHeight);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    // The panel grows downwards from its top edge.
    RectTransform* boxRect = ScreenTemplates::Place(box, {0.5f, 0.5f}, {0, 150}, {480, UIRedeemCodePopup::kClosedHeight});
    // With the pivot on the top edge at y 150, the foot lies at -110 when closed (260 high) and at
    // -200 with the entry open (350 high).
    boxRect->pivot = {0.5f, 1.0f};

    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "", 30);
    ScreenTemplates::Place(ScreenTemplates::FitToOneLine(title, 16), {0.5f, 1}, {0, -44}, {440, 56});

    GameObject* enter = ScreenTemplates::ButtonWithLabel(box->transform(), "EnterCodeButton", "UI_POPUP/BVX_ENTER_INFO", 0, 0, 380, 70);
    ScreenTemplates::Place(enter, {0.5f, 1}, {0, -125}, {380, 70});
    enter->GetComponent<Image>()->color = PopupLook::kOk;

    GameObject* field = ScreenTemplates::Panel(box->transform(), "CodeInput", 0, 0, 380, 70);
    // Same place and size as the enter-code button, which is hidden when this field appears.
    ScreenTemplates::Place(field, {0.5f, 1}, {0, -125}, {380, 70});
    field->GetComponent<Image>()->color = {0.95f, 0.95f, 0.95f, 1};
    auto* input = field->AddComponent<InputField>();
    input->characterLimit = 24;
    GameObject* typed = ScreenTemplates::Label(field->transform(), "Text", "", 30);
    RectOf(typed)->StretchToParent();
    typed->GetComponent<Text>()->color = {0.1f, 0.1f, 0.1f, 1};
    input->textComponent = typed->GetComponent<Text>();

    GameObject* submit = ScreenTemplates::ButtonWithLabel(box->transform(), "SubmitButton", "UI_POPUP/RESPONSE_SUBMIT", 0, 0, 300, 70);
    // Needs the taller panel: Cancel stands 42 above the foot, so at height 260 it is at -218, on
    // top of this button at -215, and at 350 it moves down to -308.
    ScreenTemplates::Place(submit, {0.5f, 1}, {0, -215}, {300, 70});
    submit->GetComponent<Image>()->color = PopupLook::kOk;

    // Inside the panel, along its foot, which follows the panel as it grows.
    GameObject* cancel = ScreenTemplates::ButtonWithLabel(box->transform(), "CancelButton", "UI_POPUP/RESPONSE_CANCEL", 0, 0, 240, 60);
    ScreenTemplates::Place(cancel, {0.5f, 0}, {0, 42}, {240, 60});
    cancel->GetComponent<Image>()->color = PopupLook::kCancel;

    GameObject* dots = ScreenTemplates::Label(box->transform(), "Dots", "", 34);
    ScreenTemplates::Place(dots, {0.5f, 1}, {0, -120}, {440, 60});

    UIHiddenEggBundle::Create(box->transform(), "HiddenEgg", Struts::EasterEggUILocations::BvxCode, {1, 1}, {-24, -22}, {22, 28});

    auto* popup = root->AddComponent<UIRedeemCodePopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    // This is the box and not the full-screen shade, so the height tweens resize only the panel.
    popup->backgroundGraphic = boxRect;
    popup->inputFieldGraphic = field;
    popup->cancelButtonGraphic = cancel;
    popup->submitButtonGraphic = submit;
    popup->enterCodeButtonGraphic = enter;
    popup->titleText = title->GetComponent<Text>();
    popup->dotsText = dots->GetComponent<Text>();
    popup->codeInput = input;
    popup->submitButton = submit->GetComponent<Button>();
    enter->GetComponent<Button>()->onClick.Add(Action(popup, &UIRedeemCodePopup::EnterCodeAction));
    submit->GetComponent<Button>()->onClick.Add(Action(popup, &UIRedeemCodePopup::SubmitCodeAction));
    cancel->GetComponent<Button>()->onClick.Add(Action(popup, &UIRedeemCodePopup::CancelAction));
    input->onValueChanged.Add({popup, &UIRedeemCodePopup::OnInputStringChanged});
    return root;
}

} // namespace

void UIRedeemCodePopup::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kName), BuildRedeemCodePopup); }
