/*
 * Builds the HUD's strip of ability slot buttons, places them for the screen's orientation and
 * hides them behind menus. Visibility works on two levels: the layout's canvas is switched on and
 * off as screens change, while single buttons are activated by the number of unlocked slots and by
 * whether anything is equipped. Awake records the instance, Start subscribes to the events and
 * then replays the current state, and OnDestroy undoes both. From then on the events lead either
 * to the canvas methods or to UpdateNumberOfSlotsShowing, which also places the buttons. In
 * landscape, screen changes are ignored and the strip stays visible.
 */
#include "abilities/ui/UIAbilityScreen.h"

#include <algorithm>

#include "abilities/Ability.h"
#include "abilities/AbilityArt.h"
#include "abilities/ui/UIAbilityButton.h"
#include "abilities/ui/UIAbilityCooldownView.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pickaxes/PickaxePowerGUI.h"
#include "save/SaveSystem.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDStrips.h"
#include "ui/UIScreenManager.h"

using namespace engine;

// ---- the template ----
// Five slot buttons: the usable slots' buttons show, centred in a row over the menu bar in
// portrait and in two columns left of the field in landscape.

namespace {

constexpr float kButton = 88;
constexpr float kGap = 12;
constexpr float kAboveBar = 128;      // the menu bar's height and a margin
constexpr float kBelowCounter = 128;  // the picks counter's height and a margin (landscape)
constexpr float kSideMargin = 24;
constexpr Color kAbilityScreenFace{0.12f, 0.12f, 0.16f, 0.9f};
constexpr Color kInUse{0.35f, 0.95f, 0.45f, 0.55f};
constexpr Color kInUseTint{0.35f, 0.95f, 0.45f, 0.25f};
constexpr Color kCoolShade{0, 0, 0, 0.6f};
constexpr Color kCoolFill{1, 1, 1, 0.3f};
constexpr Color kLock{0, 0, 0, 0.75f};
constexpr Color kStack{1, 0.85f, 0.3f, 1};
constexpr Color kGlow{1, 0.9f, 0.4f, 0.35f};

// Stretches an object over its parent, less the inset on each side. A negative inset makes it
// larger: -6 on a button of 88 gives a glow of 100.
RectTransform* Fill(GameObject* go, float inset = 0) {
    RectTransform* rt = RectOf(go);
    rt->StretchToParent();
    rt->set_offsetMin({inset, inset});
    rt->set_offsetMax({-inset, -inset});
    return rt;
}

// Takes the graphic out of hit testing, so that a layer lying over a slot button does not swallow
// its taps.
Image* Plain(GameObject* go, Color color) {
    auto* image = go->GetComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Starts at 0, so nothing is drawn until the cooldown view sets a value. The fill amount counts
// only because the image type is Filled.
Image* Pie(Transform* parent, const std::string& name, Color color) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    Fill(go, 4);
    Image* pie = Plain(go, color);
    pie->type = Image::Type::Filled;
    pie->fillMethod = Image::FillMethod::Radial360;
    pie->fillOrigin = 2;  // from the top, clockwise
    pie->fillAmount = 0;
    return pie;
}

Text* Digits(Transform* parent, const std::string& name, int size) {
    GameObject* go = ScreenTemplates::Label(parent, name, "", size);
    go->GetComponent<Text>()->raycastTarget = false;
    return go->GetComponent<Text>();
}

// A stack counter in a corner: its root and its text.
Text* Counter(Transform* parent, const std::string& name, Handle<GameObject>& root, Vector2 anchor, Vector2 size,
              int fontSize) {
    // The pivot is set to the anchor so that the counter stays inside its parent: {1, 0} tucks it
    // into the lower right corner and {0.5, 1} hangs it from the middle of the top edge. It starts
    // hidden, and the caller gets the root through the reference to switch it on.
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, size.x, size.y);
    RectTransform* rt = RectOf(go);
    rt->SetAnchors(anchor, anchor);
    rt->pivot = anchor;
    Plain(go, {0, 0, 0, 0.7f});
    Text* text = Digits(go->transform(), "Text", fontSize);
    text->color = kStack;
    go->SetActive(false);
    root = go;
    return text;
}

UIAbilityButton* BuildButton(Transform* parent, int32_t slot) {
    GameObject* go = ScreenTemplates::Panel(parent, "AbilitySlot" + std::to_string(slot), 0, 0, kButton, kButton);
    // The face is the graphic that receives the taps. The layers stacked on it are made through
    // Plain, Pie or Digits, which turn hit testing off, so even an empty or locked slot passes its
    // tap on to Activate.
    go->GetComponent<Image>()->color = kAbilityScreenFace;
    auto* button = go->AddComponent<UIAbilityButton>();
    button->abilityIndex = slot;
    button->emptyIcon = AbilityArt::kEmptySlot;
    go->AddComponent<Button>()->onClick.Add(Action(button, &UIAbilityButton::Activate));

    // Effects of the Buffer and the Reload: glows behind the icon, off until an ability asks.
    for (auto [field, name] : {std::pair{&UIAbilityButton::BuffParticleEffect, "BuffEffect"},
                               std::pair{&UIAbilityButton::ReloadParticleEffect, "ReloadEffect"},
                               std::pair{&UIAbilityButton::BuffUsedEffect, "BuffUsedEffect"}}) {
        GameObject* glow = ScreenTemplates::Panel(go->transform(), name, 0, 0, 0, 0);
        Fill(glow, -6);
        Plain(glow, kGlow);
        glow->SetActive(false);
        // The three effects are handles of the same type, so the loop stores each one through a
        // member pointer and sets them all up alike.
        button->*field = glow;
    }

    GameObject* active = ScreenTemplates::Panel(go->transform(), "Active", 0, 0, 0, 0, false);
    Fill(active);
    button->activeRoot = active;
    GameObject* icon = ScreenTemplates::Panel(active->transform(), "Icon", 0, 0, 0, 0);
    Fill(icon, 6);
    button->abilityIcon = Plain(icon, Color::White());
    button->cooldownView = UIAbilityScreen::BuildCooldownView(active->transform());
    button->stackableText = Counter(active->transform(), "Stack", button->stackRoot, {1, 0}, {44, 24}, 16);
    button->topStackableText = Counter(active->transform(), "TopStack", button->topStackRoot, {0.5f, 1}, {64, 28}, 18);

    GameObject* empty = ScreenTemplates::Panel(go->transform(), "Empty", 0, 0, 0, 0);
    Fill(empty, 6);
    Plain(empty, Color::White())->sprite = AbilityArt::kEmptySlot;
    empty->SetActive(false);
    button->emptyRoot = empty;

    // Made last so that it covers the icon, the counters and the empty picture when it is shown.
    GameObject* lock = ScreenTemplates::Panel(go->transform(), "Lock", 0, 0, 0, 0);
    Fill(lock);
    Plain(lock, kLock);
    lock->SetActive(false);
    button->lockRoot = lock;
    return button;
}

GameObject* BuildStrip(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIAbilityScreen::kScreenName, false);
    auto* strip = root->AddComponent<UIAbilityScreen>();
    strip->isHud = true;
    GameObject* layout = ScreenTemplates::Panel(root->transform(), "AbilityLayout", 0, kAboveBar, 0, kButton, false);
    RectTransform* lr = RectOf(layout);
    lr->SetAnchors({0, 0}, {1, 0});
    lr->pivot = {0.5f, 0};
    // Over the menu bar in portrait; in landscape a column left of the field, under the strips
    // there.
    UIHUDStrips::Join({.moved = lr, .byContent = true, .rank = 60, .portrait = UIHUDStrips::Stack::Bottom});
    // The canvas sits on the layout and not on the root, so the strip can be hidden by disabling
    // it while the screen component stays active and keeps handling events.
    strip->abilityLayoutRootCanvas = layout->AddComponent<Canvas>();
    for (int32_t i = 0; i < AbilityController::MAX_ABILITY_SLOTS; ++i) {
        UIAbilityButton* button = BuildButton(layout->transform(), i);
        RectTransform* br = RectOf(button->gameObject());
        // Centre anchors make each button's position an offset from the middle of the layout,
        // which is what PlaceButtons computes in both orientations.
        br->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Stays off until UpdateNumberOfSlotsShowing knows how many slots are unlocked.
        button->gameObject()->SetActive(false);
        strip->abilitybuttons[static_cast<size_t>(i)] = button;
    }
    return root;
}

void SetButtonActive(UIAbilityButton* button, bool active) {
    if (button && button->gameObject()->activeSelf() != active) button->gameObject()->SetActive(active);
}

} // namespace

// Returns a view without a target: both roots start hidden and stay so until an ability is
// assigned. The digits are added after the circle in each root, so they are drawn over it.
UIAbilityCooldownView* UIAbilityScreen::BuildCooldownView(Transform* parent) {
    GameObject* go = ScreenTemplates::Panel(parent, "CooldownView", 0, 0, 0, 0, false);
    Fill(go);
    auto* view = go->AddComponent<UIAbilityCooldownView>();

    // In use: a green tint under the emptying circle, so even a throw of a fraction of a second shows.
    GameObject* inUse = ScreenTemplates::Panel(go->transform(), "InUse", 0, 0, 0, 0);
    Fill(inUse);
    Plain(inUse, kInUseTint);
    view->durationCircleIndicator = Pie(inUse->transform(), "DurationCircle", kInUse);
    view->durationText = Digits(inUse->transform(), "DurationText", 30);
    inUse->SetActive(false);
    view->inUseRoot = inUse;

    GameObject* cool = ScreenTemplates::Panel(go->transform(), "Cooldown", 0, 0, 0, 0);
    Fill(cool);
    Plain(cool, kCoolShade);
    view->cooldownCircleIndicator = Pie(cool->transform(), "CooldownCircle", kCoolFill);
    view->cooldownText = Digits(cool->transform(), "CooldownText", 30);
    view->cooldownTextBigDigit = Digits(cool->transform(), "CooldownTextBig", 24);
    cool->SetActive(false);
    view->cooldownRoot = cool;
    return view;
}

void UIAbilityScreen::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildStrip); }

// ---- instances ----

UIAbilityScreen* UIAbilityScreen::Instance() {
    // Prefers a strip that is visible in the hierarchy. Otherwise it falls back to the one that
    // woke last, which can be inactive, or null after that one was destroyed.
    for (UIAbilityScreen* s : s_instances)
        if (s->gameObject()->activeInHierarchy()) return s;
    return _instance;
}

bool UIAbilityScreen::PrimaryScreen(const std::string& screenName) {
    using namespace ScreenNames;
    // These are the screens the strip makes way for. The empty name counts as one of them, so
    // before any screen is known the strip is hidden in portrait.
    for (const char* s : {InventoryMenu, StoreScreen, BiomeScreen, SocialScreen, PlayerEquipMenu, ChestScreen, ""})
        if (screenName == s) return true;
    return false;
}

void UIAbilityScreen::Awake() {
    s_instances.push_back(this);
    _instance = this;
}

// The subscriptions must go with the object, since the controller, save and rescale events are
// static and would otherwise call into a destroyed strip.
void UIAbilityScreen::OnDestroy() {
    UIScreen::OnDestroy();
    Subscribe(false);
    std::erase(s_instances, this);
    if (_instance == this) _instance = nullptr;
}

// Only forgets the instances. Handlers of strips that are still alive stay subscribed until their
// OnDestroy.
void UIAbilityScreen::ResetForTests() {
    s_instances.clear();
    _instance = nullptr;
}

void UIAbilityScreen::Subscribe(bool add) {
    // Handlers are built anew on each call, so removal relies on two delegates with the same
    // object and method being equal. Adding and removing share this one list, which keeps them
    // from drifting apart.
    auto both = [add](auto& event, const auto& handler) {
        event.Remove(handler);  // never twice
        if (add) event.Add(handler);
    };
    if (UIScreenManager* m = UIScreenManager::Instance.get())
        both(m->OnScreenChange, Delegate<void(const std::string&, bool)>(this, &UIAbilityScreen::OnScreenChange));
    both(AbilityController::OnAbilitySlotChange, Action(this, &UIAbilityScreen::UpdateNumberOfSlotsShowing));
    both(AbilityController::OnAbilityChange, Delegate<void(Ability*, Ability*)>(this, &UIAbilityScreen::OnAbilityChange));
    both(AbilityController::OnAbilityControllerDeserialize, Action(this, &UIAbilityScreen::OnAbilityDataLoaded));
    both(SaveSystem::LoadCompletedEvent, Action(this, &UIAbilityScreen::CheckAbilityUnlock));
    both(GUIextensions::ScreenRescaled, Action(this, &UIAbilityScreen::OnScreenRescale));
}

void UIAbilityScreen::Start() {
    Subscribe(true);
    // The pickaxe's power icon stands over the field beside the block, where the menus open.
    if (isHud && PickaxePowerGUI::Instance)
        if (Canvas* power = PickaxePowerGUI::Instance->rootCanvas.get()) otherHideRootCanvas.emplace_back(power);
    // In landscape this call alone decides the canvas, because OnScreenChange returns early there.
    // In portrait the calls after it have the last word.
    CheckAbilityUnlock();
    OnScreenChange("", false);
    // The screen manager showed its first screen before the strip was made: take that show too,
    // or the strip would stay hidden on the main screen until the first menu closed.
    if (UIScreenManager* m = UIScreenManager::Instance.get())
        if (const std::string shown = m->GetActiveScreenName(); !shown.empty()) OnScreenChange(shown, false);
    UpdateNumberOfSlotsShowing();
}

// ---- showing and hiding ----

void UIAbilityScreen::SetActiveCanvas(Canvas* canvas, bool show) {
    if (canvas) canvas->set_enabled(show);
}

void UIAbilityScreen::OnScreenChange(const std::string& screenName, bool isModal) {
    // A modal opens over the current screen without replacing it, so the strip keeps its state. In
    // landscape it stands beside the field and need not give way.
    if (isModal || GUIextensions::IsLandscape) return;
    const bool primary = PrimaryScreen(screenName);
    SetActiveCanvas(abilityLayoutRootCanvas.get(), !primary && !m_abilitiesHidden);
    // Unlike the strip, the other canvases stay visible for the empty name, so they are not hidden
    // while no screen has been shown yet.
    for (auto& canvas : otherHideRootCanvas) SetActiveCanvas(canvas.get(), !primary || screenName.empty());
}

// Runs at start and after each completed load. It brings the strip back unless one of the listed
// menus is open in portrait, in which case the canvas stays off until the next screen change.
void UIAbilityScreen::CheckAbilityUnlock() {
    m_abilitiesHidden = false;
    Canvas* canvas = abilityLayoutRootCanvas.get();
    if (!canvas) return;
    UIScreenManager* m = UIScreenManager::Instance.get();
    if (!GUIextensions::IsLandscape && m && PrimaryScreen(m->GetActiveScreenName())) {
        canvas->set_enabled(false);
        return;
    }
    if (!canvas->gameObject()->activeSelf()) canvas->gameObject()->SetActive(true);
    canvas->set_enabled(true);
}

void UIAbilityScreen::OnScreenRescale() {
    // A strip hidden by a menu in portrait would stay hidden after turning, because screen changes
    // no longer reach the canvas in landscape.
    if (GUIextensions::IsLandscape) SetActiveCanvas(abilityLayoutRootCanvas.get(), true);
    UpdateNumberOfSlotsShowing();  // a row in portrait, two columns in landscape
}

// Replays a change to the main screen once the ability data is in. In landscape this does nothing.
void UIAbilityScreen::OnAbilityDataLoaded() { OnScreenChange(ScreenNames::Main, false); }

// ---- the buttons ----

void UIAbilityScreen::OnAbilityChange(Ability*, Ability*) { UpdateNumberOfSlotsShowing(); }

void UIAbilityScreen::UpdateNumberOfSlotsShowing() {
    // The clamp keeps the indices below inside the fixed slot arrays, whatever count was loaded.
    const int32_t n = std::clamp(AbilityController::CurrentAbilitySlotsUnlocked, 0, AbilityController::MAX_ABILITY_SLOTS);
    bool any = false;
    // One equipped ability is enough to show all unlocked slots, including the empty ones: with 3
    // unlocked and 1 equipped, three buttons show. With none equipped the whole strip is empty.
    for (int32_t i = 0; i < n; ++i) any = any || AbilityController::AbilitiesEquipped[static_cast<size_t>(i)] != nullptr;
    // Placing comes before activating, so a button that appears is already in its new position.
    PlaceButtons(n);
    for (int32_t j = 0; j < AbilityController::MAX_ABILITY_SLOTS; ++j)
        SetButtonActive(abilitybuttons[static_cast<size_t>(j)].get(), any && j < n);
}

void UIAbilityScreen::PlaceButtons(int32_t n) {
    Canvas* canvas = abilityLayoutRootCanvas.get();
    if (!canvas || n < 1) return;
    RectTransform* layout = RectOf(canvas->gameObject());
    const float step = kButton + kGap;
    const bool landscape = GUIextensions::IsLandscape;
    if (landscape) {
        // Two columns left of the field, between the counter and the menu bar.
        layout->SetAnchors({0, 0}, {0, 1});
        // Each branch sets the anchors and the pivot as well as the size, because the layout still
        // holds the other orientation's values after a turn.
        layout->pivot = {0, 0.5f};
        layout->set_offsetMin({kSideMargin, kAboveBar});
        // The width comes to kButton + step = 88 + 100 = 188, which is two buttons and the gap
        // between them. The height is what remains between the two margins.
        layout->set_offsetMax({kSideMargin + kButton + step, -kBelowCounter});
    } else {
        // One row over the menu bar.
        layout->SetAnchors({0, 0}, {1, 0});
        layout->pivot = {0.5f, 0};
        layout->anchoredPosition = {0, kAboveBar};
        layout->sizeDelta = {0, kButton};
    }
    // Rounded up, so an odd count gets a last row with one button: 5 slots make 3 rows.
    const int32_t rows = (n + 1) / 2;
    for (int32_t j = 0; j < n; ++j) {
        UIAbilityButton* button = abilitybuttons[static_cast<size_t>(j)].get();
        if (!button) continue;
        // In landscape the slots fill row by row, and j / 2 is a whole division on purpose. With 5
        // slots and a step of 100, slot 0 is at (-50, 100), slot 1 at (50, 100) and slot 4 at
        // (-50, -100); a single slot is centred. In portrait 5 slots run from -200 to 200, and 2
        // slots sit at -50 and 50.
        const Vector2 at = landscape ? Vector2{n > 1 ? (static_cast<float>(j % 2) - 0.5f) * step : 0,
                                               (static_cast<float>(rows - 1) / 2 - static_cast<float>(j / 2)) * step}
                                     : Vector2{(static_cast<float>(j) - static_cast<float>(n - 1) / 2) * step, 0};
        RectOf(button->gameObject())->anchoredPosition = at;
    }
}
