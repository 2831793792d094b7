/*
 * Works out the rectangles, text sizes and styles once in the constructor, then only draws from
 * them in DrawView. Each rectangle is placed from the one above it, so a change to the title or
 * message moves what follows. The fade runs on the alphas of the shared rectangles in
 * animationRects, and DrawView waits for the panel's alpha to reach 1 before the popup can be
 * closed through popUpComplete.
 */
#include "store/OfferwallInfoPopup.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/Localization.h"
#include "ui/GUIUtil.h"
#include "ui/PopupViewController.h"

using namespace engine;

OfferwallInfoPopup::OfferwallInfoPopup()
    : backgroundRect(std::make_shared<TweenRect>()), titleRect(std::make_shared<TweenRect>()),
      messageRect(std::make_shared<TweenRect>()), okayButton(std::make_shared<TweenRect>()),
      okayButton_s(std::make_shared<TweenRect>()) {
    title = LocalizationManager::GetTranslation("UI_POPUP/OFFERINFO_TITLE");
    message = LocalizationManager::GetTranslation("UI_POPUP/OFFERINFO_BODY");
    okayString = LocalizationManager::GetTranslation("UI_POPUP/RESPONSE_OKAY");

    const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
    const bool landscape = W > H;
    // On a 1000 by 2000 screen the panel is {100, 700, 800, 700}; the title starts at 742, the
    // message at 847 and the button at 1253. The button ends at 1358, which leaves the same 6% of
    // the panel below it as above the title.
    const Rect bg{landscape ? 0.25f * W : 0.1f * W, 0.35f * H, landscape ? 0.5f * W : 0.8f * W, landscape ? 0.4f * H : 0.35f * H};
    backgroundRect->rect = bg;
    titleRect->rect = {bg.x, bg.y + 0.06f * bg.height, bg.width, 0.1f * bg.height};
    const Rect& t = titleRect->rect;
    messageRect->rect = {bg.x + 0.05f * bg.width, t.y + t.height + 0.05f * bg.height, 0.9f * bg.width, 0.53f * bg.height};
    const Rect& m = messageRect->rect;
    okayButton->rect = {bg.x + 0.2f * bg.width, m.y + m.height + 0.05f * bg.height, 0.6f * bg.width, 0.15f * bg.height};
    const Rect& ok = okayButton->rect;
    const float shadow = 0.01f * ok.height;
    okayButton_s->rect = {ok.x + shadow, ok.y + shadow, ok.width, ok.height};

    titleStyle = GUIUtil::baseTextStyle;
    titleStyle.alignment = TextAlign::MiddleCenter;
    GUIUtil::FontSizeCalc(titleStyle, title, {0.8f * t.width, t.height});
    messageStyle = GUIUtil::baseTextStyle;
    messageStyle.alignment = TextAlign::MiddleCenter;  // the term breaks its own lines
    GUIUtil::FontSizeCalc(messageStyle, message, {0.9f * m.width, m.height});
    buttonStyle = GUIUtil::baseTextStyle;
    buttonStyle.alignment = TextAlign::MiddleCenter;
    GUIUtil::FontSizeCalc(buttonStyle, okayString, {0.6f * ok.width, 0.6f * ok.height});
    // Copied after FontSizeCalc so that the shadow keeps the label's size; the colour is changed
    // on the copy only.
    buttonStyle_s = buttonStyle;
    buttonStyle_s.textColor = Color::Black();
    buttonStyle_s.plain = true;

    popupJingle = ResourceManager::AudioLabel::DetailPopup;
    // okayButton_s is not in this list; DrawView copies okayButton's alpha to it on each pass, so
    // the two fade together.
    for (const auto& r : {backgroundRect, titleRect, messageRect, okayButton}) {
        r->alpha = 0;
        animationRects.push_back(r);
    }
}

void OfferwallInfoPopup::DrawView() {
    DrawPanel(*backgroundRect);
    DrawText(*titleRect, title, titleStyle);
    DrawText(*messageRect, message, messageStyle);
    const bool ready = backgroundRect->alpha == 1.0f;
    // The picture first, then the label's shadow, then the label over it.
    const bool pressed = DrawButton(*okayButton, "", buttonStyle, buttonTexture, ready);
    okayButton_s->alpha = okayButton->alpha;
    DrawText(*okayButton_s, okayString, buttonStyle_s);
    DrawText(*okayButton, okayString, buttonStyle);
    if (pressed || (ready && Input::GetKeyUp(KeyCode::Escape))) popUpComplete = true;
}

void OfferwallInfoPopup::Show() {
    // Without a queue the call does nothing.
    if (PopupViewController* queue = PopupViewController::Find()) queue->ShowPopup(std::make_shared<OfferwallInfoPopup>(), false);
}
