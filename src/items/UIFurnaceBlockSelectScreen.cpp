// Sections: showing · choosing and closing · opening the current biome · the template.
#include "items/UIFurnaceBlockSelectScreen.h"

#include <algorithm>

#include "core/PoolController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "events/UIHiddenEggBundle.h"
#include "items/FurnaceController.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/UIBlockBiomeGroup.h"
#include "mining/UIBlockInventoryTab.h"
#include "mining/UIBlockWidget.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/ScrollViewTween.h"

using namespace engine;

namespace {
int32_t HeldFurnaceBlockSelectScreen(BlockIndex b) { return GameData::GetBlockCount(b); }

// Whether the player holds any ingredient of the block's recipe.
bool HoldsAnIngredientOf(BlockIndex b) {
    const BlockData* data = BlockCatalog::GetBlockData(b);
    // A block unknown to the catalog counts as not makeable, and so does one with an empty recipe.
    // One held ingredient is enough; the amounts the recipe asks for are not compared.
    if (!data) return false;
    return std::any_of(data->FurnaceRecipe.begin(), data->FurnaceRecipe.end(),
                       [](const FurnaceRecipeComponent& c) { return HeldFurnaceBlockSelectScreen(c.block) > 0; });
}

// The group entries of the three special groups at the end of the remembered states.
bool Remembered(size_t fromEnd) {
    // The remembered list holds the biomes first and the three special groups last, so those are
    // counted from the end: in a list of 23, fromEnd 3 reads entry 20 and fromEnd 1 reads entry
    // 22. The size test keeps the subtraction from wrapping on a shorter list, which reads as
    // collapsed.
    const auto& m = UIFurnaceBlockSelectScreen::biomeTabExpanded;
    return m.size() >= fromEnd && m[m.size() - fromEnd];
}
} // namespace

// ---- showing ----

UIBlockBiomeGroup* UIFurnaceBlockSelectScreen::SpawnGroup() {
    // Gives null before Wire has set the prototype and the list, or when the pool yields nothing;
    // Show then leaves that group out and goes on.
    if (!biomePrototype || !layout) return nullptr;
    Transform* t = M8::PoolController::Spawn(kGroupPool, biomePrototype->name, biomePrototype->name, layout.get());
    return t ? t->gameObject()->GetComponent<UIBlockBiomeGroup>() : nullptr;
}

// Builds the whole list anew at each opening from pooled groups, which CleanUp gives back. The
// order matters: biomes, then the special groups, then activation of them all, then the
// subscription and the delayed opening of the current biome.
void UIFurnaceBlockSelectScreen::Show() {
    UIScreen::Show();
    // A group a biome and the three special groups: the pool holds them all without growing.
    const int n = static_cast<int>(EnumCount<Biomes>()) + 3;
    if (biomePrototype)
        if (M8::PoolController* pool = M8::PoolController::CreatePool(kGroupPool))
            if (pool->CapacityCount(biomePrototype->name) == 0) pool->AddType(biomePrototype, n, n);

    for (Biomes k : EnumValues<Biomes>()) {
        UIBlockBiomeGroup* g = SpawnGroup();
        if (!g) continue;
        // A pooled group may have served as a special group before, so every flag is written each
        // time, and before UpdateView uses them.
        g->showSpecialBlocks = g->showMythicalBlocks = g->showSeasonalBlocks = false;
        g->showOutOfSeasonBlocks = true;
        g->showBlocksWithoutRecipe = showBlocksWithoutRecipe;
        g->showBlocksWithoutQuantity = showBlocksWithoutQuantity;
        g->allowForCollapse = !disableRowCollapse;
        g->targetBiome = k;
        g->UpdateView();
        const bool special = BiomeController::IsBiomeSpecialNonCannon(k);
        const size_t ki = static_cast<size_t>(EnumIndexOf(k));
        bool visible = false;
        // A locked biome stays hidden unless it is special or locked biomes are asked for. The
        // group is still spawned and registered, merely inactive.
        if (GameData::biomesUnlocked[ki] || special || showLockedBiomes) {
            for (BlockIndex b : BiomeController::BlockBiomeAffiliationDict[k]) {
                // Blocks past the end of the saved inventory are skipped and cannot make their
                // biome visible.
                if (static_cast<size_t>(EnumIndexOf(b)) >= GameData::activeBlockInventory.size()) continue;
                const BlockData* data = BlockCatalog::GetBlockData(b);
                // With showRecipeBlocks on, a normal biome shows as soon as one of its blocks has
                // a recipe, whether or not the player can make it. Held amounts count only in the
                // other branch, which needs showRecipeBlocks off.
                if (showRecipeBlocks && data && data->HasRecipe) {
                    // A special biome shows only to a player holding something its blocks are made of.
                    if (!special) {
                        visible = true;
                        break;
                    }
                    visible = visible || HoldsAnIngredientOf(b);
                } else if (showInventoryBlocks && !showRecipeBlocks && HeldFurnaceBlockSelectScreen(b) > 0) {
                    visible = true;
                    break;
                }
            }
        }
        if (g->gameObject()->activeSelf() != visible) g->gameObject()->SetActive(visible);
        if (ki < biomeTabExpanded.size() && biomeTabExpanded[ki]) g->ToggleView(true, true);
        // The map finds a group by its biome, and the list owns the walk over all groups for
        // activation and clean-up. emplace keeps an entry that already exists, so the map must be
        // empty when Show begins, which CleanUp sees to.
        m_widgets.emplace(k, g);
        m_widgetList.emplace_back(g);
    }

    // The special, mythical and seasonal groups, in that order after the biomes.
    const bool seasonOn = EventController::ACTIVE_SEASON != SpecialEvent::None;
    bool mythicalEligible = false;
    // One mythical block held, or one ingredient of one of them, makes the whole group eligible.
    for (BlockIndex b : BiomeController::MythicalBlocks) mythicalEligible = mythicalEligible || HeldFurnaceBlockSelectScreen(b) > 0 || HoldsAnIngredientOf(b);
    struct Extra {
        bool special, mythical, seasonal, wanted, visibleIf;
        size_t memoryFromEnd;
    };
    // The last number is the group's place from the end of the remembered states. Each entry
    // carries its own, so leaving out the mythical group does not shift what the seasonal one
    // reads.
    const Extra extras[] = {{true, false, false, true, true, 3},
                            {false, true, false, showMythicals, mythicalEligible, 2},
                            {false, false, true, true, seasonOn, 1}};
    for (const Extra& e : extras) {
        if (!e.wanted) continue;
        UIBlockBiomeGroup* g = SpawnGroup();
        if (!g) continue;
        g->showSpecialBlocks = e.special;
        g->showMythicalBlocks = e.mythical;
        g->showSeasonalBlocks = e.seasonal;
        g->showOutOfSeasonBlocks = false;
        g->showBlocksWithoutRecipe = showBlocksWithoutRecipe;
        g->showBlocksWithoutQuantity = showBlocksWithoutQuantity;
        // A reused group can still sit at an earlier place in the list, so each is moved to the
        // end in turn, which yields special, mythical, seasonal.
        g->transform()->SetAsLastSibling();
        // The cells are spawned before CheckPossibleChildren is asked whether the group has
        // anything to show.
        g->SpawnChildren();
        g->UpdateView();
        const bool visible = e.visibleIf && g->CheckPossibleChildren();
        if (g->gameObject()->activeSelf() != visible) g->gameObject()->SetActive(visible);
        m_widgetList.emplace_back(g);
        // During a season the seasonal group opens even if it was left collapsed.
        if (Remembered(e.memoryFromEnd) || (e.seasonal && seasonOn)) g->ToggleView(true, true);
    }
    for (auto& g : m_widgetList)
        if (g) g->OnActivate();

    const Action chosen(this, &UIFurnaceBlockSelectScreen::OnBlockChosen);
    // Removing first keeps a repeated Show from subscribing twice, which would call OnBlockChosen
    // twice for one choice.
    FurnaceController::SelectedBlockChanged.Remove(chosen);
    FurnaceController::SelectedBlockChanged.Add(chosen);
    StartCoroutine(OpenTargetNextFrame());
}

// ---- choosing and closing ----

void UIFurnaceBlockSelectScreen::OnBlockChosen() { Hide(); }

// Undoes Show. When a choice closes the screen, this runs inside the raising of
// SelectedBlockChanged, through OnBlockChosen and Hide, and so unsubscribes from the event that is
// calling it. A second run finds an empty list and does nothing more.
void UIFurnaceBlockSelectScreen::CleanUp() {
    FurnaceController::SelectedBlockChanged.Remove(Action(this, &UIFurnaceBlockSelectScreen::OnBlockChosen));
    for (auto& handle : m_widgetList) {
        UIBlockBiomeGroup* g = handle.get();
        if (!g) continue;
        g->ContractView(false);
        // The cells are released before their group, so that the group does not return to the pool
        // with another user's cells still in it.
        g->ReleaseChildren();
        g->OnDeactivate();
        M8::PoolController::ReleaseAuto(g->transform());
    }
    m_widgets.clear();
    m_widgetList.clear();
    targetBiomeTransform = {};
}

void UIFurnaceBlockSelectScreen::Hide() {
    CleanUp();
    RemoveSelf();
}

void UIFurnaceBlockSelectScreen::OnBack() {
    CleanUp();
    UIScreen::OnBack();
    RemoveSelf();
}

void UIFurnaceBlockSelectScreen::OnDestroy() {
    // The event is static and outlives the screen, so a screen destroyed without Hide or OnBack
    // must still take its action out.
    FurnaceController::SelectedBlockChanged.Remove(Action(this, &UIFurnaceBlockSelectScreen::OnBlockChosen));
    UIScreen::OnDestroy();
}

// ---- opening the current biome ----

void UIFurnaceBlockSelectScreen::OnRegainActive() {
    UIScreen::OnRegainActive();
    // The groups are still there from Show. Only the current biome is looked up again, as it may
    // have changed while another screen was on top.
    StartCoroutine(OpenTargetNextFrame());
}

Routine UIFurnaceBlockSelectScreen::OpenTargetNextFrame() {
    co_await NextFrame{};
    OpenTargetBiome();
}

void UIFurnaceBlockSelectScreen::OpenTargetBiome() {
    // Only biome groups are in the map, so a location without one leaves the list as it is.
    auto it = m_widgets.find(BiomeController::CurrentBiome().biomeLocation);
    if (it == m_widgets.end() || !it->second) return;
    targetBiomeTransform = it->second;
    StartCoroutine(OpenTargetRoutine(it->second));
}

// The current biome's group opens whatever its remembered state; its opening is not remembered.
Routine UIFurnaceBlockSelectScreen::OpenTargetRoutine(Handle<UIBlockBiomeGroup> group) {
    // Expanding and scrolling are a frame apart so that the scroll target is measured with the
    // group already open. The handle is tested after each wait because the group may be destroyed
    // in between.
    co_await WaitForEndOfFrame{};
    if (!group) co_return;
    group->ExpandView(true);
    co_await WaitForEndOfFrame{};
    if (!group) co_return;
    group->OnActivate();
    if (ScrollViewTween* scroll = tweenToTarget.get()) scroll->ScrollToScrollviewChild(RectOf(group->gameObject()));
}

// Opens and scrolls to the Plain group at once, without the waits of OpenTargetRoutine. It works
// only between Show and CleanUp, while the map is filled.
void UIFurnaceBlockSelectScreen::FindAndSetupForClay() {
    auto it = m_widgets.find(Biomes::Plain);
    if (it == m_widgets.end() || !it->second) return;
    it->second->ExpandView(true);
    it->second->OnActivate();
    if (ScrollViewTween* scroll = tweenToTarget.get()) scroll->ScrollToScrollviewChild(RectOf(it->second->gameObject()));
}

RectTransform* UIFurnaceBlockSelectScreen::GetClayRect() const {
    auto it = m_widgets.find(Biomes::Plain);
    if (it == m_widgets.end() || !it->second) return nullptr;
    // Looks among the cells the group holds right now, so it gives null if the clay cell has not
    // been spawned. The rectangle is that of the block's image, not of the whole cell.
    for (const auto& cell : it->second->m_children)
        if (cell && cell->selectedBlock == BlockIndex::Clay && cell->blockImage) return RectOf(cell->blockImage->gameObject());
    return nullptr;
}

// ---- the template ----

UIFurnaceBlockSelectScreen::PickerFrame UIFurnaceBlockSelectScreen::BuildFrame(Transform* parent, const std::string& screenName,
                                                                               const std::string& titleTerm, float headerHeight) {
    PickerFrame f;
    f.root = ScreenTemplates::ScreenRoot(parent, screenName);
    GameObject* shade = ScreenTemplates::Panel(f.root->transform(), "Shade", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0, 0, 0, 0.6f};
    f.frame = ScreenTemplates::Panel(f.root->transform(), "Frame", 0, 0, 0, 0);
    RectTransform* fr = RectOf(f.frame);
    fr->StretchToParent();
    // Leaves 14 free at each side, 110 at the bottom and 185 at the top.
    fr->set_offsetMin({14, 110});
    fr->set_offsetMax({-14, -185});  // below the HUD's counters, which stay on top
    f.frame->GetComponent<Image>()->color = {0.12f, 0.13f, 0.18f, 0.98f};
    f.frame->AddComponent<Canvas>();
    f.frame->AddComponent<GraphicRaycaster>();
    f.title = ScreenTemplates::Label(f.frame->transform(), "Title", titleTerm, 26);
    ScreenTemplates::Place(f.title, {0.5f, 1}, {-30, -30}, {420, 44});
    f.close = ScreenTemplates::ButtonWithLabel(f.frame->transform(), "Close", "", 0, 0, 48, 48);
    ScreenTemplates::Place(f.close, {1, 1}, {-32, -30}, {48, 48});
    f.close->GetComponent<Image>()->color = {0.62f, 0.24f, 0.22f, 1};
    // The search includes inactive children, since the screen is still being built and may not be
    // active yet.
    f.close->GetComponentInChildren<Text>(true)->text = "X";
    f.body = CreateUIObject("Body", f.frame->transform());
    RectTransform* br = RectOf(f.body);
    br->StretchToParent();
    // The body begins 60 below the frame's top, clear of the title, plus whatever the caller
    // reserves: a headerHeight of 40 starts it at 100, and 0 at 60.
    br->set_offsetMax({0, -60 - headerHeight});
    return f;
}

void UIFurnaceBlockSelectScreen::Wire(const PickerFrame& frame, std::shared_ptr<Template> groupTemplate) {
    isModal = true;
    useLandscapeModalRoot = true;
    biomePrototype = std::move(groupTemplate);
    // Has to come before the tween is set up, which takes its ScrollRect from the parent of this
    // list.
    layout = UIBlockInventoryTab::BuildGroupList(frame.body->transform());
    auto* scroll = frame.body->AddComponent<ScrollViewTween>();
    scroll->scrollRect = layout->parent()->gameObject()->GetComponent<ScrollRect>();
    tweenToTarget = scroll;
    frame.close->GetComponent<Button>()->onClick.Add(Action(this, &UIFurnaceBlockSelectScreen::OnBack));
}

namespace {
GameObject* BuildFurnaceBlockSelectScreen(Transform* parent) {
    const auto frame = UIFurnaceBlockSelectScreen::BuildFrame(parent, UIFurnaceBlockSelectScreen::kScreenName, "UI_MENUS/FURNACE_PICKER_TITLE", 0);
    // The Easter hunt hides an egg in the furnace's picker (not in the snowman's, which shares the frame).
    UIHiddenEggBundle::Create(frame.frame->transform(), "HiddenEgg", Struts::EasterEggUILocations::FurnaceBlockSelect, {0, 1},
                              {26, -30}, {22, 28});
    frame.root->AddComponent<UIFurnaceBlockSelectScreen>()->Wire(frame, UIBlockInventoryTab::GroupTemplate(true));
    // Activated last, after Wire has set the prototype, the list and the close button.
    frame.root->SetActive(true);
    return frame.root;
}
} // namespace

void UIFurnaceBlockSelectScreen::RegisterTemplate() {
    // Ties the builder to the screen's template path, so this must run before the screen is first
    // asked for by that path.
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildFurnaceBlockSelectScreen);
}
