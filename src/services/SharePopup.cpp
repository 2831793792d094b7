/*
 * Lays out and draws two share popups in immediate mode. Each constructor computes its rectangles
 * once from the screen size, fits the fonts to them and hands the rectangles to the base class's
 * animation list at alpha 0. DrawView then draws from those same rectangles, reads the taps in the
 * same pass and ends the popup by setting popUpComplete.
 */
#include "services/SharePopup.h"

#include "engine/Application.h"
#include "engine/ui/Localization.h"
#include "services/SocialEvent.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"

using namespace engine;

namespace {

// Works on a copy, so the shared base style keeps its own alignment and wrapping.
GUIStyle Centred() {
    GUIStyle s = GUIUtil::baseTextStyle;
    s.alignment = TextAlign::MiddleCenter;
    s.wordWrap = true;
    return s;
}

// The panel: a tenth in from the left in portrait, three tenths in landscape, a quarter down.
Rect Panel(float portraitHeight, float landscapeHeight) {
    // The side margins are equal in both layouts. A 1000 x 2000 portrait screen with
    // portraitHeight 0.3 gives x 100, y 500, width 800 and height 600.
    const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
    const bool landscape = GUIextensions::IsLandscape;
    return {W * (landscape ? 0.3f : 0.1f), H * 0.25f, W * (landscape ? 0.4f : 0.8f), H * (landscape ? landscapeHeight : portraitHeight)};
}

} // namespace

// The reward is looked up once, here, so a day that changes while the popup is open does not
// change the banner.
SharePopup::SharePopup()
    : backgroundRect(std::make_shared<TweenRect>()), titleRect(std::make_shared<TweenRect>()),
      fbButton(std::make_shared<TweenRect>()), twitterButton(std::make_shared<TweenRect>()),
      dailyBonus(SocialEvent::shareRewardAvailable()) {
    title = LocalizationManager::GetTranslation("UI_POPUP/SHARE_TITLE");
    const Rect bg = Panel(0.3f, 0.3f);
    // Rows are shares of the panel's height: 0.05 + 0.25 + 0.1 + 0.2 + 0.05 + 0.2 = 0.85, which
    // leaves 0.15 below the Twitter button.
    const float P = bg.height;
    backgroundRect->rect = bg;
    titleRect->rect = {bg.x, bg.y + 0.05f * P, bg.width, 0.25f * P};
    // A reference to the rectangle just set: each row is placed from the one above it, so the
    // order of these assignments matters.
    const Rect& t = titleRect->rect;
    fbButton->rect = {bg.x + 0.25f * bg.width, t.y + t.height + 0.1f * P, 0.5f * bg.width, 0.2f * P};
    const Rect& fb = fbButton->rect;
    twitterButton->rect = {fb.x, fb.y + fb.height + 0.05f * P, fb.width, fb.height};
    titleStyle = Centred();
    GUIUtil::FontSizeCalc(titleStyle, title, {t.width * 0.7f, t.height * 0.6f});
    buttonStyle = Centred();
    // Fitted to the longer of the two labels, as both buttons share this style.
    GUIUtil::FontSizeCalc(buttonStyle, fbString, {fb.width * 0.6f, fb.height * 0.6f});
    CalcOutsideRects(bg);
    popupJingle = ResourceManager::AudioLabel::CheerfulPopup;
    animationSpeed = 0.4f;
    animationTween = Ease::OutBounce;
    for (const auto& r : {backgroundRect, titleRect, fbButton, twitterButton}) {
        // The list shares ownership of the rectangles, so what the animation changes is what
        // DrawView reads.
        r->alpha = 0;
        animationRects.push_back(r);
    }
}

void SharePopup::DrawView() {
    // An outside tap closes it once the panel is mostly there.
    if (backgroundRect->alpha > 0.7f && ButtonOutsideRects()) {
        // Returns before the buttons are read, so one tap cannot both close the popup and share.
        popUpComplete = true;
        return;
    }
    DrawPanel(*backgroundRect);
    DrawText(*titleRect, title, titleStyle);
    // An exact comparison: at alpha 0.99 the buttons still get false.
    const bool ready = titleRect->alpha == 1.0f;
    const bool facebook = DrawButton(*fbButton, fbString, buttonStyle, buttonTexture, ready);
    // The banner wraps the button's top right corner.
    if (dailyBonus)
        AtAlpha(*fbButton, [&](Rect r) {
            // For a button 400 wide and 100 high the banner starts 288 in and 20 above, and
            // reaches 32 past the right edge.
            Gui::DrawTexture({r.x + r.width * 0.72f, r.y - r.height * 0.2f, r.width * 0.36f, r.height * 0.55f}, buttonTextureBanner);
        });
    // Both buttons are drawn before either result is acted on, so a tap on the first does not
    // leave the second out of the pass.
    const bool twitter = DrawButton(*twitterButton, twitterString, buttonStyle, buttonTexture, ready);
    if (facebook) {
        // This may only begin a sign-in and return; the popup closes without waiting for the
        // outcome.
        SocialEvent::FacebookSDKShare();
        popUpComplete = true;
    } else if (twitter) {
        SocialEvent::TwitterShare();
        popUpComplete = true;
    }
}

FBPostPopup::FBPostPopup()
    : backgroundRect(std::make_shared<TweenRect>()), titleRect(std::make_shared<TweenRect>()),
      messageRect(std::make_shared<TweenRect>()), noButton(std::make_shared<TweenRect>()),
      yesButton(std::make_shared<TweenRect>()) {
    title = LocalizationManager::GetTranslation("UI_POPUP/FBSHARE_TITLE");
    message = LocalizationManager::GetTranslation("UI_POPUP/FBSHARE_BODY");
    noString = LocalizationManager::GetTranslation("UI_POPUP/RESPONSE_NO");
    yesString = LocalizationManager::GetTranslation("UI_POPUP/RESPONSE_YES");
    const Rect bg = Panel(0.28f, 0.35f);
    const float P = bg.height;
    backgroundRect->rect = bg;
    titleRect->rect = {bg.x, bg.y + 0.05f * P, bg.width, 0.12f * P};
    const Rect& t = titleRect->rect;
    messageRect->rect = {bg.x + 0.15f * bg.width, t.y + t.height + 0.05f * P, 0.7f * bg.width, 0.5f * P};
    const Rect& m = messageRect->rect;
    // Three gaps of 0.07 and two buttons of 0.395 fill the panel's width exactly.
    noButton->rect = {bg.x + 0.07f * bg.width, m.y + m.height + 0.05f * P, 0.395f * bg.width, 0.15f * P};
    const Rect& no = noButton->rect;
    yesButton->rect = {no.x + no.width + 0.07f * bg.width, no.y, no.width, no.height};
    titleStyle = Centred();
    GUIUtil::FontSizeCalc(titleStyle, title, {t.width, t.height});
    messageStyle = Centred();
    GUIUtil::FontSizeCalc(messageStyle, message, {m.width, m.height});
    buttonStyle = Centred();
    GUIUtil::FontSizeCalc(buttonStyle, yesString, {yesButton->rect.width * 0.6f, yesButton->rect.height * 0.6f});
    popupJingle = ResourceManager::AudioLabel::CheerfulPopup;
    for (const auto& r : {backgroundRect, titleRect, messageRect, yesButton, noButton}) {
        r->alpha = 0;
        animationRects.push_back(r);
    }
}

void FBPostPopup::DrawView() {
    DrawPanel(*backgroundRect);
    DrawText(*titleRect, title, titleStyle);
    DrawText(*messageRect, message, messageStyle);
    const bool ready = messageRect->alpha == 1.0f;
    // Going back counts as no. TakeBack is not called until the message is fully faded in, so an
    // earlier back press is not taken here.
    const bool no = DrawButton(*noButton, noString, buttonStyle, buttonTexture, ready) || (ready && TakeBack());
    const bool yes = DrawButton(*yesButton, yesString, buttonStyle, buttonTexture, ready);
    // No wins when both answers arrive in the same pass.
    if (no) {
        popUpComplete = true;
    } else if (yes) {
        SocialEvent::FacebookSDKShare();
        popUpComplete = true;
    }
}
