// The biome map and the "BiomeScreen" template it is the first tab of.
//
// Sections: the map, the unlock, the template.
#include "mining/UIBiomeSelectScreen.h"

#include <string>

#include "backend/PFCloudSave.h"
#include "core/AudioManager.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "events/UIHiddenEggBundle.h"
#include "mining/BiomeArt.h"
#include "mining/BiomeController.h"
#include "mining/UIBiomeButton.h"
#include "progression/Achievements.h"
#include "progression/UIPrestigeGate.h"
#include "progression/UIPrestigeTab.h"
#include "services/Analytics.h"
#include "state/GameDataBiomes.h"
#include "tutorials/FTETutorial_8.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "progression/UIQuestTab.h"
#include "ui/widgets/TabbedMenuTemplate.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

// ---- the map ----

void UIBiomeSelectScreen::Activate() {
    // The picture is copied into a static because GetButtonSpriteForBiome is static and has no
    // screen to ask. The copy is renewed at each activation, while the dictionary below is filled
    // only once.
    s_tundraWinterThemedImage = tundraWinterThemedImage;
    // The dictionary is shared by all instances and filled by the first one activated. emplace
    // keeps the first picture if a biome is listed twice. The fill comes before the buttons are
    // activated, so a lookup made from there on finds it.
    if (!s_dictPopulated) {
        for (const BiomeButtonDisplayData& d : buttonDisplayData) s_biomeButtonSpriteDict.emplace(d.biome, d.buttonSprite);
        s_dictPopulated = true;
    }
    if (!m_buttonInit) {
        m_buttonInit = true;
        // The list is brought to exactly one button per display entry: with one template button
        // and five entries the loop adds four. A null from the builder still takes a slot, so the
        // loop ends and the slot is skipped below. Without a builder the list stays short.
        if (buttons.size() > buttonDisplayData.size()) buttons.resize(buttonDisplayData.size());
        while (buttons.size() < buttonDisplayData.size() && buttonBuilder)
            buttons.emplace_back(buttonBuilder(buttonParent.get()));
    }
    UISubcanvas::Activate();
    for (size_t i = 0; i < buttons.size(); ++i) {
        UIBiomeButton* button = buttons[i].get();
        if (!button) continue;
        // The index is set before Activate so that the button already knows its biome when it
        // wakes. The cast is right only while the buttons stand in the value order of Biomes.
        button->biomeIndex = static_cast<Biomes>(i);
        button->Activate();
    }
    if (FTETutorial_8* tutorial = FTETutorial_8::Shown()) tutorial->OnOpenedBiomeMenu();
}

void UIBiomeSelectScreen::Deactivate() {
    UISubcanvas::Deactivate();
    for (const auto& button : buttons)
        if (button) button->Deactivate();
}

std::string UIBiomeSelectScreen::GetButtonSpriteForBiome(Biomes b) {
    if (!s_dictPopulated) return {};
    // This test comes before the lookup, so in the two winter seasons Snow never reaches the
    // dictionary, even if it has an entry there. Outside them Snow is looked up like the other
    // biomes.
    if (b == Biomes::Snow && (EventController::ACTIVE_SEASON == SpecialEvent::Winter ||
                              EventController::ACTIVE_SEASON == SpecialEvent::NewYear))
        return s_tundraWinterThemedImage;
    auto it = s_biomeButtonSpriteDict.find(b);
    return it == s_biomeButtonSpriteDict.end() ? std::string() : it->second;
}

// Clears only the shared statics, so the next Activate fills the dictionary again. A screen that
// already made its buttons keeps them, as m_buttonInit belongs to the instance.
void UIBiomeSelectScreen::ResetForTests() {
    s_biomeButtonSpriteDict.clear();
    s_dictPopulated = false;
    s_tundraWinterThemedImage.clear();
}

// ---- the unlock ----

void UIBiomeSelectScreen::CompleteUnlock(Biomes biome, bool asUnlock) {
    // Nothing is charged here: the caller must have taken the price already. The flag is set first
    // so that the save and the biome switch below run with the biome already unlocked.
    GameData::biomesUnlocked[static_cast<size_t>(biome)] = true;
    AudioManager::Play(ResourceManager::AudioLabel::BiomeUnlock);
    Achievements::EventBiomeUnlock(biome);
    Analytics::LogEvent("BiomeEvent", {{"content", std::string("Unlock")}, {"type", std::string(EnumName(biome))}});
    PFCloudSave::AttemptSave(false);
    BiomeController::SetBiome(biome, true, false, asUnlock);
    if (asUnlock)
        if (UIHUDController* hud = UIHUDController::Instance.get()) hud->UpdateBlockCallsToAction();
    // This runs for both values of asUnlock; only the HUD update above depends on it. Leaving for
    // the root comes last, after the unlock is recorded and the biome is set.
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
}

// ---- the template ----

namespace {

constexpr Color kButton{0.2f, 0.22f, 0.28f, 1};
constexpr Color kLock{0, 0, 0, 0.6f};
constexpr Color kPrice{0, 0, 0, 0.55f};
// The size is used both for the cell panel and for the grid in MapTab, so the two stay equal.
constexpr float kCellWidth = 164, kCellHeight = 88;

// Returns a label stretched from 12 units inside the parent's lower left corner, with its upper
// right edge left as Label made it. The caller relies on it carrying both a Text and a Localize.
GameObject* NameText(Transform* parent, const std::string& name, Color color) {
    GameObject* go = ScreenTemplates::Label(parent, name, "", 20);
    ScreenTemplates::FitToOneLine(go, 10);
    RectTransform* rt = RectOf(go);
    rt->anchorMin = {0, 0};
    rt->set_offsetMin({12, 12});
    go->GetComponent<Text>()->color = color;
    go->GetComponent<Text>()->alignment = TextAlign::UpperLeft;
    return go;
}

// Builds one map cell and hands its parts to the UIBiomeButton on it. MapTab uses it for the first
// button and also stores it as buttonBuilder, so later cells are built the same way.
UIBiomeButton* BuildButton(Transform* parent) {
    GameObject* go = ScreenTemplates::Panel(parent, "MapBiomeButton", 0, 0, kCellWidth, kCellHeight);
    auto* back = go->GetComponent<Image>();
    back->color = Color::White();
    auto* button = go->AddComponent<UIBiomeButton>();
    button->backgroundImage = back;
    GameObject* shade = ScreenTemplates::Panel(go->transform(), "Shade", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0, 0, 0, 0.25f};
    // The shade, cost and lock panels cover parts of the cell but take no raycasts, so a pointer
    // over them hits the cell's own image, whose object carries the Button.
    shade->GetComponent<Image>()->raycastTarget = false;
    GameObject* shadow = NameText(go->transform(), "NameShadow", {0, 0, 0, 1});
    GameObject* name = NameText(go->transform(), "Name", Color::White());
    button->biomeNameShadow = shadow->GetComponent<Text>();
    button->biomeNameLocShadow = shadow->GetComponent<Localize>();
    button->biomeName = name->GetComponent<Text>();
    button->biomeNameLoc = name->GetComponent<Localize>();

    GameObject* cost = ScreenTemplates::Panel(go->transform(), "Cost", 0, 0, 0, 0);
    RectTransform* cr = RectOf(cost);
    // With zero offsets the cost panel is exactly the right half of the cell: 82 by 88 units.
    cr->SetAnchors({0.5f, 0}, {1, 1});
    cr->set_offsetMin({0, 0});
    cr->set_offsetMax({0, 0});
    cost->GetComponent<Image>()->color = kPrice;
    cost->GetComponent<Image>()->raycastTarget = false;
    GameObject* icon = ScreenTemplates::Panel(cost->transform(), "Icon", 0, 14, 36, 36);
    icon->GetComponent<Image>()->raycastTarget = false;
    button->costImage = icon->GetComponent<Image>();
    GameObject* price = ScreenTemplates::Label(cost->transform(), "Price", "", 18);
    ScreenTemplates::FitToOneLine(price, 9);
    RectTransform* pr = RectOf(price);
    // The price fills the lower 45 percent of the cost panel: 39.6 units less 2 at the bottom
    // gives 37.6 high, and 82 less 4 on each side gives 74 wide.
    pr->SetAnchors({0, 0}, {1, 0.45f});
    pr->set_offsetMin({4, 2});
    pr->set_offsetMax({-4, 0});
    price->GetComponent<Localize>()->SetTerm("");
    button->costText = price->GetComponent<Text>();
    button->costRoot = cost;

    GameObject* lock = ScreenTemplates::Panel(go->transform(), "Lock", 0, 0, 0, 0);
    // The lock takes the same right half as the cost panel. Each has its own root object, so one
    // can be shown without the other.
    RectOf(lock)->SetAnchors({0.5f, 0}, {1, 1});
    RectOf(lock)->set_offsetMin({0, 0});
    RectOf(lock)->set_offsetMax({0, 0});
    lock->GetComponent<Image>()->color = kLock;
    lock->GetComponent<Image>()->raycastTarget = false;
    ScreenTemplates::FitToOneLine(ScreenTemplates::Label(lock->transform(), "Padlock", "UI_MENUS/BIOME_LOCKED", 18), 9);
    button->lockRoot = lock;

    // The click is bound to this UIBiomeButton, not to a biome. Which biome it means is settled
    // later, when Activate of the map sets biomeIndex.
    go->AddComponent<Button>()->onClick.Add(Action(button, &UIBiomeButton::OnBiomeClick));
    return button;
}

GameObject* MapTab(Transform* parent) {
    GameObject* panel = ScreenTemplates::Panel(parent, "BiomeMapTab", 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    // The tab is a canvas nested in the screen's, and a nested canvas needs its own raycaster for
    // its buttons to receive clicks.
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    auto* map = panel->AddComponent<UIBiomeSelectScreen>();
    GameObject* grid = ScreenTemplates::Panel(panel->transform(), "Buttons", 0, 0, 0, 0, false);
    RectTransform* gr = RectOf(grid);
    gr->StretchToParent();
    gr->set_offsetMin({8, 8});
    gr->set_offsetMax({-8, -8});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {kCellWidth, kCellHeight};
    layout->spacing = {6, 6};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns need 3 * 164 + 2 * 6 = 504 units, or 520 with the 8 unit margins on both
    // sides. A wider cell or another column has to fit the template's body.
    layout->constraintCount = 3;
    map->buttonParent = grid->transform();
    map->buttonBuilder = BuildButton;
    map->buttons.emplace_back(BuildButton(grid->transform()));
    // The entries follow the enum's values because Activate treats position i as biome i. Their
    // number also decides how many buttons Activate makes.
    for (Biomes b : EnumValues<Biomes>()) map->buttonDisplayData.push_back({b, BiomeArt::BackdropPath(b)});
    map->tundraWinterThemedImage = BiomeArt::WinterBackdropPath();
    UIHiddenEggBundle::Create(panel->transform(), "HiddenEgg", Struts::EasterEggUILocations::BiomeMenu, {1, 0}, {-22, 24}, {22, 28});
    return panel;
}

GameObject* EmptyTab(Transform* parent, const std::string& name) {
    GameObject* panel = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    return panel;
}

// The strip's quest panel, borrowed as tab 1 while the menu shows (the menu goes when it hides,
// the panel must not go with it); shown again as the tab it was when the menu comes back.
class QuestTabLoan : public Component {
public:
    // Must stay equal to the slot in tabChildren where Build puts the quest panel.
    static constexpr int32_t kTabIndex = 1;
    Handle<UIQuestTab> tab;
    Handle<Transform> body;
    Handle<UITabbedWindow> window;

    void OnEnable() override {
        UIQuestTab* quests = tab.get();
        // Right after Build the panel already sits in the body, so there is nothing to do. The
        // same return covers the OnEnable that may come before Build has filled the handles.
        if (!quests || quests->transform()->parent() == body.get()) return;
        quests->LendTo(body.get());
        // A window that has not finished its first show, or that last showed another tab, is left
        // alone; only a returning quest tab is switched on again.
        if (UITabbedWindow* w = window.get(); w && w->FirstShowDone() && w->m_lastIndex == kTabIndex)
            w->ToggleWindowActive(kTabIndex, true);
    }
    void OnDisable() override {
        if (UIQuestTab* quests = tab.get()) quests->GiveBack();
    }
};

GameObject* Build(Transform* parent) {
    TabbedMenuTemplate t = TabbedMenuTemplate::Build(
        parent, ScreenNames::BiomeScreen, {"UI_MENUS/BIOME_TAB_MAP", "UI_MENUS/BIOME_TAB_QUESTS", "UI_MENUS/BIOME_TAB_PRESTIGE"}, 160);
    t.window->tabChildren.emplace_back(MapTab(t.body));
    // Tab 1 is the quests tab, made with the HUD's quest strip at the start of play: the menu takes
    // its panel. Without one (a menu made on its own) the slot stays empty and its button hidden.
    if (UIQuestTab* quests = UIQuestTab::Instance.get()) {
        quests->LendTo(t.body);
        t.window->tabChildren.emplace_back(quests->gameObject());
        auto* loan = t.root->AddComponent<QuestTabLoan>();
        loan->tab = quests;
        loan->body = t.body;
        loan->window = t.window;
    } else {
        // The placeholder keeps the positions in step with the three tab buttons: without it the
        // prestige panel would slide into slot 1 under the quests button.
        t.window->tabChildren.emplace_back(EmptyTab(t.body, "QuestTab"));
        t.buttons[1]->SetActive(false);
    }
    // The prestige tab shows once The End is unlocked, and for good after the first prestige.
    t.window->tabChildren.emplace_back(UIPrestigeTab::BuildPanel(t.body, t.buttons[0]));
    auto* gate = t.root->AddComponent<UIPrestigeGate>();
    gate->showOnAvailable = true;
    // The handlers hold a handle instead of a raw pointer, so a gate event that arrives after the
    // button is destroyed does nothing.
    Handle<GameObject> prestigeButton(t.buttons[2]);
    const auto showButton = [prestigeButton](bool on) {
        if (GameObject* b = prestigeButton.get()) b->SetActive(on);
    };
    using GateHandler = Event<const BaseEventData&>::Handler;
    gate->OnPrestigeEnable.Add(GateHandler::Keyed(gate, 1, [showButton](const BaseEventData&) { showButton(true); }));
    gate->OnPrestigeDisable.Add(GateHandler::Keyed(gate, 0, [showButton](const BaseEventData&) { showButton(false); }));
    // The button is hidden before the root is activated, so an enable event raised during
    // activation is not overwritten by this line.
    t.buttons[2]->SetActive(false);
    t.root->SetActive(true);
    return t.root;
}

} // namespace

void UIBiomeSelectScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::BiomeScreen), Build);
}
