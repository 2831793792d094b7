/*
 * Builds a two-button popup from localized texts and runs its steps through two flags. The
 * constructors place the rectangles and store the callbacks, and drawing turns a press into OnYes
 * or OnNo. These either run a callback and set popUpComplete, or switch the texts and replay the
 * entry. The message's alpha is the shared gate: the buttons answer at exactly 1.
 */
#include "backend/CloudRecovPopup.h"

#include "engine/Application.h"
#include "engine/ui/Localization.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"

using namespace engine;

namespace {
std::string Term(const char* term) { return LocalizationManager::GetTranslation(term); }

GUIStyle Centred() {
    GUIStyle s = GUIUtil::baseTextStyle;
    s.alignment = TextAlign::MiddleCenter;
    s.wordWrap = true;
    return s;
}
} // namespace

CloudRecovPopup::CloudRecovPopup()
    : backgroundRect(std::make_shared<TweenRect>()), titleRect(std::make_shared<TweenRect>()),
      messageRect(std::make_shared<TweenRect>()), yesButton(std::make_shared<TweenRect>()),
      noButton(std::make_shared<TweenRect>()) {
    title = Term("UI_POPUP/CLOUDRECOV_TITLE");
    message = Term("UI_POPUP/CLOUDRECOV_BODY");
    yesString = Term("UI_POPUP/RESPONSE_YES");
    noString = Term("UI_POPUP/RESPONSE_NO");
    popupJingle = ResourceManager::AudioLabel::CheerfulPopup;
    Layout();
    // The base class's list and the members share these rectangles, so an alpha animated through
    // the list is the one DrawView tests; starting at 0 keeps the buttons blocked at first.
    for (const auto& r : {backgroundRect, titleRect, messageRect, yesButton, noButton}) {
        r->alpha = 0;
        animationRects.push_back(r);
    }
    titleStyle = messageStyle = buttonStyle = Centred();
}

CloudRecovPopup::CloudRecovPopup(Callback denyCallback, Callback confirmCallback) : CloudRecovPopup() {
    deniedCallback = std::move(denyCallback);
    confirmedCallback = std::move(confirmCallback);
}

CloudRecovPopup::CloudRecovPopup(std::shared_ptr<const EncryptPrefs> record, Callback denyCallback,
                                 RecordCallback confirmCallback)
    : CloudRecovPopup() {
    recoverySave = std::move(record);
    deniedCallback = std::move(denyCallback);
    confirmWithDataCallback = std::move(confirmCallback);
}

// Each rectangle is derived from the one before, so the order matters. On a 1000x2000 portrait
// screen the panel is 800x600 at (100, 500), Yes is 316 wide at x 156 and No starts at 528. The
// three gaps of 56 and the two buttons fill the 800 exactly.
void CloudRecovPopup::Layout() {
    const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
    const bool landscape = GUIextensions::IsLandscape;
    const Rect bg{W * (landscape ? 0.2f : 0.1f), H * 0.25f, W * (landscape ? 0.6f : 0.8f), H * (landscape ? 0.4f : 0.3f)};
    backgroundRect->rect = bg;
    titleRect->rect = {bg.x, bg.y + bg.height * 0.05f, bg.width, bg.height * 0.1f};
    const Rect& t = titleRect->rect;
    messageRect->rect = {bg.x + bg.width * 0.05f, t.y + t.height + bg.height * 0.05f, bg.width * 0.9f, bg.height * 0.5f};
    const Rect& m = messageRect->rect;
    yesButton->rect = {bg.x + bg.width * 0.07f, m.y + m.height + bg.height * 0.05f, bg.width * 0.395f, bg.height * 0.15f};
    const Rect& yes = yesButton->rect;
    noButton->rect = {yes.x + yes.width + bg.width * 0.07f, yes.y, yes.width, yes.height};
}

// Callers may replace the texts after building the popup, so they are fitted when first drawn
// and whenever they change.
void CloudRecovPopup::FitTexts() {
    // Only the title and message are compared; a button text changed on its own keeps its old font
    // size.
    if (fittedTitle_ == title && fittedMessage_ == message) return;
    fittedTitle_ = title;
    fittedMessage_ = message;
    GUIUtil::FontSizeCalc(titleStyle, title, {titleRect->rect.width, titleRect->rect.height});
    GUIUtil::FontSizeCalc(messageStyle, message, {messageRect->rect.width, messageRect->rect.height});
    const Rect& yes = yesButton->rect;
    // Both buttons share one style, so the longer text sets the size; length is counted in bytes,
    // not drawn width.
    const std::string& longer = yesString.size() >= noString.size() ? yesString : noString;
    GUIUtil::FontSizeCalc(buttonStyle, longer, {yes.width * 0.6f, yes.height * 0.6f});
}

void CloudRecovPopup::GoToStep(const std::string& titleTerm, const std::string& messageTerm,
                               std::optional<ResourceManager::AudioLabel> jingle) {
    title = LocalizationManager::GetTranslation(titleTerm);
    message = LocalizationManager::GetTranslation(messageTerm);
    FitTexts();
    // The buttons stay blocked until the new step's entry has ended.
    messageRect->alpha = 0.99f;
    popupJingle = jingle;
    IntroAnimations();
}

// On the are-you-sure step Yes agrees to refuse the copy, hence the denied callback. Otherwise a
// record with its callback goes first, then the plain one; if neither is set, the popup just
// closes.
void CloudRecovPopup::OnYes() {
    if (areYouSurePopup) {
        if (deniedCallback) deniedCallback();
    } else if (confirmWithDataCallback && recoverySave) {
        confirmWithDataCallback(*recoverySave);
    } else if (confirmedCallback) {
        confirmedCallback();
    }
    popUpComplete = true;
}

// With the confirm step on, No never closes the popup: it flips between the two questions until
// the player presses Yes.
void CloudRecovPopup::OnNo() {
    if (!showConfimStep) {
        if (deniedCallback) deniedCallback();
        popUpComplete = true;
    } else if (!areYouSurePopup) {
        areYouSurePopup = true;
        GoToStep("UI_POPUP/RESPONSE_AREUSURE", "UI_POPUP/CLOUDRECOV_OVERWRITE", ResourceManager::AudioLabel::GenericError);
    } else {
        // The retry step behaves like the first: Yes recovers, No asks again.
        areYouSurePopup = false;
        GoToStep("UI_POPUP/CLOUDRECOV_RETRYTITLE", "UI_POPUP/CLOUDRECOV_RETRYBODY", std::nullopt);
    }
}

void CloudRecovPopup::DrawView() {
    FitTexts();
    DrawPanel(*backgroundRect);
    DrawText(*titleRect, title, titleStyle);
    DrawText(*messageRect, message, messageStyle);
    const bool ready = messageRect->alpha == 1.0f;
    if (DrawButton(*yesButton, yesString, buttonStyle, buttonTex, ready)) {
        OnYes();
        // OnYes has finished the popup, so No must not be handled in the same pass.
        return;
    }
    // TakeBack is asked only once the buttons are ready, and then counts as No.
    if (DrawButton(*noButton, noString, buttonStyle, buttonTex, ready) || (ready && TakeBack())) OnNo();
}
