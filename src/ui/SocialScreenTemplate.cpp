// The settings menu's template. Places are in the canvas's reference pixels (540 x 960), the
// settings panel between the HUD's counter and its menu bar.
//
// Sections: pieces, the settings tab, the window.
#include "ui/SocialScreenTemplate.h"

#include <array>
#include <string>

#include "debug/UIResetGameButton.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "progression/UIDailyRewards.h"
#include "progression/UIStatisticsTab.h"
#include "services/UISocialTab.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIInfoBubble.h"
#include "ui/UISettingsScreen.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

constexpr Color kBack{0.12f, 0.13f, 0.18f, 1};
constexpr Color kRow{0.22f, 0.24f, 0.31f, 1};
constexpr Color kTrack{0.08f, 0.08f, 0.1f, 1};
constexpr Color kOn{0.3f, 0.8f, 0.42f, 1};
constexpr Color kAction{0.25f, 0.42f, 0.75f, 1};
constexpr Color kDanger{0.7f, 0.22f, 0.2f, 1};
constexpr Color kBubble{0.05f, 0.05f, 0.06f, 0.94f};
// The settings rows step by 58 and the notification rows by 56, which leaves 8 and 6 between them;
// a greater height needs greater steps.
constexpr float kRowHeight = 50;

// ---- pieces ----

Text* LabelOf(GameObject* button) { return button->transform()->GetChild(0)->gameObject()->GetComponent<Text>(); }

GameObject* ActionButton(Transform* parent, const std::string& name, const std::string& term, float x, float y, float w,
                         float h = kRowHeight) {
    GameObject* b = ScreenTemplates::ButtonWithLabel(parent, name, term, x, y, w, h);
    b->GetComponent<Image>()->color = kAction;
    LabelOf(b)->fontSize = 20;
    // Both sizes are set because ButtonWithLabel has already fixed the fitting limit at its own
    // 24; changing fontSize alone would let the label grow back to that.
    LabelOf(b)->resizeTextMaxSize = 20;
    return b;
}

// A switch: its label on the left, a track on the right whose green highlight shows the
// setting. The tap flips the setting, then the switch shows its new state.
GameObject* Switch(Transform* parent, UISettingsScreen* screen, const std::string& name, const std::string& term, float x,
                   float y, void (UISettingsScreen::*toggle)(), Handle<GameObject> UISettingsScreen::*highlight) {
    GameObject* row = ScreenTemplates::ButtonWithLabel(parent, "Switch" + name, term, x, y, 250, kRowHeight);
    row->GetComponent<Image>()->color = kRow;
    RectTransform* label = RectOf(row->transform()->GetChild(0)->gameObject());
    // The label's anchors already leave 4% of the row on both sides, 10 of 250, and these offsets
    // add to that. The label runs from 22 to 176, and the track starts at 198.
    label->set_offsetMin({12, 0});
    label->set_offsetMax({-64, 0});
    LabelOf(row)->alignment = TextAlign::MiddleLeft;
    LabelOf(row)->fontSize = 20;
    LabelOf(row)->resizeTextMaxSize = 20;
    // A null highlight makes the row a plain button without a track, as for the landscape switch,
    // whose state the row does not show.
    if (highlight) {
        GameObject* track = ScreenTemplates::Panel(row->transform(), "Track", 95, 0, 44, 26);
        track->GetComponent<Image>()->color = kTrack;
        // Neither track nor highlight takes taps, so a tap on them still reaches the row's button.
        track->GetComponent<Image>()->raycastTarget = false;
        GameObject* on = ScreenTemplates::Panel(track->transform(), "Highlight", 0, 0, 38, 20);
        on->GetComponent<Image>()->color = kOn;
        on->GetComponent<Image>()->raycastTarget = false;
        // The member pointer tells which of the screen's fields receives this highlight, so one
        // function can fill a different field for each row.
        screen->*highlight = on;
    }
    auto* button = row->GetComponent<Button>();
    button->onClick.Add(Action(screen, toggle));
    // Has to stay behind the toggle: run first, it would draw the highlights from the setting as
    // it was before the tap.
    button->onClick.Add(Action(screen, &UISettingsScreen::InitHighlightStates));
    return row;
}

// A row of three level buttons under a title; their labels are what the tab colours.
void LevelRow(Transform* parent, UISettingsScreen* screen, const std::string& name, const std::string& titleTerm, float y,
              const std::array<void (UISettingsScreen::*)(), 3>& setters,
              const std::array<Handle<Text> UISettingsScreen::*, 3>& labels) {
    GameObject* title = ScreenTemplates::Label(parent, name + "Title", titleTerm, 20);
    RectTransform* tr = RectOf(title);
    // A new label is stretched over its parent; bringing the anchors together in the middle makes
    // the 150 by 50 below a real size.
    tr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    tr->sizeDelta = {150, kRowHeight};
    tr->anchoredPosition = {-175, y};
    title->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    static constexpr const char* kLevels[] = {"Low", "Med", "High"};
    static constexpr const char* kTerms[] = {"UI_MENUS/SETTINGS_LOW", "UI_MENUS/SETTINGS_MEDIUM", "UI_MENUS/SETTINGS_HIGH"};
    // Names, terms, setters and labels are matched by index, in the order low, medium, high.
    // Changing the order in one list alone would make a button set one level and colour another.
    for (size_t i = 0; i < 3; ++i) {
        // The middles fall at -20, 85 and 190. At 98 wide, the buttons have 7 between them, and
        // the last one ends at 239, inside the tab's half width of 260.
        GameObject* b = ScreenTemplates::ButtonWithLabel(parent, name + kLevels[i], kTerms[i],
                                                         -20.0f + 105.0f * static_cast<float>(i), y, 98, 44);
        b->GetComponent<Image>()->color = kRow;
        LabelOf(b)->fontSize = 20;
        LabelOf(b)->resizeTextMaxSize = 20;
        b->GetComponent<Button>()->onClick.Add(Action(screen, setters[i]));
        screen->*labels[i] = LabelOf(b);
    }
}

// An info button and its bubble (hidden until tapped), one bubble of the tab open at a time.
void InfoBubble(Transform* parent, UIInfoBubbleController* bubbles, const std::string& name, const std::string& term,
                Vector2 button, Vector2 bubble) {
    GameObject* info = ActionButton(parent, "Info" + name, "", button.x, button.y, 34, 34);
    // The button shows a fixed letter, written straight into the text instead of through a term.
    LabelOf(info)->text = "i";
    GameObject* box = ScreenTemplates::Panel(parent, "Bubble" + name, bubble.x, bubble.y, 300, 96);
    box->GetComponent<Image>()->color = kBubble;
    // The bubble lies over other rows, and these still answer taps through it. The battery saver's
    // covers heights 166 to 262, where the two rows beneath its own stand.
    box->GetComponent<Image>()->raycastTarget = false;
    auto* group = box->AddComponent<CanvasGroup>();
    // Hidden by its alpha, not by switching the object off, so the bubble's component stays active
    // while nothing shows.
    group->alpha = 0;
    group->blocksRaycasts = false;
    GameObject* text = ScreenTemplates::Label(box->transform(), "Text", term, 18);
    // The text fills the box less these margins: 280 by 84 of the 300 by 96.
    RectOf(text)->set_offsetMin({10, 6});
    RectOf(text)->set_offsetMax({-10, -6});
    auto* b = box->AddComponent<UIInfoBubble>();
    b->rootCG = group;
    Handle<UIInfoBubbleController> h(bubbles);
    Handle<UIInfoBubble> target(b);
    // The bubble's address is the key, which keeps apart the actions that share one controller.
    // The handles are tested at the tap, so it does nothing once the controller or the bubble is
    // gone.
    info->GetComponent<Button>()->onClick.Add(Action::Keyed(bubbles, reinterpret_cast<uintptr_t>(b), [h, target] {
        if (h && target) h->ToggleBubble(target.get());
    }));
}

// A panel that starts hidden and lies over the tab. Its image takes the taps, so the rows it
// covers do not answer while it is open; it has to be made after those rows to be drawn above
// them.
GameObject* Overlay(Transform* parent, const std::string& name, float h) {
    GameObject* panel = ScreenTemplates::Panel(parent, name, 0, 0, 480, h);
    panel->GetComponent<Image>()->color = {0.09f, 0.1f, 0.14f, 0.99f};
    panel->SetActive(false);
    return panel;
}

// ---- the settings tab ----

GameObject* BuildSettingsTab(Transform* parent) {
    // The tab's heights run from 320 down to -320. The first row's top is at 315 and the last
    // row's bottom at -319, so one more row needs a taller tab or smaller steps.
    GameObject* tab = ScreenTemplates::Panel(parent, "SettingsTab", 0, -50, 520, 640, false);
    tab->AddComponent<Canvas>();
    tab->AddComponent<GraphicRaycaster>();
    // Added while the window's root is inactive, so it wakes after the handles below are filled.
    // Building this tab under an active parent would wake it too early.
    auto* s = tab->AddComponent<UISettingsScreen>();
    Transform* t = tab->transform();
    using S = UISettingsScreen;

    // One switch as data: its object's name, its term, the method that flips the setting and the
    // field for its highlight, which may be null.
    struct SwitchRow {
        const char* name;
        const char* term;
        void (S::*toggle)();
        Handle<GameObject> S::*highlight;
    };
    const SwitchRow left[] = {
        {"Sound", "UI_MENUS/SETTINGS_SOUND", &S::ToggleAudio, &S::audioHighlight},
        {"BlockSounds", "UI_MENUS/SETTINGS_BLOCK_SOUNDS", &S::ToggleAudioBlockBreak, &S::audioBlockBreakHighlight},
        {"Vibrate", "UI_MENUS/SETTINGS_VIBRATE", &S::ToggleVibrate, &S::vibrateBlockBreakHighlight},
        {"CreepVibrate", "UI_MENUS/SETTINGS_VIBRATE_CREEP", &S::ToggleCreepVibrate, &S::vibrateOnCreepHighlight},
        {"Shadows", "UI_MENUS/SETTINGS_SHADOWS", &S::ToggleShadows, &S::graphicShadowHighlight},
    };
    // One loop walks both columns by the same index, so this list and the one above must keep the
    // same length, and the loop's count must match it.
    const SwitchRow right[] = {
        {"BatterySaver", "UI_MENUS/SETTINGS_BATTERY_SAVER", &S::ToggleBatterySaver, &S::batterySaverHighlight},
        {"BreakAnimation", "UI_MENUS/SETTINGS_BREAK_ANIMATION_OFF", &S::ToggleBreakAnimation, &S::blockBreakHighlight},
        {"SwingAnimation", "UI_MENUS/SETTINGS_SWING_ANIMATION_OFF", &S::TogglePickaxeSwingAnimation, &S::pickSwingHighlight},
        {"Fullscreen", "UI_MENUS/SETTINGS_FULLSCREEN", &S::ToggleFullscreen, &S::fullscreenHighlight},
        {"Landscape", "UI_MENUS/SETTINGS_LANDSCAPE", &S::ToggleHorizontalMode, nullptr},
    };
    for (int i = 0; i < 5; ++i) {
        // The rows stand at 290, 232, 174, 116 and 58. The columns' middles at -132 and 132 leave
        // 14 between rows 250 wide.
        const float y = 290.0f - 58.0f * static_cast<float>(i);
        Switch(t, s, left[i].name, left[i].term, -132, y, left[i].toggle, left[i].highlight);
        GameObject* row = Switch(t, s, right[i].name, right[i].term, 132, y, right[i].toggle, right[i].highlight);
        // The battery saver's label ends before its info button, which sits beside the track.
        if (i == 0) RectOf(row->transform()->GetChild(0)->gameObject())->set_offsetMax({-92, 0});
    }

    // The master volume, on an object of its own that hides while the sound is off.
    GameObject* volumeTitle = ScreenTemplates::Label(t, "VolumeTitle", "UI_MENUS/SETTINGS_VOLUME", 20);
    RectTransform* vt = RectOf(volumeTitle);
    vt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    vt->sizeDelta = {150, kRowHeight};
    vt->anchoredPosition = {-175, 2};
    volumeTitle->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    GameObject* slider = ScreenTemplates::Panel(t, "VolumeSlider", 85, 2, 300, 24);
    slider->GetComponent<Image>()->color = kTrack;
    GameObject* fill = ScreenTemplates::Panel(slider->transform(), "Fill", 0, 0, 0, 0);
    RectOf(fill)->SetAnchors({0, 0}, {1, 1});
    fill->GetComponent<Image>()->color = kOn;
    // Taps and drags pass through the fill to the track behind it, which is the object that
    // carries the Slider.
    fill->GetComponent<Image>()->raycastTarget = false;
    auto* volume = slider->AddComponent<Slider>();
    // The fill spans the whole track as built; from here on it is the Slider's to size.
    volume->fillRect = RectOf(fill);
    volume->onValueChanged.Add(Delegate<void(float)>(s, &S::VolumeChanged));
    s->volumeSlider = volume;

    LevelRow(t, s, "Graphics", "UI_MENUS/SETTINGS_GRAPHICS", -56, {&S::SetGraphicsLow, &S::SetGraphicsMed, &S::SetGraphicsHigh},
             {&S::lowGraphicText, &S::medGraphicText, &S::highGraphicText});
    LevelRow(t, s, "Resolution", "UI_MENUS/SETTINGS_RESOLUTION", -112,
             {&S::SetResolutionLow, &S::SetResolutionMedium, &S::SetResolutionHigh},
             {&S::lowResolutionText, &S::medResolutionText, &S::highResolutionText});

    GameObject* notif = ActionButton(t, "NotifButton", "UI_MENUS/SETTINGS_NOTIFICATIONS", -132, -178, 250);
    notif->GetComponent<Button>()->onClick.Add(Action(s, &S::NotifConfigMenu));
    GameObject* sync = ActionButton(t, "DeviceSyncButton", "UI_MENUS/SETTINGS_DEVICESYNC", 132, -178, 250);
    sync->GetComponent<Button>()->onClick.Add(Action(s, &S::DeviceSync));
    s->deviceSyncButton = sync;
    GameObject* synced = ScreenTemplates::Panel(t, "DeviceSyncOn", 132, -178, 250, kRowHeight);
    synced->GetComponent<Image>()->color = kRow;
    ScreenTemplates::FitToOneLine(ScreenTemplates::Label(synced->transform(), "Label", "UI_MENUS/SETTINGS_DEVICE_SYNCED", 20));
    // This sign has the same place and size as the sync button, so the two must not show together.
    // It starts hidden, and the screen holds both in order to swap them.
    synced->SetActive(false);
    s->deviceSyncOnText = synced;
    GameObject* code = ActionButton(t, "CodeButton", "UI_MENUS/SETTINGS_CODES", -132, -236, 250);
    code->GetComponent<Button>()->onClick.Add(Action(s, &S::BvxCodesAction));
    GameObject* save = ActionButton(t, "ManualSaveButton", "UI_MENUS/SETTINGS_SAVE", 132, -236, 250);
    save->GetComponent<Button>()->onClick.Add(Action(s, &S::ManualSave));
    s->manualSaveBtn = save->GetComponent<Button>();
    // The daily reward's row of boxes, whether or not a day is due.
    GameObject* daily = ActionButton(t, "DailyRewardButton", "UI_MENUS/SOCIAL_DAILY_REWARD", -132, -294, 250);
    daily->GetComponent<Button>()->onClick.Add(Action::Keyed(daily, 0, [] { UIDailyRewards::ShowDailyReward(true); }));
    // Erasing the game asks twice before anything goes.
    GameObject* reset = ActionButton(t, "ResetGameButton", "UI_MENUS/SETTINGS_RESET_GAME", 132, -294, 250);
    reset->GetComponent<Image>()->color = kDanger;
    // The handler is a component on the button's own object, so it lives exactly as long as the
    // button that calls it.
    reset->GetComponent<Button>()->onClick.Add(Action(reset->AddComponent<UIResetGameButton>(), &UIResetGameButton::ResetGame));

    // Info bubbles over the rows they explain.
    auto* bubbles = tab->AddComponent<UIInfoBubbleController>();
    // The info button's middle is 52 to the right of its row's middle, so it covers 160 to 194 of
    // the row's 250. That is the gap between the shortened label, which ends at 148, and the
    // track, which starts at 198.
    InfoBubble(t, bubbles, "BatterySaver", "UI_MENUS/SETTINGS_INFO_BATTERY_SAVER", {184, 290}, {110, 214});
    InfoBubble(t, bubbles, "Graphics", "UI_MENUS/SETTINGS_INFO_GRAPHICS", {-120, -56}, {40, -2});

    // The notification options, over the tab.
    GameObject* notifRoot = Overlay(t, "NotifRoot", 420);
    const SwitchRow kinds[] = {
        {"ChestNotif", "UI_MENUS/SETTINGS_NOTIF_CHESTS", &S::ToggleChestNotify, &S::chestNotifHighlight},
        {"HopperNotif", "UI_MENUS/SETTINGS_NOTIF_HOPPER", &S::ToggleHopperNotify, &S::hopperNotifHighlight},
        {"BossNotif", "UI_MENUS/SETTINGS_NOTIF_BOSSES", &S::ToggleBossNotify, &S::bossNotifHighlight},
        {"AbilityNotif", "UI_MENUS/SETTINGS_NOTIF_ABILITIES", &S::ToggleAbilityNotif, &S::abilityNotifHighlight},
        {"FurnaceNotif", "UI_MENUS/SETTINGS_NOTIF_FURNACE", &S::ToggleFurnaceNotify, &S::furnaceNotifHighlight},
    };
    GameObject* notifTitle = ScreenTemplates::Label(notifRoot->transform(), "Title", "UI_MENUS/SETTINGS_NOTIFICATIONS", 24);
    // Ties the title to the panel's top edge, across its full width. It is 56 high and ends at
    // 154, just above the first switch, whose top is at 145.
    RectOf(notifTitle)->SetAnchors({0, 1}, {1, 1});
    RectOf(notifTitle)->pivot = {0.5f, 1};
    RectOf(notifTitle)->sizeDelta = {0, 56};
    // The switches stand at 120, 64, 8, -48 and -104. The last one ends at -129 and the close
    // button begins at -145, so a sixth would need a taller panel.
    for (int i = 0; i < 5; ++i)
        Switch(notifRoot->transform(), s, kinds[i].name, kinds[i].term, 0, 120.0f - 56.0f * static_cast<float>(i),
               kinds[i].toggle, kinds[i].highlight);
    GameObject* close = ActionButton(notifRoot->transform(), "CloseButton", "UI_MENUS/SETTINGS_CLOSE", 0, -170, 200);
    Handle<GameObject> panel(notifRoot);
    // Closing hides the panel and keeps it, with its switches, for the next opening. The handle
    // makes a tap harmless after the panel is destroyed.
    close->GetComponent<Button>()->onClick.Add(Action::Keyed(notifRoot, 0, [panel] {
        if (panel) panel->SetActive(false);
    }));
    s->notifRoot = notifRoot;

    // What a device that stopped the game's notifications would show; nothing opens it here.
    GameObject* renable = Overlay(t, "IOSRenableNotifRoot", 240);
    ScreenTemplates::Label(renable->transform(), "Text", "UI_MENUS/SETTINGS_NOTIF_REENABLE", 20);
    GameObject* ok = ActionButton(renable->transform(), "OkButton", "UI_POPUP/OK", 0, -80, 200);
    ok->GetComponent<Button>()->onClick.Add(Action(s, &S::OpenIOSPushSettings));
    s->iosRenableNotifRoot = renable;
    // Where the language list stands in the game's settings (one language is shipped); over the rows.
    UIHiddenEggBundle::Create(t, "HiddenEgg", Struts::EasterEggUILocations::LangSelect, {0, 0}, {24, 26}, {22, 28});
    return tab;
}

// ---- the window ----

constexpr Vector2 kBackSize{530, 728};
// The canvas's reference width. Taken from the backing's width it gives -10, the margin that Fit
// applies when the window is upright.
constexpr float kReferenceWidth = 540;

// Upright, the HUD's strips lie under the menus, and a window wider than the phone's shape (3:4)
// showed them beside a backing of the phone's width (the pick sink's handle and the runic count,
// answering taps between the settings' rows): there the backing spans the window less the phone's
// margin, as the other menus' frames do. The landscape column has nothing beside it; the backing
// keeps its width there.
class SettingsBacking : public Component {
public:
    // Filled by Build before the window is switched on; while it is empty, Fit changes nothing.
    Handle<RectTransform> backing;

    void Start() override {
        // The event reports later changes alone, so the first fit is made by hand right after
        // subscribing.
        Listen(true);
        Fit();
    }
    // Without this, a rescale after the window is gone would call into a destroyed component.
    void OnDestroy() override { Listen(false); }

protected:
    // Nothing here needs a frame update: Fit runs at the start and when the screen is rescaled.
    bool WantsUpdate() const override { return false; }

private:
    void Listen(bool add) {
        const Action rescaled(this, &SettingsBacking::Fit);
        // A newly made action for the same object and method stands for the earlier one, so it can
        // remove it. Removing before adding also keeps a repeated call from subscribing twice.
        GUIextensions::ScreenRescaled.Remove(rescaled);
        if (add) GUIextensions::ScreenRescaled.Add(rescaled);
    }
    void Fit() {
        RectTransform* rt = backing.get();
        if (!rt) return;
        const bool upright = !GUIextensions::IsLandscape;
        rt->SetAnchors({upright ? 0.0f : 0.5f, 0.5f}, {upright ? 1.0f : 0.5f, 0.5f});
        // Upright, the anchors span the parent and the width is a difference: 530 - 540 = -10, so
        // a parent 540 wide gives 530 and one 720 wide gives 710. In landscape the anchors meet,
        // and 530 is the width itself. The height is 728 in both.
        rt->sizeDelta = {upright ? kBackSize.x - kReferenceWidth : kBackSize.x, kBackSize.y};
    }
};

GameObject* Build(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::SocialScreen);
    root->SetActive(false);  // every part wakes once it is wired
    // Made before the tab bar and the tabs, so it is drawn beneath them.
    GameObject* back = ScreenTemplates::Panel(root->transform(), "Background", 0, -2, kBackSize.x, kBackSize.y);
    back->GetComponent<Image>()->color = kBack;
    back->AddComponent<SettingsBacking>()->backing = RectOf(back);
    auto* window = root->AddComponent<UITabbedWindow>();

    GameObject* bar = ScreenTemplates::Panel(root->transform(), "TabBar", 0, 316, 520, 60, false);
    auto* arrow = bar->AddComponent<UITabArrowIndicator>();
    // Starts under the first tab, whose middle is also at -172.
    GameObject* pointer = ScreenTemplates::Panel(bar->transform(), "Arrow", -172, -27, 150, 6);
    pointer->GetComponent<Image>()->color = UITabArrowIndicator::kSelectedColor;
    arrow->arrowIndicatorTransform = RectOf(pointer);
    const char* tabTerms[] = {"UI_MENUS/SETTINGS_TAB", "UI_MENUS/SOCIAL_TAB", "UI_MENUS/STATS_TAB"};
    for (int i = 0; i < 3; ++i) {
        GameObject* tabButton = ScreenTemplates::ButtonWithLabel(bar->transform(), std::string("Tab") + std::to_string(i),
                                                                 tabTerms[i], -172.0f + 172.0f * static_cast<float>(i), 4, 164, 48);
        // The image is invisible but stays, because it is what takes the tab's taps.
        tabButton->GetComponent<Image>()->color = Color::Clear();
        // Pushed in tab order, so an entry's position here is the index that ShowTabIndex receives
        // for the same tab.
        arrow->tabTargetData.push_back({RectOf(tabButton), LabelOf(tabButton), Color::White()});
        Handle<UITabbedWindow> h(window);
        // The index is captured by value and also serves as the key, so the three actions on the
        // one window stay distinct.
        tabButton->GetComponent<Button>()->onClick.Add(Action::Keyed(window, static_cast<uintptr_t>(i), [h, i] {
            if (h) h->ShowTabIndex(i);
        }));
    }
    window->arrowController = arrow;

    GameObject* settings = BuildSettingsTab(root->transform());
    GameObject* social = UISocialTab::BuildTab(root->transform());
    GameObject* statistics = UIStatisticsTab::BuildTab(root->transform());
    // The order has to match the tab terms above: index 0 opens the settings, 1 the social tab and
    // 2 the statistics.
    window->tabChildren = {settings, social, statistics};
    // Wakes the window and its tabs together, now that the handles between them are set; further
    // wiring belongs above this line.
    root->SetActive(true);
    return root;
}

} // namespace

// Stores the builder under the path the screen manager loads from; no object is made here.
void SocialScreenTemplate::Register() { Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::SocialScreen), Build); }
