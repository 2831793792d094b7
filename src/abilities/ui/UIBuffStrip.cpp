/*
 * Draws the boost badge and the list of running status effects on the HUD. It holds no game state:
 * the values come from BoostController and UIStatusEffectController, and their events and the
 * ability timer call the redraw methods. Start subscribes and then draws once, and OnDestroy takes
 * the subscriptions back. RedrawList fills the texts of each line first and then has LayOutLine
 * measure them, so that order matters. The template builder creates the line views in advance, and
 * redrawing only shows, hides and moves them.
 */
#include "abilities/ui/UIBuffStrip.h"

#include <algorithm>
#include <cmath>

#include "abilities/AbilityController.h"
#include "abilities/BoostController.h"
#include "abilities/StatusEffectController.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "abilities/ui/UIStatusEffectLine.h"
#include "core/TimerController.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDStrips.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;

namespace {
// A line's texts right of its icon, in its units from its left edge.
constexpr float kBuffTextLeft = 58, kBuffTextRight = 216, kBuffTimeGap = 6;
} // namespace

// ---- drawing ----

void UIBuffStrip::RedrawBadge() {
    // The three parts are handled one by one, so a missing handle skips its own part only.
    // SetActive is called only when the wanted state differs.
    if (GameObject* root = BoostImageRoot.get(); root && root->activeSelf() != BoostController::BoostImageRootShown)
        root->SetActive(BoostController::BoostImageRootShown);
    if (Image* image = BoostImage.get()) image->sprite = BoostController::GetSpriteForBoostLevel(BoostController::BadgeLevel);
    if (Image* shine = Shine.get(); shine && shine->gameObject()->activeSelf() != BoostController::ShineShown)
        shine->gameObject()->SetActive(BoostController::ShineShown);
    if (Text* label = BoostMultiplierText.get()) label->text = BoostController::BoostMultiplierText;
}

// Only the animation; the new level and text arrive through RedrawBadge on an event of its own.
void UIBuffStrip::PopBadge() {
    if (UIPopColorAnimation* pop = popAnimation.get()) pop->DoAnimation();
}

// Runs on each change of the effects and on each tick of the ability timer, which keeps the times
// current. Lines that are not shown are only switched off and take no space.
void UIBuffStrip::RedrawList() {
    GameObject* root = listRoot.get();
    if (!root) return;
    RectTransform* rr = RectOf(root);
    // Only the width is replaced. The lines are anchored to both sides of the list, so they follow
    // it.
    rr->sizeDelta = {UIStatusEffectController::RootWidth, rr->sizeDelta.y};
    // Shown lines stack from the top in the order of the sources.
    float y = 0;
    // View i shows model i, so Lines must have at least as many entries as there are views.
    for (size_t i = 0; i < lines.size(); ++i) {
        const UIStatusEffectLine& model = UIStatusEffectController::Lines[i];
        LineView& view = lines[i];
        GameObject* line = view.root.get();
        if (!line) continue;
        if (line->activeSelf() != model.shown) line->SetActive(model.shown);
        if (!model.shown) continue;
        if (Image* icon = view.icon.get()) icon->sprite = model.Icon;
        if (Text* t = view.title.get()) t->text = LocalizationManager::GetTranslation(model.TitleTerm);
        if (Text* t = view.description.get())
            t->text = LocalizationManager::ApplyParameters(LocalizationManager::GetTranslation(model.DescriptionTerm),
                                                           {{"NUM", model.DescriptionNum}});
        if (Text* t = view.timer.get()) t->text = model.TimerText;
        RectOf(line)->anchoredPosition = {0, y};
        // Y runs downwards as negative values. A first line of height h stands at 0 and the next
        // at -(h + 4). LayOutLine has to come after the texts are set, because it measures them,
        // and it returns the height actually used.
        y -= LayOutLine(view) + 4;
    }
}

// Puts the time to the right of the title if both fit, else on a row of its own below, and returns
// the line's height. Without a title, timer or root it changes nothing and reports the normal
// height.
float UIBuffStrip::LayOutLine(const LineView& view) {
    Text* title = view.title.get();
    Text* timer = view.timer.get();
    RectTransform* line = RectOf(view.root.get());
    if (!title || !timer || !line) return kLineHeight;
    RectTransform* tr = RectOf(title->gameObject());
    RectTransform* mr = RectOf(timer->gameObject());
    const float across = kBuffTextRight - kBuffTextLeft;
    // Rounded up with 2 to spare, and never wider than the text area of 216 - 58 = 158. A time
    // measuring 40.3 gets 43, which leaves the title 158 - 43 - 6 = 109. A time filling the whole
    // area leaves -6, so no title fits beside it.
    const float timeWidth = std::min(across, std::ceil(timer->PreferredSize().x) + 2);
    const float titleWidth = across - timeWidth - kBuffTimeGap;
    const float titleAtFull = title->PreferredSize().x;
    // Asks whether the title would fit at its smallest allowed size, scaling the measured width by
    // the ratio of the two sizes. A title 130 wide with a ratio of 0.8 needs 104 and fits into
    // 109.
    const bool besideTheTitle =
        titleAtFull * static_cast<float>(kLeastTitleSize) / static_cast<float>(title->fontSize) <= titleWidth;
    float height = kLineHeight;
    if (besideTheTitle) {
        tr->sizeDelta.x = titleWidth;
        // The left edge is placed so that the right one falls on 216: with a width of 43 it starts
        // at 173, 6 past the end of the title at 58 + 109 = 167.
        mr->anchoredPosition = {kBuffTextRight - timeWidth, -4};
        mr->sizeDelta.x = timeWidth;
        timer->alignment = TextAlign::MiddleRight;
    } else {
        // Both texts get the full width, and the line grows by one row for the time. Each branch
        // sets position, width and alignment, since a view may switch between the two layouts from
        // one redraw to the next.
        tr->sizeDelta.x = across;
        mr->anchoredPosition = {kBuffTextLeft, -kLineHeight + 4};
        mr->sizeDelta.x = across;
        timer->alignment = TextAlign::MiddleLeft;
        height += kTimeRowHeight;
    }
    if (line->sizeDelta.y != height) line->sizeDelta.y = height;
    return height;
}

// Modal screens leave the list as it was. Only the canvas is switched, so the lines go on being
// updated while covered.
void UIBuffStrip::OnScreenChange(const std::string& screenName, bool isModal) {
    if (isModal) return;
    // PrimaryScreen also accepts the empty name, meaning no screen is open. That case is excluded
    // here, so the list stays visible over the bare field.
    const bool covered = !GUIextensions::IsLandscape && UIAbilityScreen::PrimaryScreen(screenName) && !screenName.empty();
    if (Canvas* canvas = listCanvas.get()) canvas->set_enabled(!covered);
}

// ---- lifecycle ----

void UIBuffStrip::Subscribe(bool add) {
    // Adds or removes one handler. An equal handler is removed first in both directions, so a
    // repeated Subscribe(true) does not make these events call twice.
    auto both = [add](auto& event, const auto& handler) {
        event.Remove(handler);  // never twice
        if (add) event.Add(handler);
    };
    // The screen manager may be absent, for instance during shutdown, and its event is then
    // skipped.
    if (UIScreenManager* m = UIScreenManager::Instance.get())
        both(m->OnScreenChange, Delegate<void(const std::string&, bool)>(this, &UIBuffStrip::OnScreenChange));
    both(BoostController::BadgeChanged, Action(this, &UIBuffStrip::RedrawBadge));
    both(BoostController::RewardArrived, Action(this, &UIBuffStrip::PopBadge));
    both(StatusEffectController::OnStatusEffectsChanged, Action(this, &UIBuffStrip::RedrawList));
    // After the lines' own tick on the same timer, which subscribed when the scene was built.
    if (add) TimerController::SubscribeToTimer(AbilityController::timerName, Action(this, &UIBuffStrip::RedrawList));
    else TimerController::UnsubscribeToTimer(AbilityController::timerName, Action(this, &UIBuffStrip::RedrawList));
}

// The events report later changes only, so the current screen, badge and list are applied by hand
// once.
void UIBuffStrip::Start() {
    Subscribe(true);
    if (UIScreenManager* m = UIScreenManager::Instance.get()) OnScreenChange(m->GetActiveScreenName(), false);
    RedrawBadge();
    RedrawList();
}

// The events outlive the strip, so a handler left behind would be called on a destroyed object.
void UIBuffStrip::OnDestroy() {
    UIScreen::OnDestroy();
    Subscribe(false);
}

// ---- the template ----

namespace {

constexpr Color kPill{0.1f, 0.1f, 0.14f, 0.85f};
constexpr Color kLine{0.08f, 0.09f, 0.13f, 0.8f};

// Pins an element to its parent's top left corner. Anchor and pivot are both there, so x counts to
// the right, y is negative downwards, and size is the plain width and height.
RectTransform* TopLeft(GameObject* go, Vector2 at, Vector2 size) {
    RectTransform* rt = RectOf(go);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->pivot = {0, 1};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return rt;
}

// Creates the text empty; RedrawList fills it on each pass.
Text* LineText(Transform* parent, const std::string& name, int size, Vector2 at, Vector2 extent, TextAlign align) {
    GameObject* go = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(parent, name, "", size));
    TopLeft(go, at, extent);
    auto* text = go->GetComponent<Text>();
    text->alignment = align;
    return text;
}

GameObject* BuildBuffStrip(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIBuffStrip::kScreenName, false);
    auto* strip = root->AddComponent<UIBuffStrip>();
    strip->isHud = true;

    // The badge, level with the runic label on the other side.
    GameObject* badge = ScreenTemplates::Panel(root->transform(), "BoostBadge", 0, 0, 0, 0);
    TopLeft(badge, {20, -124}, {150, 46});
    badge->GetComponent<Image>()->color = kPill;
    // A static function is bound, so the click does not depend on the strip.
    badge->AddComponent<Button>()->onClick.Add(Action(&BoostController::OnBoostClick));
    GameObject* shine = ScreenTemplates::Panel(badge->transform(), "Shine", 0, 0, 0, 0);
    RectOf(shine)->StretchToParent();
    shine->GetComponent<Image>()->color = {1, 0.95f, 0.55f, 0.28f};
    // The shine covers the whole badge and would otherwise catch the taps meant for its button.
    shine->GetComponent<Image>()->raycastTarget = false;
    GameObject* image = ScreenTemplates::Panel(badge->transform(), "BoostImage", 0, 0, 0, 0);
    TopLeft(image, {4, -3}, {40, 40});
    image->GetComponent<Image>()->raycastTarget = false;
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(badge->transform(), "Multiplier", "", 26));
    RectOf(label)->set_offsetMin({50, 0});
    RectOf(label)->set_offsetMax({-8, 0});
    auto* pop = badge->AddComponent<UIPopColorAnimation>();
    pop->WithColor = true;
    pop->PopColor = {1, 0.9f, 0.3f, 1};
    pop->PopText = label->GetComponent<Text>();
    // Hidden at first; RedrawBadge in Start shows it if BoostController says so.
    badge->SetActive(false);
    strip->BoostImageRoot = badge;
    strip->BoostImage = image->GetComponent<Image>();
    strip->Shine = shine->GetComponent<Image>();
    strip->BoostMultiplierText = label->GetComponent<Text>();
    strip->popAnimation = pop;

    // The list under the badge; its width collapses while no buff is held.
    GameObject* list = ScreenTemplates::Panel(root->transform(), "StatusEffects", 0, 0, 0, 0, false);
    RectTransform* listRect = TopLeft(list, {10, -178}, {0, UIBuffStrip::kLineHeight});
    UIHUDStrips::Join({.moved = listRect, .byContent = true, .rank = 30});
    strip->listCanvas = list->AddComponent<Canvas>();
    strip->listRoot = list;
    for (size_t i = 0; i < strip->lines.size(); ++i) {
        GameObject* line = ScreenTemplates::Panel(list->transform(), "Line" + std::to_string(i), 0, 0, 0, 0);
        RectTransform* lr = RectOf(line);
        // Stretched across the list's width and fixed to its top. The 0 in sizeDelta.x therefore
        // means as wide as the list, while sizeDelta.y is the real height that LayOutLine changes.
        lr->SetAnchors({0, 1}, {1, 1});
        lr->pivot = {0, 1};
        lr->sizeDelta = {0, UIBuffStrip::kLineHeight};
        line->GetComponent<Image>()->color = kLine;
        line->GetComponent<Image>()->raycastTarget = false;
        GameObject* icon = ScreenTemplates::Panel(line->transform(), "Icon", 0, 0, 0, 0);
        // The icon ends at 5 + 48 = 53, which leaves 5 before the texts at 58.
        TopLeft(icon, {5, -5}, {48, 48});
        icon->GetComponent<Image>()->raycastTarget = false;
        UIBuffStrip::LineView& view = strip->lines[i];
        view.root = line;
        view.icon = icon->GetComponent<Image>();
        // The title's and the time's widths follow what they show (LayOutLine).
        constexpr float across = kBuffTextRight - kBuffTextLeft;
        view.title = LineText(line->transform(), "Title", 17, {kBuffTextLeft, -4}, {across, 26}, TextAlign::MiddleLeft);
        // Zero wide for now: LayOutLine gives it a place and a width before the line is first
        // seen.
        view.timer = LineText(line->transform(), "Timer", 17, {kBuffTextRight, -4}, {0, 26}, TextAlign::MiddleRight);
        view.timer->color = {0.75f, 0.9f, 1, 1};
        view.description = LineText(line->transform(), "Description", 15, {kBuffTextLeft, -30}, {across, 24}, TextAlign::MiddleLeft);
        view.description->color = {0.85f, 0.85f, 0.6f, 1};
        // Lines start hidden, and RedrawList switches on those whose model is shown.
        line->SetActive(false);
    }
    return root;
}

} // namespace

void UIBuffStrip::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildBuffStrip); }
