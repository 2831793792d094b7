#include "tutorials/TutorialTemplate.h"

#include <algorithm>
#include <memory>

#include "engine/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorials/TutorialArt.h"
#include "tutorials/UIFTEFinger.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"
#include "ui/UIHUDStrips.h"

using namespace engine;

namespace tutorial_template {

namespace {
constexpr float kPressDepth = 7;
constexpr float kTextWidth = 480;
constexpr float kMenuBarHeight = 112;  // the HUD's bar, in canvas units
constexpr float kTapLoopSeconds = 0.9f;
constexpr float kPopSeconds = 0.35f;
constexpr Vector2 kPointerPivotFromTip{0.9f, 0.9f};

// A caption stands over the mining field: in a landscape window the field is the column right of
// the menus, not the middle of the screen, so it is centred on the field and kept to its width
// (it would lie over a menu's panel beside the field). Followed once a frame, moved only when the
// field's band changes.
class CaptionOverField : public Component {
public:
    float widest = kTextWidth;  // as it was built
    void LateUpdate() override {
        RectTransform* rt = RectOf(gameObject());
        RectTransform* parent = rt ? rt->parentRect() : nullptr;
        if (!parent) return;
        const Rect band = UIHUDController::FieldBand();
        const Rect across = parent->ScreenRectTopLeft();
        if (band.x == band_.x && band.width == band_.width && across.x == across_.x && across.width == across_.width) return;
        band_ = band;
        across_ = across;
        const float width = parent->rect().width;
        if (width <= 0.5f || across.width <= 0.5f) return;
        const float perUnit = across.width / width;  // screen pixels per unit of the caption's parent
        rt->anchoredPosition.x = (band.center().x - across.center().x) / perUnit;
        rt->sizeDelta.x = std::min(widest, band.width / perUnit - 2 * kFieldMargin);
    }

private:
    static constexpr float kFieldMargin = 12;
    Rect band_{0, 0, -1, -1}, across_{0, 0, -1, -1};
};
} // namespace

CanvasGroup* Hidden(GameObject* go) {
    auto* group = go->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    return group;
}

GameObject* Root(Transform* parent, const std::string& name) {
    GameObject* root = CreateUIObject(name, parent);
    RectOf(root)->StretchToParent();
    return root;
}

GameObject* Shade(Transform* parent, const std::string& name, Color color) {
    GameObject* go = CreateUIObject(name, parent);
    RectOf(go)->StretchToParent();
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    Hidden(go);
    return go;
}

void OverTheField(GameObject* piece) {
    RectTransform* rt = RectOf(piece);
    // Over the field's lower part: above the ability bar and the chest quest when they show. The
    // tutorials' layer draws above every screen, so a menu opened meanwhile hides it.
    UIHUDStrips::Join({.moved = rt, .rank = 90, .portrait = UIHUDStrips::Stack::Bottom, .landscape = UIHUDStrips::Stack::Bottom,
                       .apartFromItsRank = false, .overScreens = true});
    piece->AddComponent<CaptionOverField>()->widest = rt->sizeDelta.x;
}

CanvasGroup* Caption(Transform* parent, const std::string& name, const std::string& term, int fontSize, Vector2 at, int lines) {
    GameObject* go = ScreenTemplates::Label(parent, name, term, fontSize);
    ScreenTemplates::Place(go, {0.5f, 0.5f}, at, {kTextWidth, fontSize * 1.4f * static_cast<float>(lines)});
    if (auto* text = go->GetComponent<engine::Text>()) text->raycastTarget = false;
    OverTheField(go);
    return Hidden(go);
}

CanvasGroup* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 at, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    ScreenTemplates::Place(go, {0.5f, 0.5f}, at, size);
    auto* image = go->AddComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return Hidden(go);
}

FingerGroup Finger(Transform* parent, const std::string& name) {
    GameObject* go = CreateUIObject(name, parent);
    RectOf(go)->StretchToParent();
    FingerGroup f;
    f.group = Hidden(go);
    GameObject* hand = CreateUIObject("Finger", go->transform());
    RectTransform* r = RectOf(hand);
    r->sizeDelta = TutorialArt::kFingerSize;
    r->pivot = TutorialArt::kFingerTip;
    auto* image = hand->AddComponent<Image>();
    image->sprite = TutorialArt::kFinger;
    image->raycastTarget = false;
    f.picture = r;
    return f;
}

void Press(RectTransform& hand, Vector2 at, float press, float alpha) {
    hand.anchoredPosition = at + Vector2{press * kPressDepth * 0.5f, -press * kPressDepth};
    const float scale = 1 - 0.08f * press;
    hand.localScale = {scale, scale, 1};
    if (auto* image = hand.gameObject()->GetComponent<Image>()) image->color.a = alpha;
}

UIFTEFinger* SharedFinger(Transform* parent) {
    auto* finger = UIFTEFinger::Build(parent)->GetComponent<UIFTEFinger>();
    finger->gameObject()->SetActive(false);
    return finger;
}

Pointer ActionPointer(Transform* parent) {
    GameObject* go = CreateUIObject("ActionFingerLoc", parent);
    Pointer p;
    p.loc = RectOf(go);
    p.loc->sizeDelta = TutorialArt::kFingerSize;
    // The tutorials place the hand by its pivot moved up and right by most of its size (0.9 of its
    // width and height, for most targets), so the pivot sits that far from the fingertip.
    p.loc->pivot = TutorialArt::kFingerTip + kPointerPivotFromTip;
    auto* image = go->AddComponent<Image>();
    image->sprite = TutorialArt::kFinger;
    image->raycastTarget = false;
    p.group = Hidden(go);
    p.animator = go->AddComponent<Animation>();
    p.animator->playAutomatically = false;
    auto clip = std::make_shared<AnimationClip>();
    clip->length = kTapLoopSeconds;
    clip->wrapMode = WrapMode::Loop;
    // The hand dips on its own picture, so the rectangle stays where the tutorial put it.
    clip->sample = [](GameObject* owner, float t) {
        const float press = TapPress(t / kTapLoopSeconds), scale = 1 - 0.08f * press;
        RectOf(owner)->localScale = {scale, scale, 1};
    };
    p.animator->AddClip(clip, "FTE2_2ActionFingerTapLoop");
    return p;
}

void AddPopClip(Animation& player, const std::string& name, Handle<CanvasGroup> target) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = kPopSeconds;
    clip->wrapMode = WrapMode::Once;
    clip->sample = [target](GameObject*, float t) {
        if (!target) return;
        const float grow = 1 + 0.12f * TapPress(t / (kPopSeconds * 1.5f));
        RectOf(target->gameObject())->localScale = {grow, grow, 1};
    };
    player.AddClip(clip, name);
}

GameObject* TapArea(Transform* parent, Action onTap, TapReach reach) {
    GameObject* go = CreateUIObject("TapArea", parent);
    RectOf(go)->StretchToParent();
    if (reach == TapReach::AboveMenuBar) RectOf(go)->set_offsetMin({0, kMenuBarHeight});
    go->AddComponent<Image>()->color = Color::Clear();
    go->AddComponent<Button>()->onClick.Add(std::move(onTap));
    return go;
}

float TapPress(float t) {
    if (t < 0 || t >= 2.0f / 3) return 0;
    return t < 1.0f / 3 ? Ease01(t * 3) : 1 - Ease01(t * 3 - 1);
}

float Ease01(float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return t * t * (3 - 2 * t);
}

} // namespace tutorial_template
