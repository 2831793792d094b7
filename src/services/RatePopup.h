#pragma once
// The rating prompt, a legacy popup in two steps on one panel: the player picks one to five stars
// and submits, then five stars lead to the store's review page and fewer to the feedback form
// (Yes), or the prompt is put off (No) or switched off for good (Never). AttemptShow decides
// whether it may come now: past the ability tutorial, not switched off, not within 13 days of the
// last answer (unless a five-star review waits for a connection), with the Desert or a prestige,
// and with nothing else going on (else one retry after the pickaxe power). The answer is saved in
// the player state. Main thread.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Gui.h"

namespace engine {
class GameObject;
}
#include "ui/PopupView.h"

class RatePopup : public PopupView {
public:
    static constexpr int32_t kPauseDays = 13;
    static constexpr float kRetryAfterPowerSeconds = 3.0f;
    static constexpr float kDismissDelaySeconds = 2.0f;

    bool starMode = true;
    std::optional<int32_t> starRating;
    bool shakeError = false;
    bool starModeFading = false;
    bool dismissEnabled = false;
    std::function<void()> yesAction;
    std::shared_ptr<TweenRect> backgroundRect, titleRect, starPromptRect, starTextRect, submitButton, neverButton,
        nextStepPrompt, yesButton, noButton;
    std::array<std::shared_ptr<TweenRect>, 5> starEmptys, starRects;
    float starTextRect_x = 0;
    float backgroundHeight2 = 0;
    float stars_Ypos2 = 0;
    std::string title, message, starPrompt, starRateText, submitString, yesString, noString, neverString;
    engine::GUIStyle titleStyle, starPromptStyle, starRateStyle, nextStepPromptStyle, buttonStyle, buttonStyle_never;
    std::string buttonTexture = "Textures/GUI/empty_button", starEmpty = "Textures/GUI/star-empty",
                starFull = "Textures/GUI/star-filled";

    // Queues the prompt when it may come now (true); else false, with one retry when `retry` is false.
    static bool AttemptShow(bool retry);

    RatePopup();
    void DrawView() override;
    void StarClick(int32_t index);
    void SubmitShakeError();
    void SetMessageAndActionForRating(int32_t index);
    void RateConfirmed();
    void FeedbackConfirmed();

private:
    static int32_t Today();
    static void NoConnectionPopup();
    static engine::GameObject* Owner();
    void Submit();
    void Answered(const char* content);
    engine::Color starTextColour_{1, 1, 1, 1};
    // When outside taps start to close the prompt (game time); at construction only while no star
    // has been picked by then.
    std::optional<float> dismissAt_;
    bool dismissOnlyWithoutStar_ = false;
};
