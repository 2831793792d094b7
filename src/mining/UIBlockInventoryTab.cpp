/*
 * Fills the tab with block groups, shows those that have something to show, and builds the
 * templates they come from. The first Activate takes the groups, preloaded ones first and pooled
 * ones after, and keeps them in m_widgets, whose order must match biomeTabExpanded because the
 * open states are paired with groups by index. While the tab is active, each added block runs
 * RefreshHiddenGroups, which tests the player's counts with HasBlocksInList, switches groups on or
 * off and refits the scroll list. The second half holds build functions that wire a cell, a group
 * and the whole panel; they run when a template is instantiated, not when it is made.
 */
#include "mining/UIBlockInventoryTab.h"

// Sections: the tab | hiding empty groups | the templates

#include <algorithm>
#include <string>

#include "core/PoolController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BiomeController.h"
#include "mining/BlockData.h"
#include "mining/BlockLevelManager.h"
#include "mining/UIBlockBiomeGroup.h"
#include "mining/UIBlockWidget.h"
#include "state/GameDataInventory.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/TabbedMenuTemplate.h"

using namespace engine;

// ---- the tab ----

UIBlockBiomeGroup* UIBlockInventoryTab::TakeGroup() {
    // The size of m_widgets is the index of the next preloaded group, so a caller must append each
    // group it takes before it asks for another. With two preloaded groups the first two calls
    // return those and the third spawns from the pool. An empty preloaded slot falls through to
    // the pool as well.
    if (m_widgets.size() < preloadedGroups.size())
        if (UIBlockBiomeGroup* g = preloadedGroups[m_widgets.size()].get()) return g;
    // Without a prototype or a parent nothing can be spawned; callers skip the null and go on.
    if (!biomePrototype || !layout) return nullptr;
    Transform* t = M8::PoolController::Spawn(kGroupPool, biomePrototype->name, biomePrototype->name, layout.get());
    return t ? t->gameObject()->GetComponent<UIBlockBiomeGroup>() : nullptr;
}

// The groups are built once per tab and reused on later activations. Each activation then applies
// the remembered open states and subscribes to added blocks.
void UIBlockInventoryTab::Activate() {
    UISubcanvas::Activate();
    if (!m_init) {
        // One group a biome and the four special groups after them: the pool holds them all, so
        // it never has to grow past its limit (which it warns about).
        const int groups = static_cast<int>(EnumCount<Biomes>()) + 4;
        // Preloaded groups need no place in the pool: with 10 biomes and 3 preloaded groups it
        // would be 14 - 3 = 11. The floor of 1 covers the case where the preloaded groups are
        // enough.
        const int capacity = std::max(1, groups - static_cast<int>(preloadedGroups.size()));
        if (biomePrototype)
            if (M8::PoolController* pool = M8::PoolController::CreatePool(kGroupPool))
                if (pool->CapacityCount(biomePrototype->name) == 0) pool->AddType(biomePrototype, capacity, capacity);
        // The enum's order becomes the display order and the index into biomeTabExpanded, so saved
        // open states depend on it.
        for (Biomes b : EnumValues<Biomes>()) {
            UIBlockBiomeGroup* g = TakeGroup();
            if (!g) continue;
            g->targetBiome = b;
            g->showSpecialBlocks = g->showSeasonalBlocks = g->showBossSoulBlocks = false;
            m_widgets.emplace_back(g);
            if (b == Biomes::Plain) plainBiomeGroup = g;
        }
        // The four special groups after the biomes, each showing its own kind alone.
        for (auto* slot : {&specialGroup, &mythicalGroup, &bossGroup, &seasonalGroup}) {
            UIBlockBiomeGroup* g = TakeGroup();
            if (!g) continue;
            // Moves the group to the end of its parent, so the special groups end up below the
            // biomes in the order of this loop.
            g->transform()->SetAsLastSibling();
            // The slot being filled decides the kind: exactly one of these four flags comes out
            // true for each group.
            g->showSpecialBlocks = slot == &specialGroup;
            g->showMythicalBlocks = slot == &mythicalGroup;
            g->showBossSoulBlocks = slot == &bossGroup;
            g->showSeasonalBlocks = slot == &seasonalGroup;
            g->showOutOfSeasonBlocks = true;
            *slot = g;
            m_widgets.emplace_back(g);
        }
        RefreshHiddenGroups();
        m_init = true;
    }
    // Counts may have changed while the tab was inactive and not listening, so visibility is
    // worked out anew on each activation.
    RefreshHiddenGroups();
    for (size_t i = 0; i < m_widgets.size(); ++i) {
        UIBlockBiomeGroup* g = m_widgets[i].get();
        if (!g) continue;
        g->OnActivate();
        // Groups beyond the end of biomeTabExpanded are closed. The last argument suppresses the
        // animation, so the tab appears with its groups already in their remembered state.
        g->ToggleView(i < biomeTabExpanded.size() && biomeTabExpanded[i], true);
    }
    // The remembered states closed a lone first-biome group the refresh had opened: open it again.
    RefreshHiddenGroups();
    Subscribe(true);
    // Comes after the groups have been opened or closed, because the fit adds up the heights they
    // have at this moment.
    if (RectTransform* r = layout.get()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(r);
        FitListToGroups(r);
    }
}

// The groups stay in m_widgets and m_init stays true, so the next Activate finds them again and
// builds nothing.
void UIBlockInventoryTab::Deactivate() {
    UISubcanvas::Deactivate();
    Subscribe(false);
    for (auto& g : m_widgets)
        if (g) g->OnDeactivate();
}

void UIBlockInventoryTab::Subscribe(bool on) {
    const auto handler = Delegate<void(BlockIndex, int32_t)>(this, &UIBlockInventoryTab::OnBlockAdded);
    // Removing first makes the call repeatable: activating twice still leaves one registration,
    // and so one refresh per added block.
    GameData::BlockAddedEvent.Remove(handler);
    if (on) GameData::BlockAddedEvent.Add(handler);
}

// Which block came in does not matter; visibility is recomputed for all groups from the current
// counts.
void UIBlockInventoryTab::OnBlockAdded(BlockIndex, int32_t) { RefreshHiddenGroups(); }

// ---- hiding empty groups ----

bool UIBlockInventoryTab::HasBlocksInList(const std::vector<BlockIndex>& p_list, bool p_allowSpecial, bool p_allowSeasonal,
                                          bool p_allowMythical, bool p_allowBoss) {
    // True at the first held block whose kinds are all allowed; an empty list gives false. Each
    // flag is tested on its own, so a block that is both special and seasonal passes only if both
    // are allowed. Blocks without data are passed over, even when held.
    const auto& data = BlockLevelManager::BlockDataDict();
    for (BlockIndex b : p_list) {
        if (GameData::GetBlockCount(b) <= 0) continue;
        auto it = data.find(b);
        if (it == data.end() || !it->second) continue;
        const BlockData& d = *it->second;
        if (d.isSpecialBlock && !p_allowSpecial) continue;
        if (d.IsSeasonal && !p_allowSeasonal) continue;
        if (d.isMythicalBlock && !p_allowMythical) continue;
        if (d.isBossSoul && !p_allowBoss) continue;
        return true;
    }
    return false;
}

namespace {
void ShowGroup(UIBlockBiomeGroup* g, bool show) {
    if (!g) return;
    // SetActive is called only on a real change, but a shown group is updated each time, so its
    // view follows new counts even if it was visible before. The group is activated before its
    // update.
    if (g->gameObject()->activeSelf() != show) g->gameObject()->SetActive(show);
    if (show) g->UpdateView();
}
} // namespace

// Decides the visibility of every group, the hint and the lone first-biome group in one pass. It
// has to run after m_widgets and the special handles are filled; handles that are still empty are
// skipped.
void UIBlockInventoryTab::RefreshHiddenGroups() {
    bool anyHas = false, anyNotPlain = false;
    for (auto& handle : m_widgets) {
        UIBlockBiomeGroup* g = handle.get();
        if (!g) continue;
        // With all four kinds disallowed, a biome counts only for its ordinary blocks: one where
        // the player holds nothing but a special block stays hidden.
        const bool has = HasBlocksInList(BiomeController::BlockBiomeAffiliationDict[g->targetBiome], false, false, false, false);
        ShowGroup(g, has);
        if (has) {
            anyHas = true;
            anyNotPlain = anyNotPlain || g->targetBiome != Biomes::Plain;
        }
    }
    const bool special = HasBlocksInList(BiomeController::SpecialBlocks, true, false, false, false);
    const bool seasonal = HasBlocksInList(BiomeController::SeasonalBlocks, false, true, false, false);
    // The loop above also visited the special groups, since m_widgets holds them too, and judged
    // them by their targetBiome. These four calls set their real visibility and so must come after
    // it.
    ShowGroup(specialGroup.get(), special);
    ShowGroup(seasonalGroup.get(), seasonal);
    ShowGroup(mythicalGroup.get(), HasBlocksInList(BiomeController::MythicalBlocks, false, false, true, false));
    ShowGroup(bossGroup.get(), HasBlocksInList(BiomeController::SoulBlocks, false, false, false, true));
    if (GameObject* hint = tutorialText.get()) {
        const bool showHint = !special && !seasonal && !anyHas;
        if (hint->activeSelf() != showHint) hint->SetActive(showHint);
    }
    // A player who holds only blocks of the first biome finds that group open.
    if (!special && !seasonal && anyHas && !anyNotPlain)
        if (UIBlockBiomeGroup* plain = plainBiomeGroup.get(); plain && !plain->isExpanded()) plain->ExpandView(true);
    // Groups may have appeared, vanished or opened above, so the list's height is out of date by
    // now.
    if (RectTransform* r = layout.get()) FitListToGroups(r);
}

// Adds up padding, the heights of the active children and the gaps between them. With padding of 6
// at top and bottom, spacing of 6 and three closed groups of 52, the result is 12 + 156 + 12 =
// 180. A list without a vertical layout group is left as it is.
void UIBlockInventoryTab::FitListToGroups(RectTransform* list) {
    if (!list) return;
    auto* group = list->gameObject()->GetComponent<VerticalLayoutGroup>();
    if (!group) return;
    float height = group->padding.top + group->padding.bottom;
    int shown = 0;
    for (Transform* child : list->children()) {
        auto* rt = ComponentCast<RectTransform>(child);
        if (!rt || !child->gameObject()->activeSelf()) continue;
        height += rt->sizeDelta.y;
        ++shown;
    }
    // There is one gap fewer than there are groups; the test keeps an empty list from losing a gap
    // it never had.
    if (shown > 1) height += group->spacing * static_cast<float>(shown - 1);
    list->sizeDelta.y = height;
}

void UIBlockInventoryTab::LoadExpanded(const std::vector<bool>& saved) {
    // Starts from all closed at the current length, so a shorter save leaves the remaining groups
    // closed and surplus entries of a longer one are dropped. Entries are matched by position
    // alone.
    biomeTabExpanded.assign(MemoryLength(), false);
    std::copy_n(saved.begin(), std::min(saved.size(), biomeTabExpanded.size()), biomeTabExpanded.begin());
}

void UIBlockInventoryTab::ResetForTests() {
    // The open states are static and shared by all tabs, so they would otherwise carry over from
    // one test to the next.
    biomeTabExpanded.assign(MemoryLength(), false);
    UIBlockBiomeGroup::ResetForTests();
}

// ---- the templates ----

namespace {

constexpr Color kGroupBack{0.17f, 0.18f, 0.24f, 1};
constexpr Color kHeader{0.3f, 0.32f, 0.4f, 1};
// Used for both the cell and the grid that places it, and the height also for the group's own
// height; the three must agree.
constexpr float kBlockInventoryTabCellWidth = 96, kBlockInventoryTabCellHeight = 112;

std::shared_ptr<Template> CellTemplate(bool selectable, void (UIBlockWidget::*onTap)(), const std::string& kind) {
    auto t = std::make_shared<Template>();
    t->name = kind + (selectable ? "PickCell" : "Cell");
    // The build runs long after this function has returned, so everything is captured by value. It
    // takes a copy of the name rather than the template pointer, which would make the template own
    // itself.
    t->build = [selectable, onTap, name = t->name](Transform* parent) {
        GameObject* go = CreateUIObject(name, parent);
        RectOf(go)->sizeDelta = {kBlockInventoryTabCellWidth, kBlockInventoryTabCellHeight};
        auto* widget = go->AddComponent<UIBlockWidget>();
        widget->background = go->AddComponent<Image>();
        // Plain cells take no hits, so touches pass through to what lies behind them.
        widget->background->raycastTarget = false;
        widget->fadeGroup = go->AddComponent<CanvasGroup>();
        GameObject* icon = ScreenTemplates::Panel(go->transform(), "Icon", 0, 14, 60, 60);
        widget->blockImage = icon->GetComponent<Image>();
        widget->blockImage->raycastTarget = false;
        GameObject* name = ScreenTemplates::Label(go->transform(), "Name", "", 15);
        RectTransform* nr = RectOf(name);
        // Name and count are strips along the cell's bottom edge, each 4 narrower than the cell
        // (96 - 4 = 92). The name spans 22 to 42 above the edge, the count 2 to 24.
        nr->SetAnchors({0, 0}, {1, 0});
        nr->pivot = {0.5f, 0};
        nr->sizeDelta = {-4, 20};
        nr->anchoredPosition = {0, 22};
        ScreenTemplates::FitToOneLine(name, 9);
        widget->nameLoc = name->GetComponent<Localize>();
        widget->nameText = name->GetComponent<Text>();
        GameObject* count = ScreenTemplates::Label(go->transform(), "Count", "", 18);
        RectTransform* cr = RectOf(count);
        cr->SetAnchors({0, 0}, {1, 0});
        cr->pivot = {0.5f, 0};
        cr->sizeDelta = {-4, 22};
        cr->anchoredPosition = {0, 2};
        count->GetComponent<Text>()->color = {1, 0.92f, 0.6f, 1};
        widget->countText = count->GetComponent<Text>();
        // A picker's cell is one button: the tap chooses its block.
        if (selectable) {
            // The button needs a graphic that can be hit, so the background's hit test is switched
            // back on. The action is bound to the widget, not to a particular block.
            widget->background->raycastTarget = true;
            go->AddComponent<Button>()->onClick.Add(Action(widget, onTap ? onTap : &UIBlockWidget::OnSelectBlock));
        }
        return go;
    };
    return t;
}

} // namespace

std::shared_ptr<Template> UIBlockInventoryTab::GroupTemplate(bool picker, void (UIBlockWidget::*onTap)(), const std::string& kind) {
    // Made once per group template, so all groups built from it share one cell template; the
    // capture below keeps it alive.
    auto cell = CellTemplate(picker, onTap, kind);
    auto t = std::make_shared<Template>();
    t->name = kind + (picker ? "PickGroup" : "Group");
    t->build = [cell, picker, name = t->name](Transform* parent) {
        GameObject* go = CreateUIObject(name, parent);
        go->SetActive(false);  // wakes once wired
        RectTransform* gr = RectOf(go);
        gr->sizeDelta = {0, 52};
        go->AddComponent<Image>()->color = kGroupBack;
        go->AddComponent<LayoutElement>();
        auto* group = go->AddComponent<UIBlockBiomeGroup>();
        group->isFurnace = picker;
        group->blockSelectPrototype = cell;
        // The group works out its own height from this value, so it must equal the grid's cell
        // height.
        group->cellHeight = kBlockInventoryTabCellHeight;

        GameObject* header = ScreenTemplates::Panel(go->transform(), "Header", 0, 0, 0, group->headerHeight);
        RectTransform* hr = RectOf(header);
        hr->SetAnchors({0, 1}, {1, 1});
        hr->pivot = {0.5f, 1};
        hr->sizeDelta = {0, group->headerHeight};
        header->GetComponent<Image>()->color = kHeader;
        group->mainButton = header->AddComponent<Button>();
        GameObject* title = ScreenTemplates::Label(header->transform(), "Title", "", 24);
        title->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
        RectOf(title)->set_offsetMin({16, 0});
        group->biomeNameLocalizer = title->GetComponent<Localize>();
        GameObject* mark = ScreenTemplates::Label(header->transform(), "Mark", "", 30);
        mark->GetComponent<Text>()->alignment = TextAlign::MiddleRight;
        RectOf(mark)->set_offsetMax({-16, 0});
        Object::DestroyImmediate(mark->GetComponent<Localize>());  // "+" or "-", set in code
        group->expandMark = mark->GetComponent<Text>();

        GameObject* blocks = CreateUIObject("Blocks", go->transform());
        RectTransform* br = RectOf(blocks);
        // Fills the group except for the header strip, so the cells' area grows with the group's
        // height while the header keeps its own.
        br->StretchToParent();
        br->set_offsetMax({0, -group->headerHeight});
        auto* grid = blocks->AddComponent<GridLayoutGroup>();
        grid->cellSize = {kBlockInventoryTabCellWidth, kBlockInventoryTabCellHeight};
        // Spacing and column count are read from the group's fields, so the grid and the group's
        // height calculation agree. A full row takes 8 + 5 × 96 + 4 × 4 = 504 units of width.
        grid->spacing = {group->cellSpacing, group->cellSpacing};
        grid->padding.left = 8;
        grid->padding.top = group->cellSpacing;
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = group->cellsPerRow;
        group->layoutTransform = br;
        go->SetActive(true);
        return go;
    };
    return t;
}

RectTransform* UIBlockInventoryTab::BuildGroupList(Transform* parent) {
    GameObject* viewport = ScreenTemplates::Panel(parent, "Viewport", 0, 0, 0, 0);
    RectTransform* vr = RectOf(viewport);
    vr->StretchToParent();
    vr->set_offsetMin({6, 6});
    vr->set_offsetMax({-6, -6});
    viewport->GetComponent<Image>()->color = {0, 0, 0, 0.01f};  // takes the drags
    // The returned column is what becomes the tab's layout: groups are spawned under it and
    // FitListToGroups sets its height.
    return RectOf(TabbedMenuTemplate::ScrollingColumn(viewport, "Groups", 6)->gameObject());
}

GameObject* UIBlockInventoryTab::BuildTab(Transform* parent) {
    GameObject* panel = ScreenTemplates::Panel(parent, "BlockInventoryTab", 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    auto* tab = panel->AddComponent<UIBlockInventoryTab>();
    // Prototype and list must both be set before the first Activate, as TakeGroup gives no pooled
    // group without them.
    tab->biomePrototype = GroupTemplate(false);
    tab->layout = BuildGroupList(panel->transform());

    GameObject* hint = ScreenTemplates::Label(panel->transform(), "EmptyHint", "UI_MENUS/INVENTORY_EMPTY", 24);
    RectOf(hint)->set_offsetMin({30, 0});
    RectOf(hint)->set_offsetMax({-30, 0});
    // Hidden until RefreshHiddenGroups finds nothing to show.
    hint->SetActive(false);
    tab->tutorialText = hint;
    return panel;
}
