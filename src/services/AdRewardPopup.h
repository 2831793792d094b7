#pragma once
// The legacy popup that shows the player an amount of picks already paid (the daily share reward):
// the amount rolls in like a slot machine, fixing one character at a time from the right with a
// click each, and OK (or the back key) closes it, also while it still rolls. Taps count only once
// the panel has faded in; nothing else closes it.
#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/Gui.h"
#include "ui/PopupView.h"

class AdRewardPopup : public PopupView {
public:
    std::shared_ptr<TweenRect> backgroundRect, titleRect, picksTitleRect, rewardRect, okayButton;
    std::string title, picksTitle, okayString;
    engine::GUIStyle titleStyle, bodyTitleStyle, bodyStyle, buttonStyle;
    std::string buttonTexture = "Textures/GUI/empty_button";
    double awardPicks = 0;
    std::string picksString;
    std::string picksAnimationString;
    int32_t picksAnimationIndex = 0;
    double delayDuration = 0;
    bool textAnimationComplete = false;
    engine::DateTime AdTime{};  // the default: the roll has not started

    explicit AdRewardPopup(double award);

    void DrawView() override;
    void AdvancePicksText();
    static std::string randomNumString(int32_t length);
    // The amount in the general number form: plain digits, the exponent form from 10^15 up.
    static std::string GeneralNumber(double value);
};
