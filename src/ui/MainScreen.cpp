#include "ui/MainScreen.h"

#include <array>

#include "abilities/ui/SkillPointAvailablePip.h"
#include "core/GameModule.h"
#include "core/ResourceManager.h"
#include "engine/Resources.h"
#include "items/UIHUDFurnaceIndicator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/UIRunicCount.h"
#include "mining/InventoryPop.h"
#include "pickaxes/PickaxePowerGUI.h"
#include "store/EliteAnimationScript.h"
#include "store/StoreItemAvailablePip.h"
#include "ui/GUI_imagePulse.h"
#include "ui/PopupViewController.h"
#include "ui/mainGUI.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"
#include "ui/UIHUDStrips.h"
#include "ui/UISaveWarning.h"
#include "ui/UIPickCount.h"
#include "ui/widgets/UILandscapeScaler.h"

using namespace engine;

namespace {

constexpr float kBarHeight = 112;
constexpr Color kBar{0.1f, 0.1f, 0.13f, 0.92f};
constexpr Color kPip{0.9f, 0.15f, 0.15f, 1};

RectTransform* Anchor(GameObject* go, Vector2 min, Vector2 max, Vector2 pivot) {
    RectTransform* rt = RectOf(go);
    rt->SetAnchors(min, max);
    rt->pivot = pivot;
    return rt;
}

GameObject* BuildMain(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::Main, false);
    root->AddComponent<MainScreen>()->isRootScreen = true;
    return root;
}

struct MenuButtonRow {
    const char* name;
    const char* term;
    void (UIHUDController::*toggle)();
    Handle<HUDButtonHighlight> UIHUDController::*highlight;
    Handle<RectTransform> UIHUDController::*loc;
};

// The runic held, under the picks counter's right end; a tap opens the runic packs.
GameObject* BuildRunicCount(Transform* hud) {
    GameObject* pill = ScreenTemplates::Panel(hud, "RunicCount", -20, -124, 150, 46);
    Anchor(pill, {1, 1}, {1, 1}, {1, 1});
    pill->GetComponent<Image>()->color = {0.16f, 0.09f, 0.3f, 0.85f};
    GameObject* icon = ScreenTemplates::Panel(pill->transform(), "RunicIcon", 6, 0, 38, 38);
    Anchor(icon, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
    icon->GetComponent<Image>()->sprite = "Textures/GUI/RunicIcon";
    icon->GetComponent<Image>()->raycastTarget = false;
    GameObject* amount = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(pill->transform(), "RunicText", "", 26));
    RectOf(amount)->set_offsetMin({50, 0});
    RectOf(amount)->set_offsetMax({-8, 0});
    auto* count = pill->AddComponent<UIRunicCount>();
    count->targetText = amount->GetComponent<Text>();
    pill->AddComponent<Button>()->onClick.Add(Action(count, &UIRunicCount::ShowRunicStore));
    return pill;
}

GameObject* BuildHUD(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::UIHUDController, false);
    auto* hud = root->AddComponent<UIHUDController>();
    hud->isHud = true;
    root->AddComponent<UIHUDStrips>();

    // The picks counter along the top.
    GameObject* counter = ScreenTemplates::Panel(root->transform(), "PickCount", 0, -12, -40, 104);
    Anchor(counter, {0, 1}, {1, 1}, {0.5f, 1});
    counter->GetComponent<Image>()->color = {0, 0, 0, 0.45f};
    counter->GetComponent<Image>()->raycastTarget = false;
    GameObject* picks = ScreenTemplates::Label(counter->transform(), "PicksText", "", 34);
    RectTransform* pr = Anchor(picks, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    pr->sizeDelta = {480, 52};
    pr->anchoredPosition = {0, -6};
    GameObject* pps = ScreenTemplates::Label(counter->transform(), "PPSText", "", 22);
    RectTransform* ppr = Anchor(pps, {0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    ppr->sizeDelta = {300, 34};
    ppr->anchoredPosition = {0, 8};
    auto* count = counter->AddComponent<UIPickCount>();
    count->picksText = picks->GetComponent<Text>();
    count->ppsText = pps->GetComponent<Text>();
    count->ppsTextRect = ppr;
    count->ppsNormalColor = {0.8f, 0.85f, 0.9f, 1};

    // The menu bar along the bottom: six buttons in the order of the lock bits.
    GameObject* bar = ScreenTemplates::Panel(root->transform(), "MenuBar", 0, 0, 0, kBarHeight);
    Anchor(bar, {0, 0}, {1, 0}, {0.5f, 0});
    bar->GetComponent<Image>()->color = kBar;
    const std::array<MenuButtonRow, 6> rows{{
        {"Inventory", "UI_MENUS/HUD_INVENTORY", &UIHUDController::ToggleInventory, &UIHUDController::inventoryHighlight,
         &UIHUDController::invLoc},
        {"Store", "UI_MENUS/HUD_STORE", &UIHUDController::ToggleStore, &UIHUDController::storeHighlight,
         &UIHUDController::storeLoc},
        {"Player", "UI_MENUS/HUD_PLAYER", &UIHUDController::ToggleEquip, &UIHUDController::playerHighlight,
         &UIHUDController::playerLoc},
        {"Chest", "UI_MENUS/HUD_CHESTS", &UIHUDController::ToggleChest, &UIHUDController::chestHightlight,
         &UIHUDController::chestLoc},
        {"Biome", "UI_MENUS/HUD_MAP", &UIHUDController::ToggleBiome, &UIHUDController::mapHighlight,
         &UIHUDController::mapLoc},
        {"Settings", "UI_MENUS/HUD_SETTINGS", &UIHUDController::ToggleSettings, &UIHUDController::settingsHighlight,
         &UIHUDController::settingsLoc},
    }};
    std::array<GameObject*, 6> buttons{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string name = rows[i].name;
        GameObject* button = ScreenTemplates::Panel(bar->transform(), name + "Button", 0, 0, -8, -12);
        const float x0 = static_cast<float>(i) / 6.0f, x1 = static_cast<float>(i + 1) / 6.0f;
        Anchor(button, {x0, 0}, {x1, 1}, {0.5f, 0.5f});
        auto* image = button->GetComponent<Image>();
        image->sprite = "HUD/" + name;
        button->AddComponent<Button>()->onClick.Add(Action(hud, rows[i].toggle));
        GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(button->transform(), "Label", rows[i].term, 17));
        RectTransform* lr = Anchor(label, {0, 0}, {1, 0}, {0.5f, 0});
        // A little inside the button: at a small window the drawn letters run wider than the fit
        // measures, and the first button's label would lose a letter to the window's edge.
        lr->sizeDelta = {-10, 26};
        lr->anchoredPosition = {0, 4};
        auto* highlight = button->AddComponent<HUDButtonHighlight>();
        highlight->buttonImage = image;
        highlight->normal = "HUD/" + name;
        highlight->highlight = "HUD/" + name + "Selected";
        hud->buttonImages[i] = image;
        hud->*rows[i].highlight = highlight;
        hud->*rows[i].loc = RectOf(button);
        buttons[i] = button;
    }
    hud->runicLoc = RectOf(BuildRunicCount(root->transform()));
    PickaxePowerGUI::Build(root->transform());
    UIHUDFurnaceIndicator::Build(root->transform());
    hud->menuBarLoc = RectOf(bar);

    // Notice dots on the inventory, chest and map buttons.
    auto pip = [](GameObject* button) {
        GameObject* dot = ScreenTemplates::Panel(button->transform(), "Pip", -6, -6, 18, 18);
        Anchor(dot, {1, 1}, {1, 1}, {1, 1});
        dot->GetComponent<Image>()->color = kPip;
        dot->GetComponent<Image>()->raycastTarget = false;
        dot->SetActive(false);
        return dot;
    };
    hud->inventoryPipRoot = pip(buttons[0]);
    // The store button's dot: a gear item or a pickaxe to buy with what the player holds.
    auto* storePip = buttons[1]->AddComponent<StoreItemAvailablePip>();
    storePip->useGearBuy = storePip->usePickaxeBuy = true;
    storePip->targetObject = pip(buttons[1]);
    // The player button's VIP shield.
    EliteAnimationButtonScript::Attach(buttons[2], hud->playerHighlight.get());
    // The player button's dot: a skill point to buy or an ability to upgrade.
    auto* skillPip = buttons[2]->AddComponent<SkillPointAvailablePip>();
    skillPip->targetGameobject = pip(buttons[2]);
    skillPip->showForSkill = skillPip->showForAbility = true;
    hud->chestPipRoot = pip(buttons[3]);
    hud->biomePipRoot = pip(buttons[4]);
    return root;
}

} // namespace

void MainScreen::RegisterTemplates() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::Main), BuildMain);
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::UIHUDController), BuildHUD);
}

UIScreenManager::UIScreen* MainScreen::ShowHUDScreen(UIScreenManager* manager, const std::string& name) {
    if (!manager) return nullptr;
    manager->Show(name);
    UIScreen* screen = manager->LoadedScreen(name);
    if (!screen) return nullptr;
    // Beside the UI root rather than in it, in a layer of their own below it, so that the menus
    // and modals the root shows draw over the HUD, as they do when the HUD is one of the root's
    // own screens. Each new one goes under those placed before it.
    if (RectTransform* layer = HUDLayer(manager)) {
        RectTransform* rt = RectOf(screen->gameObject());
        rt->SetParent(layer, false);
        rt->SetSiblingIndex(0);
    }
    return screen;
}

RectTransform* MainScreen::HUDLayer(UIScreenManager* manager) {
    RectTransform* uiRoot = manager ? manager->uiRoot.get() : nullptr;
    RectTransform* canvasRoot = uiRoot ? uiRoot->parentRect() : nullptr;
    if (!canvasRoot) return nullptr;
    if (Transform* found = canvasRoot->Find(kHUDLayerName)) return RectOf(found->gameObject());
    // The whole screen in portrait; in landscape the part right of the menus (which the UI root
    // keeps on the left), where the mining field is.
    GameObject* layer = CreateUIObject(kHUDLayerName, canvasRoot);
    RectTransform* rt = RectOf(layer);
    rt->StretchToParent();
    rt->SetSiblingIndex(0);
    SpanHUDLayer(rt, manager);
    return rt;
}

void MainScreen::SpanHUDLayer(RectTransform* rt, const UIScreenManager* manager) {
    if (!manager) manager = UIScreenManager::Instance.get();
    if (!rt || !manager) return;
    auto* scaler = rt->gameObject()->AddComponent<UILandscapeScaler>();
    scaler->rt = rt;
    scaler->landscapeMinAnchor = {manager->landscapeAnchor.x, 0};
    scaler->landscapeMaxAnchor = {1, 1};
    scaler->CheckOrientation();  // at once: what stands in it lays out before the next frame
}

UIHUDController* MainScreen::CreateHUD(UIScreenManager* manager) {
    UIScreen* screen = ShowHUDScreen(manager, ScreenNames::UIHUDController);
    return screen ? screen->GetComponent<UIHUDController>() : nullptr;
}

UIHUDController* MainScreen::ShowHUDScreens(UIScreenManager* manager) {
    UIHUDController* hud = CreateHUD(manager);
    // The subsystems' strips, each placed under the HUD (nothing for one not registered); the pick
    // sink's pull-down panel first, so that it covers the strips it opens over.
    for (const char* strip : {ScreenNames::UIBlockSyncPanel, ScreenNames::UIAbilityScreen, ScreenNames::UIBuffStrip,
                              ScreenNames::BossQuestPanel, ScreenNames::ChestDiscoverPanel, ScreenNames::UIEventHUDButtons,
                              ScreenNames::UICTAPanel})
        ShowHUDScreen(manager, strip);
    // The warning that saving fails draws over every screen and popup, just after the UI root:
    // wherever the player is, it is seen (it takes no taps).
    if (UIScreen* warning = ShowHUDScreen(manager, UISaveWarning::kScreenName))
        if (RectTransform* uiRoot = manager->uiRoot.get(); uiRoot && uiRoot->parentRect())
            RectOf(warning->gameObject())->SetSiblingIndex(uiRoot->GetSiblingIndex());  // it stands before the root now
    return hud;
}

void MainScreen::Start() {
    // A game reset destroys every screen, the HUD's among them, and shows this one again a frame
    // later, once they are gone: it brings the HUD and its strips back as the start built them,
    // and the item flights and the kill feed go to the new HUD.
    // (Only where a HUD stood: the layer it stood in outlives it.)
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager || manager->LoadedScreen(ScreenNames::UIHUDController)) return;
    RectTransform* uiRoot = manager->uiRoot.get();
    RectTransform* canvasRoot = uiRoot ? uiRoot->parentRect() : nullptr;
    if (!canvasRoot || !canvasRoot->Find(kHUDLayerName)) return;
    UIHUDController* hud = ShowHUDScreens(manager);
    if (InventoryPop* pop = ResourceManager::inventoryPop.get()) pop->Bind(hud);
}

void MainScreen::BuildSceneUI() {
    // The screen watcher's timers are game-wide and outlive the scene, so the watcher does too:
    // one for the program, made with the first main scene. The window is resizable, so besides
    // the phone's one-second check it runs the drag-resize check.
    if (!GUIextensions::Instance) {
        GameObject* watcher = GameObject::Create("GUIextensions");
        Object::DontDestroyOnLoad(watcher);
        watcher->AddComponent<GUIextensions>()->WatchWindowDrags();
    }
    // Every subsystem's screens, in registration order, before the canvas shows the first one.
    GameModules::RegisterScreens();
    UIScreenManager* manager = ScreenTemplates::CreateMainCanvas(ScreenNames::Main);
    UIHUDController* hud = ShowHUDScreens(manager);
    // The legacy frame first: it lays out the rectangles the others read when they start.
    GameObject* gui = GameObject::Create("GUI");
    gui->AddComponent<mainGUI>();
    gui->AddComponent<GUI_pointsHUD>();
    GUI_imagePulse::Create(gui, manager ? manager->overLayer.get() : nullptr);
    // Won items fly into the HUD's buttons and bursts of breaks list their blocks over it.
    InventoryPop::Create(gui, hud);
    PopupViewController::Create();
}
