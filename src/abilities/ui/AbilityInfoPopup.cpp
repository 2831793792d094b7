/*
 * Lays out and draws the note of one ability. The constructor translates the texts and computes
 * the rectangles and font sizes once, keeping no reference to the ability; DrawView then only
 * draws them and reports the end through popUpComplete.
 */
#include "abilities/ui/AbilityInfoPopup.h"

#include "abilities/Ability.h"
#include "engine/Application.h"
#include "engine/ui/Localization.h"
#include "ui/GUIUtil.h"
#include "ui/mainGUI.h"

using namespace engine;

AbilityInfoPopup::AbilityInfoPopup(const Ability& ability) {
    ResourceManager::Init();  // the panel's pictures
    Title = LocalizationManager::GetTranslation(ability.AbilityNameKey);
    Info = LocalizationManager::GetTranslation(ability.AbilityDescriptionKey);
    screenRect = {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    const float W = mainGUI::MainGUIArea.width, H = mainGUI::MainGUIArea.height;
    const Rect bg{(W - 0.8f * W) / 2, (H - 0.18f * H) / 2, 0.8f * W, 0.18f * H};
    const float pad = 0.08f * bg.height;
    const Rect title{bg.x, bg.y + pad, bg.width, 0.25f * bg.height};
    // Three pads come off: above the title, between title and text, and below the text. With H =
    // 1000, bg is 180 high, pad is 14.4 and the title 45, which leaves 180 - 45 - 43.2 = 91.8.
    const Rect info{bg.x, title.yMax() + pad, bg.width, bg.height - title.height - 3 * pad};
    backgroundRect = std::make_shared<TweenRect>(TweenRect{bg, 0});
    TitleRect = std::make_shared<TweenRect>(TweenRect{title, 0});
    InfoRect = std::make_shared<TweenRect>(TweenRect{info, 0});
    TitleStyle = GUIUtil::baseTextStyle;
    TitleStyle.alignment = TextAlign::MiddleCenter;
    GUIUtil::FontSizeCalc(TitleStyle, Title, {0.7f * title.width, 0.9f * title.height});
    InfoStyle = TitleStyle;
    GUIUtil::FontSizeCalc(InfoStyle, Info, {0.9f * info.width, 0.9f * info.height});
    popupJingle = ResourceManager::AudioLabel::DetailPopup;
    // These are the same shared rectangles that DrawView reads, so a change made through this list
    // shows in the drawing.
    animationRects = {backgroundRect, TitleRect, InfoRect};
    animationSpeed = 0.2f;
    animationDistance = 0.1f * bg.height;
    animationDirectionUP = false;
}

void AbilityInfoPopup::DrawView() {
    DrawPanel(*backgroundRect);
    DrawText(*TitleRect, Title, TitleStyle);
    DrawText(*InfoRect, Info, InfoStyle);
    // The alpha test covers both the tap and TakeBack, so input during the early fade-in cannot
    // close a note the player has hardly seen.
    if ((Gui::Button(screenRect, "", GUIStyle::none()) || TakeBack()) && backgroundRect->alpha > 0.7f) popUpComplete = true;
}
