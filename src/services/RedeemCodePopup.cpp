// The legacy redeem box: its layout from the screen's size, the entry, the submission, the dots
// and the result.
#include "services/RedeemCodePopup.h"

#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Texture.h"
#include "engine/Tween.h"
#include "engine/ui/Localization.h"
#include "events/UIFestiveEggPopup.h"
#include "services/BVXCodes.h"
#include "state/GameDataEvents.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"
#include "ui/InputController.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"

using namespace engine;
using Label = ResourceManager::AudioLabel;

namespace {

// A part that fades in with the entry, or stays hidden until the box shows it.
std::shared_ptr<PopupView::TweenRect> RedeemPart(Rect r) {
    return std::make_shared<PopupView::TweenRect>(PopupView::TweenRect{r, 0});
}

// The legacy base text, centred, at a size given for a 640-pixel-wide legacy area (a whole size).
GUIStyle RedeemStyle(int size) {
    GUIStyle style = GUIUtil::baseTextStyle;
    style.alignment = TextAlign::MiddleCenter;
    // Sizes scale with the legacy area's width and lose their fraction: at a width of 1000, size
    // 22 gives 34.375 and becomes 34.
    style.fontSize = static_cast<float>(legacy::TruncToInt32(static_cast<float>(size) * mainGUI::MainGUIArea.width / 640.0f));
    return style;
}

GameObject* RedeemOwner() {
    PopupViewController* queue = PopupViewController::Find();
    return queue ? queue->gameObject() : nullptr;
}

// A touch that began, or a press of the left mouse button, inside the rectangle in this frame.
bool PressedInside(const Rect& r) {
    if (Input::GetMouseButtonDown(0) && r.Contains(Gui::MousePosition())) return true;
    for (int32_t i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        // Touch positions count from the bottom of the screen and GUI rectangles from the top, so
        // y is turned over: on a height of 2000, a touch at 1500 lies at 500.
        const Vector2 at{t.position.x, static_cast<float>(Screen::height) - t.position.y};
        if (t.phase == TouchPhase::Began && r.Contains(at)) return true;
    }
    return false;
}

} // namespace

// ---- layout ----

RedeemCodePopup::RedeemCodePopup() {
    const auto W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
    const bool landscape = GUIextensions::IsLandscape;
    const Rect panel{landscape ? 0.3f * W : 0.1f * W, 0.18f * H, landscape ? 0.4f * W : 0.8f * W, 0.24f * H};
    // Rows are measured from u, the panel's height after it has grown, not from its first height
    // of 0.24 H. For H = 2000 the panel starts at 480, u is 600, a row 120 and a gap 30.
    const float u = 0.3f * H, gap = 0.05f * u, row = 0.2f * u, side = 0.05f * panel.width;
    backgroundRect = RedeemPart(panel);
    titleRect = RedeemPart({panel.x, panel.y + gap / 2, panel.width, row});
    textField = RedeemPart({panel.x + side, titleRect->rect.yMax() + gap, panel.width - 2 * side, row});
    redeemButton = RedeemPart({panel.x + 4 * side, textField->rect.yMax() + gap, panel.width - 8 * side, row});
    // Cancel begins at the same height as the submit button, which is still hidden; opening the
    // entry moves it below.
    cancelButton = RedeemPart({panel.x + 0.3f * panel.width, textField->rect.yMax() + gap, 0.4f * panel.width, 0.16f * u});
    const float egg = 0.12f * panel.width;
    eggLoc = RedeemPart({panel.x + 0.8f * panel.width, panel.y + 0.25f * panel.height, egg, egg});

    title = LocalizationManager::GetTranslation("UI_POPUP/BVX_ENTER_TITLE");
    enterCodeText = LocalizationManager::GetTranslation("UI_POPUP/BVX_ENTER_INFO");
    redeemText = LocalizationManager::GetTranslation("UI_POPUP/RESPONSE_SUBMIT");
    cancelText = LocalizationManager::GetTranslation("UI_POPUP/RESPONSE_CANCEL");
    titleStyle = RedeemStyle(32);
    midStyle = RedeemStyle(30);
    smallStyle = RedeemStyle(22);
    black40 = GUIUtil::colorPixel({0, 0, 0, 0.4f});

    eggEnabled = GameData::IsEasterEggLocationEnabled(Struts::EasterEggUILocations::BvxCode);
    if (eggEnabled) eggBundleTex = kEggTexture;

    InputController::InitKeyboard();
    popupJingle = Label::CheerfulPopup;
    animationSpeed = 0.4f;
    // The submit button is left out of the entry animation, so it stays at opacity 0 until the
    // code entry opens.
    animationRects = {backgroundRect, titleRect, textField, cancelButton, eggLoc};
}

// ---- each pass ----

bool RedeemCodePopup::RedeemButtonShown() const { return redeemButton->alpha == 1.0f || keyboardShowHack; }

void RedeemCodePopup::DrawView() {
    DrawPanel(*backgroundRect);
    DrawText(*titleRect, title, titleStyle);
    // Once a code is on its way the box shows only the title and the dots line, which later
    // carries the result. Nothing in this class resets the flag, so a box sends one code at most.
    if (processingCode) {
        AnimateDots();
        DrawText(*textField, dots, midStyle);
        return;
    }

    const bool ready = textField->alpha == 1.0f;
    AtAlpha(*textField, [](Rect r) { Gui::Box(r, ""); });
    // Cancelling counts only when the field has fully faded in; a tap or a back press before that
    // is dropped.
    if ((DrawButton(*cancelButton, cancelText, smallStyle, buttonTex, cancelButton->alpha == 1.0f) || TakeBack()) && ready) {
        popUpComplete = true;
        return;
    }

    // Read once for the whole pass. A press on the field sets keyboardShowHack further down, and
    // with the earlier value still in hand that press starts the growth; later presses find the
    // button shown and do not start it again.
    const bool redeemShown = RedeemButtonShown();
    bool redeemTapped = false, eggPressed = false;
    if (redeemShown) {
        redeemTapped = DrawButton(*redeemButton, redeemText, midStyle, buttonTex, true);
        // The submit button waits for a code.
        if (inputString.empty()) AtAlpha(*redeemButton, [this](Rect r) { Gui::DrawTexture(r, *black40); });
        // When the keyboard closes, the flags are cleared but the submit button stays, because its
        // opacity is 1 by then.
        if (checkKeyboardDismiss && !InputController::IsKeyboardShowing()) {
            InputController::DisableKeyboard();
            keyboardShowHack = checkKeyboardDismiss = false;
        }
    } else {
        // The egg lies over the field's end: it takes its taps ahead of the field and is drawn
        // over it, and a press on it opens no entry.
        const bool eggTapped = eggEnabled && AtAlpha(*eggLoc, [](Rect r) { return Gui::Button(r, "", GUIStyle::none()); });
        // Before the entry opens, the field is drawn as a button that takes no taps and carries
        // the hint; the text field below handles the press.
        DrawButton(*textField, enterCodeText, midStyle, buttonTex, false);
        if (InputController::IsKeyboardShowing()) InputController::DisableKeyboard();
        if (eggEnabled) DrawEgg(eggTapped);
        // A collected egg has just closed the box, so the field must not react in the same pass.
        if (popUpComplete) return;
        eggPressed = eggEnabled && PressedInside(eggLoc->rect);
    }

    if (ready && !eggPressed) {
        GUIStyle typed = midStyle;
        typed.plain = true;  // over the field's own background
        inputString = Gui::TextField(textField->rect, inputString, inputTextLength, typed);
        if (PressedInside(textField->rect)) {
            keyboardShowHack = true;
            if (!redeemShown) AnimateWindowToState(windowState::CodeEntry);
        }
    }
    // Comes last so that the code sent includes what the text field returned in this pass.
    if (redeemTapped) Submit();
}

void RedeemCodePopup::DrawEgg(bool tapped) {
    // It bobs once its entry has brought it to its place.
    if (!eggAni && eggLoc->alpha == 1.0f)
        eggAni = Tween::Move(RedeemOwner(), eggLoc, {eggLoc->rect.x, eggLoc->rect.y + 0.01f * eggLoc->rect.height}, 0.5f)
                     .setEase(Ease::InOutSine)
                     .setLoopPingPong()
                     .id();
    AtAlpha(*eggLoc, [this](Rect r) { Gui::DrawTexture(r, eggBundleTex); });
    // The location is checked again at the tap because it may have been switched off since the box
    // was built; the tap then does nothing.
    if (!tapped || !GameData::IsEasterEggLocationEnabled(Struts::EasterEggUILocations::BvxCode)) return;
    if (eggAni) Tween::Cancel(*eggAni);
    eggAni.reset();
    UIFestiveEggPopup::CreateFestiveEggFromUI(Struts::EasterEggUILocations::BvxCode);
    popUpComplete = true;
}

// An empty entry only plays a sound. A special code is handled by the check itself and closes the
// box; any other goes to the server, and the box changes to its dots.
void RedeemCodePopup::Submit() {
    if (inputString.empty()) {
        AudioManager::Play(Label::InsufficientFunds);
        return;
    }
    InputController::DisableKeyboard();
    if (BVXCodes::SpecialCodeCheck(inputString)) {
        popUpComplete = true;
        return;
    }
    // Set before the request, so that the box is already in its waiting state whenever the answer
    // arrives.
    processingCode = true;
    title = LocalizationManager::GetTranslation("UI_POPUP/BVX_NET_STATUS");
    // The answer may come after the box has gone: it holds the box only weakly.
    std::weak_ptr<PopupView> weak = weak_from_this();
    BVXCodes::RedeemCode(
        inputString,
        [weak](bool success) {
            if (auto self = std::static_pointer_cast<RedeemCodePopup>(weak.lock())) self->RedemptionCallback(success);
        },
        nullptr);
    AnimateWindowToState(windowState::Submitted);
}

bool RedeemCodePopup::OnBack() { return processingCode || PopupView::OnBack(); }

void RedeemCodePopup::Cleanup() {
    InputController::DisableKeyboard();
    // The bobbing loops without end, so it has to be cancelled when the box goes.
    if (eggAni) Tween::Cancel(*eggAni);
    eggAni.reset();
}

// ---- animations and the result ----

void RedeemCodePopup::AnimateWindowToState(windowState state) {
    GameObject* owner = RedeemOwner();
    auto panel = backgroundRect;
    const auto height = [panel](float h) { panel->rect.height = h; };
    if (state == windowState::Submitted) {
        // Takes 60 % of the current height: a panel grown to 600 shrinks to 360.
        Tween::Value(owner, panel->rect.height, 0.6f * panel->rect.height, aniSpeed).setEase(Ease::OutCubic).setOnUpdate(height);
        AudioManager::Play(Label::TabClick);
        return;
    }
    const float H = static_cast<float>(Screen::height);
    Tween::Value(owner, panel->rect.height, 0.3f * H, aniSpeed).setEase(Ease::OutCubic).setOnUpdate(height);
    // With H = 2000 the submit button ends at 795, so Cancel moves from 675 to 825 and still ends
    // inside the grown panel, at 921 of 960.
    Tween::Move(owner, cancelButton, {cancelButton->rect.x, redeemButton->rect.yMax() + 0.015f * H}, aniSpeed)
        .setEase(Ease::OutCubic);
    std::weak_ptr<PopupView> weak = weak_from_this();
    auto redeem = redeemButton;
    // The submit button takes taps at exactly full opacity, which only the end of the fade sets.
    Tween::Alpha(owner, redeem, 1.0f, aniSpeed)
        .setEase(Ease::OutCubic)
        .setOnUpdate([redeem](float a) { redeem->alpha = a < 1.0f ? a : 0.999f; })
        .setOnComplete([weak, redeem] {
            // Watching for a closed keyboard starts only now. Begun earlier, it could find the
            // keyboard not yet up and clear keyboardShowHack, which would hide the submit button
            // halfway through its fade.
            redeem->alpha = 1.0f;
            if (auto self = std::static_pointer_cast<RedeemCodePopup>(weak.lock())) self->checkKeyboardDismiss = true;
        });
    AudioManager::Play(Label::TabSmallClick);
}

void RedeemCodePopup::AnimateDots() {
    // Every 26th pass adds a dot, from one to four and then back to one, so a full round takes 104
    // passes. The pace follows the GUI passes, not the clock.
    if (dot_counter < 0) return;
    if (++dot_counter < kDotPasses) return;
    dot_counter = 0;
    dots = dots.size() >= static_cast<size_t>(kMostDots) ? "." : dots + ".";
}

void RedeemCodePopup::RedemptionCallback(bool success) {
    // The negative counter stops AnimateDots, which would otherwise overwrite the result put into
    // the same string.
    dot_counter = -1;
    dots = success ? LocalizationManager::GetTranslation("UI_POPUP/NET_STATUS_SUCCESS") : "X_X";
    std::weak_ptr<PopupView> weak = weak_from_this();
    auto close = [weak] {
        if (auto self = weak.lock()) self->popUpComplete = true;
    };
    // The delay runs on the game's root object and gives the player time to read the result;
    // without a root the box closes at once.
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutineWithDelay(close, success ? kSuccessSeconds : kFailureSeconds);
    else close();
}
