/*
 * Shows the blocks of one biome, or of one special kind, as a collapsible group of pooled cells.
 * Expanding does not build the cells at once: the group joins a static queue shared by all groups,
 * and a coroutine on a common host fills one group after another, spreading new cells over frames.
 * While the group is expanded, blocks added to the inventory get their cells directly, without the
 * queue. Groups and cells can disappear during a wait, so the code holds handles and checks them
 * again after each one. Sorting, the title and the height are brought up to date after cells have
 * changed.
 */
#include "mining/UIBlockBiomeGroup.h"

// Sections: filters and lists | opening and closing | the spawn queue | new blocks and the view

#include <algorithm>
#include <string>

#include "core/GameLogic.h"
#include "core/Localizer.h"
#include "core/PoolController.h"
#include "engine/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "items/UIFurnaceBlockSelectScreen.h"
#include "mining/BiomeController.h"
#include "mining/BlockData.h"
#include "mining/BlockLevelManager.h"
#include "mining/UIBlockInventoryTab.h"
#include "mining/UIBlockWidget.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "ui/widgets/UIGridLayout.h"

using namespace engine;

namespace {

// Returns null for a block without data; the callers treat that as a block not to show.
const BlockData* DataOf(BlockIndex bi) {
    const auto& data = BlockLevelManager::BlockDataDict();
    auto it = data.find(bi);
    return it != data.end() ? it->second.get() : nullptr;
}

// These blocks are refused by DoesShowBlock whatever the group's flags say.
bool IsCurrency(BlockIndex bi) {
    return bi == BlockIndex::Runic || bi == BlockIndex::EnderPearl || bi == BlockIndex::ArtifactDust;
}

// One tick is 100 nanoseconds, so a millisecond is 10,000 ticks. spawnSliceTicks is measured in
// the same unit.
int64_t NowTicks() { return Clock::MonotonicNanoseconds() / 100; }

} // namespace

// ---- filters and lists ----

const std::vector<BlockIndex>& UIBlockBiomeGroup::BlockList() const {
    // The first flag that is set decides, so a group is meant to carry at most one. The result
    // refers to a shared list, which is why DoSpawnChildren copies it before waiting.
    if (showSpecialBlocks) return BiomeController::SpecialBlocks;
    if (showMythicalBlocks) return BiomeController::MythicalBlocks;
    if (showSeasonalBlocks) return BiomeController::SeasonalBlocks;
    if (showBossSoulBlocks) return BiomeController::SoulBlocks;
    return BiomeController::BlockBiomeAffiliationDict[targetBiome];
}

bool UIBlockBiomeGroup::DoesShowBlock(BlockIndex bi) const {
    const BlockData* d = DataOf(bi);
    if (!d) return false;
    // Each of the four kinds must match its flag exactly. A plain biome group, with no flag set,
    // therefore refuses a special block even if it stands in that biome's list.
    if (d->isSpecialBlock != showSpecialBlocks || d->isMythicalBlock != showMythicalBlocks ||
        d->IsSeasonal != showSeasonalBlocks || d->isBossSoul != showBossSoulBlocks)
        return false;
    // Only special blocks are held back by a locked biome here. An affinity outside the unlock
    // table counts as locked.
    if (d->isSpecialBlock && hideSpecialBiomeAffinity) {
        const auto i = static_cast<size_t>(d->BiomeAffinity);
        if (i >= GameData::biomesUnlocked.size() || !GameData::biomesUnlocked[i]) return false;
    }
    if (d->IsSeasonal && !showOutOfSeasonBlocks && !d->InSeason(EventController::ACTIVE_SEASON)) return false;
    if (!showBlocksWithoutWalls) {
        auto resource = BlockLevelManager::GetBlockResource(bi);
        if (!resource || resource->BlockWallMaterial.empty()) return false;
    }
    // A block the player has none of is dropped unless the group shows empty ones.
    if (GameData::GetBlockCount(bi) <= 0 && !showBlocksWithoutQuantity) return false;
    if (!showBlocksWithoutRecipe && !d->HasRecipe) return false;
    return !IsCurrency(bi);
}

bool UIBlockBiomeGroup::CheckPossibleChildren() {
    // The flag is cleared although this call only asks a question; DoSpawnChildren sets it again
    // once it fills a cell.
    HasActiveChildren = false;
    const auto& list = BlockList();
    return std::any_of(list.begin(), list.end(), [this](BlockIndex b) { return DoesShowBlock(b); });
}

bool UIBlockBiomeGroup::HasBlockInChildren(BlockIndex bi) const {
    return std::any_of(m_children.begin(), m_children.end(),
                       [bi](const Handle<UIBlockWidget>& w) { return w && w->selectedBlock == bi; });
}

BaseEventData UIBlockBiomeGroup::EventData() const {
    BaseEventData data;
    data.selectedObject = gameObject();
    return data;
}

// ---- opening and closing ----

void UIBlockBiomeGroup::Awake() {
    // The cell template goes into the shared pool once per group object.
    if (!m_poolSpawned && blockSelectPrototype) {
        M8::PoolController* pool = M8::PoolController::GetPool(kWidgetPool);
        if (!pool) pool = M8::PoolController::CreatePool(kWidgetPool);
        // Room for a cell of every block kind, so the pool never grows past its limit.
        const int cells = static_cast<int>(engine::EnumCount<BlockIndex>());
        // The pool is shared by name between groups, so the type is added only if no earlier group
        // has done so.
        if (pool && pool->CapacityCount(blockSelectPrototype->name) == 0) pool->AddType(blockSelectPrototype, 1, cells);
        m_poolSpawned = true;
    }
    if (mainButton) mainButton->onClick.AddUnique(Action(this, &UIBlockBiomeGroup::OnButtonClick));
    if (startExpanded) {
        Handle<UIBlockBiomeGroup> self(this);
        // The handle is passed as a parameter, which the coroutine keeps in its own frame. A
        // capture would live in the lambda object, which is gone by the time the routine resumes.
        StartCoroutine([](Handle<UIBlockBiomeGroup> g) -> Routine {
            co_await WaitForEndOfFrame{};
            if (g) g->ExpandView(true);
        }(self));
    }
}

// The event outlives the group, so the handler bound to it has to be removed here.
void UIBlockBiomeGroup::OnDestroy() { Subscribe(false); }

void UIBlockBiomeGroup::ToggleView(bool expanded, bool suppressAnimation) {
    if (expanded) ExpandView(suppressAnimation);
    else ContractView(suppressAnimation);
}

void UIBlockBiomeGroup::ExpandView(bool) {
    // This only queues the group, and its cells usually come some frames later. The resize below
    // thus measures the cells present now; DoSpawnChildren measures again when it has finished.
    SpawnChildren();
    ResizeToContent();
    m_expanded = true;
    UpdateView();
    OnExpandEvent.Invoke(EventData());
}

void UIBlockBiomeGroup::ContractView(bool) {
    // A group that may not collapse keeps its cells and sends no event.
    if (!allowForCollapse) return;
    ReleaseFrom(0);
    m_expanded = false;
    // A listener may destroy the group during the event, so the handle is checked before the
    // object is touched again.
    Handle<UIBlockBiomeGroup> self(this);
    OnContractEvent.Invoke(EventData());
    if (self) ResizeToContent();
}

void UIBlockBiomeGroup::OnButtonClick() {
    if (m_buttonLocked) return;
    if (m_expanded) ContractView(false);
    else ExpandView(false);
    // Stored after the toggle, so the remembered value is the new state.
    RememberExpanded();
    if (RectTransform* r = RectOf(gameObject())) LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    // A second tap right after would undo the first before its cells came.
    m_buttonLocked = true;
    if (mainButton) mainButton->interactable = false;
    StartCoroutine(ReenableButton());
}

Routine UIBlockBiomeGroup::ReenableButton() {
    co_await WaitForSeconds{buttonReenableTime};
    m_buttonLocked = false;
    if (mainButton) mainButton->interactable = true;
}

void UIBlockBiomeGroup::RememberExpanded() {
    if (dontMemorizeExpanded) return;
    std::vector<bool>& memory = isFurnace ? UIFurnaceBlockSelectScreen::biomeTabExpanded : UIBlockInventoryTab::biomeTabExpanded;
    const size_t n = memory.size();
    // The four kinds of special group keep their entries at the end; the furnace has no boss souls.
    size_t index = static_cast<size_t>(targetBiome);
    // With 20 entries an inventory group uses 16 for special, 17 for mythical, 18 for boss souls
    // and 19 for seasonal. A furnace group uses 17, 18 and 19 for special, mythical and seasonal,
    // while boss souls get index 20, which the range check below drops.
    if (showSpecialBlocks) index = n - (isFurnace ? 3 : 4);
    else if (showMythicalBlocks) index = n - (isFurnace ? 2 : 3);
    else if (showBossSoulBlocks) index = isFurnace ? n : n - 2;
    else if (showSeasonalBlocks) index = n - 1;
    if (index < n) memory[index] = m_expanded;
}

void UIBlockBiomeGroup::ResizeToContent() {
    if (!enabled() || !gameObject()->activeInHierarchy()) return;
    // At least one cell per row, since the number is used as a divisor.
    const int32_t perRow = std::max(1, cellsPerRow);
    // Rounds up: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows. With cells 50 high and a spacing
    // of 4 the body is 3 * 50 + 2 * 4 + 4 = 162, the last 4 being room below the final row. No
    // cells give a body of 0.
    const auto rows = static_cast<float>((static_cast<int32_t>(m_children.size()) + perRow - 1) / perRow);
    const float body = rows > 0 ? rows * cellHeight + (rows - 1) * cellSpacing + cellSpacing : 0.0f;
    RectTransform* self = RectOf(gameObject());
    if (!self) return;
    self->sizeDelta.y = headerHeight + body;
    if (auto* element = GetComponent<LayoutElement>()) element->preferredHeight = headerHeight + body;
    // The list's content follows its groups, so its scroll view reaches the last one.
    if (auto* list = self->parent() ? ComponentCast<RectTransform>(self->parent()) : nullptr)
        UIBlockInventoryTab::FitListToGroups(list);
}

void UIBlockBiomeGroup::OnActivate() {
    Subscribe(true);
    // An expanded group is queued again, so changes made while it was inactive reach its cells.
    // This also sends OnExpandEvent once more.
    if (m_expanded) ExpandView(true);
    for (auto& w : m_children)
        if (w) w->OnActivate();
}

void UIBlockBiomeGroup::OnDeactivate() {
    if (deregisterEventsOnDeactivate) Subscribe(false);
    // If the group may collapse, this releases its cells, each deactivated on the way, and the
    // loop below finds none.
    if (autoShrinkOnDisable) ContractView(true);
    for (auto& w : m_children)
        if (w) w->OnDeactivate();
}

void UIBlockBiomeGroup::Subscribe(bool on) {
    const auto handler = Delegate<void(BlockIndex, int32_t)>(this, &UIBlockBiomeGroup::OnBlockAdded);
    // Removing before adding means repeated activations still leave one subscription.
    GameData::BlockAddedEvent.Remove(handler);
    if (on) GameData::BlockAddedEvent.Add(handler);
}

UIBlockWidget* UIBlockBiomeGroup::NewWidget() {
    if (!blockSelectPrototype || !layoutTransform) return nullptr;
    Transform* t = M8::PoolController::Spawn(kWidgetPool, blockSelectPrototype->name, blockSelectPrototype->name,
                                             layoutTransform.get());
    if (!t) return nullptr;
    auto* widget = t->gameObject()->GetComponent<UIBlockWidget>();
    if (!widget) return nullptr;
    // The new cell goes to the end of the list, so when DoSpawnChildren asks for one at place
    // index, it lands at exactly that place.
    m_children.emplace_back(widget);
    if (UIGridLayout* grid = layout.get()) grid->AddObject(RectOf(t->gameObject()), false);
    return widget;
}

void UIBlockBiomeGroup::ReleaseFrom(size_t index) {
    for (size_t i = index; i < m_children.size(); ++i) {
        UIBlockWidget* w = m_children[i].get();
        if (!w) continue;
        // A cell is deactivated and taken out of the grid before it returns to the pool, where
        // another group may pick it up.
        w->OnDeactivate();
        if (UIGridLayout* grid = layout.get()) grid->RemoveChild(RectOf(w->gameObject()), true);
        M8::PoolController::ReleaseByGroup(kWidgetPool, w->transform());
    }
    // The handles are erased together after the loop, so the indices stay valid while it runs;
    // dead handles go with them.
    if (index < m_children.size()) m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index), m_children.end());
}

// ---- the spawn queue ----

void UIBlockBiomeGroup::SpawnChildren() {
    // A group whose cells are being made right now is not queued again, and an inactive one waits
    // for its next activation.
    if (!gameObject()->activeInHierarchy() || s_currentSpawnGroup.get() == this) return;
    s_spawnRoutines.emplace_back(this);
    // A queue whose host went away (or was switched off) stopped with it.
    Component* host = s_spawnHost.get();
    // One live queue is enough: it will reach the entry just added.
    if (s_spawnRoutine != 0 && host && host->gameObject()->activeInHierarchy()) return;
    host = GameLogic::Instance();
    if (!host) host = BlockLevelManager::Instance.get();
    if (!host) host = this;
    s_spawnHost = host;
    s_spawnRoutine = 0;
    s_currentSpawnGroup = {};
    // A nonzero s_spawnRoutine marks the queue as running. Storing the id of a finished routine
    // would make the next call return at the check above, and its group would wait for a queue
    // that no longer runs.
    const uint64_t id = host->StartCoroutine(QueuedSpawnRoutine());
    // The routine may already have finished inside that call (nothing to do).
    if (!s_spawnRoutines.empty() || s_currentSpawnGroup) s_spawnRoutine = id;
}

Routine UIBlockBiomeGroup::QueuedSpawnRoutine() {
    while (!s_spawnRoutines.empty()) {
        Handle<UIBlockBiomeGroup> group = s_spawnRoutines.front();
        s_spawnRoutines.pop_front();
        // Groups that were destroyed or hidden while waiting are dropped here; a hidden one that
        // is still expanded queues itself again in OnActivate.
        if (!group || !group->gameObject()->activeInHierarchy()) continue;
        s_currentSpawnGroup = group;
        Component* host = s_spawnHost.get();
        if (!host) break;
        // Waiting for the inner routine keeps the filling to one group at a time. The group may be
        // gone afterwards, hence the second check.
        co_await RoutineRef{host->StartCoroutine(group->DoSpawnChildren())};
        if (group)
            if (RectTransform* r = RectOf(group->gameObject())) LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    }
    s_currentSpawnGroup = {};
    s_spawnRoutine = 0;
}

Routine UIBlockBiomeGroup::DoSpawnChildren() {
    // Runs on the queue's host: the group may go at any wait.
    Handle<UIBlockBiomeGroup> self(this);
    if (!gameObject()->activeInHierarchy()) co_return;
    co_await NextFrame{};
    if (!self || !self->gameObject()->activeInHierarchy()) co_return;
    UIBlockBiomeGroup* g = self.get();
    g->HasActiveChildren = false;
    const std::vector<BlockIndex> list = g->BlockList();  // a copy: affiliations may grow meanwhile
    // Cells that died with something else are forgotten, so every place below holds a live one.
    std::erase_if(g->m_children, [](const Handle<UIBlockWidget>& w) { return !w; });
    // Counts the places filled so far. Existing cells are given new blocks in list order before
    // new ones are made, so reopening a group reuses what it has.
    size_t index = 0;
    int64_t sliceStart = NowTicks();
    for (BlockIndex b : list) {
        if (!self) co_return;
        g = self.get();
        if (!g->DoesShowBlock(b)) continue;
        UIBlockWidget* widget = index < g->m_children.size() ? g->m_children[index].get() : nullptr;
        if (!widget) {
            // Only a missing cell can cause a pause; giving a block to an existing one is not
            // timed. Once the slice is used up, the rows made so far are balanced and the work
            // goes on in the next frame with a fresh slice.
            if (NowTicks() - sliceStart >= spawnSliceTicks) {
                if (UIGridLayout* grid = g->layout.get()) grid->BalanceRows();
                co_await NextFrame{};
                if (!self || !self->gameObject()->activeInHierarchy()) co_return;
                g = self.get();
                sliceStart = NowTicks();
            }
            widget = g->NewWidget();
            // If no cell could be made, the block is skipped and index stays, so the filled places
            // have no gap.
            if (!widget) continue;
        }
        g->HasActiveChildren = true;
        widget->SetBlock(b);
        ++index;
    }
    if (!self) co_return;
    g = self.get();
    // Cells beyond the last filled place are surplus: with 10 old cells and 7 blocks to show,
    // places 7 to 9 are released.
    g->ReleaseFrom(index);
    for (auto& w : g->m_children)
        if (w) w->OnActivate();
    if (UIGridLayout* grid = g->layout.get()) grid->BalanceRows();
    // Cleared so that UpdateView sorts the new set even when sortOnUpdate is off.
    g->m_sorted = false;
    g->UpdateView();
    g->ResizeToContent();
}

// ---- new blocks and the view ----

void UIBlockBiomeGroup::OnBlockAdded(BlockIndex block, int32_t) {
    // A collapsed group can ignore the event, as expanding it reads the whole list again.
    if (!m_expanded) return;
    const BlockData* d = DataOf(block);
    if (!d || d->BiomeAffinity != targetBiome) return;
    // A block that already has a cell must not get a second one, so only the view is refreshed.
    if (HasBlockInChildren(block)) {
        UpdateView();
        return;
    }
    if (DoesShowBlock(block)) {
        if (UIBlockWidget* w = NewWidget()) {
            w->SetBlock(block);
            w->OnActivate();
        }
        m_sorted = false;
    }
    UpdateView();
}

void UIBlockBiomeGroup::UpdateView() {
    if (!m_sorted || sortOnUpdate) {
        auto rank = [](const Handle<UIBlockWidget>& w) {
            const BlockData* d = w ? DataOf(w->selectedBlock) : nullptr;
            return std::pair{d ? d->OrderRank : 0, w ? static_cast<int32_t>(w->selectedBlock) : 0};
        };
        // The block index breaks ties, so the order is strict and the same on every sort.
        std::sort(m_children.begin(), m_children.end(),
                  [&](const Handle<UIBlockWidget>& a, const Handle<UIBlockWidget>& b) { return rank(a) < rank(b); });
        UIGridLayout* grid = layout.get();
        for (size_t i = 0; i < m_children.size(); ++i) {
            UIBlockWidget* w = m_children[i].get();
            if (!w) continue;
            // With a grid each cell is given its position. Without one, moving the cells to the
            // end one by one in sorted order leaves them in that same order.
            if (grid) grid->SetSiblingIndex(RectOf(w->gameObject()), static_cast<int32_t>(i));
            else w->transform()->SetAsLastSibling();
        }
        if (grid) grid->BalanceRows();
        m_sorted = true;
    }
    if (Localize* title = biomeNameLocalizer.get()) {
        std::string term;
        if (showSpecialBlocks) term = "BIOMES/SPECIAL";
        else if (showMythicalBlocks) term = "BIOMES/MYTHICAL";
        else if (showSeasonalBlocks) term = "BIOMES/SEASONAL";
        else if (showBossSoulBlocks) term = "BIOMES/BOSS";
        else term = Localizer::GetTermKey(targetBiome).value_or("");
        title->SetTerm(term);
    }
    if (Text* mark = expandMark.get()) mark->text = m_expanded ? "-" : "+";
    // A collapsed group is not resized here; ContractView does that itself after releasing the
    // cells.
    if (m_expanded && gameObject()->activeInHierarchy()) ResizeToContent();
    if (!allowForCollapse && spinnerRoot && spinnerRoot->activeSelf()) spinnerRoot->SetActive(false);
}

// Empties the queue state shared by all groups and restores the slice length, so one test's
// leftovers do not reach the next. The groups themselves are not touched.
void UIBlockBiomeGroup::ResetForTests() {
    s_spawnRoutines.clear();
    s_spawnRoutine = 0;
    s_spawnHost = {};
    s_currentSpawnGroup = {};
    spawnSliceTicks = kSpawnSliceTicks;
}
