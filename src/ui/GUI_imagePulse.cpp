/*
 * Plays a reward icon along one of two separate paths. The texture path tweens the shared
 * tweenRect and lets OnGUI draw it, while the sprite path tweens the canvas image that Create
 * builds. Both fade in over 0.6 s, grow from 1 x 1 over 1 s, and fade out from 2 s to 2.8 s.
 */
#include "ui/GUI_imagePulse.h"

#include "engine/Application.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {

float ScreenHGUIImagePulse() { return static_cast<float>(Screen::height); }

} // namespace

void GUI_imagePulse::Start() {
    const Rect tap = mainGUI::TouchClickLocation;
    // With alpha 0 OnGUI draws nothing, so the icon stays hidden until showIndicator runs.
    tweenRect->rect = {tap.x + tap.width * 0.5f, ScreenHGUIImagePulse() * 0.5f, 1, 1};
    tweenRect->alpha = 0;
}

Rect GUI_imagePulse::StandardSize() const {
    const Rect tap = mainGUI::TouchClickLocation;
    // The icon takes 80% of the tap width and leaves 10% on either side. A tap area at x 20, 400
    // wide, on a 960 high screen gives a 320 square at 60, 320.
    const float side = 0.8f * tap.width;
    // A square centred vertically on the screen.
    return {tap.x + 0.1f * tap.width, (ScreenHGUIImagePulse() - side) / 2, side, side};
}

void GUI_imagePulse::showIndicator(const std::string& image) { showIndicatorWithSize(image, StandardSize()); }

void GUI_imagePulse::showIndicatorWithSize(const std::string& image, Rect size) {
    const Rect tap = mainGUI::TouchClickLocation;
    // A new pulse starts from the middle again, but the tweens of one still running keep acting
    // on the same rectangle.
    tweenRect->alpha = 0;
    tweenRect->rect = {tap.x + tap.width * 0.5f, ScreenHGUIImagePulse() * 0.5f, 1, 1};
    textureToShow = image;
    Tween::Alpha(gameObject(), tweenRect, 1.0f, 0.6f).setEase(Ease::OutCirc);
    // Position and size share one duration and one ease, so the growing rectangle stays centred;
    // with different curves the icon would drift sideways as it bounces.
    Tween::Move(gameObject(), tweenRect, {size.x, size.y}, 1.0f).setEase(Ease::OutBounce);
    Tween::Scale(gameObject(), tweenRect, {size.width, size.height}, 1.0f).setEase(Ease::OutBounce);
    Tween::Alpha(gameObject(), tweenRect, 0.0f, 0.8f).setEase(Ease::OutCirc).setDelay(2.0f);
}

void GUI_imagePulse::ShowIndicatorSprite(const std::string& image, int withCount) {
    // The scaler is looked up on first use and kept. It is taken from the root canvas because the
    // nearest canvas may be nested inside another.
    if (!m_canvasScaler && targetImage)
        if (Canvas* canvas = targetImage->GetComponentInParent<Canvas>())
            if (Canvas* root = canvas->rootCanvas()) m_canvasScaler = root->GetComponent<CanvasScaler>();
    // Sizes are in the canvas's reference units, not screen pixels. The fallback of 540 x 960
    // gives 432 x 768.
    const Vector2 reference = m_canvasScaler ? m_canvasScaler->referenceResolution : Vector2{540, 960};
    const Rect standard = StandardSize();
    ShowIndicatorSpriteWithSize(image, {standard.x, standard.y, 0.8f * reference.x, 0.8f * reference.y}, withCount);
}

// The width and height of size decide the result; the icon itself stays at its anchor.
void GUI_imagePulse::ShowIndicatorSpriteWithSize(const std::string& p_sprite, Rect size, int withCount) {
    if (!targetImage) return;
    GameObject* go = targetImage->gameObject();
    RectTransform* rt = RectOf(go);
    targetImage->SetAlpha(0);
    rt->sizeDelta = {1, 1};
    rt->anchoredPosition = {0, 0};
    // A count below 1 clears the text, so a number from an interrupted pulse does not linger.
    if (targetCountText) targetCountText->text = withCount >= 1 ? std::to_string(withCount) : "";
    targetImage->sprite = p_sprite;
    // A second pulse within its time starts again from 1 x 1.
    Tween::Cancel(go);
    Tween::Alpha(go, 1.0f, 0.6f).setEase(Ease::OutCirc);
    Tween::Move(go, Vector3{0, 0, 0}, 1.0f).setEase(Ease::OutBounce);
    // The size is driven through a callback, and the handle is tested there because the image can
    // be destroyed while the tween still runs.
    Tween::Value(go, Vector3{1, 1, 0}, Vector3{size.width, size.height, 0}, 1.0f)
        .setEase(Ease::OutBounce)
        .setOnUpdateVector([h = Handle<RectTransform>(rt)](Vector3 s) {
            if (h) h->sizeDelta = {s.x, s.y};
        });
    Tween::Alpha(go, 0.0f, 0.8f).setEase(Ease::OutCirc).setDelay(2.0f).setOnComplete([t = targetCountText] {
        if (t) t->text = "";
    });
}

void GUI_imagePulse::OnGUI() {
    Gui::depth = kDepth;
    if (tweenRect->alpha == 0 || textureToShow.empty()) return;
    const Color tint = Gui::color;
    // The fade multiplies the tint already set, so 0.5 on 0.5 draws at 0.25. The tint is put back
    // afterwards, or later drawing would fade along.
    Gui::color = {tint.r, tint.g, tint.b, tint.a * tweenRect->alpha};
    Gui::DrawTexture(tweenRect->rect, textureToShow);
    Gui::color = tint;
}

GUI_imagePulse* GUI_imagePulse::Create(GameObject* gui, Transform* imageParent) {
    auto* pulse = gui->AddComponent<GUI_imagePulse>();
    pulse->guiDepth = kDepth;
    // Without a parent targetImage stays empty: the texture path works and the sprite calls return
    // without effect.
    if (!imageParent) return pulse;
    GameObject* image = CreateUIObject("PulseImage", imageParent);
    RectTransform* rt = RectOf(image);
    rt->sizeDelta = {1, 1};
    auto* img = image->AddComponent<Image>();
    // Keeps the icon from catching taps meant for what lies beneath it.
    img->raycastTarget = false;
    img->SetAlpha(0);
    GameObject* count = CreateUIObject("PulseCount", image->transform());
    RectTransform* cr = RectOf(count);
    // Both anchors sit at the middle of the image's bottom edge, so the count follows that edge as
    // the icon grows while keeping its own fixed size.
    cr->SetAnchors({0.5f, 0}, {0.5f, 0});
    cr->sizeDelta = {200, 48};
    auto* text = count->AddComponent<Text>();
    text->fontSize = 36;
    text->alignment = TextAlign::MiddleCenter;
    text->raycastTarget = false;
    pulse->targetImage = img;
    pulse->targetCountText = text;
    return pulse;
}
