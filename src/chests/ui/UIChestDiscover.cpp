/*
 * Runs a sliding panel with progress rows for the chest, boss and seasonal boss quests. BuildStrip
 * makes a portrait and a landscape copy, and ChestDiscoverStrip activates the side that fits the
 * screen. Each enabled copy subscribes to the controllers' class-wide events, and most of these
 * lead to UpdateView, which redraws the rows from current state. A chest find slides the panel out
 * if needed, plays the award and hides the panel after a wait. m_shown changes when a slide ends,
 * not when it starts.
 */
#include "chests/ui/UIChestDiscover.h"

#include <algorithm>

#include "abilities/SkillController.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossProgressView.h"
#include "bosses/UIQuestRowBoss.h"
#include "bosses/UIQuestRowSeasonalBoss.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ChestSize.h"
#include "chests/UIQuestRowChestDiscover.h"
#include "chests/ui/ChestScreenText.h"
#include "chests/ui/UIChestDiscoverAnimation.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/UIQuestTab.h"
#include "save/SaveSystem.h"
#include "tutorials/TutorialController.h"
#include "ui/GUIextensions.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"
#include "ui/UIHUDStrips.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIBarFill.h"
#include "ui/widgets/UIPopColorAnimation.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {
// An unset or dead handle is passed over, so a template may leave out any of the parts.
void SetShown(const Handle<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
}

// Without the quest tab nothing says a row is untracked, so the panel shows it.
template <class Row>
bool Tracked(Handle<Row> UIQuestTab::*row) {
    // The member pointer selects which row of the tab to ask, so one function serves both the
    // chest and the boss quest.
    UIQuestTab* tab = UIQuestTab::Instance.get();
    const Row* r = tab ? (tab->*row).get() : nullptr;
    return !r || r->currentlyTracked;
}
} // namespace

// ---- copies ----

UIChestDiscover* UIChestDiscover::Instance() {
    // Prefers the copy the player can see. activeInHierarchy is needed because a copy can be
    // active itself while the side that holds it is switched off. With none visible, the copy that
    // ran Awake last is returned, which may be null.
    for (const Handle<UIChestDiscover>& copy : s_instances)
        if (UIChestDiscover* c = copy.get(); c && c->gameObject()->activeInHierarchy()) return c;
    return instance.get();
}

UIChestDiscover* UIChestDiscover::GetInstance(bool landscape) {
    // Copies enter the list in Awake, so this gives null until the copy for that orientation has
    // run it.
    for (const Handle<UIChestDiscover>& copy : s_instances)
        if (UIChestDiscover* c = copy.get(); c && c->IsLandscapeVersion == landscape) return c;
    return nullptr;
}

void UIChestDiscover::EnableChestDiscovery() {
    UIChestDiscover* copy = GetInstance(GUIextensions::IsLandscape);
    if (!copy) return;
    // Activating an object runs other components' code, which may destroy the copy. The handle
    // notices that, where the raw pointer would dangle.
    Handle<UIChestDiscover> h(copy);
    copy->gameObject()->SetActive(true);
    if (!h) return;
    if (Canvas* canvas = copy->GetComponent<Canvas>()) canvas->set_enabled(true);
    copy->UpdateView();
}

void UIChestDiscover::Awake() {
    instance = this;
    s_instances.emplace_back(this);
}

void UIChestDiscover::Start() {
    const Action check(this, &UIChestDiscover::CheckFTE);
    // Removing first keeps a single subscription. This one lasts from Start to OnDestroy, unlike
    // those in Subscribe, so that a panel hidden by CheckFTE still hears a finished load and can
    // come back.
    SaveSystem::LoadCompletedEvent.Remove(check);
    SaveSystem::LoadCompletedEvent.Add(check);
    // The resting place beyond the edge, to which Hide returns. It has to be read before the first
    // slide, or Hide would move the panel to a place that is still in view.
    if (RectTransform* panel = backgroundTransform.get())
        initalPosition = {panel->anchoredPosition.x, panel->anchoredPosition.y, 0};
    CheckFTE();
}

void UIChestDiscover::OnDestroy() {
    // Drops this copy and any dead handles in one pass. The events are static and outlive the
    // copy, so each handler must be taken off here as well.
    std::erase_if(s_instances, [this](const Handle<UIChestDiscover>& c) { return !c || c.get() == this; });
    if (instance == this) instance.reset();
    SaveSystem::LoadCompletedEvent.Remove(Action(this, &UIChestDiscover::CheckFTE));
    Subscribe(false);
}

void UIChestDiscover::CheckFTE() {
    // While the tutorial has not yet enabled the boss, the whole copy switches itself off.
    if (!TutorialController::BossEnabled()) {
        gameObject()->SetActive(false);
        return;
    }
    // The copy woken is the one for the current orientation, which need not be this one.
    if (!gameObject()->activeSelf())
        if (UIChestDiscover* copy = GetInstance(GUIextensions::IsLandscape)) copy->gameObject()->SetActive(true);
    UpdateView();
}

// ---- subscriptions ----

// A frame later, so the controllers of a scene being built are up first.
void UIChestDiscover::OnEnable() { StartCoroutine(SubscribeNextFrame()); }

Routine UIChestDiscover::SubscribeNextFrame() {
    co_await NextFrame{};
    Subscribe(true);
    UpdateView();
}

// The events are class-wide, so a copy leaves them whether or not their owners still live.
void UIChestDiscover::OnDisable() { Subscribe(false); }

void UIChestDiscover::Subscribe(bool add) {
    // Handlers are built afresh on each call, so Remove has to match them by object and method.
    // Removing before adding makes a repeated Subscribe(true) harmless: each event still calls the
    // copy once.
    auto both = [add](auto& event, const auto& handler) {
        event.Remove(handler);
        if (add) event.Add(handler);
    };
    // UpdateView and PulseLatestBiome each serve several events, so each handler is built once and
    // passed along.
    const Action update(this, &UIChestDiscover::UpdateView), pulse(this, &UIChestDiscover::PulseLatestBiome);
    both(ChestDiscoverController::OnChestDiscovered, Delegate<void(ChestSize)>(this, &UIChestDiscover::ChestDiscovered));
    both(ChestDiscoverController::OnDiscoverProgress, update);
    both(ChestDiscoverController::OnStateLoaded, Action(this, &UIChestDiscover::StateLoaded));
    both(ChestDiscoverController::OnDiscoverProgressWrongBiome, pulse);
    both(SaveSystem::LoadCompletedEvent, update);
    both(BossControllerNew::OnBossSummonTimerChange, update);
    both(BossControllerNew::OnBossBlockIncrease, update);
    both(BossControllerNew::OnBossProgressWrongBiome, pulse);
    both(BossControllerNew::OnBossCompleted, Delegate<void(BossType, bool)>(this, &UIChestDiscover::BossCompleted));
    both(SkillController::SkillLevelChanged, Delegate<void(SkillType)>(this, &UIChestDiscover::SkillChanged));
}

// Exists to match the event's signature, like SkillChanged below. The arguments can be ignored
// because UpdateView reads the current state itself.
void UIChestDiscover::BossCompleted(BossType /*boss*/, bool /*success*/) { UpdateView(); }

void UIChestDiscover::SkillChanged(SkillType /*skill*/) { UpdateView(); }

// ---- view ----

void UIChestDiscover::UpdateView() {
    const UIHUDController* hud = UIHUDController::Instance.get();
    // Without a HUD nothing can disable the menu, so the button shows.
    SetShown(questTabButton, !hud || !hud->IsMenuDisabled(UIHUDController::MenuButtonDisabledState::Biome));
    UpdateChestPart();
    UpdateBossPart();
    UpdateSeasonalPart();
}

void UIChestDiscover::UpdateChestPart() {
    const bool shown = TutorialController::ChestDiscoveryEnabled() && Tracked(&UIQuestTab::chestQuest);
    SetShown(chestDiscoverRoot, shown);
    // Drawn after the row is switched on, and skipped for a hidden row; the next UpdateView that
    // shows the row fills it in.
    if (shown) UIQuestRowChestDiscover::ShowDiscoveryProgress(countText.get(), progressBar.get());
}

void UIChestDiscover::UpdateBossPart() {
    if (BossControllerNew::BossActive) return;  // the panel keeps what it showed through the fight
    const bool shown = Tracked(&UIQuestTab::bossQuest);
    SetShown(BossDiscoverRoot, shown);
    if (!shown) return;
    BossView().Update();
}

BossProgressView UIChestDiscover::BossView() const {
    // Put together from the current handles on each call, so the view keeps no state between calls
    // and cannot go stale.
    return {.countText = bossCountText, .bar = bossProgressBar, .bossIcon = BossIcon, .progressIcon = bossProgressIcon,
            .summonButton = SummonBossButton, .resetRunic = ResetBossTimerRoot, .resetPicks = ResetBossTimerRootPicks,
            .resetCarrots = ResetBossTimerRootSeasonal};
}

void UIChestDiscover::UpdateSeasonalPart() {
    UIQuestTab* tab = UIQuestTab::Instance.get();
    const UIQuestRowSeasonalBoss* tabRow = tab ? tab->seasonalBossRow.get() : nullptr;
    // Unlike the other two rows, this one needs the quest tab: without a tab, or with the tab's
    // seasonal row switched off or untracked, it is hidden.
    const bool shown = tabRow && tabRow->gameObject()->activeSelf() && tabRow->currentlyTracked;
    SetShown(seasonalBossQuestRoot, shown);
    UIQuestRowSeasonalBoss* own = seasonalBossQuest.get();
    if (!shown || !own) return;
    // The first showing takes the boss from the tab's row through SetupQuest; later ones only
    // refresh.
    if (own->initalized) own->UpdateView();
    else own->SetupQuest(tabRow->boss);
}

// ---- slide ----

void UIChestDiscover::Show() {
    // The tween can finish after the copy is destroyed, so the callback holds a handle instead of
    // `this`.
    Handle<UIChestDiscover> self(this);
    if (RectTransform* panel = backgroundTransform.get()) {
        // A slide still running the other way is cancelled first; otherwise two tweens would pull
        // the same panel in opposite directions.
        Tween::Cancel(panel->gameObject());
        // Zero is the panel's place inside its parent, which BuildCopy sets against the screen
        // edge, so the same target works for both the left and the right copy.
        Tween::Move(panel->gameObject(), {0, 0, 0}, tweenTime).setEase(Ease::OutCirc).setOnComplete([self] {
            if (self) self->m_shown = true;
        });
    }
    if (GameObject* arrow = spinArrow.get()) {
        Tween::Cancel(arrow);
        Tween::RotateZ(arrow, 180, tweenTime).setEase(Ease::InOutElastic);
    }
    UpdateView();
}

void UIChestDiscover::Hide() {
    Handle<UIChestDiscover> self(this);
    // Attached to exactly one tween: the arrow's when there is an arrow, otherwise the panel's.
    auto hidden = [self] {
        if (self) self->m_shown = false;
    };
    GameObject* arrow = spinArrow.get();
    if (RectTransform* panel = backgroundTransform.get()) {
        Tween::Cancel(panel->gameObject());
        TweenDescr& move = Tween::Move(panel->gameObject(), initalPosition, tweenTime).setEase(Ease::OutCirc);
        if (!arrow) move.setOnComplete(hidden);
    }
    if (arrow) {
        Tween::Cancel(arrow);
        Tween::RotateZ(arrow, 0, tweenTime).setEase(Ease::InOutElastic).setOnComplete(hidden);
    }
}

void UIChestDiscover::ToggleShowing() {
    UpdateView();
    // During a slide m_shown still holds the old state, so a tap then repeats the running
    // direction: a tap while the panel is coming out calls Show again.
    if (m_shown) Hide();
    else Show();
}

Routine UIChestDiscover::HideAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    Hide();
}

// ---- finds ----

void UIChestDiscover::StateLoaded() {
    UpdateView();
    if (!doTweens) return;
    Show();
    // The wait starts together with the slide, so stallBeforeHide includes tweenTime and must be
    // longer for the panel to rest in view.
    StartCoroutine(HideAfter(stallBeforeHide));
}

void UIChestDiscover::ChestDiscovered(ChestSize size) {
    if (!enabled() && gameObject()->activeInHierarchy()) return;
    if (!doTweens) return;
    // A panel already out plays the award at once and gets no new hide timer, so one the player
    // opened is not closed by the find.
    if (m_shown) {
        DoAwardAnimation(size);
        return;
    }
    Show();
    StartCoroutine(HideAfter(stallBeforeHide));
    // Waits for the length of the slide, so the award starts when the panel has arrived.
    StartCoroutine(AwardAfter(tweenTime, size));
}

Routine UIChestDiscover::AwardAfter(float seconds, ChestSize size) {
    co_await WaitForSeconds{seconds};
    DoAwardAnimation(size);
}

void UIChestDiscover::DoAwardAnimation(ChestSize size) {
    // Asked again because AwardAfter gets here after a wait, during which the setting may have
    // changed.
    if (!doTweens) return;
    UIChestDiscoverAnimation::ShowForChest(size);
    // Empties the bar alone; the count text beside it keeps its value until the next UpdateView.
    if (UIBarFill* bar = progressBar.get()) bar->SetBarFillPercent(0);
}

void UIChestDiscover::PulseLatestBiome() {
    // A panel that is hidden or still sliding out does not pulse. Otherwise the chest and boss
    // bars pulse together, whichever of the two events came in.
    if (!m_shown) return;
    for (const Handle<UIPopColorAnimation>& pulse : latestBiomeAnimations)
        if (UIPopColorAnimation* p = pulse.get()) p->DoAnimation();
}

void UIChestDiscover::_debugDiscover() { ChestDiscovered(ChestSize::silver); }

// ---- buttons ----

void UIChestDiscover::OpenQuestTab() {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    screens->Show(ScreenNames::BiomeScreen);
    // Asked for after Show, since the screen may not be loaded before it. If it is still not
    // there, the call ends without choosing a tab.
    if (UIScreenManager::UIScreen* shown = screens->LoadedScreen(ScreenNames::BiomeScreen))
        if (auto* tabs = shown->GetComponent<UITabbedWindow>()) tabs->ShowTabIndex(1);
}

void UIChestDiscover::SummonBoss() {
    // A remaining time below 1 counts as ready, the same limit PromptBossTimerReset uses. Any
    // longer time turns the tap into an offer to skip the wait.
    if (BossControllerNew::bossSummonTimerRemaining < 1) {
        BossControllerNew::SummonBoss();
        Hide();
        return;
    }
    BossProgressView::PromptRunicReset(BossProgressView::ResetTimerFor(this));
}

void UIChestDiscover::PromptBossTimerReset() {
    // The timer can run out while the reset button is still on screen. The tap then clears the
    // offers, so the player is not asked to pay for a wait that is over.
    if (BossControllerNew::bossSummonTimerRemaining < 1) {
        BossView().HideResetOffers();
        return;
    }
    BossProgressView::PromptRunicReset(BossProgressView::ResetTimerFor(this));
}

void UIChestDiscover::PromptBossTimerResetPicks() { BossProgressView::PromptPicksReset(BossProgressView::ResetTimerFor(this)); }

void UIChestDiscover::PromptBossTimerResetCarrots() {
    BossProgressView::PromptCarrotReset(BossProgressView::ResetTimerFor(this));
}

void UIChestDiscover::ResetBossTimer() {
    BossControllerNew::ResetTimer();
    // Redraws at once, so the row does not go on showing the old timer until the next event.
    UpdateView();
}

// ---- template ----

namespace {

// The HUD strip that carries the two copies: in portrait drawn over the main screen only, as the
// quest rows are, since the menus fill the band it slides into.
class ChestDiscoverStrip : public UIScreenManager::UIScreen {
public:
    // Disabling this canvas hides both copies without deactivating them, so their subscriptions
    // and coroutines carry on behind a menu.
    Handle<Canvas> panels;
    Handle<GameObject> portraitSide, landscapeSide;

    void Start() override {
        Listen(true);
        UIScreenManager* m = UIScreenManager::Instance.get();
        // The events only report changes, so the state at the start has to be applied by hand.
        // Without a manager the empty name counts as the main screen.
        OnScreenChange(m ? m->GetActiveScreenName() : "", false);
        OrientationChanged();
    }
    void OnDestroy() override {
        UIScreen::OnDestroy();
        Listen(false);
    }

private:
    void Listen(bool add) {
        // Every rescale, not only the landscape swap: a window dragged into landscape can turn
        // landscape before the swap would be raised, and then the swap never comes.
        const Action rescaled(this, &ChestDiscoverStrip::OrientationChanged);
        GUIextensions::ScreenRescaled.Remove(rescaled);
        if (add) GUIextensions::ScreenRescaled.Add(rescaled);
        UIScreenManager* m = UIScreenManager::Instance.get();
        // The screen manager may already be gone at teardown; the rescale handler above is a
        // static event's and is removed regardless.
        if (!m) return;
        const Delegate<void(const std::string&, bool)> handler(this, &ChestDiscoverStrip::OnScreenChange);
        m->OnScreenChange.Remove(handler);
        if (add) m->OnScreenChange.Add(handler);
    }
    void OnScreenChange(const std::string& screenName, bool isModal) {
        // A modal opens over the current screen, so the canvas keeps the state that screen gave
        // it.
        if (isModal) return;
        // In landscape the menus open beside the field, clear of the panel's side.
        const bool mainScreen = screenName.empty() || screenName == ScreenNames::Main;
        // With the biome screen open, the canvas is off in portrait and stays on in landscape.
        if (Canvas* c = panels.get()) c->set_enabled(mainScreen || GUIextensions::IsLandscape);
    }
    // Each copy lives for its orientation only; the copies themselves stay free to hide behind
    // the boss gate. The canvas follows too, as the landscape menus leave the panel's side free.
    void OrientationChanged() {
        UIScreenManager* m = UIScreenManager::Instance.get();
        // The canvas rule depends on the orientation too, so it is worked out again with the
        // current screen before the sides are switched.
        OnScreenChange(m ? m->GetActiveScreenName() : "", false);
        if (GameObject* p = portraitSide.get()) p->SetActive(!GUIextensions::IsLandscape);
        if (GameObject* l = landscapeSide.get()) l->SetActive(GUIextensions::IsLandscape);
    }
};

constexpr float kPanelWidth = 330;
constexpr float kChestRowHeight = 50;
constexpr float kBossRowHeight = 84;
constexpr float kSeasonRowHeight = 58;
constexpr float kGap = 6;
constexpr float kTabWidth = 34;
constexpr Color kRowColor{0.08f, 0.08f, 0.12f, 0.86f};
constexpr Color kTrackColor{0.22f, 0.22f, 0.25f, 1};
constexpr Color kWrongBiomeColor{1, 0.3f, 0.3f, 1};

RectTransform* BottomLeft(GameObject* go, float x, float y, float w, float h) {
    RectTransform* rt = RectOf(go);
    // With anchors and pivot all in the lower left corner, x and y are plain offsets from the
    // parent's corner and sizeDelta is the true size.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return rt;
}

GameObject* Box(Transform* parent, const char* name, float x, float y, float w, float h, Color color) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    BottomLeft(go, x, y, w, h);
    go->GetComponent<Image>()->color = color;
    // Rows, tracks and icons do not catch taps, so a tap beside the buttons reaches what lies
    // under the panel.
    go->GetComponent<Image>()->raycastTarget = false;
    return go;
}

GameObject* Caption(Transform* parent, const char* name, const char* term, float x, float y, float w, float h, int size) {
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(parent, name, term, size));
    BottomLeft(label, x, y, w, h);
    label->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    return label;
}

GameObject* SmallButton(Transform* parent, const char* name, const char* term, Color color, float x, float y, float w) {
    GameObject* b = ScreenTemplates::ButtonWithLabel(parent, name, term, 0, 0, 0, 0);
    BottomLeft(b, x, y, w, 28);
    b->GetComponent<Image>()->color = color;
    // Relies on ButtonWithLabel naming its text child "Label"; a change of that name makes this
    // lookup fail.
    Text* label = b->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    // Both sizes are set, because text that resizes itself is held by the maximum and not by
    // fontSize.
    label->fontSize = label->resizeTextMaxSize = 16;
    return b;
}

// A bar with its text over it; the text pulses red when a break does not count.
struct Bar {
    UIBarFill* fill;
    Text* text;
    UIPopColorAnimation* pulse;
};
Bar ProgressBar(Transform* parent, float x, float y, float w) {
    GameObject* track = Box(parent, "Progress", x, y, w, 18, kTrackColor);
    UIBarFill* fill = UIBarFill::Create(track->transform(), PopupLook::kBarFilling, PopupLook::kBarFull);
    // Created after the fill as a later child of the same track, so it is drawn on top of it.
    Text* text = ScreenTemplates::Label(track->transform(), "ProgressText", "", 14)->GetComponent<Text>();
    auto* pulse = text->gameObject()->AddComponent<UIPopColorAnimation>();
    pulse->WithColor = true;
    pulse->PopColor = kWrongBiomeColor;
    pulse->PopText = text;
    return {fill, text, pulse};
}

Image* Icon(Transform* parent, const char* name, float x, float y, float size, Color color) {
    auto* image = Box(parent, name, x, y, size, size, color)->GetComponent<Image>();
    return image;
}

void BuildChestRow(UIChestDiscover* copy, Transform* panel, float y) {
    GameObject* row = Box(panel, "ChestDiscoverRoot", 0, y, kPanelWidth, kChestRowHeight, kRowColor);
    Image* icon = Icon(row->transform(), "ChestIcon", 6, 5, 40, Color::White());
    // Set once while the strip is built; an empty name results if the chest controller is not live
    // by then.
    icon->sprite = ChestScreenText::SpritePath(ChestSize::iron);
    Caption(row->transform(), "Title", "UI_MENUS/CHEST_QUEST", 52, 26, kPanelWidth - 60, 22, 17);
    // Starting at 52 with a width of 330 - 60 = 270, the bar ends at 322 and leaves 8 to the row's
    // edge.
    const Bar bar = ProgressBar(row->transform(), 52, 6, kPanelWidth - 60);
    copy->chestDiscoverRoot = row;
    copy->countText = bar.text;
    copy->progressBar = bar.fill;
    copy->latestBiomeAnimations.emplace_back(bar.pulse);
}

void BuildBossRow(UIChestDiscover* copy, Transform* panel) {
    GameObject* row = Box(panel, "BossDiscoverRoot", 0, 0, kPanelWidth, kBossRowHeight, kRowColor);
    Transform* t = row->transform();
    copy->BossIcon = Icon(t, "BossIcon", 6, 38, 40, {0.6f, 0.3f, 0.3f, 1});
    Caption(t, "Title", "UI_MENUS/BOSS_QUEST", 52, 60, kPanelWidth - 148, 22, 17);
    GameObject* quests = SmallButton(t, "QuestTabButton", "UI_MENUS/BIOME_TAB_QUESTS", {0.25f, 0.3f, 0.45f, 1},
                                     kPanelWidth - 90, 56, 84);
    quests->GetComponent<engine::Button>()->onClick.Add(Action(copy, &UIChestDiscover::OpenQuestTab));
    copy->questTabButton = quests;
    // Added after the boss icon, which spans 6 to 46, so this small one is drawn over its lower
    // right corner.
    copy->bossProgressIcon = Box(t, "ProgressIcon", 34, 40, 14, 14, {0.55f, 0.4f, 0.25f, 1});
    const Bar bar = ProgressBar(t, 52, 38, kPanelWidth - 60);
    copy->bossCountText = bar.text;
    copy->bossProgressBar = bar.fill;
    copy->latestBiomeAnimations.emplace_back(bar.pulse);

    // Pairs each button's look with the method it calls and the handle it is stored in, both as
    // member pointers, so one loop builds and wires the four.
    struct Offer {
        const char* name;
        const char* term;
        Color color;
        float x, w;
        void (UIChestDiscover::*tap)();
        Handle<GameObject> UIChestDiscover::*slot;
    };
    // The summon button spans 52 to 192 and so lies over the first two reset buttons, at 52 to 128
    // and 132 to 208. It shares their space and is not meant to be seen together with them.
    const Offer offers[] = {
        {"SummonBossButton", "UI_MENUS/BOSS_SUMMON", {0.8f, 0.2f, 0.2f, 1}, 52, 140, &UIChestDiscover::SummonBoss,
         &UIChestDiscover::SummonBossButton},
        {"ResetBossTimerRoot", "UI_MENUS/BOSS_SKIP_RUNIC", {0.35f, 0.2f, 0.6f, 1}, 52, 76,
         &UIChestDiscover::PromptBossTimerReset, &UIChestDiscover::ResetBossTimerRoot},
        {"ResetBossTimerRootPicks", "UI_MENUS/BOSS_SKIP_PICKS", {0.2f, 0.45f, 0.3f, 1}, 132, 76,
         &UIChestDiscover::PromptBossTimerResetPicks, &UIChestDiscover::ResetBossTimerRootPicks},
        {"ResetBossTimerRootSeasonal", "UI_MENUS/BOSS_SKIP_CARROTS", {0.85f, 0.5f, 0.15f, 1}, 212, 80,
         &UIChestDiscover::PromptBossTimerResetCarrots, &UIChestDiscover::ResetBossTimerRootSeasonal},
    };
    for (const Offer& o : offers) {
        GameObject* b = SmallButton(t, o.name, o.term, o.color, o.x, 6, o.w);
        b->GetComponent<engine::Button>()->onClick.Add(Action(copy, o.tap));
        // The handle stored here is what BossView later passes on to show or hide the button.
        copy->*o.slot = b;
    }
}

void BuildSeasonalRow(UIChestDiscover* copy, Transform* panel, float y) {
    GameObject* row = Box(panel, "SeasonalBossQuestRoot", 0, y, kPanelWidth, kSeasonRowHeight, kRowColor);
    // The quest component sits on the row itself and gets its parts here; its boss is not known
    // yet and comes from UpdateSeasonalPart.
    auto* quest = row->AddComponent<UIQuestRowSeasonalBoss>();
    Transform* t = row->transform();
    quest->questIcon = Icon(t, "QuestIcon", 6, 9, 40, {0.5f, 0.3f, 0.6f, 1});
    GameObject* title = Caption(t, "Title", "", 52, 32, kPanelWidth - 150, 22, 16);
    quest->titleText = title->GetComponent<Text>();
    quest->titleLoc = title->GetComponent<Localize>();
    quest->expireTimeText = Caption(t, "ExpireTime", "", kPanelWidth - 94, 32, 88, 22, 14)->GetComponent<Text>();
    const Bar bar = ProgressBar(t, 52, 8, kPanelWidth - 60);
    quest->progressText = bar.text;
    quest->progressBar = bar.fill;
    copy->seasonalBossQuestRoot = row;
    copy->seasonalBossQuest = quest;
}

// One copy: its place on screen (where the panel shows, `y` above the bottom at the left edge, or
// at the right one), the panel hidden beyond that edge with only its tab showing, and the tab
// that toggles it.
GameObject* BuildCopy(Transform* parent, const char* name, bool landscape, float y, bool fromRight) {
    // This outer layer belongs to the strip's orientation switch, while the copy inside has its
    // own active flag for CheckFTE. With a single object the two would overwrite each other.
    GameObject* side = ScreenTemplates::Panel(parent, landscape ? "Landscape" : "Portrait", 0, 0, 0, 0, false);
    RectOf(side)->StretchToParent();

    const Vector2 edge{fromRight ? 1.0f : 0.0f, 0};
    GameObject* go = ScreenTemplates::Panel(side->transform(), name, 0, 0, 0, 0, false);
    // 84 + 6 + 50 + 6 + 58 = 204: the boss row lies at the bottom, the chest row starts at 90 and
    // the seasonal row at 146.
    constexpr float kHeight = kBossRowHeight + kGap + kChestRowHeight + kGap + kSeasonRowHeight;
    RectTransform* place = BottomLeft(go, 0, y, kPanelWidth, kHeight);
    // BottomLeft anchors to the left corner, so the right-hand copy needs anchors and pivot moved
    // to x = 1; its offset of 0 then means flush with the right edge.
    place->SetAnchors(edge, edge);
    place->pivot = edge;

    auto* copy = go->AddComponent<UIChestDiscover>();
    copy->IsLandscapeVersion = landscape;

    GameObject* panel = ScreenTemplates::Panel(go->transform(), "Background", 0, 0, 0, 0, false);
    RectTransform* panelRect = RectOf(panel);
    panelRect->StretchToParent();
    // Shifted by its full width of 330, outward on either side, so none of the rows are in view at
    // first. Start reads this position as the one to hide at.
    panelRect->anchoredPosition = {fromRight ? kPanelWidth : -kPanelWidth, 0};
    copy->backgroundTransform = panelRect;
    BuildBossRow(copy, panel->transform());
    BuildChestRow(copy, panel->transform(), kBossRowHeight + kGap);
    BuildSeasonalRow(copy, panel->transform(), kBossRowHeight + kGap + kChestRowHeight + kGap);

    // On the panel's side away from the edge it hides beyond.
    GameObject* tab = ScreenTemplates::Panel(panel->transform(), "Tab", 0, 0, 0, 0);
    RectTransform* tabRect = BottomLeft(tab, 0, 0, kTabWidth, kBossRowHeight);
    // The tab hangs outside the panel's inner side. On the left copy it spans 330 to 364 in the
    // panel, and with the panel at -330 that is 0 to 34 on screen, so it can be tapped while the
    // rows are hidden. The right copy mirrors this.
    tabRect->SetAnchors({1 - edge.x, 0}, {1 - edge.x, 0});
    tabRect->pivot = {edge.x, 0};
    tab->GetComponent<Image>()->color = {0.75f, 0.55f, 0.2f, 0.95f};
    tab->AddComponent<engine::Button>()->onClick.Add(Action(copy, &UIChestDiscover::ToggleShowing));
    GameObject* arrow = ScreenTemplates::Label(tab->transform(), "SpinArrow", "", 22);
    arrow->GetComponent<Text>()->text = "\u25C6";
    arrow->GetComponent<Text>()->raycastTarget = false;
    copy->spinArrow = arrow;

    // Pulled out, the panel stands above the ability bar; slid away, its tab keeps its place. What
    // of the panel and its tab is in view counts.
    UIHUDStrips::Join({.moved = place, .footprint = panelRect, .byContent = true, .rank = 70,
                       .portrait = UIHUDStrips::Stack::Bottom, .landscape = UIHUDStrips::Stack::Bottom});
    return side;
}

GameObject* BuildStrip(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::ChestDiscoverPanel, false);
    root->SetActive(false);  // wakes once wired
    auto* strip = root->AddComponent<ChestDiscoverStrip>();
    strip->isHud = true;
    GameObject* panels = ScreenTemplates::Panel(root->transform(), "Panels", 0, 0, 0, 0, false);
    RectOf(panels)->StretchToParent();
    // The canvas sits below the root and not on it, so switching it off leaves the strip component
    // running to hear the next screen change.
    strip->panels = panels->AddComponent<Canvas>();
    // Over the menu bar, at the left in portrait and at the right in landscape (the menus open at
    // the left there).
    strip->portraitSide = BuildCopy(panels->transform(), "ChestDiscoverPortrait", false, 120, false);
    strip->landscapeSide = BuildCopy(panels->transform(), "ChestDiscoverLandscape", true, 120, true);
    root->SetActive(true);
    return root;
}

} // namespace

void UIChestDiscover::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::ChestDiscoverPanel), BuildStrip);
    // The award animation that DoAwardAnimation shows has a template of its own, registered along
    // with the panel so that it is available by the first find.
    UIChestDiscoverAnimation::RegisterTemplate();
}
