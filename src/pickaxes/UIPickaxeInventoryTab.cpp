/*
 * Runs the inventory's pickaxe tab: stats of the equipped pickaxe above, an upgrade bar when one
 * applies, and a scrolling grid of pickaxes below. BuildTab makes the objects once and the first
 * Activate fills the grid from a pool. From then on OnPickaxeChange is the central refresh: it
 * rewrites the stats, starts the move of the split between the two areas, fills the bar and ends
 * in SortAndUpdate, which orders and redraws the items. Upgrade taps check the price here, leave
 * the purchase to GameData and come back to OnPickaxeChange. Subscriptions and the glow coroutine
 * live from Activate to Deactivate.
 */
#include "pickaxes/UIPickaxeInventoryTab.h"

// Sections: activation | the stats and the split | favourites and the grid's order | upgrades |
// the template

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/PoolController.h"
#include "core/ResourceManager.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "fx/UIRectTweenBridge.h"
#include "items/RunicDust.h"
#include "items/UISpendRunicPopup.h"
#include "mining/BlockData.h"
#include "mining/BlockLevelManager.h"
#include "mining/UIBlockInventoryTab.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/UIPickaxeInfoPopup.h"
#include "pickaxes/UIPickaxeInventoryItem.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIPickCount.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/mainGUI.h"
#include "ui/widgets/TabbedMenuTemplate.h"
#include "ui/widgets/UIBarFill.h"

using namespace engine;

namespace {
void ShowObject(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
void SetFade(CanvasGroup* g, float alpha) {
    if (!g) return;
    g->alpha = alpha;
    // A bar takes taps exactly while it is fully shown.
    g->blocksRaycasts = g->interactable = alpha == 1.0f;
}
// The display flag matters for Runic alone, where it picks between two counters of RunicDust. For
// other blocks the stored count is returned either way.
int32_t HeldCurrency(BlockIndex b, bool display) {
    if (b == BlockIndex::Runic) return display ? RunicDust::UIinteger() : RunicDust::GetCount();
    return GameData::GetBlockCount(b);
}
} // namespace

// ---- activation ----

void UIPickaxeInventoryTab::Subscribe(bool on) {
    // Both delegates are removed whatever the flag says, and added again just when it is true.
    // Calling this twice with true therefore leaves one subscription each, and calling it with
    // false without a subscription is harmless.
    const auto change = Delegate<void()>(this, &UIPickaxeInventoryTab::OnPickaxeChange);
    const auto added = Delegate<void(BlockIndex, int32_t)>(this, &UIPickaxeInventoryTab::GameData_BlockAddedEvent);
    PickaxeGO_Controller::PickaxeChange.Remove(change);
    GameData::OnPickaxeUpgradeEvent.Remove(change);
    GameData::BlockAddedEvent.Remove(added);
    if (!on) return;
    PickaxeGO_Controller::PickaxeChange.Add(change);
    GameData::OnPickaxeUpgradeEvent.Add(change);
    GameData::BlockAddedEvent.Add(added);
}

// Runs once, on the first Activate, and m_init keeps it from running again. It makes one item for
// each listed pickaxe and takes the starting values for the split animation from the anchors as
// they stand then.
void UIPickaxeInventoryTab::BuildGrid() {
    const int n = static_cast<int>(EnumCount<Pickaxe>());
    if (pickaxeItemTemplate)
        if (M8::PoolController* pool = M8::PoolController::CreatePool(kItemPool))
            if (pool->CapacityCount(pickaxeItemTemplate->name) == 0) pool->AddType(pickaxeItemTemplate, n, n);
    for (Pickaxe p : EnumValues<Pickaxe>()) {
        // A hidden pickaxe is listed once it is unlocked; the list is made once.
        if (PickaxeController::GetIsHidden(p) && PickaxeController::IsLocked(p)) continue;
        // Without a template or a grid no item can be made, so the loop ends. A single failed
        // spawn further down skips just that pickaxe.
        if (!pickaxeItemTemplate || !layout) break;
        Transform* t = M8::PoolController::Spawn(kItemPool, pickaxeItemTemplate->name, pickaxeItemTemplate->name, layout.get());
        auto* item = t ? t->gameObject()->GetComponent<UIPickaxeInventoryItem>() : nullptr;
        if (!item) continue;
        item->pickaxe = p;
        // The item needs this link for its star, which calls ChildPickaxeFavoriteButton on the
        // tab.
        item->pickaxeInventoryTab = this;
        item->UpdateData();
        m_items.emplace_back(item);
    }
    // The tween rectangles are used as carriers for an animated number: their height holds the
    // split as an anchor fraction, not a size in pixels. ScaleAreasForUpgradeButton tweens that
    // height and copies it back to the anchors.
    statDisplayLTRect = UIRectTweenBridge::ToTweenRect(statDisplayRect.get());
    if (statDisplayLTRect) statDisplayLTRect->rect.height = statDisplayRect->anchorMin.y;
    gridAreaLTRect = UIRectTweenBridge::ToTweenRect(gridAreaRect.get());
    if (gridAreaLTRect) gridAreaLTRect->rect.height = gridAreaRect->anchorMax.y;
    m_init = true;
}

// The split and the bars are first put straight into their final state, so the tab does not open
// with the old layout. OnPickaxeChange then fills in the contents, and the items are activated
// after it.
void UIPickaxeInventoryTab::Activate() {
    UISubcanvas::Activate();
    Subscribe(true);
    if (!m_init) BuildGrid();
    // A coroutine left from an earlier Activate is stopped first, so that one loop at a time
    // writes the glow's alpha.
    if (m_glowAlphaCoroutine) StopCoroutine(m_glowAlphaCoroutine);
    m_glowAlphaCoroutine = StartCoroutine(UpdateGlowAlpha());
    ShowObject(levelText.get(), false);
    const Pickaxe p = PickaxeController::ActivePickaxe;
    const bool u = PickaxeController::IsUpgradableNow(p);
    SetSplit(u ? DisplayAreaAnchorMin : DisplayAreaAnchorMax);
    if (CanvasGroup* g = upgradeRootFade.get()) {
        // The panel's alpha and its readiness for taps are set together here; later changes go
        // through the tween in ScaleAreasForUpgradeButton.
        g->alpha = u ? 1.0f : 0.0f;
        g->blocksRaycasts = g->interactable = u;
    }
    if (u) {
        const bool picks = PickaxeController::CanUpgradeWithPicks(p);
        SetFade(blocksUpgradeBarCG.get(), picks ? 0.0f : 1.0f);
        SetFade(picksUpgradeBarCG.get(), picks ? 1.0f : 0.0f);
    }
    OnPickaxeChange();
    for (auto& item : m_items) {
        if (!item) continue;
        item->Activate();
        // New items are spawned under the main grid, so on the first opening the favourites still
        // have to move to their own section. On later openings the parent is already right and the
        // call does nothing.
        if (PickaxeController::IsFavorited(item->pickaxe)) SetPickaxeToFavoritesSection(item.get(), true);
    }
    // SortAndUpdate has fitted the grids already, but before the favourites moved. Both row counts
    // may have changed since, so the heights are worked out once more.
    FitGrids();
}

void UIPickaxeInventoryTab::Deactivate() {
    UISubcanvas::Deactivate();
    Subscribe(false);
    if (m_glowAlphaCoroutine) StopCoroutine(m_glowAlphaCoroutine);
    m_glowAlphaCoroutine = 0;
    // Each item has its own block subscription and glow coroutine, which end here together with
    // those of the tab.
    for (auto& item : m_items)
        if (item) item->Deactivate();
}

void UIPickaxeInventoryTab::OnDestroy() {
    Subscribe(false);
    UISubcanvas::OnDestroy();
}

void UIPickaxeInventoryTab::GameData_BlockAddedEvent(BlockIndex block, int32_t) {
    // The bar depends on the equipped pickaxe's price block, so other blocks are ignored here. The
    // grid items listen to the same event themselves and refresh their upgrade marks without the
    // tab.
    if (block == PickaxeController::GetPurchaseBlock(PickaxeController::ActivePickaxe)) UpdateFillBar();
}

// ---- the stats and the split ----

void UIPickaxeInventoryTab::OnPickaxeChange() {
    // Runs from both subscribed events and also directly, after Activate and after an upgrade tap.
    // It reads everything again from the equipped pickaxe, so repeated calls give the same
    // picture.
    const Pickaxe p = PickaxeController::ActivePickaxe;
    std::string str, crit;
    PickaxeController::GetStrAndCritStrings(p, str, crit);
    // Vanity pickaxes borrow their numbers, which the green says (the old 0-255 green, limited to full).
    const Color statColor = PickaxeController::isVanity(p) ? Color{0, 1, 0, 1} : Color::White();
    if (pickaxeStrength) {
        pickaxeStrength->text = str;
        pickaxeStrength->color = statColor;
    }
    if (pickaxeCritChance) {
        pickaxeCritChance->text = crit;
        pickaxeCritChance->color = statColor;
    }
    if (pickaxeName) pickaxeName->SetTerm(Localizer::GetTermKey(p).value_or(""));
    if (Localize* rarity = pickaxeRarityLocalizer.get()) {
        rarity->SetTerm(Localizer::GetTermKey(PickaxeController::GetRarity(p)).value_or(""));
        if (auto* t = rarity->GetComponent<Text>()) t->color = ResourceManager::GetColorForRarity(PickaxeController::GetRarity(p));
    }
    if (powerIcon) powerIcon->sprite = PickaxeController::PowIconPath(p, false);
    if (pickaxeIcon) pickaxeIcon->sprite = PickaxeController::PicturePath(p, std::nullopt, true);
    if (levelTextParam) levelTextParam->SetParameterValue(levelParamKey, std::to_string(PickaxeController::GetLevel(p)));
    // The price is kept in a field so that UpdateFillBarPicks can redraw the picks bar without
    // asking for it again. It must be set anew whenever the pickaxe or its level changes.
    picksNeededForUpgrade = PickaxeController::PickUpgradeCost(p);
    // The split moves over several frames in a coroutine, and this method does not wait for it to
    // finish.
    StartCoroutine(ScaleAreasForUpgradeButton(PickaxeController::IsUpgradableNow(p), false));
    const bool glow = PickaxeController::HasGlow(p);
    if (glow && glowImg) {
        glowImg->sprite = PickaxeController::PicturePath(p, std::nullopt, true);
        const Color c = PickaxeController::GetGlowColor(p);
        // The colour is replaced but the current alpha is kept, because UpdateGlowAlpha drives the
        // alpha. Writing the full colour would make the glow jump for a frame.
        glowImg->color = {c.r, c.g, c.b, glowImg->color.a};
    }
    if (glowImg) glowImg->set_enabled(glow);
    // Failed taps are counted for one state of one pickaxe, so a swap or an upgrade starts the
    // count again.
    errorCount = 0;
    UpdateFillBar();
    SortAndUpdate();
}

// One fraction serves as the top edge of the grid and the bottom edge of the stats, so the areas
// meet without a gap or an overlap. With 0.6, for example, the grid takes the lower 60% and the
// stats the upper 40%.
void UIPickaxeInventoryTab::SetSplit(float s) {
    if (RectTransform* grid = gridAreaRect.get()) grid->anchorMax = {grid->anchorMax.x, s};
    if (RectTransform* stats = statDisplayRect.get()) stats->anchorMin = {stats->anchorMin.x, s};
}

// Moves the split to the value for a shown or hidden upgrade panel and fades the panel along with
// it. The tweens change the heights of the two carrier rectangles; the loop below turns these
// heights into anchors frame by frame. With p_instant the duration is 0 and the loop is skipped,
// so the final SetSplit does the work.
Routine UIPickaxeInventoryTab::ScaleAreasForUpgradeButton(bool p_showButton, bool p_instant) {
    const float d = p_instant ? 0.0f : ANI_SPEED;
    const float t = p_showButton ? DisplayAreaAnchorMin : DisplayAreaAnchorMax;
    if (statDisplayLTRect) Tween::Scale(gameObject(), statDisplayLTRect, {statDisplayLTRect->rect.width, t}, d);
    if (gridAreaLTRect) Tween::Scale(gameObject(), gridAreaLTRect, {gridAreaLTRect->rect.width, t}, d);
    if (CanvasGroup* g = upgradeRootFade.get()) {
        Tween::Alpha(g->gameObject(), p_showButton ? 1.0f : 0.0f, d);
        // Taps are switched at once while the alpha still fades, so a panel on its way out can no
        // longer be pressed.
        g->blocksRaycasts = g->interactable = p_showButton;
    }
    // Level 1 is left out when there is nothing to upgrade. A pickaxe at level 2 or more keeps its
    // level text even without the upgrade panel.
    ShowObject(levelText.get(), p_showButton || PickaxeController::GetLevel(PickaxeController::ActivePickaxe) > 1);
    const float start = Time::realtimeSinceStartup();
    // The loop runs for 0.6 seconds of real time, so a changed time scale does not stretch it.
    // Each area is checked again every frame, as its handle may become empty while the coroutine
    // waits.
    while (Time::realtimeSinceStartup() - start < 0.6f && !p_instant) {
        if (RectTransform* stats = statDisplayRect.get(); stats && statDisplayLTRect)
            stats->anchorMin = {stats->anchorMin.x, statDisplayLTRect->rect.height};
        if (RectTransform* grid = gridAreaRect.get(); grid && gridAreaLTRect)
            grid->anchorMax = {grid->anchorMax.x, gridAreaLTRect->rect.height};
        co_await NextFrame{};
    }
    // Sets the exact target at the end, whatever value the last frame of the loop copied.
    SetSplit(t);
}

Routine UIPickaxeInventoryTab::UpdateGlowAlpha() {
    for (;;) {
        // Waits for the end of the frame and then takes the alpha from the main GUI, the same
        // value the grid items use, so the glows pulse in step. The loop has no exit of its own
        // and relies on Deactivate to stop it.
        co_await WaitForEndOfFrame{};
        if (const mainGUI* gui = mainGUI::Find(); gui && glowImg) glowImg->color.a = gui->GlowAlphaLerp;
    }
}

void UIPickaxeInventoryTab::UpdateFillBar() {
    const Pickaxe p = PickaxeController::ActivePickaxe;
    // For a pickaxe that cannot be upgraded now the bars keep their last contents; the panel
    // around them is faded out by ScaleAreasForUpgradeButton.
    if (!PickaxeController::IsUpgradableNow(p)) return;
    const bool picks = PickaxeController::CanUpgradeWithPicks(p);
    // The two bars share one place, so one gets alpha 1 and the other 0. SetFade also keeps the
    // hidden one from catching taps meant for the visible one.
    SetFade(picksUpgradeBarCG.get(), picks ? 1.0f : 0.0f);
    SetFade(blocksUpgradeBarCG.get(), picks ? 0.0f : 1.0f);
    const int32_t cost = PickaxeController::GetBlockCost(p);
    if (picks) {
        if (picksResProgBarTxt) picksResProgBarTxt->text = UIPickCount::CreateShortPicksString(PickaxeController::PickUpgradeCost(p));
        // A pickaxe that takes picks shows two prices: the picks on the bar, and the block cost as
        // the runic price next to it. The fill of the picks bar is left to UpdateFillBarPicks.
        if (runicResCountTxt) runicResCountTxt->text = std::to_string(cost);
        return;
    }
    const BlockIndex b = PickaxeController::GetPurchaseBlock(p);
    const int32_t held = HeldCurrency(b, false);
    const auto& data = BlockLevelManager::BlockDataDict();
    if (auto it = data.find(b); resourceTypeImage && it != data.end() && it->second) resourceTypeImage->sprite = it->second->Icon;
    if (blocksResProgBarTxt) blocksResProgBarTxt->text = Localizer::GetLocalString(b);
    if (blocksResCountTxt) blocksResCountTxt->text = std::to_string(cost);
    // The cast comes before the division, which would otherwise drop the fraction: 30 held of 40
    // needed gives 0.75, not 0. A cost of 0 would divide by zero and is shown as a full bar
    // instead.
    if (blocksProgressBar) blocksProgressBar->SetBarFillPercent(cost > 0 ? static_cast<float>(held) / static_cast<float>(cost) : 1.0f);
}

void UIPickaxeInventoryTab::UpdateFillBarPicks() {
    // Draws just when the picks bar is fully shown; SetFade gives it an alpha of exactly 1 or 0,
    // so the comparison is reliable. The test for a price above 0 also guards the division below.
    if (!m_init || !(picksNeededForUpgrade > 0) || !picksUpgradeBarCG || picksUpgradeBarCG->alpha != 1.0f || !picksProgressBar) return;
    // The division is done before the narrowing to float, so large pick counts lose precision in
    // the ratio and not in the two amounts.
    picksProgressBar->SetBarFillPercent(static_cast<float>(GameData::currentPicks / picksNeededForUpgrade));
}

// ---- favourites and the grid's order ----

void UIPickaxeInventoryTab::SetPickaxeToFavoritesSection(UIPickaxeInventoryItem* item, bool isFavorited) {
    if (!item) return;
    Transform* to = isFavorited ? static_cast<Transform*>(favoriteGridAreaRect.get()) : static_cast<Transform*>(layout.get());
    // An item already in the right section is left alone, so the call can be repeated freely. The
    // false lets the grid place the item instead of keeping its old position on the screen.
    if (to && item->transform()->parent() != to) item->transform()->SetParent(to, false);
}

// Serves both the stars in the grid and the star beside the stats. The item is found by its
// pickaxe and not by an index, because SortAndUpdate reorders m_items. A pickaxe without an item
// in the grid is not toggled.
void UIPickaxeInventoryTab::ChildPickaxeFavoriteButton(Pickaxe p) {
    auto it = std::find_if(m_items.begin(), m_items.end(), [p](const Handle<UIPickaxeInventoryItem>& i) { return i && i->pickaxe == p; });
    if (it == m_items.end()) return;
    if (PickaxeController::IsFavorited(p)) {
        PickaxeController::UnFavoritePickaxe(p);
        SetPickaxeToFavoritesSection(it->get(), false);
    } else {
        PickaxeController::FavoritePickaxe(p);
        SetPickaxeToFavoritesSection(it->get(), true);
    }
    // The sort also redraws the stars and shows or hides the favourites section, so it has to
    // follow the change of state.
    SortAndUpdate();
}

void UIPickaxeInventoryTab::OnTopPickaxeFavoriteButton() { ChildPickaxeFavoriteButton(PickaxeController::ActivePickaxe); }

void UIPickaxeInventoryTab::SortAndUpdate() {
    const bool anyFavourite = !PickaxeController::PickaxesFavorited.empty();
    for (const auto& r : {favoriteGridAreaRect, favoriteTextAreaRect, favoritePickaxeDivider})
        if (r) ShowObject(r->gameObject(), anyFavourite);
    // Unlocked first, then the catalogue's sort order; the pickaxe number makes the order strict.
    auto key = [](const Handle<UIPickaxeInventoryItem>& i) {
        const Pickaxe p = i ? i->pickaxe : Pickaxe::Wood;
        // Tuples compare from left to right, so being unlocked outweighs the sort order: an
        // unlocked pickaxe with order 9 gives (0, 9, ...) and comes before a locked one with order
        // 1, which gives (1, 1, ...).
        return std::tuple{PickaxeController::IsUnlocked(p) ? 0 : 1, PickaxeController::GetRenderOder(p), static_cast<int32_t>(p)};
    };
    std::sort(m_items.begin(), m_items.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (!m_items[i]) continue;
        // The index runs through the whole sorted list, while the items sit under two parents, so
        // within one grid the numbers can have gaps.
        m_items[i]->transform()->SetSiblingIndex(static_cast<int>(i));
        m_items[i]->UpdateData();
    }
    const bool top = PickaxeController::IsFavorited(PickaxeController::ActivePickaxe);
    ShowObject(EnabledFavoritePickaxeStarTop.get(), top);
    ShowObject(DisabledFavoritePickaxeStarTop.get(), !top);
    // Comes last, because the heights depend on which items each grid holds by now.
    FitGrids();
}

void UIPickaxeInventoryTab::FitGrids() {
    // The canvas has no content-size fitter: each grid is as tall as its rows, the list as its parts.
    for (RectTransform* r : {favoriteGridAreaRect.get(), layout.get()}) {
        // An area without a grid layout has no rows to count and keeps its height.
        auto* grid = r ? r->gameObject()->GetComponent<GridLayoutGroup>() : nullptr;
        if (!grid) continue;
        int n = 0;
        // Inactive children take no cell in the grid, so they are not counted.
        for (Transform* c : r->children()) n += c->gameObject()->activeSelf() ? 1 : 0;
        // At least one column is assumed, which keeps the division below from dividing by zero.
        const int columns = std::max(1, grid->constraintCount);
        // Rounds up to whole rows: 13 items in 6 columns give (13 + 5) / 6 = 3 rows. With the
        // sizes set in Grid the height is then 4 + 4 + 3 * 78 + 2 * 5 = 252. An empty grid has 0
        // rows, and the maximum of 0 and -1 keeps the spacing from going negative, which leaves
        // the padding of 8.
        const int rows = (n + columns - 1) / columns;
        r->sizeDelta.y = grid->padding.top + grid->padding.bottom + static_cast<float>(rows) * grid->cellSize.y +
                         static_cast<float>(std::max(0, rows - 1)) * grid->spacing.y;
    }
    // The list around the grids is fitted after them, since its height is made up of theirs.
    if (RectTransform* r = layout.get())
        if (Transform* list = r->transform()->parent()) UIBlockInventoryTab::FitListToGroups(ComponentCast<RectTransform>(list));
}

// ---- upgrades ----

void UIPickaxeInventoryTab::OnInfoButton() {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    manager->Show(UIPickaxeInfoPopup::PrefabScreenName);
    if (auto* popup = manager->GetScreenComponent<UIPickaxeInfoPopup>()) {
        // The popup's own pickaxe starts as Wood, so the equipped one has to be set before
        // UpdateView reads it.
        popup->pickaxe = PickaxeController::ActivePickaxe;
        popup->UpdateView();
    }
}

void UIPickaxeInventoryTab::OnPicksUpgradeClick() {
    const Pickaxe p = PickaxeController::ActivePickaxe;
    // A pickaxe that does not take picks is handled as a block purchase, so this button works for
    // both kinds of price.
    if (!PickaxeController::CanUpgradeWithPicks(p)) {
        OnBlockUpgradeClick();
        return;
    }
    // With too few picks the tap gives just the sound; a price equal to the picks held is enough.
    if (PickaxeController::PickUpgradeCost(p) > GameData::currentPicks) {
        AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
        return;
    }
    GameData::upgradePickaxeWithPicks(p);
    OnPickaxeChange();
}

// Finds how many levels the held blocks can pay for at once. None leads to a sound or a message,
// one is bought straight away, and with more the player chooses between all of them and a single
// level.
void UIPickaxeInventoryTab::OnBlockUpgradeClick() {
    const Pickaxe p = PickaxeController::ActivePickaxe;
    const int32_t level = PickaxeController::GetLevel(p);
    const int32_t c = PickaxeController::GetBlockCost(p);
    const BlockIndex b = PickaxeController::GetPurchaseBlock(p);
    int64_t h = HeldCurrency(b, true);
    int32_t k = 0;
    // A price of 0 would count forever; one level is then the most a tap buys.
    while (h >= c && PickaxeController::IsUpgradableToLevel(p, level + k + 1)) {
        ++k;
        h -= c;
        if (c <= 0) break;
    }
    if (k == 0) {
        // The count goes up before the comparison. If the limit were 3, the first two failed taps
        // would play the sound and the third would queue the message about the needed block and
        // start the count again.
        if (++errorCount >= kFailuresBeforeFlyby) {
            errorCount = 0;
            if (PopupViewController* queue = PopupViewController::Find())
                queue->ShowPopup(std::make_shared<FlybyPopup>(b, 2.5f), false);
        } else {
            AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
        }
        return;
    }
    if (k == 1) {
        UpgradeWithBlocksContinue(1);
        return;
    }
    // The answer may come after the tab is gone. The callbacks therefore hold a handle and test
    // it, where a plain pointer could be left dangling.
    Handle<UIPickaxeInventoryTab> self(this);
    UISimplePopup::CreatePopup_TwoButton(
        "UI_POPUP/UPGRADE_MULTI_TITLE", "UI_POPUP/UPGRADE_MULTI_BODY", false,
        [self, k] {
            if (self) self->UpgradeWithBlocksContinue(k);
        },
        [self] {
            // The second button buys a single level, while the first buys all k. The number in the
            // text is the level reached with all of them: level 3 and k = 2 show 5.
            if (self) self->UpgradeWithBlocksContinue(1);
        },
        "UI_POPUP/RESPONSE_YES", "UI_POPUP/UPGRADE_MULTI_1LVL", false, true, Localizer::NUM_KEY, std::to_string(level + k));
}

// Runic purchases go through a popup that receives the upgrade as a callback; other blocks are
// spent at once. The levels are bought in a single call, so the count must already have been
// checked against price and level limit, as OnBlockUpgradeClick does.
void UIPickaxeInventoryTab::UpgradeWithBlocksContinue(int32_t upgradeCount) {
    const Pickaxe p = PickaxeController::ActivePickaxe;
    if (PickaxeController::GetPurchaseBlock(p) == BlockIndex::Runic) {
        // The popup gets the total for all levels, priced like the count in OnBlockUpgradeClick: 2
        // levels at 10 each make 20.
        const int32_t cost = PickaxeController::GetBlockCost(p) * upgradeCount;
        UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_PICK_UP_TITLE", "UI_POPUP/SPENDRUNIC_PICK_UP_BODY",
                                       PickaxeController::GetName(p), cost,
                                       [p, upgradeCount] { GameData::upgradePickaxeWithBlock(p, upgradeCount); }, "", false, true);
        if (UIScreenManager* m = UIScreenManager::Instance.get())
            if (auto* popup = m->GetScreenComponent<UISpendRunicPopup>(); popup && popup->titleTextLocParams) {
                popup->titleTextLocParams->SetParameterValue(Localizer::ITEM_KEY, PickaxeController::GetName(p));
                popup->titleTextLocParams->SetParameterValue(Localizer::NUM_KEY,
                                                             std::to_string(PickaxeController::GetLevel(p) + upgradeCount));
            }
    } else {
        GameData::upgradePickaxeWithBlock(p, upgradeCount);
    }
    OnPickaxeChange();
}

// ---- the template ----

namespace {

// Six cells of 78 with five gaps of 5 and the left padding of 8 make a row 6 * 78 + 5 * 5 + 8 =
// 501 wide. Changes to cell size or column count have to keep that width in mind.
constexpr float kCell = 78;
constexpr int kColumns = 6;
constexpr Color kItemBack{0.22f, 0.23f, 0.3f, 1};
constexpr Color kSelected{1, 0.85f, 0.2f, 1};
constexpr Color kButton{0.25f, 0.55f, 0.32f, 1};

// With an empty term the label has no Localize component, so callers may ask for Localize just
// when they pass a term and otherwise work with the Text.
GameObject* Label(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 anchor, Vector2 at,
                  Vector2 wh, TextAlign align = TextAlign::MiddleLeft) {
    GameObject* go = ScreenTemplates::Label(parent, name, term, size);
    if (term.empty()) Object::DestroyImmediate(go->GetComponent<Localize>());  // its text is set in code
    ScreenTemplates::Place(go, anchor, at, wh);
    go->GetComponent<Text>()->alignment = align;
    return go;
}

// Pictures ignore taps unless hit is true, so a decoration lying over a button does not block it.
Image* Picture(Transform* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 wh, bool hit = false) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    ScreenTemplates::Place(go, anchor, at, wh);
    auto* image = go->GetComponent<Image>();
    image->raycastTarget = hit;
    return image;
}

Button* ButtonAt(Transform* parent, const std::string& name, const std::string& term, Vector2 anchor, Vector2 at, Vector2 wh) {
    GameObject* go = ScreenTemplates::ButtonWithLabel(parent, name, term, 0, 0, wh.x, wh.y);
    ScreenTemplates::Place(go, anchor, at, wh);
    go->GetComponent<Image>()->color = kButton;
    return go->GetComponent<Button>();
}

// The template's name doubles as the key under which BuildGrid registers and spawns the items in
// the pool. The build function runs later, when an object is made from the template.
std::shared_ptr<Template> ItemTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "PickaxeItem";
    t->build = [](Transform* parent) {
        GameObject* go = CreateUIObject("PickaxeItem", parent);
        // The object stays inactive while its parts are made and linked, and is switched on at the
        // end, when the item's handles are filled.
        go->SetActive(false);
        RectOf(go)->sizeDelta = {kCell, kCell};
        auto* item = go->AddComponent<UIPickaxeInventoryItem>();
        const Vector2 mid{0.5f, 0.5f};
        // Later children are drawn over earlier ones. The selection square is 78 wide and the back
        // over it 70, so a rim of 4 shows on each side of the equipped pickaxe.
        item->selectedCircle = Picture(go->transform(), "Selected", mid, {0, 0}, {kCell, kCell});
        item->selectedCircle->color = kSelected;
        Image* back = Picture(go->transform(), "Back", mid, {0, 0}, {kCell - 8, kCell - 8}, true);
        back->color = kItemBack;
        back->gameObject()->AddComponent<Button>()->onClick.Add(Action(item, &UIPickaxeInventoryItem::OnPickAxeClick));
        item->shadowImg = Picture(go->transform(), "Shadow", mid, {0, 0}, {kCell - 12, kCell - 12});
        item->glowImg = Picture(go->transform(), "Glow", mid, {0, 0}, {66, 66});
        item->icon = Picture(go->transform(), "Icon", mid, {0, 0}, {56, 56});
        // The lock and the coming-soon cover lie over the picture but do not catch taps. A tap on
        // a locked pickaxe thus still reaches the button on the back and can open the popup about
        // it.
        Image* lock = Picture(go->transform(), "Lock", mid, {0, 0}, {kCell - 8, kCell - 8});
        lock->color = {0.05f, 0.05f, 0.08f, 0.72f};
        item->lockRoot = lock->gameObject();
        Image* soon = Picture(go->transform(), "ComingSoon", mid, {0, 0}, {kCell - 8, kCell - 8});
        soon->color = {0.1f, 0.1f, 0.2f, 0.8f};
        Label(soon->transform(), "Text", "UI_MENUS/PICKAXE_COMING_SOON", 14, mid, {0, 0}, {kCell - 10, 30}, TextAlign::MiddleCenter);
        item->comingSoonRoot = soon->gameObject();
        item->upgradeAvailableIcon = Picture(go->transform(), "UpgradeAvailable", {0, 0}, {14, 14}, {18, 18});
        item->upgradeAvailableIcon->color = {0.3f, 1, 0.35f, 1};
        // The star's tap area is a nearly invisible picture, separate from the star drawn on it.
        // UpdateData hides just the inner star, so a pickaxe that is no favourite can still be
        // tapped here to become one. Lying above the back, it takes the tap before the equip
        // button does.
        Image* starButton = Picture(go->transform(), "StarButton", {1, 1}, {-17, -17}, {26, 26}, true);
        starButton->color = {0, 0, 0, 0.01f};
        starButton->gameObject()->AddComponent<Button>()->onClick.Add(Action(item, &UIPickaxeInventoryItem::OnStarClick));
        Image* star = Picture(starButton->transform(), "Star", mid, {0, 0}, {22, 22});
        star->sprite = "Textures/GUI/star-filled";
        item->favoriteStar = star->gameObject();
        go->SetActive(true);
        return go;
    };
    return t;
}

GridLayoutGroup* Grid(GameObject* go) {
    auto* grid = go->AddComponent<GridLayoutGroup>();
    grid->cellSize = {kCell, kCell};
    grid->spacing = {5, 5};
    grid->padding.left = 8;
    grid->padding.top = 4;
    grid->padding.bottom = 4;
    // The fixed column count is also what FitGrids reads to work out the rows, so the layout and
    // the computed height agree.
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    return grid;
}

void BuildStats(UIPickaxeInventoryTab* tab, Transform* stats) {
    const Vector2 topLeft{0, 1}, topRight{1, 1};
    // The glow is made before the icon and so lies behind it. At 108 against 92 it reaches 8
    // beyond the icon on each side.
    tab->glowImg = Picture(stats, "Glow", topLeft, {62, -58}, {108, 108});
    tab->pickaxeIcon = Picture(stats, "PickaxeIcon", topLeft, {62, -58}, {92, 92});
    GameObject* level = Label(stats, "Level", "UI_MENUS/PICKAXE_LEVEL", 18, topLeft, {62, -110}, {120, 22}, TextAlign::MiddleCenter);
    tab->levelText = level;
    tab->levelTextParam = level->AddComponent<LocalizationParamsManager>();
    // The terms for name and rarity are placeholders until OnPickaxeChange sets those of the
    // equipped pickaxe. Strength and critical hit have no term, because their texts arrive as
    // finished strings.
    tab->pickaxeName = Label(stats, "Name", "PICKAXES/WOOD", 28, topLeft, {255, -24}, {250, 36})->GetComponent<Localize>();
    tab->pickaxeRarityLocalizer = Label(stats, "Rarity", "RARITY/COMMON", 18, topLeft, {255, -54}, {250, 24})->GetComponent<Localize>();
    Picture(stats, "StrIcon", topLeft, {143, -86}, {22, 22})->sprite = "Textures/GUI/str-icon";
    tab->pickaxeStrength = Label(stats, "Strength", "", 18, topLeft, {215, -86}, {130, 24})->GetComponent<Text>();
    Picture(stats, "CritIcon", topLeft, {293, -86}, {22, 22})->sprite = "Textures/GUI/crit-icon";
    tab->pickaxeCritChance = Label(stats, "Critical", "", 18, topLeft, {360, -86}, {120, 24})->GetComponent<Text>();
    tab->powerIcon = Picture(stats, "PowerIcon", topRight, {-34, -30}, {44, 44});
    Button* info = ButtonAt(stats, "InfoButton", "UI_MENUS/PICKAXE_INFO_BUTTON", topRight, {-34, -82}, {44, 40});
    info->onClick.Add(Action(tab, &UIPickaxeInventoryTab::OnInfoButton));
    Image* starButton = Picture(stats, "FavoriteButton", topRight, {-88, -30}, {40, 40}, true);
    starButton->color = {0, 0, 0, 0.01f};
    starButton->gameObject()->AddComponent<Button>()->onClick.Add(Action(tab, &UIPickaxeInventoryTab::OnTopPickaxeFavoriteButton));
    // Both stars lie in the same place, and SortAndUpdate shows one of them. The button around
    // them stays active, so it takes taps in either state.
    Image* on = Picture(starButton->transform(), "StarOn", {0.5f, 0.5f}, {0, 0}, {34, 34});
    on->sprite = "Textures/GUI/star-filled";
    Image* off = Picture(starButton->transform(), "StarOff", {0.5f, 0.5f}, {0, 0}, {34, 34});
    off->sprite = "Textures/GUI/star-empty";
    tab->EnabledFavoritePickaxeStarTop = on->gameObject();
    tab->DisabledFavoritePickaxeStarTop = off->gameObject();
}

UIBarFill* Bar(Transform* parent, const std::string& name, Vector2 at, Vector2 wh, Color fill) {
    // The position passed in is the bar's left edge, while the picture is placed by its centre.
    // The blocks bar at 50 with a width of 230 is centred at 50 + 115 = 165, which is also where
    // its label sits.
    Image* back = Picture(parent, name + "Back", {0, 0.5f}, {at.x + wh.x / 2, at.y}, wh);
    back->color = {0.08f, 0.08f, 0.1f, 1};
    // The fill is 4 smaller than the back in both directions, which leaves a border of 2 all
    // round.
    Image* image = Picture(back->transform(), name, {0.5f, 0.5f}, {0, 0}, {wh.x - 4, wh.y - 4});
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->color = fill;
    auto* bar = image->gameObject()->AddComponent<UIBarFill>();
    bar->barImage = image;
    bar->customColorScheme = true;
    bar->midwayColor = fill;
    bar->fullColor = {0.35f, 0.9f, 0.35f, 1};
    return bar;
}

void BuildUpgradePanel(UIPickaxeInventoryTab* tab, Transform* stats) {
    GameObject* root = CreateUIObject("UpgradePanel", stats);
    RectTransform* rr = RectOf(root);
    // The panel hangs on the bottom edge of the stats area with a fixed height of 42, so it
    // travels with the split while the areas are resized.
    rr->SetAnchors({0, 0}, {1, 0});
    rr->pivot = {0.5f, 0};
    rr->sizeDelta = {0, 42};
    rr->anchoredPosition = {0, 2};
    tab->upgradeRootFade = root->AddComponent<CanvasGroup>();
    const Vector2 left{0, 0.5f}, right{1, 0.5f};
    // Both bars are built over the full panel, one on top of the other. Each gets its own
    // CanvasGroup, through which UpdateFillBar picks the one to show.
    for (bool picks : {false, true}) {
        GameObject* barRoot = CreateUIObject(picks ? "PicksBar" : "BlocksBar", root->transform());
        RectOf(barRoot)->StretchToParent();
        auto* group = barRoot->AddComponent<CanvasGroup>();
        if (!picks) {
            tab->blocksUpgradeBarCG = group;
            tab->resourceTypeImage = Picture(barRoot->transform(), "BlockIcon", left, {26, 0}, {34, 34});
            tab->blocksProgressBar = Bar(barRoot->transform(), "Bar", {50, 0}, {230, 30}, {0.85f, 0.6f, 0.25f, 1});
            tab->blocksResProgBarTxt = Label(barRoot->transform(), "BlockName", "", 16, left, {165, 0}, {220, 26},
                                             TextAlign::MiddleCenter)->GetComponent<Text>();
            tab->blocksResCountTxt = Label(barRoot->transform(), "Price", "", 18, left, {325, 0}, {80, 26},
                                           TextAlign::MiddleCenter)->GetComponent<Text>();
            tab->upgradeButtonBlocks = ButtonAt(barRoot->transform(), "UpgradeButton", "UI_MENUS/PICKAXE_UPGRADE", right,
                                                {-70, 0}, {124, 36});
            tab->upgradeButtonBlocks->onClick.Add(Action(tab, &UIPickaxeInventoryTab::OnBlockUpgradeClick));
        } else {
            tab->picksUpgradeBarCG = group;
            tab->picksProgressBar = Bar(barRoot->transform(), "Bar", {10, 0}, {210, 30}, {0.95f, 0.85f, 0.3f, 1});
            tab->picksResProgBarTxt = Label(barRoot->transform(), "PicksPrice", "", 16, left, {115, 0}, {200, 26},
                                            TextAlign::MiddleCenter)->GetComponent<Text>();
            tab->upgradeButtonPicks = ButtonAt(barRoot->transform(), "PicksButton", "UI_MENUS/PICKAXE_UPGRADE_PICKS", left,
                                               {282, 0}, {110, 36});
            tab->upgradeButtonPicks->onClick.Add(Action(tab, &UIPickaxeInventoryTab::OnPicksUpgradeClick));
            // The right side of the picks bar offers the runic price as the other way to pay.
            // UpdateFillBar writes its number along with the picks price.
            Picture(barRoot->transform(), "RunicIcon", right, {-130, 0}, {26, 26})->sprite = "Textures/GUI/RunicIcon";
            tab->runicResCountTxt = Label(barRoot->transform(), "RunicPrice", "", 16, right, {-98, 0}, {40, 26},
                                          TextAlign::MiddleCenter)->GetComponent<Text>();
            tab->upgradeButtonRunic = ButtonAt(barRoot->transform(), "RunicButton", "UI_MENUS/PICKAXE_UPGRADE_RUNIC", right,
                                               {-40, 0}, {70, 36});
            tab->upgradeButtonRunic->onClick.Add(Action(tab, &UIPickaxeInventoryTab::OnRunicUpgradeClick));
        }
    }
}

} // namespace

GameObject* UIPickaxeInventoryTab::BuildTab(Transform* parent) {
    GameObject* panel = TabbedMenuTemplate::TabPanel(parent, "PickaxeInventoryTab");
    auto* tab = panel->AddComponent<UIPickaxeInventoryTab>();
    tab->pickaxeItemTemplate = ItemTemplate();

    GameObject* stats = CreateUIObject("Stats", panel->transform());
    RectTransform* sr = RectOf(stats);
    // Both areas start from the same split value, the one without an upgrade panel. BuildGrid
    // later reads these anchors as the starting point of the animation, so they have to be set
    // before the first Activate.
    sr->SetAnchors({0, DisplayAreaAnchorMax}, {1, 1});
    sr->sizeDelta = {0, 0};
    tab->statDisplayRect = sr;
    BuildStats(tab, stats->transform());
    BuildUpgradePanel(tab, stats->transform());

    GameObject* area = ScreenTemplates::Panel(panel->transform(), "GridArea", 0, 0, 0, 0);
    RectTransform* ar = RectOf(area);
    ar->SetAnchors({0, 0}, {1, DisplayAreaAnchorMax});
    ar->sizeDelta = {0, 0};
    area->GetComponent<Image>()->color = {0, 0, 0, 0.2f};
    tab->gridAreaRect = ar;
    GameObject* list = TabbedMenuTemplate::ScrollingColumn(area, "List", 4)->gameObject();

    // The column lists its children in the order in which they are made: heading, favourites,
    // divider, then the main grid.
    GameObject* heading = Label(list->transform(), "FavoritesHeading", "UI_MENUS/PICKAXE_FAVORITES", 20, {0.5f, 1}, {0, 0},
                                {0, 28}, TextAlign::MiddleCenter);
    tab->favoriteTextAreaRect = RectOf(heading);
    GameObject* favourites = CreateUIObject("Favorites", list->transform());
    // The height of 0 is just a starting value; FitGrids sets the real one once the grid has
    // items. The same goes for the main grid below.
    RectOf(favourites)->sizeDelta = {0, 0};
    Grid(favourites);
    tab->favoriteGridAreaRect = RectOf(favourites);
    Image* divider = Picture(list->transform(), "Divider", {0.5f, 1}, {0, 0}, {0, 3});
    divider->color = {1, 1, 1, 0.5f};
    tab->favoritePickaxeDivider = RectOf(divider->gameObject());
    GameObject* grid = CreateUIObject("Pickaxes", list->transform());
    RectOf(grid)->sizeDelta = {0, 0};
    Grid(grid);
    tab->layout = RectOf(grid);
    // The favourites section starts hidden, and SortAndUpdate shows its three parts as soon as
    // there is a favourite.
    for (const auto& r : {tab->favoriteGridAreaRect, tab->favoriteTextAreaRect, tab->favoritePickaxeDivider}) r->gameObject()->SetActive(false);
    // Activated last, when the handles the tab works with have been filled in.
    panel->SetActive(true);
    return panel;
}
