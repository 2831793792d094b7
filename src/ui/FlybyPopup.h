#pragma once
// The short message that the player has not enough of something: a title and a line fly in from
// the right over a darkened screen, drift for a while, fly out to the left and, for some missing
// currencies, take the player where more can be had. A legacy popup, queued with
// PopupViewController::ShowPopup; flybys may wait in the queue more than once.
//
// While any flyby waits or flies, the click-block source "Flyby" keeps taps from the canvas
// screens. A flyby lets go of it when it leaves the screen, or in its clean-up when its flight
// never started, or at the latest when it is destroyed. The flight runs on the game's root
// object and holds the popup until it ends, so its completion never reaches a popup that is gone.
#include <memory>
#include <string>

#include "engine/Gui.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "mining/BlockIndex.h"
#include "ui/PopupView.h"

class FlybyPopup : public PopupView {
public:
    static constexpr const char* kClickBlockSource = "Flyby";
    static constexpr const char* kEggTexture = "Textures/Eggs/EggBundle";

    std::shared_ptr<engine::TweenRect> backgroundRect, titleRect, messageRect;
    std::string title, message;
    engine::GUIStyle titleStyle, messageStyle;
    float duration = 0;  // seconds the texts drift
    bool runicRedirect = false, chestRedirect = false, prestigeRedirect = false;
    bool redirectDisabled = false;
    // The hidden egg of the egg event, when its location is open.
    bool eggEnabled = false;
    std::shared_ptr<engine::TweenRect> eggLoc;
    std::string eggTex;

    // The message for a block kind the player lacks: the texts and the redirect follow the kind.
    FlybyPopup(BlockIndex block, float popupDuration);
    // A message with the caller's texts, never redirecting (callers use 2.5 s, 1 s for short ones).
    FlybyPopup(std::string popupTitle, std::string popupMessage, float popupDuration);
    ~FlybyPopup() override;

    void DrawView() override;
    void CustomAnimations() override;
    // A flyby whose flight never started lets go of the click block here.
    void Cleanup() override;
    // A flyby leaves by itself: the back key goes on to the screens.
    bool OnBack() override { return false; }
    // Ends the popup when its exit completes: completes it, lets go of the click block and
    // redirects unless the redirect was stopped.
    void FinishPopup();

    // Flybys that hold the click block now.
    static int HoldingCount() { return s_holding; }
    static void ResetForTests() { s_holding = 0; }

private:
    void SetUp(std::string popupTitle, std::string popupMessage, float popupDuration);
    void ReleaseClickBlock();
    static engine::Routine Fly(std::shared_ptr<FlybyPopup> self);

    bool holdsClickBlock_ = false;
    static inline int s_holding = 0;
};
