/*
 * Lays out the popup once from the screen size, then rolls the amount in frame by frame. The
 * constructor turns the award into text and sizes the rects and fonts; DrawView paints them, holds
 * the roll back until the panel is opaque, and then times it. picksAnimationIndex ties the steps
 * together: it counts the leading characters still random, AdvancePicksText lowers it, and the
 * roll ends at zero.
 */
#include "services/AdRewardPopup.h"

#include <cstdio>

#include "core/AudioManager.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ui/Localization.h"
#include "ui/GUIUtil.h"

using namespace engine;

namespace {
GUIStyle Aligned(TextAlign align) {
    GUIStyle s = GUIUtil::baseTextStyle;
    s.alignment = align;
    return s;
}
} // namespace

std::string AdRewardPopup::GeneralNumber(double value) {
    // Fifteen significant digits, as the platform's general form writes a double.
    char buffer[64];
    // %G drops trailing zeros, so 1500.0 becomes "1500", and the sum 0.1 + 0.2 reads "0.3".
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

std::string AdRewardPopup::randomNumString(int32_t length) {
    std::string digits;
    for (int32_t i = 0; i < length; ++i) digits += static_cast<char>('0' + Random::Range(0, 10));
    return digits;
}

AdRewardPopup::AdRewardPopup(double award)
    : backgroundRect(std::make_shared<TweenRect>()), titleRect(std::make_shared<TweenRect>()),
      picksTitleRect(std::make_shared<TweenRect>()), rewardRect(std::make_shared<TweenRect>()),
      okayButton(std::make_shared<TweenRect>()), awardPicks(award), picksString(GeneralNumber(award)) {
    // Every character starts out rolling. The text has at least one, so the division by its length
    // in DrawView never meets zero.
    picksAnimationIndex = static_cast<int32_t>(picksString.size());
    title = LocalizationManager::GetTranslation("UI_POPUP/ADREWARD_TITLE_SOCIAL");
    picksTitle = LocalizationManager::GetTranslation("UI_POPUP/ADREWARD_PICKS");
    okayString = LocalizationManager::GetTranslation("UI_POPUP/RESPONSE_OKAY");

    const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
    const Rect bg{W * 0.1f, H * 0.3f, W * 0.8f, H * 0.3f};
    // The rects chain downwards in shares of the panel height P: title 0.1 to 0.2, caption 0.3 to
    // 0.5, amount 0.5 to 0.7, button 0.75 to 0.92. Enlarging one pushes the later ones towards the
    // panel's lower edge.
    const float P = bg.height, s = 0.05f * P;
    backgroundRect->rect = bg;
    titleRect->rect = {W * 0.1f, bg.y + 2 * s, W * 0.8f, 0.1f * P};
    const Rect& t = titleRect->rect;
    picksTitleRect->rect = {bg.x + 0.08f * bg.width, t.y + t.height + 2 * s, 0.84f * bg.width, 0.2f * P};
    const Rect& c = picksTitleRect->rect;
    rewardRect->rect = {c.x, c.y + c.height, c.width, 0.2f * P};
    const Rect& a = rewardRect->rect;
    okayButton->rect = {bg.x + 0.2f * bg.width, a.y + a.height + s, 0.6f * bg.width, 0.17f * P};
    const Rect& ok = okayButton->rect;

    titleStyle = Aligned(TextAlign::MiddleCenter);
    GUIUtil::FontSizeCalc(titleStyle, title, {t.width, t.height});
    bodyTitleStyle = Aligned(TextAlign::MiddleLeft);
    GUIUtil::FontSizeCalc(bodyTitleStyle, LocalizationManager::GetTranslation("UI_POPUP/ADREWARD_BONUS"),
                          {c.width, 0.26f * P});
    bodyStyle = Aligned(TextAlign::MiddleCenter);
    bodyStyle.fontSize = bodyTitleStyle.fontSize;
    buttonStyle = Aligned(TextAlign::MiddleCenter);
    GUIUtil::FontSizeCalc(buttonStyle, okayString, {ok.width * 0.6f, ok.height * 0.6f});

    popupJingle = ResourceManager::AudioLabel::CheerfulPopup;
    animationSpeed = 0.4f;
    animationTween = Ease::OutBounce;
    for (const auto& r : {backgroundRect, titleRect, picksTitleRect, rewardRect, okayButton}) {
        // The list shares these objects with the members, so an alpha changed through it is the
        // one DrawView tests.
        r->alpha = 0;
        animationRects.push_back(r);
    }
}

void AdRewardPopup::DrawView() {
    DrawPanel(*backgroundRect);
    DrawText(*titleRect, title, titleStyle);
    DrawText(*picksTitleRect, picksTitle, bodyTitleStyle);
    // The back key closes it as OK does.
    const bool okPressed = DrawButton(*okayButton, okayString, buttonStyle, buttonTexture, backgroundRect->alpha == 1.0f) ||
                           (backgroundRect->alpha == 1.0f && TakeBack());
    if (backgroundRect->alpha != 1.0f) return;
    DrawText(*rewardRect, picksAnimationString, bodyStyle);
    if (!textAnimationComplete) {
        const DateTime now = Clock::LocalNow();
        if (AdTime == DateTime{}) {
            AdTime = now;
            const double n = static_cast<double>(picksString.size());
            // Seconds per character, not for the whole roll: "1500" has n = 4, giving 0.5 + 0.2 =
            // 0.7, about 2.8 in all.
            delayDuration = 2.0 / n + 0.05 * n;
        } else if ((now - AdTime).TotalSeconds() >= delayDuration) {
            AdvancePicksText();
            AudioManager::Play(ResourceManager::AudioLabel::ChestItem);
            AdTime = now;
        } else {
            // With "1500" and index 3, three random digits are followed by the fixed "0". A
            // decimal point or exponent sign also rolls as a digit until its turn comes.
            picksAnimationString = randomNumString(picksAnimationIndex) + picksString.substr(static_cast<size_t>(picksAnimationIndex));
        }
    }
    if (okPressed) popUpComplete = true;
}

void AdRewardPopup::AdvancePicksText() {
    --picksAnimationIndex;
    if (picksAnimationIndex > 0) return;
    picksAnimationString = picksString;
    textAnimationComplete = true;
}
