#pragma once
// Two small legacy popups that start a share. SharePopup lets the player choose the network
// (Facebook or Twitter) and marks Facebook with a banner while today's share reward is there;
// FBPostPopup asks whether the game may post to the player's feed. Both hand the share to
// SocialEvent and close.
#include <memory>
#include <string>

#include "engine/Gui.h"
#include "ui/PopupView.h"

class SharePopup : public PopupView {
public:
    std::shared_ptr<TweenRect> backgroundRect, titleRect, fbButton, twitterButton;
    std::string title, fbString = "Facebook", twitterString = "Twitter";
    engine::GUIStyle titleStyle, buttonStyle;
    std::string buttonTexture = "Textures/GUI/empty_button";
    std::string buttonTextureBanner = "Textures/GUI/bannerWrap";
    bool dailyBonus = false;

    SharePopup();
    void DrawView() override;
};

class FBPostPopup : public PopupView {
public:
    std::shared_ptr<TweenRect> backgroundRect, titleRect, messageRect, noButton, yesButton;
    std::string title, message, noString, yesString;
    engine::GUIStyle titleStyle, messageStyle, buttonStyle;
    std::string buttonTexture = "Textures/GUI/empty_button";

    FBPostPopup();
    void DrawView() override;
};
