#include "ui/UISimplePopup.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Render.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The box keeps this much of the window free above and below it, and the message this much below
// its last line; the letters shrink no further than this.
constexpr float kSimplePopupWindowMargin = 24;
constexpr float kSimplePopupMessageSlack = 12;
constexpr int kSimplePopupSmallestMessage = 14;

// The number of lines the text takes wrapped at `width` pixels, as the window wraps it: at every
// line break, after a space (a word ends a line only when the space after it fits too), and a
// word wider than a line (a file's path) across its letters.
int SimplePopupWrappedLines(const std::string& text, float size, float width) {
    IRenderer& renderer = Graphics::Renderer();
    auto fits = [&](const std::string& line) { return renderer.MeasureText(line, size).x <= width; };
    int lines = 1;
    std::string line;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.find('\n', at));
        const bool last = end == std::string::npos;
        std::string word = text.substr(at, last ? std::string::npos : end - at);
        const std::string after = last ? "" : " ";
        if (fits(line + word + after)) {
            line += word + after;
        } else {
            if (!line.empty()) ++lines;
            // The longest start of the word that fits (whole UTF-8 characters) takes a line.
            while (!fits(word + after)) {
                size_t cut = 0;
                for (size_t next = 1; next <= word.size(); ++next) {
                    if (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) continue;
                    if (!fits(word.substr(0, next))) break;
                    cut = next;
                }
                if (cut == 0 || cut == word.size()) break;  // it stands on a line of its own
                word.erase(0, cut);
                ++lines;
            }
            line = word + after;
        }
        if (last) break;
        if (text[end] == '\n') {
            ++lines;
            line.clear();
        }
        at = end + 1;
    }
    return lines;
}

} // namespace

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
    // A popup kept loaded (over a landscape window's menus) is filled in again: the last one's
    // picture does not stay on this one, which gives its own (SetupIcon) if it has one.
    SetupIcon("");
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

// ---- fitting the message -------------------------------------------------------------------

void UISimplePopup::LateUpdate() {
    PlaceParts();
    FitMessage();
}

void UISimplePopup::PlaceParts() {
    const Placed now{cancelButton && cancelButton->activeSelf(), iconImageRoot && iconImageRoot->activeSelf(), true};
    if (now == placed_) return;
    placed_ = now;
    if (RectTransform* ok = OkayButtonImage ? RectOf(OkayButtonImage->gameObject()) : nullptr)
        ok->anchoredPosition.x = now.cancel ? kButtonSpread : 0;
    if (RectTransform* area = messageText ? RectOf(messageText->gameObject()) : nullptr)
        area->set_offsetMax({area->offsetMax().x, -(kMessageTop + (now.icon ? kIconRoom : 0))});
}

void UISimplePopup::FitMessage() {
    Text* message = messageText.get();
    RectTransform* frame = box.get();
    auto* screen = frame ? dynamic_cast<RectTransform*>(frame->parent()) : nullptr;
    RectTransform* area = message ? RectOf(message->gameObject()) : nullptr;
    if (!screen || !area) return;
    // Measured in the window's pixels, where the letters are drawn: the canvas's scale, without
    // the box's own opening animation.
    RectTransform* canvas = screen;
    while (auto* up = dynamic_cast<RectTransform*>(canvas->parent())) canvas = up;
    if (messageSize_ == 0) {
        messageSize_ = message->fontSize;
        boxHeight_ = frame->sizeDelta.y;
    }
    const FitFor now{message->text, canvas->WorldScale().y, screen->rect().height, area->rect().width, placed_.icon};
    if (now == fitFor_ || now.scale <= 0 || now.width <= 0) return;
    fitFor_ = now;
    const std::string plain = message->PlainText();
    // What of the box the title and the buttons take.
    const float around = frame->sizeDelta.y - area->rect().height;
    const float tallest = std::max(boxHeight_, now.room - 2 * kSimplePopupWindowMargin);
    IRenderer& renderer = Graphics::Renderer();
    int size = messageSize_;
    float needed = 0;
    for (;; --size) {
        const float px = size * now.scale;
        const int lines = SimplePopupWrappedLines(plain, px, std::ceil(now.width * now.scale) + 1);
        // A line's height, and the step from one line to the next (no less than a line's height).
        const float first = renderer.MeasureText(" ", px).y;
        const float step = std::max(first, renderer.MeasureText(" \n ", px).y - first);
        needed = (first + (lines - 1) * step) / now.scale + kSimplePopupMessageSlack;
        if (needed + around <= tallest || size <= kSimplePopupSmallestMessage) break;
    }
    message->fontSize = size;
    frame->sizeDelta.y = std::clamp(needed + around, boxHeight_, tallest);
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
