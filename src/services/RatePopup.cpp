// The rating prompt: when it may come, its two steps and the saved answer.
#include "services/RatePopup.h"

#include "bosses/BossControllerNew.h"
#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Time.h"
#include "engine/ui/Localization.h"
#include "events/UIFestiveEggPopup.h"
#include "mining/Biomes.h"
#include "pickaxes/PickaxePowerController.h"
#include "platform/Reachability.h"
#include "platform/Service.h"
#include "progression/PrestigeController.h"
#include "progression/UIReturnRewardScreen.h"
#include "services/Analytics.h"
#include "services/URLController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataSettings.h"
#include "state/GameDataStore.h"
#include "tutorials/TutorialController.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"
#include "ui/PopupViewController.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;
using Status = Struts::RatePopUp;

namespace {

bool Online() { return platform::Service<platform::Reachability>::Get().IsReachable(); }

std::string Term(const std::string& term) { return LocalizationManager::GetTranslation(term); }

std::string ReplaceRatePopup(std::string text, const std::string& marker, const std::string& by) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // marker is not replaced again and the loop ends.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size())) text.replace(at, marker.size(), by);
    return text;
}

std::shared_ptr<TweenRect> Part() {
    auto r = std::make_shared<TweenRect>();
    r->alpha = 0;
    return r;
}

GUIStyle Styled(const GUIStyle& from, TextAlign align) {
    GUIStyle s = from;
    s.alignment = align;
    return s;
}

} // namespace

// ---- when it comes ----

int32_t RatePopup::Today() { return Clock::UtcNow().DayOfYear(); }

// The gates run from lasting to passing. Tutorial, switch-off, pause and progress refuse outright;
// only the last group, things on screen or no connection, earns a later attempt. With an answer
// saved on day 100, day 113 is still refused (difference 13) and day 114 passes.
bool RatePopup::AttemptShow(bool retry) {
    if (TutorialController::IsTutorialEnabled(TutorialType::FTE5_ability) || GameData::rateDisabled) return false;
    // The pause compares days of the year, so it restarts at the turn of the year.
    if (GameData::RateStatus != Status::PendingFiveStar && std::abs(Today() - GameData::ratePopUpDayOfYear) <= kPauseDays)
        return false;
    // A list too short to hold the Desert counts as the Desert being locked. A prestige level
    // above 0 is enough without it.
    const auto desert = static_cast<size_t>(engine::EnumIndexOf(Biomes::Desert));
    if ((desert >= GameData::biomesUnlocked.size() || !GameData::biomesUnlocked[desert]) && PrestigeController::Level <= 0)
        return false;
    if (!PickaxePowerController::IsActive && !BossControllerNew::BossActive && !UIReturnRewardScreen::RewardGUIActive &&
        !UIFestiveEggPopup::EggsShown && Online()) {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->CheckBackToRoot();
        if (PopupViewController* popups = PopupViewController::Find()) popups->ShowPopup(std::make_shared<RatePopup>(), false);
        return true;
    }
    // The delayed call passes true, so it goes through every gate again but cannot schedule
    // another one. The wait is the same whichever condition blocked: a power lasting 10 s gives 13
    // s.
    if (!retry)
        if (GameLogic* root = GameLogic::Instance())
            root->StartCoroutineWithDelay([] { AttemptShow(true); },
                                          PickaxePowerController::TotalDuration + kRetryAfterPowerSeconds);
    return false;
}

// ---- layout ----

RatePopup::RatePopup()
    : backgroundRect(Part()), titleRect(Part()), starPromptRect(Part()), starTextRect(Part()), submitButton(Part()),
      neverButton(Part()), nextStepPrompt(Part()), yesButton(Part()), noButton(Part()) {
    for (size_t i = 0; i < 5; ++i) {
        starEmptys[i] = Part();
        starRects[i] = Part();
    }
    // A player whose five-star answer is saved, whether carried out or still waiting for a
    // connection, is greeted with the other title.
    const bool thanked = GameData::RateStatus == Status::PendingFiveStar || GameData::RateStatus == Status::FiveStarYes;
    title = Term(thanked ? "UI_POPUP/RATING_TITLE_THANKS2" : "UI_POPUP/RATING_TITLE2");
    starPrompt = Term("UI_POPUP/RATING_TITLE");
    starRateText = Term("UI_POPUP/RATING_INFO");
    submitString = Term("UI_POPUP/RESPONSE_SUBMIT");
    message = Term("UI_POPUP/RATING_PROMPT");
    yesString = Term("UI_POPUP/RESPONSE_YES");
    noString = Term("UI_POPUP/RESPONSE_NO");
    neverString = Term("UI_POPUP/RESPONSE_NEVER");

    const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
    const bool landscape = GUIextensions::IsLandscape;
    // On a portrait screen of 1000 x 2000 the panel is 800 x 880 at (100, 360), and
    // backgroundHeight2, the height it grows to after submitting, is 1260.
    const Rect bg{W * (landscape ? 0.25f : 0.1f), H * 0.18f, W * (landscape ? 0.5f : 0.8f), H * (landscape ? 0.55f : 0.44f)};
    backgroundHeight2 = H * (landscape ? 0.74f : 0.63f);
    // Most sizes derive from P, the first step's height, so the parts of both steps keep their
    // proportions when the panel grows.
    const float P = bg.height, e = 0.06f * P;
    backgroundRect->rect = bg;
    titleRect->rect = {bg.x, bg.y + e / 2, bg.width, 0.14f * P};
    const Rect& t = titleRect->rect;
    starPromptRect->rect = {bg.x, t.y + t.height, bg.width, 0.18f * P};
    const Rect& prompt = starPromptRect->rect;
    // The five stars are centred as one row. With P = 880 a star is 123.2 wide and a gap about
    // 4.9, so the row takes about 635.7 and leaves about 82 on each side of an 800-wide panel.
    const float s = 0.14f * P, gap = 0.04f * s, row = 5 * s + 4 * gap;
    for (size_t i = 0; i < 5; ++i) {
        const Rect star{bg.x + (bg.width - row) / 2 + static_cast<float>(i) * (s + gap), prompt.y + prompt.height, s, s};
        starEmptys[i]->rect = star;
        starRects[i]->rect = star;
    }
    starTextRect->rect = {bg.x, prompt.y + prompt.height + s + 0.55f * e, bg.width, 0.12f * P};
    starTextRect_x = starTextRect->rect.x;
    const Rect& st = starTextRect->rect;
    submitButton->rect = {bg.x + 0.3f * bg.width, st.y + st.height + e, 0.4f * bg.width, 0.18f * P};

    // In the second step the stars move up to just under the title, where the star prompt was, and
    // the message starts at their lower edge.
    stars_Ypos2 = t.y + t.height + e / 3;
    nextStepPrompt->rect = {bg.x, stars_Ypos2 + s, bg.width, 0.3f * backgroundHeight2};
    const Rect& msg = nextStepPrompt->rect;
    const float b = 0.18f * P;
    // The three buttons take b, 0.8b and 0.7b, hence 2.5b; what is left below the message is split
    // in four. Half a share goes above Yes, one after Yes and one after No, which leaves one and a
    // half at the bottom. On the 1000 x 2000 screen b is 158.4 and g is 48.9.
    const float g = (bg.y + backgroundHeight2 - (msg.y + msg.height) - 2.5f * b) / 4;
    yesButton->rect = {bg.x + 0.33f * bg.width, msg.y + msg.height + g / 2, 0.33f * bg.width, b};
    noButton->rect = {yesButton->rect.x, yesButton->rect.y + b + g, yesButton->rect.width, 0.8f * b};
    neverButton->rect = {yesButton->rect.x, noButton->rect.y + 0.8f * b + g, yesButton->rect.width, 0.7f * b};

    titleStyle = Styled(GUIUtil::baseTextStyle, TextAlign::MiddleCenter);
    GUIUtil::FontSizeCalc(titleStyle, title, {t.width * 0.8f, t.height * 0.6f});
    // Each style below begins as a copy of one already set up, so the order of these lines
    // matters: a copy taken earlier would miss the centring and the fitted size.
    starPromptStyle = titleStyle;
    GUIUtil::FontSizeCalc(starPromptStyle, starPrompt, {prompt.width * 0.7f, prompt.height});
    starRateStyle = Styled(starPromptStyle, TextAlign::UpperCenter);
    nextStepPromptStyle = starPromptStyle;
    nextStepPromptStyle.wordWrap = true;
    GUIUtil::FontSizeCalc(nextStepPromptStyle, message, {prompt.width * 0.8f, prompt.height});
    buttonStyle = titleStyle;
    GUIUtil::FontSizeCalc(buttonStyle, yesString, {yesButton->rect.width * 0.5f, b * 0.5f});
    buttonStyle_never = buttonStyle;
    GUIUtil::FontSizeCalc(buttonStyle_never, neverString, {neverButton->rect.width * 0.5f, neverButton->rect.height * 0.5f});

    // ButtonOutsideRects works with the area set here; Submit sets it again for the taller panel.
    CalcOutsideRects(bg);
    yesAction = [this] { RateConfirmed(); };
    popupJingle = ResourceManager::AudioLabel::CheerfulPopup;
    animationSpeed = 0.4f;
    animationDistance = 0.1f * P;
    animationTween = Ease::OutBounce;
    // The filled stars and the second step's message are left out of the entry animation. They
    // stay at opacity 0 until StarClick or Submit shows them.
    animationRects = {backgroundRect, titleRect, starPromptRect};
    for (const auto& star : starEmptys) animationRects.push_back(star);
    for (const auto& r : {starTextRect, submitButton, yesButton, noButton, neverButton}) animationRects.push_back(r);
    // Outside taps close the prompt from 2 s on, while no star was picked.
    dismissAt_ = Time::time + kDismissDelaySeconds;
    dismissOnlyWithoutStar_ = true;
}

// ---- the steps ----

engine::GameObject* RatePopup::Owner() {
    // Tweens of the popup are owned by the object of the popup queue; the result is null when
    // there is no queue.
    PopupViewController* queue = PopupViewController::Find();
    return queue ? queue->gameObject() : nullptr;
}

void RatePopup::DrawView() {
    // The timer fires once and is cleared either way. If a star was picked before it ran out, the
    // first step's timer enables nothing, and only a rating below five arms a new one.
    if (dismissAt_ && Time::time >= *dismissAt_) {
        if (!dismissOnlyWithoutStar_ || !starRating) dismissEnabled = true;
        dismissAt_.reset();
    }
    if (dismissEnabled && ButtonOutsideRects()) {
        // Closing by an outside tap saves the day but no status and no switch-off, so the prompt
        // can come back once the pause is over.
        GameData::ratePopUpDayOfYear = Today();
        popUpComplete = true;
        return;
    }
    DrawPanel(*backgroundRect);
    DrawText(*titleRect, title, titleStyle);
    // Draws the empty stars with the filled ones on top. The tap areas are invisible buttons over
    // the empty stars, left out once the rating has been submitted.
    const auto drawStars = [this](bool buttons) {
        for (size_t i = 0; i < 5; ++i) {
            AtAlpha(*starEmptys[i], [&](Rect r) { Gui::DrawTexture(r, starEmpty); });
            if (starRects[i]->alpha > 0) AtAlpha(*starRects[i], [&](Rect r) { Gui::DrawTexture(r, starFull); });
            if (buttons && Gui::Button(starEmptys[i]->rect, "", GUIStyle::none())) StarClick(static_cast<int32_t>(i));
        }
    };
    if (starMode) {
        DrawText(*starPromptRect, starPrompt, starPromptStyle);
        drawStars(!starModeFading);
        DrawText(*starTextRect, starRateText, starRateStyle);
        const bool submit = DrawButton(*submitButton, submitString, buttonStyle, buttonTexture, !starModeFading);
        // Until a star is picked, a black layer at 60 % dims the submit button. The button still
        // takes taps, which lead to the shake below.
        if (!starRating) {
            GUIStyle cover;
            cover.background = {0, 0, 0, 0.6f};
            AtAlpha(*submitButton, [&](Rect r) { Gui::Label(r, "", cover); });
        }
        // During the fade the message is already drawn over the leaving first step. Returning here
        // keeps Submit from running a second time.
        if (starModeFading) {
            DrawText(*nextStepPrompt, message, nextStepPromptStyle);
            return;
        }
        // A new shake waits for the running one to end. Otherwise SubmitShakeError would save the
        // yellow as the text's normal colour and the text would stay yellow.
        if (submit && starRating) Submit();
        else if (submit && !shakeError) SubmitShakeError();
        return;
    }
    drawStars(false);
    DrawText(*nextStepPrompt, message, nextStepPromptStyle);
    // All three answers wait for Yes to reach exactly full opacity, so a tap meant for the first
    // step cannot answer the second. Submit sets that exact value when the fade ends.
    const bool ready = yesButton->alpha == 1.0f;
    const bool yes = DrawButton(*yesButton, yesString, buttonStyle, buttonTexture, ready);
    // TakeBack counts as No, and it is asked only once the buttons are ready.
    const bool no = DrawButton(*noButton, noString, buttonStyle, buttonTexture, ready) || (ready && TakeBack());
    const bool never = DrawButton(*neverButton, neverString, buttonStyle_never, buttonTexture, ready);
    if (yes) {
        if (yesAction) yesAction();
        else NoConnectionPopup();
        Answered("OpenStore");
    } else if (no) {
        GameData::rateDisabled = true;
        GameData::ratePopUpDayOfYear = Today();
        // Ratings are indexes from 0, so 4 means five stars. The value is present here because the
        // second step is reached only through Submit, which needs a picked star.
        GameData::RateStatus = *starRating == 4 ? Status::FiveStarNo : Status::FeedbackNo;
        Answered("notNow");
    } else if (never) {
        GameData::rateDisabled = true;
        GameData::RateStatus = Status::Never;
        Answered("never");
    }
}

void RatePopup::Answered(const char* content) {
    // The log takes the rating as the player sees it: index 4 is sent as 5.
    Analytics::LogEvent(AnalyticsEvent::Rated, {{"content", std::string(content)}, {"value", starRating.value_or(0) + 1}});
    popUpComplete = true;
}

// Needs a picked star. The first step fades for 0.5 s, the message comes in from 0.4 s to 0.9 s,
// and Yes and No from 1.0 s to 1.5 s, so the answers open about 1.5 s after the tap.
void RatePopup::Submit() {
    starModeFading = true;
    SetMessageAndActionForRating(*starRating);
    GameObject* owner = Owner();
    for (const auto& part : {starPromptRect, starTextRect}) Tween::Alpha(owner, part, 0.0f, 0.5f).setEase(Ease::OutCirc);
    // The callback holds the popup weakly, so a running tween does not keep a closed popup alive.
    std::weak_ptr<PopupView> weak = weak_from_this();
    Tween::Alpha(owner, submitButton, 0.0f, 0.5f).setEase(Ease::OutCirc).setOnComplete([weak] {
        if (auto self = std::static_pointer_cast<RatePopup>(weak.lock())) self->starMode = false;
    });
    // The empty and the filled star of each place move together, or the filled ones would be left
    // behind at the old height.
    for (size_t i = 0; i < 5; ++i)
        for (const auto& star : {starEmptys[i], starRects[i]})
            Tween::Move(owner, star, {star->rect.x, stars_Ypos2}, 0.7f).setEase(Ease::OutBack);
    auto panel = backgroundRect;
    Tween::Value(owner, panel->rect.height, backgroundHeight2, 0.6f).setEase(Ease::OutCirc).setOnUpdate([panel](float h) {
        panel->rect.height = h;
    });
    nextStepPrompt->alpha = 0;
    Tween::Alpha(owner, nextStepPrompt, 1.0f, 0.5f).setDelay(0.4f);
    // The last callback writes exactly 1, because DrawView compares the opacity with 1.0f for
    // equality.
    for (const auto& button : {yesButton, noButton}) {
        button->alpha = 0;
        Tween::Alpha(owner, button, 1.0f, 0.5f).setDelay(1.0f).setOnComplete([button] { button->alpha = 1.0f; });
    }
    // The final height is used at once, before the panel has finished growing, so a tap on the
    // part it is about to cover does not count as outside.
    CalcOutsideRects({backgroundRect->rect.x, backgroundRect->rect.y, backgroundRect->rect.width, backgroundHeight2});
}

// Takes an index from 0 to 4 and fills the stars up to it: index 2 fills three and shows the text
// for three stars. The player may pick again until submitting. Outside taps that the timer had
// already enabled stop closing the prompt.
void RatePopup::StarClick(int32_t index) {
    starRating = index;
    for (int32_t i = 0; i < 5; ++i) starRects[static_cast<size_t>(i)]->alpha = i <= index ? 1.0f : 0.0f;
    starRateText = Term("UI_POPUP/RATING_" + std::to_string(index + 1) + "STAR");
    dismissEnabled = false;
}

void RatePopup::SubmitShakeError() {
    shakeError = true;
    AudioManager::Play(ResourceManager::AudioLabel::GenericError);
    starTextColour_ = starRateStyle.textColor;
    starRateStyle.textColor = {1, 0.92f, 0.016f, 1};  // yellow
    GameObject* owner = Owner();
    // The text swings by 2.5 % of its width around its laid-out x: 20 pixels each way for a width
    // of 800. The three moves are chained by their delays and take 0.2 s in all.
    const float x = starTextRect_x, w = starTextRect->rect.width * 0.025f;
    auto text = starTextRect;
    const float y = text->rect.y;
    Tween::Move(owner, text, {x - w, y}, 0.05f);
    Tween::Move(owner, text, {x + w, y}, 0.1f).setDelay(0.05f);
    std::weak_ptr<PopupView> weak = weak_from_this();
    Tween::Move(owner, text, {x, y}, 0.05f).setDelay(0.15f).setOnComplete([weak, text, x] {
        auto self = std::static_pointer_cast<RatePopup>(weak.lock());
        // The position is restored even when the popup is gone, since the callback keeps the
        // rectangle alive itself; the colour and the flag need the popup.
        text->rect.x = x;
        if (!self) return;
        self->starRateStyle.textColor = self->starTextColour_;
        self->shakeError = false;
    });
}

void RatePopup::SetMessageAndActionForRating(int32_t index) {
    title = Term("UI_POPUP/RATING_TITLE_THANKS");
    // Index 4 is five stars and leads to the store; anything lower leads to the feedback form. The
    // text also depends on whether the player has already done the same before.
    if (index == 4) {
        message = GameData::RateStatus == Status::FiveStarYes
                      ? Term("UI_POPUP/RATING_REVIEWAGAIN")
                      : ReplaceRatePopup(Term("UI_POPUP/RATING_REVIEW"), "{[STORE]}", Term("UI_POPUP/RATING_STORE_GOOGLE"));
        yesAction = [this] { RateConfirmed(); };
    } else {
        message = Term(GameData::RateStatus == Status::FeedbackYes ? "UI_POPUP/RATING_FEEDBACKAGAIN" : "UI_POPUP/RATING_FEEDBACK");
        yesAction = [this] { FeedbackConfirmed(); };
        // A rating below five can be closed by an outside tap again after 2 s. The star condition
        // is dropped because a star has been picked by now. After five stars no timer is armed, so
        // only the answers close the prompt.
        dismissAt_ = Time::time + kDismissDelaySeconds;
        dismissOnlyWithoutStar_ = false;
    }
    // The constructor fitted this style to the general prompt text; the new message may have
    // another length and is fitted again.
    GUIUtil::FontSizeCalc(nextStepPromptStyle, message, {starPromptRect->rect.width * 0.92f, starPromptRect->rect.height});
}

void RatePopup::NoConnectionPopup() {
    UISimplePopup::CreatePopup("UI_POPUP/RATING_TITLE_THANKS", "UI_POPUP/RATING_CANNOTLINK", true);
}

// Without a connection the answer is kept as PendingFiveStar and the prompt is not switched off.
// AttemptShow then skips the pause for it, so it may return on the same day once the player is
// online.
void RatePopup::RateConfirmed() {
    GameData::ratePopUpDayOfYear = Today();
    if (!Online()) {
        NoConnectionPopup();
        GameData::RateStatus = Status::PendingFiveStar;
        return;
    }
    GameData::RateStatus = Status::FiveStarYes;
    GameData::rateDisabled = true;
    GameData::OpenAppStore();
}

// Works like RateConfirmed, but the offline status is Pending, which AttemptShow does not exempt:
// the prompt returns only after the pause.
void RatePopup::FeedbackConfirmed() {
    GameData::ratePopUpDayOfYear = Today();
    if (!Online()) {
        NoConnectionPopup();
        GameData::RateStatus = Status::Pending;
        return;
    }
    GameData::RateStatus = Status::FeedbackYes;
    GameData::rateDisabled = true;
    URLController::OpenURL(GameData::FeedbackURL());
}
