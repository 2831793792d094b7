// The subscriber's screen. Sections: showing and hiding; the view; the buttons; the template.
#include "store/UIVIPScreen.h"

#include <cstdio>

#include "backend/PFServerTime.h"
#include "engine/Clipboard.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/UIRunicRewardAnimation.h"
#include "store/EliteSubController.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {
constexpr float kVIPDotSeconds = 0.5f;
// Counted from the server's answer. The main group begins to appear 0.75 s after it: this wait,
// then 0.25 s while the loading dots fade out.
constexpr float kVIPRevealAfterSeconds = 0.5f;
constexpr float kVIPFadeSeconds = 0.25f;
constexpr float kVIPInputFadeSeconds = 0.5f;
constexpr float kVIPCopiedStaySeconds = 1.5f;
constexpr float kVIPBarDrainSeconds = 1.0f;
constexpr float kVIPInputGap = 10.0f;

// Starts a fade and adds its id to `tweens`, so that OnDestroy can cancel it. Without a group
// nothing starts and `done` is never called, so a step chained through `done` does not happen
// either.
void VIPFade(CanvasGroup* group, float to, float seconds, Ease ease, std::function<void()> done, std::vector<int>& tweens) {
    if (!group) return;
    TweenDescr& t = Tween::Alpha(group->gameObject(), to, seconds).setEase(ease);
    if (done) t.setOnComplete(std::move(done));
    tweens.push_back(t.id());
}
} // namespace

// ---- showing and hiding ----

void UIVIPScreen::Show() {
    UIScreen::Show();
    dismissed = false;
    EliteSubController::CheckSubscriptionEnd();
    // Looked up once per showing, so that Update only has to put the countdown behind it.
    refillText_ = LocalizationManager::GetTranslation("UI_POPUP/ELITE_NEXT_REFILL");
    // No second of a running countdown equals -1, so the first Update writes the text.
    shownSecond_ = -1;
    // A loop left from an earlier showing must end first, or two of them would add dots to the
    // same text.
    if (m_loadingTextRoutine) StopCoroutine(m_loadingTextRoutine);
    m_loadingTextRoutine = StartCoroutine(LoadingDots());
    // The answer may come after the screen is destroyed. The handle then yields null, where a
    // captured `this` would dangle.
    const Handle<UIVIPScreen> self(this);
    PFServerTime::CheckPFUnixTime(false, [self] {
        if (UIVIPScreen* screen = self.get()) screen->OnServerTime();
    });
}

void UIVIPScreen::Hide() {
    // Tells a server answer still on its way that there is nothing left to reveal.
    dismissed = true;
    UIScreen::Hide();
}

void UIVIPScreen::OnDestroy() {
    dismissed = true;
    // The list holds the ids of fades, the bar and the panel's growth, finished or not. Cancelling
    // them here keeps a tween from running on for a destroyed screen.
    for (int id : m_tweens) Tween::Cancel(id);
    m_tweens.clear();
    UIScreen::OnDestroy();
}

void UIVIPScreen::OnServerTime() {
    // The screen was closed while the server answered: nothing more to show.
    if (dismissed || !gameObject()->activeInHierarchy()) return;
    // Fills in the amounts before Reveal, so the main group never appears with empty values.
    UpdateView();
    StartCoroutine(Reveal());
}

// Swaps loading for content in sequence: a pause, the dots fade out, and only when that fade
// completes does the main group fade in. The handle guards the completion, which runs after this
// coroutine has ended.
Routine UIVIPScreen::Reveal() {
    co_await WaitForSeconds{kVIPRevealAfterSeconds};
    const Handle<UIVIPScreen> self(this);
    VIPFade(loadingGroup.get(), 0, kVIPFadeSeconds, Ease::OutCirc, [self] {
        UIVIPScreen* s = self.get();
        if (!s) return;
        VIPFade(s->mainGroup.get(), 1, kVIPFadeSeconds, Ease::InCirc, nullptr, s->m_tweens);
        // VIPFade only starts the fade, so the buttons take taps from its beginning, not its end.
        if (CanvasGroup* main = s->mainGroup.get()) main->interactable = main->blocksRaycasts = true;
        // The dots keep moving until they have faded out. Zero marks that no loop is running,
        // which is what Show tests for.
        if (s->m_loadingTextRoutine) s->StopCoroutine(s->m_loadingTextRoutine);
        s->m_loadingTextRoutine = 0;
    }, m_tweens);
}

Routine UIVIPScreen::LoadingDots() {
    for (;;) {
        // A text of three dots is not yet longer than 3 and gains a fourth; the next step goes
        // back to one. The cycle is thus one to four dots, half a second each, two seconds in all.
        if (Text* t = loadingText.get()) t->text = t->text.size() > 3 ? "." : t->text + ".";
        co_await WaitForSeconds{kVIPDotSeconds};
    }
}

// Hands the id back, so that a caller can record a tween for OnDestroy and keep its id in one
// expression.
int UIVIPScreen::Track(int tweenId) {
    m_tweens.push_back(tweenId);
    return tweenId;
}

// ---- the view ----

void UIVIPScreen::UpdateView() {
    const int32_t queued = EliteSubController::GetRunicInQueue();
    // The cast comes before the division, so half of kBarFullRunic gives 0.5 and not 0. A queue
    // beyond the full amount stops at 1.
    if (Image* bar = runicBarFillImage.get()) bar->fillAmount = std::min(1.0f, static_cast<float>(queued) / kBarFullRunic);
    if (Button* collect = collectRunicButton.get()) collect->interactable = queued > 0;
    if (Text* count = runicCountText.get()) count->text = "x" + std::to_string(queued);
}

// Hours are not wrapped into days: 3725 s gives "01:02:05" and 90000 s gives "25:00:00". Fractions
// of a second are cut off.
std::string UIVIPScreen::CountdownText(TimeSpan remaining) {
    const int64_t seconds = static_cast<int64_t>(remaining.TotalSeconds());
    char text[32];
    // The casts match %lld whatever type int64_t is on the platform.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void UIVIPScreen::Update() {
    Text* next = nextRunicText.get();
    if (!next) return;
    // Recomputed each frame from the clock and not counted down, so skipped or slow frames add no
    // drift.
    const TimeSpan remaining = EliteSubController::GetNextDripTime() - EliteSubController::LocalNow();
    const int64_t second = static_cast<int64_t>(remaining.TotalSeconds());
    if (second == shownSecond_) return;  // the text changes once a second
    shownSecond_ = second;
    // Ticks is finer than the whole second: with 0.4 s left `second` is 0, but the row still reads
    // 00:00:00. A time at or below zero gives an empty text.
    next->text = remaining.Ticks() > 0 ? refillText_ + CountdownText(remaining) : std::string();
}

// ---- the buttons ----

void UIVIPScreen::OnCollectRunicButton() {
    // Off before the queue is collected, so a quick second tap does not collect again. UpdateView
    // decides from the queue when it comes back on.
    if (Button* collect = collectRunicButton.get()) collect->interactable = false;
    const int32_t paid = EliteSubController::CollectRunicInQueue();
    if (Image* bar = runicBarFillImage.get()) {
        // The tween runs for a second and may outlast the image, so the update goes through a
        // handle.
        const Handle<Image> fill(bar);
        // Drains from the fill now shown. UpdateView is not used here because it would set the bar
        // at once and leave nothing to animate.
        Track(Tween::Value(gameObject(), bar->fillAmount, 0, kVIPBarDrainSeconds)
                  .setEase(Ease::OutCirc)
                  .setOnUpdate([fill](float v) {
                      if (Image* f = fill.get()) f->fillAmount = v;
                  })
                  .id());
    }
    if (Text* count = runicCountText.get()) count->text = "x0";
    // What was paid, not what the queue held: a press too soon after the last one pays nothing.
    if (paid <= 0) return;
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
        screens->Show(UIRunicRewardAnimation::PrefabScreenName);
        // The reward screen is shown first and then looked up by type, to be given the amount
        // paid.
        if (auto* reward = screens->GetScreenComponent<UIRunicRewardAnimation>()) reward->SetRunicCount(paid);
    }
}

// Makes the code on first need and keeps it, so later presses give the same one. An empty result
// counts as not made: the next call tries again, and callers must test for it.
const std::string& UIVIPScreen::Code() {
    if (m_currDiscordLink.empty()) m_currDiscordLink = EliteSubController::GenerateDiscordLink(false, false);
    return m_currDiscordLink;
}

// Shows one message at a time in the shared strip under the code buttons: 0.25 s fading in, 1.5 s
// staying and 0.25 s fading out, 2 s in all.
void UIVIPScreen::Notice(const std::string& term) {
    CanvasGroup* group = linkCopygroup.get();
    if (!group) return;
    if (Text* t = noticeText.get())
        if (auto* loc = t->GetComponent<Localize>()) loc->SetTerm(term);
    // Stops the fade of an earlier notice, in or out. Its delayed fade-out would otherwise hide
    // the new message early.
    if (m_linkCopiedLT >= 0) Tween::Cancel(m_linkCopiedLT);
    const Handle<UIVIPScreen> self(this);
    m_linkCopiedLT = Track(Tween::Alpha(group->gameObject(), 1, kVIPFadeSeconds)
                               .setEase(Ease::OutCirc)
                               .setOnComplete([self] {
                                   UIVIPScreen* s = self.get();
                                   CanvasGroup* g = s ? s->linkCopygroup.get() : nullptr;
                                   if (!g) return;
                                   // The fade-out replaces the stored id, so a notice raised
                                   // during the 1.5 s stay can cancel it too.
                                   s->m_linkCopiedLT = s->Track(Tween::Alpha(g->gameObject(), 0, kVIPFadeSeconds)
                                                                    .setDelay(kVIPCopiedStaySeconds)
                                                                    .setEase(Ease::OutCirc)
                                                                    .id());
                               })
                               .id());
}

void UIVIPScreen::OnCopyCodeButton() {
    // Must be read before Code(), which fills m_currDiscordLink. Read afterwards it would be false
    // for every code, and the copy below would run for a new one as well.
    const bool made = m_currDiscordLink.empty();
    const std::string& code = Code();
    if (code.empty()) {
        // Logged out: a new login is on its way, and the next press makes the code.
        Notice("UI_POPUP/ELITE_CODE_SIGNING_IN");
        return;
    }
    if (!made) Clipboard::SetText(code);
    Notice("UI_POPUP/ELITE_CODE_COPIED");
}

void UIVIPScreen::OnNotWorkingButton() {
    const std::string& code = Code();
    if (code.empty()) {
        Notice("UI_POPUP/ELITE_CODE_SIGNING_IN");
        return;
    }
    // The code is ready at this point, so the field never opens empty.
    if (Text* t = discordCodeText.get()) t->text = code;
    if (InputField* field = discordCodeInputField.get()) field->set_text(code);
    // One press only: the panel grows from its current height, so a second press would add the
    // field's height again.
    if (Button* b = notWorkingButton.get()) b->interactable = false;
    CanvasGroup* group = inputGroup.get();
    if (RectTransform* box = backgroundRT.get(); box && group) {
        const Handle<RectTransform> rect(box);
        // As built, 480 + 70 + 10 = 560, which still fits the landscape canvas.
        const float from = box->sizeDelta.y, to = from + RectOf(group->gameObject())->sizeDelta.y + kVIPInputGap;
        Track(Tween::Value(gameObject(), from, to, kVIPFadeSeconds)
                  .setEase(Ease::OutCirc)
                  .setOnUpdate([rect](float h) {
                      if (RectTransform* r = rect.get()) r->sizeDelta.y = h;
                  })
                  .id());
    }
    if (group) {
        // Cleared before it is activated, so the field does not flash at full strength for a
        // frame.
        group->alpha = 0;
        group->gameObject()->SetActive(true);
        VIPFade(group, 1, kVIPInputFadeSeconds, Ease::OutCirc, nullptr, m_tweens);
    }
}

// Puts the code back after any edit. Text equal to the code ends the handler at once, so writing
// the code into the field cannot set off an endless round of changes.
void UIVIPScreen::OnInputFieldChange(const std::string& text) {
    // The field is there to select and copy from: what is typed into it does not stay.
    if (text == m_currDiscordLink) return;
    if (Text* t = discordCodeText.get()) t->text = m_currDiscordLink;
    if (InputField* field = discordCodeInputField.get()) field->set_text(m_currDiscordLink);
}

// ---- the template ----

namespace {

// Short enough, grown too, for a landscape window (a canvas some 570 high).
constexpr float kVIPBoxWidth = 470, kVIPBoxHeight = 480, kVIPInputHeight = 70, kVIPCloseHeight = 50, kVIPCloseGap = 14, kVIPMainTop = 60;

Text* VIPLabel(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 anchor, Vector2 at, Vector2 box) {
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(parent, name, term, size));
    ScreenTemplates::Place(label, anchor, at, box);
    // Labels let taps through to whatever lies beneath them.
    label->GetComponent<Text>()->raycastTarget = false;
    return label->GetComponent<Text>();
}

// A button hung from the top of its parent.
GameObject* VIPButton(Transform* parent, const std::string& name, const std::string& term, Vector2 at, Vector2 size, Color color) {
    GameObject* button = ScreenTemplates::ButtonWithLabel(parent, name, term, 0, 0, 0, 0);
    ScreenTemplates::Place(button, {0.5f, 1}, at, size);
    button->GetComponent<Image>()->color = color;
    return button;
}

GameObject* BuildVIPScreen(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIVIPScreen::kScreenName);
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 0, 0);
    // The panel grows about its middle when the code field opens.
    RectTransform* boxRect = ScreenTemplates::Place(box, {0.5f, 0.5f}, {0, 0}, {kVIPBoxWidth, kVIPBoxHeight});
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    Transform* b = box->transform();
    VIPLabel(b, "Title", "UI_POPUP/ELITE_TITLE", 30, {0.5f, 1}, {0, -32}, {430, 46})->color = {1, 0.82f, 0.3f, 1};

    // Loading: dots until the server's time is in.
    GameObject* loading = ScreenTemplates::Panel(b, "Loading", 0, 0, 0, 0, false);
    ScreenTemplates::Place(loading, {0.5f, 1}, {0, -150}, {430, 120});
    auto* loadingGroup = loading->AddComponent<CanvasGroup>();
    Text* dots = VIPLabel(loading->transform(), "Dots", "", 48, {0.5f, 0.5f}, {0, 0}, {300, 80});
    // The first dot, which LoadingDots adds to.
    dots->text = ".";

    // The main group, hidden until then.
    GameObject* main = ScreenTemplates::Panel(b, "Main", 0, 0, 0, 0, false);
    RectTransform* mainRect = RectOf(main);
    // Pinned to the box's top edge at the box's full width with a fixed height of 480 - 60 = 420.
    // When the box grows, the content keeps its distance from the top and the new room opens below
    // it.
    mainRect->SetAnchors({0, 1}, {1, 1});
    mainRect->pivot = {0.5f, 1};
    mainRect->sizeDelta = {0, kVIPBoxHeight - kVIPMainTop};
    mainRect->anchoredPosition = {0, -kVIPMainTop};
    auto* mainGroup = main->AddComponent<CanvasGroup>();
    mainGroup->alpha = 0;
    // Being transparent does not stop taps, so both flags are off until Reveal sets them.
    mainGroup->interactable = mainGroup->blocksRaycasts = false;
    Transform* m = main->transform();
    GameObject* icon = ScreenTemplates::Panel(m, "RunicIcon", 0, 0, 0, 0);
    ScreenTemplates::Place(icon, {0.5f, 1}, {-70, -34}, {60, 60});
    icon->GetComponent<Image>()->sprite = "Textures/GUI/RunicPile";
    icon->GetComponent<Image>()->raycastTarget = false;
    Text* count = VIPLabel(m, "RunicCount", "", 40, {0.5f, 1}, {50, -34}, {160, 60});
    GameObject* barBack = ScreenTemplates::Panel(m, "Bar", 0, 0, 0, 0);
    ScreenTemplates::Place(barBack, {0.5f, 1}, {0, -80}, {390, 24});
    barBack->GetComponent<Image>()->color = {0.05f, 0.05f, 0.08f, 1};
    // 382 by 16 inside a back of 390 by 24 leaves a rim of 4 on each side.
    GameObject* fill = ScreenTemplates::Panel(barBack->transform(), "Fill", 0, 0, 382, 16);
    auto* fillImage = fill->GetComponent<Image>();
    fillImage->color = {0.62f, 0.4f, 1, 1};
    // fillAmount shows only on an image of the Filled type.
    fillImage->type = Image::Type::Filled;
    fillImage->fillAmount = 0;
    Text* next = VIPLabel(m, "NextRefill", "", 22, {0.5f, 1}, {0, -112}, {430, 30});
    GameObject* collect = VIPButton(m, "CollectButton", "UI_POPUP/ELITE_COLLECT", {0, -156}, {280, 52}, PopupLook::kOk);

    GameObject* separator = ScreenTemplates::Panel(m, "Separator", 0, 0, 0, 0);
    ScreenTemplates::Place(separator, {0.5f, 1}, {0, -192}, {400, 3});
    separator->GetComponent<Image>()->color = {0.4f, 0.4f, 0.5f, 1};
    GameObject* body = ScreenTemplates::Label(m, "CommunityBody", "UI_POPUP/ELITE_COMMUNITY_BODY", 18);
    ScreenTemplates::Place(body, {0.5f, 1}, {0, -222}, {430, 46});
    body->GetComponent<Text>()->raycastTarget = false;
    GameObject* copy = VIPButton(m, "CopyCodeButton", "UI_POPUP/ELITE_COPY_CODE", {-105, -272}, {200, 50}, {0.25f, 0.45f, 0.8f, 1});
    GameObject* notWorking = VIPButton(m, "NotWorkingButton", "UI_POPUP/ELITE_NOT_WORKING", {105, -272}, {200, 50}, {0.35f, 0.35f, 0.45f, 1});
    GameObject* copied = ScreenTemplates::Panel(m, "Copied", 0, 0, 0, 0, false);
    ScreenTemplates::Place(copied, {0.5f, 1}, {0, -312}, {430, 28});
    auto* copiedGroup = copied->AddComponent<CanvasGroup>();
    copiedGroup->alpha = 0;
    // Notice changes only the alpha, so the strip lets taps through even while it is visible.
    copiedGroup->blocksRaycasts = false;
    Text* notice = VIPLabel(copied->transform(), "Notice", "UI_POPUP/ELITE_CODE_COPIED", 18, {0.5f, 0.5f}, {0, 0}, {430, 28});
    notice->color = {0.6f, 1, 0.6f, 1};

    // The code to copy by hand, under the rest once the panel has grown.
    GameObject* input = ScreenTemplates::Panel(b, "CodeInput", 0, 0, 0, 0, false);
    // Centred 109 above the foot (28 + 50 + 35 - 4), it spans 74 to 144, 10 above the close
    // button. The notice strip ends 386 below the box's top: 94 above the foot at a height of 480,
    // where the two would overlap, but 174 at 560. The field therefore needs the grown panel.
    ScreenTemplates::Place(input, {0.5f, 0}, {0, kVIPCloseGap * 2 + kVIPCloseHeight + kVIPInputHeight / 2 - 4}, {430, kVIPInputHeight});
    auto* inputGroup = input->AddComponent<CanvasGroup>();
    VIPLabel(input->transform(), "Caption", "UI_POPUP/ELITE_CODE_BY_HAND", 16, {0.5f, 1}, {0, -12}, {430, 24});
    GameObject* field = ScreenTemplates::Panel(input->transform(), "Field", 0, 0, 0, 0);
    ScreenTemplates::Place(field, {0.5f, 0}, {0, 22}, {430, 42});
    field->GetComponent<Image>()->color = {0.95f, 0.95f, 0.95f, 1};
    auto* inputField = field->AddComponent<InputField>();
    GameObject* typed = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(field->transform(), "Text", "", 16), 8);
    RectOf(typed)->StretchToParent();
    typed->GetComponent<Text>()->color = {0.1f, 0.1f, 0.1f, 1};
    // The same Text becomes discordCodeText below, so the field and the screen write to one label.
    inputField->textComponent = typed->GetComponent<Text>();
    // Stays out of the way until OnNotWorkingButton activates it.
    input->SetActive(false);

    // At the panel's foot, so that it moves down with it.
    GameObject* close = ScreenTemplates::ButtonWithLabel(b, "CloseButton", "UI_POPUP/RESPONSE_OKAY", 0, 0, 0, 0);
    // The centre lies at 14 + 25 = 39, which leaves 14 free under the button.
    ScreenTemplates::Place(close, {0.5f, 0}, {0, kVIPCloseGap + kVIPCloseHeight / 2}, {200, kVIPCloseHeight});
    close->GetComponent<Image>()->color = PopupLook::kCancel;

    // Attached once the tree is complete. The handles are filled after this call, so the
    // component's Awake cannot count on them.
    auto* screen = root->AddComponent<UIVIPScreen>();
    screen->isModal = true;
    // In a landscape window it opens over the game in the modal column, and the back key closes it.
    screen->useLandscapeModalRoot = true;
    screen->backgroundRT = boxRect;
    screen->loadingGroup = loadingGroup;
    screen->loadingText = dots;
    screen->mainGroup = mainGroup;
    screen->runicCountText = count;
    screen->runicBarFillImage = fillImage;
    screen->nextRunicText = next;
    screen->collectRunicButton = collect->GetComponent<Button>();
    screen->notWorkingButton = notWorking->GetComponent<Button>();
    screen->linkCopygroup = copiedGroup;
    screen->noticeText = notice;
    screen->inputGroup = inputGroup;
    screen->discordCodeInputRoot = input;
    screen->discordCodeInputField = inputField;
    screen->discordCodeText = typed->GetComponent<Text>();
    collect->GetComponent<Button>()->onClick.Add(Action(screen, &UIVIPScreen::OnCollectRunicButton));
    copy->GetComponent<Button>()->onClick.Add(Action(screen, &UIVIPScreen::OnCopyCodeButton));
    notWorking->GetComponent<Button>()->onClick.Add(Action(screen, &UIVIPScreen::OnNotWorkingButton));
    inputField->onValueChanged.Add(Delegate<void(const std::string&)>(screen, &UIVIPScreen::OnInputFieldChange));
    // A lambda has no member function to be known by, so the key identifies this handler for the
    // screen. Closing goes through the manager's Back, looked up at the press, and not through
    // Hide directly.
    close->GetComponent<Button>()->onClick.Add(Action::Keyed(screen, 1, [] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Back();
    }));
    return root;
}

} // namespace

void UIVIPScreen::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildVIPScreen); }
