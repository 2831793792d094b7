/*
 * Prepares texts, rects and fonts in the constructor and draws from them afterwards. The order
 * counts: texts are translated and wrapped first, rects are then placed from the screen size,
 * those lower down hanging below the ones above, and font sizes are fitted last because they need
 * both. DrawView paints from these values and reads the buttons, which take presses only once the
 * message has faded in fully.
 */
#include "backend/VersionPopup.h"

#include <vector>

#include "engine/Application.h"
#include "engine/ui/Localization.h"
#include "progression/UIReturnRewardScreen.h"
#include "services/Analytics.h"
#include "state/GameDataStore.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"

using namespace engine;

namespace {

// Every piece between separators, empty ones included: "" is one empty piece.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t from = 0;
    // Two separators in a row give an empty piece between them, which WrapMessage then counts as a
    // word.
    for (size_t to; (to = text.find(at, from)) != std::string::npos; from = to + 1) parts.push_back(text.substr(from, to - from));
    parts.push_back(text.substr(from));
    return parts;
}

GUIStyle CentredVersionPopup(TextAlign align) {
    GUIStyle s = GUIUtil::baseTextStyle;
    s.alignment = align;
    s.wordWrap = true;
    return s;
}

} // namespace

std::string VersionPopup::WrapMessage(const std::string& text) {
    std::string out;
    // "one two three four five" becomes "one two three four", a line feed, "five" and a last line
    // feed, with a space after each word.
    for (const std::string& line : Split(text, '\n')) {
        int words = 0;
        for (const std::string& word : Split(line, ' ')) {
            // The count is tested before the colon, so a fifth word opens a new line even when it
            // holds one, and counts as the first word there.
            if (words > 3) {
                out += "\n" + word + " ";
                words = 1;
            } else if (word.find(':') != std::string::npos) {
                out += word + "\n";
                words = 0;
            } else {
                out += word + " ";
                ++words;
            }
        }
        out += "\n";
    }
    return out;
}

VersionPopup::VersionPopup(const std::string& newVersion, const std::string& newMessage, bool required)
    : backgroundRect(std::make_shared<TweenRect>()), titleRect(std::make_shared<TweenRect>()),
      messageRect(std::make_shared<TweenRect>()), topButton(std::make_shared<TweenRect>()),
      bottomButton(std::make_shared<TweenRect>()), requiredUpdate(required), version(newVersion) {
    title = LocalizationManager::ApplyParameters(LocalizationManager::GetTranslation("UI_POPUP/UPDATE_TITLE"), {{"VERSION", version}});
    // Wrapped before the font is fitted, because the added line feeds decide how tall the text is.
    message = WrapMessage(newMessage.empty() ? LocalizationManager::GetTranslation("UI_POPUP/UPDATE_BODY") : newMessage);
    updateBtnTxt = LocalizationManager::GetTranslation("UI_POPUP/RESPONSE_UPDATE");
    DismissBtnTxt = LocalizationManager::GetTranslation("UI_POPUP/RESPONSE_DISMISS");

    const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
    const bool landscape = GUIextensions::IsLandscape;
    // On a portrait screen of 1000 by 2000 the panel is 800 by 1320 at (100, 360), which makes m
    // 33 and s 40.
    const Rect bg{W * (landscape ? 0.25f : 0.1f), H * 0.18f, W * (landscape ? 0.5f : 0.8f), H * 0.66f};
    const float m = bg.height * 0.025f, s = bg.width * 0.05f;
    backgroundRect->rect = bg;
    titleRect->rect = {bg.x, bg.y + m / 2, bg.width, bg.height * 0.08f};
    const Rect& t = titleRect->rect;
    messageRect->rect = {bg.x + s, t.y + t.height + m, bg.width - 2 * s, bg.height * (required ? 0.71f : 0.6f)};
    const Rect& msg = messageRect->rect;
    // Placed even for a required update, which never draws it: the button font is fitted to this
    // rect and also used by the Update button.
    topButton->rect = {bg.x + 5 * s, msg.y + msg.height + m, bg.width - 10 * s, bg.height * 0.1f};
    const Rect& top = topButton->rect;
    bottomButton->rect = required ? Rect{bg.x + bg.width * 0.3f, msg.y + msg.height + m, bg.width * 0.4f, bg.height * 0.12f}
                                  : Rect{bg.x + 3 * s, top.y + top.height + m, bg.width - 6 * s, bg.height * 0.1f};

    titleStyle = CentredVersionPopup(TextAlign::MiddleCenter);
    GUIUtil::FontSizeCalc(titleStyle, title, {t.width * 0.7f, t.height * 0.7f});
    buttonStyle = titleStyle;
    GUIUtil::FontSizeCalc(buttonStyle, DismissBtnTxt, {top.width * 0.6f, top.height * 0.6f});
    descrStyle = CentredVersionPopup(TextAlign::UpperCenter);
    GUIUtil::FontSizeCalc(descrStyle, message, {msg.width * 0.9f, msg.height});

    popupJingle = ResourceManager::AudioLabel::CheerfulPopup;
    animationSpeed = 0.4f;
    // The rects in animationRects are the same objects DrawView uses, so alpha raised through that
    // list shows there. It starts at 0 and holds the buttons back.
    for (const auto& r : {backgroundRect, titleRect, messageRect, topButton, bottomButton}) {
        r->alpha = 0;
        animationRects.push_back(r);
    }
}

void VersionPopup::DrawView() {
    if (UIReturnRewardScreen::RewardGUIActive) return;
    DrawPanel(*backgroundRect);
    DrawText(*titleRect, title, titleStyle);
    DrawText(*messageRect, message, descrStyle);
    // The buttons wait for the end of the entry.
    const bool ready = messageRect->alpha == 1.0f;
    // A required update has no way back into the game; the key waits for the store.
    if (!requiredUpdate && (DrawButton(*topButton, DismissBtnTxt, buttonStyle, buttonTex, ready) || (ready && TakeBack()))) {
        // The back key is asked only when the entry has ended, so a press during it is not taken
        // here.
        popUpComplete = true;
        Analytics::LogEvent(AnalyticsEvent::VersionPopup, {{"content", std::string("Dismiss")}, {"type", version}});
    }
    if (DrawButton(*bottomButton, updateBtnTxt, buttonStyle, buttonTex, ready)) {
        GameData::OpenAppStore();
        Analytics::LogEvent(AnalyticsEvent::VersionPopup, {{"content", std::string("Accept")}, {"type", version}});
    }
}
