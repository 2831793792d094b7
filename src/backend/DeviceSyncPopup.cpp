/*
 * Lays out and draws a popup with a single button that starts account linking. The constructor
 * does all the measuring and text fitting once, and DrawView then reuses the results. A press on
 * the button hands over to DeviceSync and closes the popup, while a press outside the panel closes
 * it without linking.
 */
#include "backend/DeviceSyncPopup.h"

#include "backend/DeviceSync.h"
#include "engine/Application.h"
#include "engine/ui/Localization.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"

using namespace engine;

namespace {

std::string TermDeviceSyncPopup(const char* term) { return LocalizationManager::GetTranslation(term); }

// Works on a copy, so fitting one text's font leaves the shared base style and the other texts
// alone.
GUIStyle Styled(TextAlign align) {
    GUIStyle s = GUIUtil::baseTextStyle;
    s.alignment = align;
    s.wordWrap = true;
    return s;
}

// The social network's colour, as its one-pixel picture.
constexpr Color kSocialBlue{0x3B / 255.0f, 0x59 / 255.0f, 0x98 / 255.0f, 1};

} // namespace

DeviceSyncPopup::DeviceSyncPopup()
    : backgroundRect(std::make_shared<TweenRect>()), titleRect(std::make_shared<TweenRect>()),
      subTitleRect(std::make_shared<TweenRect>()), messageRect(std::make_shared<TweenRect>()),
      socialButtonRect(std::make_shared<TweenRect>()), socialIconRect(std::make_shared<TweenRect>()),
      socialLabelRect(std::make_shared<TweenRect>()) {
    title = TermDeviceSyncPopup("UI_POPUP/DEVICESYNC_TITLE");
    subTitle = TermDeviceSyncPopup("UI_POPUP/DEVICESYNC_CONNECT");
    message = TermDeviceSyncPopup("UI_POPUP/DEVICESYNC_INFO");
    buttonLabel = TermDeviceSyncPopup("UI_POPUP/DEVICESYNC_FB");

    const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
    const bool landscape = GUIextensions::IsLandscape;
    const Rect bg{W * (landscape ? 0.2f : 0.1f), H * 0.25f, W * (landscape ? 0.6f : 0.8f), H * (landscape ? 0.5f : 0.4f)};
    const float bw = bg.width, bh = bg.height;
    backgroundRect->rect = bg;
    titleRect->rect = {bg.x, bg.y + bh * 0.05f, bw, bh * 0.1f};
    const Rect& t = titleRect->rect;
    subTitleRect->rect = {bg.x + bw * 0.1f, t.y + t.height + bh * 0.08f, bw * 0.8f, bh * 0.15f};
    const Rect& sub = subTitleRect->rect;
    messageRect->rect = {bg.x, sub.y + sub.height, bw, bh * 0.32f};
    const Rect& m = messageRect->rect;
    // The rectangles stack downwards, each from the one above. On a 1000x2000 portrait screen the
    // panel is 800x800 at (100, 500), and this button is 688x120 at (156, 1100).
    socialButtonRect->rect = {bg.x + bw * 0.07f, m.y + m.height + bh * 0.05f, bw * 0.86f, bh * 0.15f};
    const Rect& b = socialButtonRect->rect;
    const float iconSize = b.height * 0.6f, inset = iconSize * 0.2f;
    socialIconRect->rect = {b.x + inset + bw * 0.01f, b.y + inset, iconSize, iconSize};
    const Rect& icon = socialIconRect->rect;
    const float labelX = icon.x + icon.width;
    // The label takes what is left between the icon's right edge and the button's, so its text
    // centres in that space and not in the whole button.
    socialLabelRect->rect = {labelX, b.y, b.x + b.width - labelX, b.height};
    const Rect& label = socialLabelRect->rect;

    titleStyle = Styled(TextAlign::MiddleCenter);
    GUIUtil::FontSizeCalc(titleStyle, title, {t.width * 0.85f, t.height * 0.85f});
    messageStyle = Styled(TextAlign::MiddleCenter);
    GUIUtil::FontSizeCalc(messageStyle, message, {m.width * 0.8f, m.height * 0.8f});
    // Copied after the message was fitted, so the subtitle gets the same font size; moving this up
    // would lose it.
    subTitleStyle = messageStyle;
    subTitleStyle.alignment = TextAlign::MiddleLeft;
    labelStyle = Styled(TextAlign::MiddleCenter);
    GUIUtil::FontSizeCalc(labelStyle, buttonLabel,
                          landscape ? Vector2{label.width * 0.6f, label.height * 0.85f}
                                    : Vector2{label.width * 0.9f, label.height * 0.9f});
    buttonStyle.background = kSocialBlue;

    popupJingle = ResourceManager::AudioLabel::CheerfulPopup;
    for (const auto& r : {backgroundRect, titleRect, subTitleRect, messageRect, socialButtonRect, socialIconRect, socialLabelRect}) {
        r->alpha = 0;
        animationRects.push_back(r);
    }
    // Needs the final panel rectangle, as ButtonOutsideRects relies on it for presses that dismiss
    // the popup.
    CalcOutsideRects(bg);
}

// The popup closes at once, whatever comes of the login; DeviceSync reports the outcome in popups
// of its own.
void DeviceSyncPopup::OnSocialButton() {
    DeviceSync::FBLoginForSync();
    popUpComplete = true;
}

void DeviceSyncPopup::DrawView() {
    // Checked before the entry gate, so the player can dismiss the popup while it is still
    // animating.
    if (ButtonOutsideRects()) {
        popUpComplete = true;
        return;
    }
    DrawPanel(*backgroundRect);
    DrawText(*titleRect, title, titleStyle);
    DrawText(*subTitleRect, subTitle, subTitleStyle);
    DrawText(*messageRect, message, messageStyle);
    // The button waits for the end of the entry.
    const bool ready = messageRect->alpha == 1.0f;
    // The press is kept until the icon and label have been drawn over the button, so the pass is
    // complete before linking starts.
    const bool pressed = DrawButton(*socialButtonRect, "", buttonStyle, "", ready);
    const Color tint = Gui::color;
    // Gui::color is shared by later drawing, so it is put back afterwards. Multiplying the alphas
    // lets the icon fade with its rectangle: a tint of 0.8 and an icon at 0.5 give 0.4.
    Gui::color = {tint.r, tint.g, tint.b, tint.a * socialIconRect->alpha};
    Gui::DrawTexture(socialIconRect->rect, iconTex);
    Gui::color = tint;
    DrawText(*socialLabelRect, buttonLabel, labelStyle);
    if (pressed) OnSocialButton();
}
