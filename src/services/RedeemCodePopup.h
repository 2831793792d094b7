#pragma once
// The redeem box of the legacy popup layer, the same box as the screen "RedeemCodePopup" (no
// screen of the game opens it; the test menu's popups do). The player taps the field, the panel
// grows and the submit button fades in, a code of up to twelve characters is typed and submitted:
// a service code acts and closes the box at once, any other goes to BVXCodes while dots run where
// the field stood, then "X_X" (0.2 s) or the success text (1.25 s) shows and the box closes. The
// result waits on the game's root object and holds the box only weakly. The egg hunt hides an egg
// in it (location BvxCode) until the player opens the entry. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "engine/Gui.h"
#include "ui/PopupView.h"

namespace engine {
class Texture2D;
}

class RedeemCodePopup : public PopupView {
public:
    static constexpr int inputTextLength = 12;  // the most characters the field takes
    static constexpr float aniSpeed = 0.35f;
    static constexpr int kDotPasses = 26;        // GUI passes between two dots
    static constexpr int kMostDots = 4;
    static constexpr float kSuccessSeconds = 1.25f;
    static constexpr float kFailureSeconds = 0.2f;
    static constexpr const char* kButtonTexture = "Textures/GUI/empty_button";
    static constexpr const char* kEggTexture = "Textures/Eggs/EggBundle";

    enum class windowState { CodeEntry = 0, Submitted = 1 };

    std::string inputString;
    bool processingCode = false;
    // The field was touched and the keyboard is expected up; the keyboard is watched for closing.
    bool keyboardShowHack = false;
    bool checkKeyboardDismiss = false;
    std::string dots = ".";
    int dot_counter = 0;  // below 0: the dots have stopped
    std::shared_ptr<TweenRect> backgroundRect, titleRect, textField, redeemButton, cancelButton;
    std::string title, enterCodeText, redeemText, cancelText;
    engine::GUIStyle titleStyle, midStyle, smallStyle;
    std::shared_ptr<engine::Texture2D> black40;  // one pixel of black at 40 %
    std::string buttonTex = kButtonTexture;
    bool eggEnabled = false;
    std::shared_ptr<TweenRect> eggLoc;
    std::string eggBundleTex;
    std::optional<int> eggAni;

    RedeemCodePopup();
    void DrawView() override;
    void Cleanup() override;
    // Nothing to do with the back key while the server answers; else it cancels.
    bool OnBack() override;
    void AnimateWindowToState(windowState state);
    void AnimateDots();
    // The answer of BVXCodes: the result shows, then the box closes.
    void RedemptionCallback(bool success);

private:
    void Submit();
    // Draws the egg; a tap its button took collects it.
    void DrawEgg(bool tapped);
    bool RedeemButtonShown() const;
};
