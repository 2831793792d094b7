/*
 * Runs the news reader: a loading part and a news part share one box and are cross-faded through
 * their canvas groups. Show either draws the stored message at once or starts a fetch and the
 * WaitForNews coroutine, which ends by picking the newest message. Two indexes hold the position,
 * m_currIndex for the message and CurrentPagedIndex for its page; the buttons change them and
 * ShowIndexedNews redraws from them. The list is asked of PFNewsController anew in each step and
 * may be absent or empty, so the indexes are checked against it before use.
 */
#include "services/UINewsScreen.h"

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/PFNewsController.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {

void Fade(const Handle<CanvasGroup>& group, float to, float seconds) {
    if (group) Tween::Alpha(group->gameObject(), to, seconds).setEase(Ease::OutCubic);
}

void ShownNewsScreen(GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

// An arrow that cannot step (at an end of the list, or before the news is in) looks off: its
// plate and its label fade together.
constexpr float kNewsArrowOffAlpha = 0.3f;
// Both sizes are for the same text object: large for the loading dots, smaller for the sentence
// that can replace them.
constexpr int kDotsFontSize = 40, kNoNewsFontSize = 26;
void ShowNewsArrow(Button* arrow, bool on) {
    if (!arrow) return;
    arrow->interactable = on;
    // The group is optional: an arrow without one still stops reacting, it just does not fade.
    if (auto* group = arrow->GetComponent<CanvasGroup>()) group->alpha = on ? 1 : kNewsArrowOffAlpha;
}

} // namespace

void UINewsScreen::Show() {
    UIScreen::Show();
    if (loadingRoot) loadingRoot->alpha = 1;
    if (newsRoot) newsRoot->alpha = 0;
    // Nothing to page through until a message shows.
    ShownNewsScreen(PaginateMoreButton.get(), false);
    // Only the page is reset. m_currIndex stays, so reopening with news at hand returns to the
    // same message at its first page.
    CurrentPagedIndex = 0;
    if (PFNewsController::HasNews()) {
        ShowNews();
        return;
    }
    // The fetch starts before the coroutine, which reads Fetching() to tell an answer still on its
    // way from one that will not come.
    PFNewsController::FetchNewsFromServer();
    ShowLoading();
    StartCoroutine(WaitForNews());
}

void UINewsScreen::ShowNews() {
    Fade(loadingRoot, 0, kFadeSeconds);
    ShowIndexedNews();
}

void UINewsScreen::ShowLoading() {
    Fade(newsRoot, 0, kFadeSeconds);
    // The delay lets the news part fade out first: it is gone at 0.5 s and the loading part is
    // full at 1.0 s. Both tweens are over before WaitForNews can call ShowNews, at 1.7 s or later,
    // so they do not pull against its fades.
    if (loadingRoot) Tween::Alpha(loadingRoot->gameObject(), 1, kFadeSeconds).setEase(Ease::OutCubic).setDelay(kFadeSeconds);
}

Routine UINewsScreen::WaitForNews() {
    const float start = Time::time;
    // Two conditions hold the loop: no news yet, or less than the minimum time gone. News that
    // arrives after 0.4 s still waits until 1.5 s have passed, so the dots do not just flash.
    // Without news the loop goes on, which is how a late answer still gets shown.
    while (!PFNewsController::HasNews() || Time::time - start < kMinimumLoadingSeconds) {
        const float waited = Time::time - start;
        const bool stillComing = PFNewsController::Fetching() && waited < kLongestLoadingSeconds;
        if (Text* text = loadingText.get()) {
            // The dots stay for the first 1.5 s in any case, even if the fetch fails at once.
            // After that they stay only while a fetch is running and less than 6 s have passed.
            if (stillComing || waited < kMinimumLoadingSeconds) {
                text->fontSize = kDotsFontSize;
                // Cycles through one, two and three dots. A text that does not begin with a dot,
                // such as the empty one at the start or the no-news sentence, restarts at one dot.
                text->text = text->text.size() > 2 || text->text.find('.') != 0 ? "." : text->text + ".";
            } else {
                text->fontSize = kNoNewsFontSize;
                text->text = LocalizationManager::GetTranslation("UI_MENUS/NEWS_NONE_YET");
            }
        }
        co_await WaitForSeconds{kDotSeconds};
    }
    co_await WaitForSeconds{kSettleSeconds};
    // The choice has to come before ShowNews, which draws whatever m_currIndex points at.
    SelectNewestNews();
    ShowNews();
}

void UINewsScreen::SelectNewestNews() {
    const auto news = PFNewsController::GetFormattedNews();
    if (!news) return;
    // Starting from the lowest date lets the first later one win without relying on the order of
    // the list. If no date is later than that, m_currIndex keeps its value.
    DateTime newest = DateTime::MinValue();
    for (size_t i = 0; i < news->size(); ++i)
        if (newest < (*news)[i].dateOfNewsItem) {  // the first of equal dates wins
            newest = (*news)[i].dateOfNewsItem;
            m_currIndex = static_cast<int32_t>(i);
        }
}

void UINewsScreen::Step(int32_t by) {
    const auto news = PFNewsController::GetFormattedNews();
    if (!news) return;
    const int32_t last = static_cast<int32_t>(news->size()) - 1;
    // The inner max covers an empty list: last is then -1, and clamp needs an upper bound not
    // below the lower one. With 5 messages, stepping on from index 4 gives 5, which is clamped
    // back to 4 and redraws nothing.
    const int32_t next = std::clamp(m_currIndex + by, 0, std::max(last, 0));
    CurrentPagedIndex = 0;
    if (next == m_currIndex) return;
    m_currIndex = next;
    ShowIndexedNews();
}

void UINewsScreen::OnNextButton() { Step(1); }
void UINewsScreen::OnPrevButton() { Step(-1); }

void UINewsScreen::OnPaginateButton() {
    ++CurrentPagedIndex;
    // Must run before the redraw, because it wraps the index. On the last of three pages the index
    // goes from 2 to 3 and back to 0; drawn unwrapped, 3 would match no page and leave the old
    // texts.
    CheckIfPaginateNeeded();
    ShowIndexedNews();
}

void UINewsScreen::CheckIfPaginateNeeded() {
    const auto news = PFNewsController::GetFormattedNews();
    // Without a valid message the page button keeps its present state; Show has hidden it
    // beforehand.
    if (!news || news->empty() || m_currIndex < 0 || m_currIndex >= static_cast<int32_t>(news->size())) return;
    const auto pages = static_cast<int32_t>((*news)[static_cast<size_t>(m_currIndex)].content.size());
    if (CurrentPagedIndex >= pages) CurrentPagedIndex = 0;
    ShownNewsScreen(PaginateMoreButton.get(), pages != 1);
}

void UINewsScreen::ShowIndexedNews() {
    const auto news = PFNewsController::GetFormattedNews();
    const bool valid = news && !news->empty() && m_currIndex >= 0 && m_currIndex < static_cast<int32_t>(news->size());
    if (valid) {
        const NewsMessage& message = (*news)[static_cast<size_t>(m_currIndex)];
        // Counts messages, not pages: index 2 of 12 messages reads "3 / 12".
        if (pageCountText) pageCountText->text = std::to_string(m_currIndex + 1) + " / " + std::to_string(news->size());
        ShowNewsArrow(prevButton.get(), m_currIndex > 0);
        ShowNewsArrow(nextButton.get(), m_currIndex + 1 < static_cast<int32_t>(news->size()));
        if (CurrentPagedIndex >= 0 && CurrentPagedIndex < static_cast<int32_t>(message.content.size())) {
            const NewsPageObject& page = message.content[static_cast<size_t>(CurrentPagedIndex)];
            if (subtitleText) subtitleText->text = page.GetTitleForCurrentLanguage();
            if (newsContentText) newsContentText->text = page.GetBodyForCurrentLanguage();
            // Remote pictures are not drawn (images draw by resource name only): only the place.
            if (NewsImage) NewsImage->set_enabled(false);
            ShownNewsScreen(ImagePlaceHolder.get(), page.image.has_value());
        }
        // The marker never moves back. With the marker at day 10, viewing a message of day 12
        // moves it to 12, and stepping back to one of day 8 leaves it there. UINewsReadyPip
        // compares the same marker with the latest message to decide on its dot.
        if (!(message.dateOfNewsItem < PFNewsController::lastReadTime())) PFNewsController::SetLastReadTime(message.dateOfNewsItem);
    } else if (news) {
        // Reached when the list is there but holds no message at m_currIndex, as when it is empty.
        // If there is no list at all, the texts and arrows stay as they were.
        for (Button* b : {prevButton.get(), nextButton.get()}) ShowNewsArrow(b, false);
        if (newsContentText) newsContentText->text = "";
        if (subtitleText) subtitleText->text = LocalizationManager::GetTranslation("UI_MENUS/SETTINGS_NO_NEWS");
    }
    if (newsRoot) {
        // The new texts are already in place here, so dropping the alpha to 0 makes each redraw
        // fade in from nothing.
        newsRoot->alpha = 0;
        Fade(newsRoot, 1, kPageFadeSeconds);
    }
    CheckIfPaginateNeeded();
}

// ---- template ----

namespace {

GameObject* BuildNewsScreen(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UINewsScreen::kName);
    // The shade takes the taps behind the box: the HUD stays out of reach under a modal.
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Shade", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 500, 680);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    GameObject* header = ScreenTemplates::Label(box->transform(), "Header", "UI_MENUS/SOCIAL_NEWS", 30);
    ScreenTemplates::Place(header, {0.5f, 1}, {0, -36}, {440, 50});

    GameObject* loading = ScreenTemplates::Panel(box->transform(), "Loading", 0, 0, 0, 0, false);
    RectOf(loading)->StretchToParent();
    auto* loadingGroup = loading->AddComponent<CanvasGroup>();
    GameObject* dots = ScreenTemplates::Label(loading->transform(), "LoadingText", "", kDotsFontSize);
    ScreenTemplates::Place(dots, {0.5f, 0.5f}, {0, 20}, {440, 60});

    GameObject* newsPart = ScreenTemplates::Panel(box->transform(), "News", 0, 0, 0, 0, false);
    RectOf(newsPart)->StretchToParent();
    auto* newsGroup = newsPart->AddComponent<CanvasGroup>();
    GameObject* subtitle = ScreenTemplates::Label(newsPart->transform(), "Subtitle", "", 26);
    ScreenTemplates::Place(ScreenTemplates::FitToOneLine(subtitle, 14), {0.5f, 1}, {0, -96}, {440, 44});
    GameObject* placeholder = ScreenTemplates::Panel(newsPart->transform(), "ImagePlaceHolder", 0, 0, 0, 0);
    ScreenTemplates::Place(placeholder, {0.5f, 1}, {0, -190}, {400, 120});
    placeholder->GetComponent<Image>()->color = {0.3f, 0.32f, 0.4f, 1};
    // A child of the placeholder, so hiding the placeholder for a page without a picture hides
    // this too.
    GameObject* image = ScreenTemplates::Panel(placeholder->transform(), "NewsImage", 0, 0, 400, 120);
    // From the box's foot up: OK, the page button, the arrows with the count, then the body.
    GameObject* body = ScreenTemplates::Label(newsPart->transform(), "Body", "", 20);
    ScreenTemplates::Place(body, {0.5f, 0.5f}, {0, -16}, {440, 204});
    body->GetComponent<Text>()->alignment = TextAlign::UpperLeft;
    GameObject* count = ScreenTemplates::Label(newsPart->transform(), "PageCount", "", 20);
    ScreenTemplates::Place(count, {0.5f, 0}, {0, 178}, {160, 40});

    // The arrows and the page button belong to the box, not to the news part, so they do not fade
    // with newsRoot and need their own on and off handling.
    GameObject* prev = ScreenTemplates::ButtonWithLabel(box->transform(), "PrevButton", "", 0, 0, 90, 56);
    ScreenTemplates::Place(prev, {0.5f, 0}, {-160, 178}, {90, 56});
    // The sign is written straight into the label, since it is not a translation key like the
    // texts given to other buttons.
    prev->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text = "<";
    GameObject* next = ScreenTemplates::ButtonWithLabel(box->transform(), "NextButton", "", 0, 0, 90, 56);
    ScreenTemplates::Place(next, {0.5f, 0}, {160, 178}, {90, 56});
    next->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text = ">";
    for (GameObject* arrow : {prev, next}) {
        arrow->GetComponent<Image>()->color = {0.25f, 0.42f, 0.75f, 1};
        // ShowNewsArrow looks for this group to dim the plate and label as one.
        arrow->AddComponent<CanvasGroup>();
    }
    GameObject* more = ScreenTemplates::ButtonWithLabel(box->transform(), "PaginateButton", "UI_MENUS/NEWS_MORE", 0, 0, 240, 56);
    // The three button rows stand at 46, 112 and 178 above the foot. They are 66 apart and 56
    // high, which leaves 10 between rows.
    ScreenTemplates::Place(more, {0.5f, 0}, {0, 112}, {240, 56});
    more->GetComponent<Image>()->color = PopupLook::kOk;
    ScreenTemplates::BackButton(box->transform(), "UI_POPUP/RESPONSE_OKAY", {0, 46}, {200, 56});

    auto* screen = root->AddComponent<UINewsScreen>();
    screen->isModal = true;
    screen->useLandscapeModalRoot = true;
    screen->subtitleText = subtitle->GetComponent<Text>();
    screen->newsContentText = body->GetComponent<Text>();
    screen->loadingText = dots->GetComponent<Text>();
    screen->pageCountText = count->GetComponent<Text>();
    screen->PaginateMoreButton = more;
    screen->ImagePlaceHolder = placeholder;
    screen->NewsImage = image->GetComponent<Image>();
    screen->loadingRoot = loadingGroup;
    screen->newsRoot = newsGroup;
    screen->prevButton = prev->GetComponent<Button>();
    screen->nextButton = next->GetComponent<Button>();
    // Until the news is in there is nothing to page through.
    ShowNewsArrow(screen->prevButton.get(), false);
    ShowNewsArrow(screen->nextButton.get(), false);
    prev->GetComponent<Button>()->onClick.Add(Action(screen, &UINewsScreen::OnPrevButton));
    next->GetComponent<Button>()->onClick.Add(Action(screen, &UINewsScreen::OnNextButton));
    more->GetComponent<Button>()->onClick.Add(Action(screen, &UINewsScreen::OnPaginateButton));
    return root;
}

} // namespace

void UINewsScreen::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(UINewsScreen::kName), BuildNewsScreen); }
