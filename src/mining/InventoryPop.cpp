/*
 * Flies item icons into the HUD buttons and lists won blocks as kill-feed lines. Create sets the
 * templates and binds the HUD, then Start registers the pools and takes the legacy rectangles.
 * Legacy pops are list entries whose shared rectangle is moved by tweens and drawn in OnGUI, while
 * canvas pops and feed lines are pooled objects that a final tween returns through ReleaseLine. A
 * flight into a button ends by starting one ordinary pop there. Tween callbacks hold handles,
 * because the component or the icon may be gone when they run.
 */
#include "mining/InventoryPop.h"

// Sections: placement helpers · the scene's pieces · legacy pops · canvas pops · kill feed

#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/PoolController.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/UIKillfeedWidget.h"
#include "mining/BlockCatalog.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"
#include "ui/UIHUDController.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {

// ---- placement helpers ----

// Each pop of a canvas or legacy burst starts this much later than the one before.
constexpr float kPopSpacing = 0.5f;

// The pivot of rt in its parent's space, measured from the parent's pivot.
Vector2 LocalPivot(const RectTransform* rt) {
    const RectTransform* p = rt->parentRect();
    if (!p) return rt->WorldPivot();
    const Vector2 d = rt->WorldPivot() - p->WorldPivot();
    const Vector2 s = p->WorldScale();
    // Dividing by the parent's scale turns screen distance into the parent's units: 60 pixels
    // under a scale of 2 are 30 units. An axis scaled to 0 yields 0 instead of a division by zero.
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

// Puts rt under parent, anchored at the parent's pivot, so that its anchored position is its
// place measured from the parent's pivot.
void PutUnder(RectTransform* rt, RectTransform* parent) {
    if (!parent) return;
    rt->SetParent(parent, false);
    // With both anchors on the parent's pivot, values from LocalPivot can be used directly as
    // anchoredPosition.
    rt->SetAnchors(parent->pivot, parent->pivot);
}

// Moves rt's pivot onto a screen point (bottom-left origin).
void PlaceAtWorld(RectTransform* rt, Vector2 point) {
    const RectTransform* p = rt->parentRect();
    const Vector2 s = p ? p->WorldScale() : Vector2{1, 1};
    const Vector2 now = rt->WorldPivot();
    // The shift is relative, so it works whatever the anchors are: a pivot at 100 sent to 160
    // under a scale of 2 adds 30. An axis scaled to 0 is left where it is.
    if (s.x != 0) rt->anchoredPosition.x += (point.x - now.x) / s.x;
    if (s.y != 0) rt->anchoredPosition.y += (point.y - now.y) / s.y;
}

Vector2 SizeOf(const RectTransform* rt) {
    const Rect r = rt->rect();
    return {r.width, r.height};
}

// A size tween of a canvas object: value tweens bound to the object, so they end with it.
TweenDescr& SizeTo(RectTransform* rt, Vector2 to, float seconds) {
    // The starting size is read now and not when a delay runs out, so sizeDelta must be set before
    // this call.
    const Vector3 from{rt->sizeDelta.x, rt->sizeDelta.y, 0};
    return Tween::Value(rt->gameObject(), from, Vector3{to.x, to.y, 0}, seconds)
        .setOnUpdateVector([h = Handle<RectTransform>(rt)](Vector3 s) {
            if (h) h->sizeDelta = {s.x, s.y};
        });
}

void PlayItemToInventory() { AudioManager::Play(ResourceManager::AudioLabel::ItemToInventory); }

void ReleaseLine(const Handle<RectTransform>& line) {
    if (!line) return;
    // The tweens end before the object goes back, or they would go on driving the copy after the
    // pool hands it out again. Icons and feed lines both return this way, and a handle whose
    // object is gone is ignored.
    Tween::Cancel(line->gameObject());
    M8::PoolController::ReleaseAuto(line.get());
}

RectTransform* KillfeedRoot(Transform* parent, const char* name, Vector2 anchor) {
    GameObject* go = CreateUIObject(name, parent);
    RectTransform* rt = RectOf(go);
    rt->SetAnchors(anchor, anchor);
    // The anchor doubles as the pivot, so the column hangs from its own corner of the HUD: {1, 1}
    // sits 12 units in from the right edge, {0, 1} 12 units in from the left.
    rt->pivot = anchor;
    rt->sizeDelta = {230, 360};
    rt->anchoredPosition = {anchor.x > 0.5f ? -12.0f : 12.0f, -124};
    auto* layout = go->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 4;
    return rt;
}

} // namespace

// ---- the scene's pieces ----

std::shared_ptr<Template> InventoryPop::IconTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "CanvasPop";
    t->build = [](Transform* parent) {
        GameObject* go = CreateUIObject("CanvasPop", parent);
        // Icons cross the buttons in flight and must not catch the taps meant for them.
        go->AddComponent<Image>()->raycastTarget = false;
        return go;
    };
    return t;
}

std::shared_ptr<Template> InventoryPop::KillfeedLineTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "KillfeedLine";
    t->build = [](Transform* parent) {
        GameObject* go = CreateUIObject("KillfeedLine", parent);
        RectOf(go)->sizeDelta = {220, 44};
        auto* widget = go->AddComponent<UIKillfeedWidget>();
        widget->fadeGroup = go->AddComponent<CanvasGroup>();
        widget->fadeGroup->blocksRaycasts = false;
        GameObject* icon = CreateUIObject("Icon", go->transform());
        RectTransform* ir = RectOf(icon);
        ir->SetAnchors({0, 0.5f}, {0, 0.5f});
        ir->pivot = {0, 0.5f};
        ir->sizeDelta = {40, 40};
        widget->icon = icon->AddComponent<Image>();
        widget->icon->raycastTarget = false;
        // A dark copy under the count keeps it readable over any wall.
        for (const auto& [name, color, offset] : {std::tuple{"Shadow", Color{0, 0, 0, 0.8f}, Vector2{2, -2}},
                                                  std::tuple{"Count", Color{1, 0.95f, 0.6f, 1}, Vector2{0, 0}}}) {
            GameObject* label = CreateUIObject(name, go->transform());
            RectTransform* lr = RectOf(label);
            lr->SetAnchors({0, 0}, {1, 1});
            lr->sizeDelta = {-48, 0};
            lr->anchoredPosition = {24 + offset.x, offset.y};
            auto* text = label->AddComponent<Text>();
            text->fontSize = 26;
            text->alignment = TextAlign::MiddleLeft;
            text->color = color;
            text->raycastTarget = false;
            widget->textComponent.emplace_back(text);
        }
        return go;
    };
    return t;
}

InventoryPop* InventoryPop::Create(GameObject* gui, UIHUDController* hud) {
    auto* pop = gui->AddComponent<InventoryPop>();
    // Both templates have to be in place before Start, which adds a pool type only for a template
    // that is set.
    pop->tweenPopTemplate = IconTemplate();
    pop->killfeedTemplate = KillfeedLineTemplate();
    pop->Bind(hud);
    return pop;
}

void InventoryPop::Bind(UIHUDController* hud) {
    if (!hud) return;
    // The order must match the BUTTONINDEX constants, since Target indexes this array with them.
    tweenPopLocations = {hud->invLoc, hud->storeLoc, hud->playerLoc, hud->chestLoc, hud->mapLoc, hud->runicLoc};
    Transform* root = hud->transform();
    tweenPopParent = RectOf(hud->gameObject());
    // Each call builds two new roots under the HUD it is given; a null HUD leaves the earlier
    // targets and roots in use.
    killfeedRoot = KillfeedRoot(root, "KillfeedRoot", {0, 1});
    landscapeKillfeedRoot = KillfeedRoot(root, "LandscapeKillfeedRoot", {1, 1});
}

void InventoryPop::Start() {
    // The legacy rectangles are taken once; a later change of the legacy layout does not move them.
    // The frame on the same object has laid them out by now (it starts first).
    const mainGUI* frame = mainGUI::Find();
    const Rect b = frame ? frame->baseButton1_imgLoc : Rect{};
    // Legacy y grows downwards, so subtracting starts the icon above the button. A button at (0,
    // 0), 100 wide and 80 high, gives a start of (50, -20) sized 60 by 60, an oversized start of
    // (50, -80) sized 120 by 120, and the centre (50, 40).
    inventoryPopStart = {b.x + 0.5f * b.width, b.y - 0.25f * b.height, 0.6f * b.width, 0.6f * b.width};
    inventoryPopStartOversize = {b.x + 0.5f * b.width, b.y - b.height, 1.2f * b.width, 1.2f * b.width};
    centerLoc = b.center();
    if (tweenPopTemplate)
        M8::PoolController::CreatePool(kIconPool)->AddType(tweenPopTemplate, 10, 20, tweenPopParent.get());
    if (killfeedTemplate)
        M8::PoolController::CreatePool(kKillfeedPool)->AddType(killfeedTemplate, 10, 10, killfeedRoot.get());
}

RectTransform* InventoryPop::Target(int32_t buttonIndex) const {
    // An index out of range lands on the nearest slot, -1 on 0 and 9 on 5. The result can still be
    // null when that handle is empty, so callers check it.
    return tweenPopLocations[static_cast<size_t>(std::clamp(buttonIndex, 0, 5))].get();
}

// ---- legacy pops ----

void InventoryPop::AddPop(const std::string& image, int32_t count, bool oversized) {
    if (count < 1) return;
    const float T = oversized ? 1.2f : 0.7f;
    const Rect start = oversized ? inventoryPopStartOversize : inventoryPopStart;
    for (int32_t i = 0; i < count; ++i) {
        const float d = kPopSpacing * static_cast<float>(i);
        // Each icon has its own rectangle, shared by its list entry and its tweens, so what the
        // tweens write is what OnGUI draws.
        auto r = std::make_shared<engine::TweenRect>();
        r->rect = start;
        popList.push_back({image, r});
        Tween::Move(gameObject(), r, centerLoc, T).setEase(Ease::InCirc).setDelay(d).setOnComplete(PlayItemToInventory);
        Tween::Scale(gameObject(), r, {1, 1}, T).setEase(Ease::InCirc).setDelay(d);
        // The fade outlasts the flight and therefore removes the entry. With T = 0.7 it starts
        // about 0.50 s after the icon's delay and ends at about 0.79 s, while the move ends at 0.7
        // s.
        Tween::Value(gameObject(), 1.0f, 0.0f, 0.42f * T)
            .setDelay(0.71f * T + d)
            .setOnUpdate([r](float a) { r->alpha = a; })
            .setOnComplete([self = Handle<InventoryPop>(this), pop = popAnimation{image, r}] {
                if (self) self->PopRenderComplete(pop);
            });
    }
}

void InventoryPop::TweenIntoPop(const std::string& image, Rect origin, float speed, float delay, Ease easing) {
    auto r = std::make_shared<engine::TweenRect>();
    r->rect = origin;
    tweenToPopList.push_back({image, r});
    // The flight ends on the very rectangle where a normal pop begins, so the icon that AddPop
    // puts there takes over without a jump.
    const Rect to = inventoryPopStart;
    Tween::Move(gameObject(), r, {to.x, to.y}, speed).setEase(easing).setDelay(delay);
    // Move and scale share duration and delay, so the end of one stands for both and only this one
    // carries the completion.
    Tween::Scale(gameObject(), r, {to.width, to.height}, speed)
        .setEase(easing)
        .setDelay(delay)
        .setOnComplete([self = Handle<InventoryPop>(this), image, r] {
            if (!self) return;
            self->AddPop(image, 1, false);
            auto& list = self->tweenToPopList;
            list.erase(std::remove_if(list.begin(), list.end(), [&](const popAnimation& p) { return p.tween_rect == r; }),
                       list.end());
        });
}

void InventoryPop::PopRenderComplete(const popAnimation& pop) {
    // The shared rectangle identifies an entry; the image would not do, since a burst holds
    // several entries with the same one.
    popList.erase(std::remove_if(popList.begin(), popList.end(),
                                 [&](const popAnimation& p) { return p.tween_rect == pop.tween_rect; }),
                  popList.end());
}

void InventoryPop::OnGUI() {
    Gui::depth = 0;
    const Color tint = Gui::color;
    for (const auto* list : {&tweenToPopList, &popList})
        for (const popAnimation& p : *list) {
            if (!(p.tween_rect->alpha > 0)) continue;
            // The icon's alpha multiplies the tint in force on entry, and that tint is put back
            // after the loop so later drawing does not inherit a faded colour.
            Gui::color = {tint.r, tint.g, tint.b, tint.a * p.tween_rect->alpha};
            Gui::DrawTexture(p.tween_rect->rect, p.img);
        }
    Gui::color = tint;
}

// ---- canvas pops ----

Image* InventoryPop::GetCanvasPop() {
    if (!tweenPopTemplate) return nullptr;
    Transform* t = M8::PoolController::Spawn(kIconPool, tweenPopTemplate->name, "CanvasPop", tweenPopParent.get());
    auto* image = t ? t->gameObject()->GetComponent<Image>() : nullptr;
    // A copy comes back from its last pop faded out, so the colour is reset on each spawn.
    if (image) image->color = Color::White();
    return image;
}

void InventoryPop::ReleasePoolObject(const CanvasPop& pop) { ReleaseLine(pop.trans); }

void InventoryPop::AddPopCanvas(const std::string& image, int32_t count, bool oversized, int32_t buttonIndex) {
    if (count <= 0) return;
    RectTransform* button = Target(buttonIndex);
    if (!button) return;
    const float T = oversized ? 1.2f : 0.7f;
    const float s = oversized ? 0.25f : 0.5f;
    for (int32_t i = 0; i < count; ++i) {
        const float d = kPopSpacing * static_cast<float>(i);
        // A pop the pool cannot give is skipped; the ones after it keep their spacing.
        Image* icon = GetCanvasPop();
        if (!icon) continue;
        icon->sprite = image;
        RectTransform* rt = icon->rectTransform();
        // The icon moves under the button's parent first, because the positions below are measured
        // in that space.
        PutUnder(rt, button->parentRect());
        const Vector2 at = LocalPivot(button), size = SizeOf(button);
        // For a button 100 by 80, a normal icon is 60 by 48 and starts 50 to the right of the
        // button's pivot; an oversized one is 120 by 96 and starts 25 right and 80 up. Both shrink
        // towards a point 25 right and 40 below the pivot.
        rt->sizeDelta = size * (oversized ? 1.2f : 0.6f);
        rt->anchoredPosition = {at.x + s * size.x, at.y + (oversized ? size.y : 0.0f)};
        GameObject* go = rt->gameObject();
        Tween::Move(go, Vector3{at.x + 0.25f * size.x, at.y - 0.5f * size.y, 0}, T)
            .setEase(Ease::InCirc)
            .setDelay(d)
            .setOnComplete(PlayItemToInventory);
        SizeTo(rt, {1, 1}, T).setEase(Ease::InCirc).setDelay(d);
        // The fade ends last, at 1.13 T after the delay, so it is the tween that returns the icon
        // to the pool.
        Tween::Alpha(go, 0.0f, 0.42f * T).setDelay(0.71f * T + d).setOnComplete([pop = CanvasPop{rt}] { ReleaseLine(pop.trans); });
    }
}

void InventoryPop::TweenIntoPopCanvas(const std::string& image, Rect origin, float speed, float delay, Ease easing,
                                      bool useWorld, int32_t buttonIndex) {
    RectTransform* button = Target(buttonIndex);
    // The button is checked before the pool is asked, so without a target no icon is taken out
    // that nothing would return.
    Image* icon = button ? GetCanvasPop() : nullptr;
    if (!icon) return;
    icon->sprite = image;
    RectTransform* rt = icon->rectTransform();
    PutUnder(rt, button->parentRect());
    rt->sizeDelta = {origin.width, origin.height};
    // World placement depends on the parent's scale and position, so it has to follow PutUnder.
    if (useWorld) PlaceAtWorld(rt, {origin.x, origin.y});
    else rt->anchoredPosition = {origin.x, origin.y};
    const Vector2 at = LocalPivot(button), size = SizeOf(button);
    // Place and size at the end equal the start of a normal AddPopCanvas icon, which makes the
    // handover seamless.
    Tween::Move(rt->gameObject(), Vector3{at.x + 0.5f * size.x, at.y, 0}, speed).setEase(easing).setDelay(delay);
    SizeTo(rt, size * 0.6f, speed)
        .setEase(easing)
        .setDelay(delay)
        .setOnComplete([self = Handle<InventoryPop>(this), pop = CanvasPop{rt}, image, buttonIndex] {
            if (self) self->AddPopCanvas(image, 1, false, buttonIndex);
            // The icon is returned even when the component is gone; only the follow-up pop depends
            // on it.
            ReleaseLine(pop.trans);
        });
}

void InventoryPop::TweenIconIntoPopCanvas(const std::string& image, const RectTransform& shownAt, float speed,
                                          int32_t buttonIndex) {
    const Rect world = shownAt.WorldRect();
    const Rect size = shownAt.rect();
    // The origin carries the picture's centre in its x and y, not a corner, and its size in the
    // picture's own units.
    TweenIntoPopCanvas(image, {world.center().x, world.center().y, size.width, size.height}, speed, 0.0f, Ease::InSine,
                       true, buttonIndex);
}

RectTransform* InventoryPop::TweenFromToCanvas(const std::string& image, Vector2 origin, Vector2 destination,
                                               Vector2 startSize, float speed, float delay, Ease easing, bool useWorld,
                                               std::function<void()> callback) {
    Image* icon = GetCanvasPop();
    if (!icon) return nullptr;
    icon->sprite = image;
    RectTransform* rt = icon->rectTransform();
    rt->sizeDelta = startSize;
    // The icon is put on the destination only to read that point as an anchored position, the
    // space the tween works in, and is then moved back to its origin before anything is drawn in
    // between.
    PlaceAtWorld(rt, destination);
    const Vector2 goal = rt->anchoredPosition;
    if (useWorld) PlaceAtWorld(rt, origin);
    else rt->anchoredPosition = origin;
    Tween::Move(rt->gameObject(), Vector3{goal.x, goal.y, 0}, speed)
        .setEase(easing)
        .setDelay(delay)
        .setOnComplete([pop = CanvasPop{rt}, callback = std::move(callback)] {
            // The icon is released before the callback, which may thus ask the pool for another. A
            // caller must not keep the returned rectangle past arrival, as the copy may by then
            // serve another pop. When the pool gives no icon, the callback does not run.
            ReleaseLine(pop.trans);
            if (callback) callback();
        });
    return rt;
}

void InventoryPop::AddPopWithDelay(const std::string& image, float delay) { StartCoroutine(PopWithDelay(image, delay)); }

// The image is taken by value because the routine outlives the call, and a reference could dangle
// after the wait.
Routine InventoryPop::PopWithDelay(std::string image, float delay) {
    co_await WaitForSeconds{delay};
    AddPopCanvas(image, 1, false, BUTTONINDEX_INVENTORY);
}

// ---- kill feed ----

RectTransform* InventoryPop::GetKillfeedRootForOrientation() const {
    return (GUIextensions::IsLandscape ? landscapeKillfeedRoot : killfeedRoot).get();
}

void InventoryPop::TweenKillFeedPopCanvas(BlockIndex bIndex, int32_t number) { StartCoroutine(DoKillFeed(bIndex, number)); }

Routine InventoryPop::DoKillFeed(BlockIndex bIndex, int32_t number) {
    RectTransform* root = GetKillfeedRootForOrientation();
    Transform* spawned = killfeedTemplate && root
                             ? M8::PoolController::Spawn(kKillfeedPool, killfeedTemplate->name, "KillfeedLine", root)
                             : nullptr;
    auto* widget = spawned ? spawned->gameObject()->GetComponent<UIKillfeedWidget>() : nullptr;
    if (!widget) co_return;
    // The line is held by handle across the wait for the next frame, since it may be destroyed
    // meanwhile.
    const Handle<RectTransform> line = RectOf(spawned->gameObject());
    if (widget->icon) {
        const BlockData* data = BlockCatalog::GetBlockData(bIndex);
        widget->icon->sprite = data ? data->Icon : std::string();
    }
    const std::string shown = "+" + GUIUtil::SuffixifyFloat(static_cast<float>(number));
    for (const auto& text : widget->textComponent)
        if (text) text->text = shown;
    // The line stays invisible until it has been placed in the next frame.
    if (widget->fadeGroup) widget->fadeGroup->alpha = 0;
    // The line's own layout now; the root stacks its lines in its pass of this frame. All lines
    // are copies of one template: one without layout groups of its own has nothing to lay out.
    if (killfeedLayoutsOf_ != killfeedTemplate.get()) {
        killfeedLayoutsOf_ = killfeedTemplate.get();
        killfeedLineLayouts_ = !line->gameObject()->GetComponentsInChildren<LayoutGroup>(true).empty();
    }
    if (killfeedLineLayouts_) LayoutRebuilder::ForceRebuildLayoutImmediate(line.get());
    co_await NextFrame{};

    // The device may have turned since the spawn: the line goes under the root now in force.
    root = GetKillfeedRootForOrientation();
    if (!line || !root) co_return;
    line->SetParent(root, false);
    const Vector2 at = LocalPivot(root);
    const float width = SizeOf(root).x;
    // The two shares of the width leave 5% to the left: 11.5 units for a root 230 wide.
    line->anchoredPosition = {at.x - 0.55f * width + 0.5f * width, at.y};
    GameObject* go = line->gameObject();
    Tween::Alpha(go, 1.0f, 0.1f * killfeedTime);
    // With a time of 3 s and a delay of 1 s, the line fades in for 0.3 s, starts fading out at
    // 3.13 s and is released at about 4.39 s.
    Tween::Alpha(go, 0.0f, 0.42f * killfeedTime).setDelay(0.71f * killfeedTime + killfeedDelay).setOnComplete([line] {
        ReleaseLine(line);
    });
}
