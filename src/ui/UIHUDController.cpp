/*
 * Turns taps on the menu bar into screen changes and keeps the bar's look in step with the game. A
 * tap passes the lock check first, then ToggleScreen hands a name to the screen manager;
 * OnScreenChange, hooked to the manager's event, moves the highlight. The notice dots are
 * recomputed when chests, blocks, pickaxes, prestige or a loaded save change, with a kept price
 * list as a shortcut for arriving blocks. Awake settles which instance survives, Start subscribes
 * and sets the first look, and OnDestroy undoes both. FieldBand stands apart: it is polled, and
 * measures again only when the screen changes.
 */
#include "ui/UIHUDController.h"

#include <algorithm>

#include "chests/ChestController.h"
#include "core/AudioManager.h"
#include "core/CoroutineUtility.h"
#include "core/SceneController.h"
#include "engine/Enum.h"
#include "engine/Application.h"
#include "engine/ui/Localization.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "items/GearStoreItem.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "save/SaveSystem.h"
#include "services/URLController.h"
#include "state/BiomeCosts.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "store/IAPController.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UITextInfoModal.h"

using engine::Action;
using State = UIHUDController::MenuButtonDisabledState;

engine::SingleInstance<UIHUDController> UIHUDController::Instance;

namespace {

// A scoped enum has no bit operators of its own, so the masks are worked out on the plain integer.
int32_t Bits(State s) { return static_cast<int32_t>(s); }

// The screens whose showing moves the highlight; modals and other screens leave it alone.
bool IsPrimaryScreen(const std::string& name) {
    using namespace ScreenNames;
    for (const char* s : {InventoryMenu, StoreScreen, BiomeScreen, SocialScreen, PlayerEquipMenu, Main, ChestScreen, ""})
        if (name == s) return true;
    return false;
}

} // namespace

// ---- HUDButtonHighlight ------------------------------------------------------------------------

void HUDButtonHighlight::Start() {
    if (hasEliteSprites) IAPController::SubscriberStatusChanged.Add(Action(this, &HUDButtonHighlight::UpdateEliteSpriteStatus));
}

void HUDButtonHighlight::OnDestroy() {
    // Removed without looking at hasEliteSprites, so a flag changed after Start cannot leave a
    // handler bound to a destroyed component.
    IAPController::SubscriberStatusChanged.Remove(Action(this, &HUDButtonHighlight::UpdateEliteSpriteStatus));
}

// Swaps the sprite only when the state changes. The state is recorded even without an image, so a
// later call still compares against the last request.
void HUDButtonHighlight::SetHighlight(bool turnOn) {
    if (turnOn == HighlightOn) return;
    if (buttonImage) {
        if (turnOn) buttonImage->sprite = UseEliteSprites ? eliteHighlight : highlight;
        else buttonImage->sprite = UseEliteSprites ? eliteNormal : normal;
    }
    HighlightOn = turnOn;
}

void HUDButtonHighlight::UpdateEliteSpriteStatus() {
    UseEliteSprites = hasEliteSprites && IAPController::subscribedNow;
    // Flip the state so that SetHighlight redraws the current look with the new pair.
    const bool on = HighlightOn;
    // Without the flip SetHighlight would see an unchanged state and return early, leaving the old
    // pair's sprite on the button.
    HighlightOn = !on;
    SetHighlight(on);
}

// ---- UIHUDController ---------------------------------------------------------------------------

std::string UIHUDController::BetaFeedbackURL() { return engine::PlayerPrefs::GetString("BetaFeedbackURL", ""); }

void UIHUDController::Awake() {
    // A second HUD destroys its own object and stops here, before it is marked as a HUD screen;
    // the one that claimed first stays.
    if (!Instance.ClaimFirst(this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    isHud = true;
}

// Adds or removes the whole set of handlers through one list, so the two directions cannot drift
// apart. A new event belongs here, or OnDestroy will leave it bound.
void UIHUDController::Subscribe(bool add) {
    auto both = [add](auto& event, auto handler) {
        event.Remove(handler);  // never twice
        if (add) event.Add(handler);
    };
    // The screen manager is an instance that may be absent, in which case this one handler is
    // skipped; the other events are static.
    if (UIScreenManager* m = UIScreenManager::Instance.get())
        both(m->OnScreenChange, engine::Delegate<void(const std::string&, bool)>(this, &UIHUDController::OnScreenChange));
    both(ChestController::OnChestReadyEvent, Action(this, &UIHUDController::UpdateChestCallToAction));
    both(ChestController::OnChestOpenEvent, Action(this, &UIHUDController::UpdateChestCallToAction));
    both(GameData::BlockAddedEvent, engine::Delegate<void(BlockIndex, int32_t)>(this, &UIHUDController::OnBlockAdded));
    both(GameData::OnBlockSpentEvent, Action(this, &UIHUDController::UpdateBlockCallsToAction));
    both(SaveSystem::LoadCompletedEvent, Action(this, &UIHUDController::OnGameStateLoaded));
    both(GUIextensions::ScreenRescaled, Action(this, &UIHUDController::CheckForLandscapeStartingScreen));
    both(PickaxeController::PickaxeUpgraded, Action(this, &UIHUDController::UpdateBlockCallsToAction));
    both(PickaxeController::PickaxeSwitched, Action(this, &UIHUDController::UpdateBlockCallsToAction));
    both(PrestigeController::PrestigeEvent, Action(this, &UIHUDController::UpdateBlockCallsToAction));
    subscribed_ = add;
}

void UIHUDController::Start() {
    Subscribe(true);
    OnScreenChange("", false);
    // The block dots wait a frame. The lambda holds a handle, not a bare this, so it does nothing
    // if the HUD is gone by then.
    StartCoroutine(CoroutineUtility::SimpleWaitFrame([h = engine::Handle<UIHUDController>(this)] {
        if (h) h->UpdateBlockCallsToAction();
    }));
    CheckForLandscapeStartingScreen();
    UpdateChestCallToAction();
}

void UIHUDController::OnDestroy() {
    UIScreen::OnDestroy();
    if (subscribed_) Subscribe(false);
    // This handler is added by OnGameStateLoaded while it waits for the main scene, not by
    // Subscribe, so it has to be taken off separately.
    SceneController::OnMainSceneStart.Remove(Action(this, &UIHUDController::OnGameStateLoaded));
    Instance.Release(this);
}

// ---- highlights ----

void UIHUDController::OnScreenChange(const std::string& p_screen, bool p_isModal) {
    // A modal opens over a menu, so the button of the menu beneath keeps its highlight.
    if (p_isModal || !IsPrimaryScreen(p_screen)) return;
    // Main counts as a primary screen but has no row here, so showing it matches no button and
    // puts out all six highlights.
    const std::pair<engine::Handle<HUDButtonHighlight>*, const char*> rows[] = {
        {&inventoryHighlight, ScreenNames::InventoryMenu}, {&storeHighlight, ScreenNames::StoreScreen},
        {&mapHighlight, ScreenNames::BiomeScreen},         {&settingsHighlight, ScreenNames::SocialScreen},
        {&playerHighlight, ScreenNames::PlayerEquipMenu},  {&chestHightlight, ScreenNames::ChestScreen},
    };
    for (auto& [highlight, screen] : rows)
        if (*highlight) (*highlight)->SetHighlight(p_screen == screen);
}

// ---- buttons ----

namespace {
// What a locked menu button says when tapped: what opens it.
const char* LockedTerm(UIHUDController::MenuButtonDisabledState bit) {
    using State = UIHUDController::MenuButtonDisabledState;
    // Expects a single bit. Settings is served by the default branch, and so would be a
    // combination such as Inventory | Store (3).
    switch (bit) {
    case State::Inventory: return "UI_MENUS/HUD_LOCKED_INVENTORY";
    case State::Store: return "UI_MENUS/HUD_LOCKED_STORE";
    case State::Player: return "UI_MENUS/HUD_LOCKED_PLAYER";
    case State::Chest: return "UI_MENUS/HUD_LOCKED_CHEST";
    case State::Biome: return "UI_MENUS/HUD_LOCKED_BIOME";
    default: return "UI_MENUS/HUD_LOCKED_SETTINGS";
    }
}
} // namespace

// Both the test and the reply: true tells the caller to stop, because the modal has already been
// shown. Pass a real bit, since IsMenuDisabled answers true for None and the settings text would
// appear.
bool UIHUDController::SaysWhyLocked(State bit) {
    if (!IsMenuDisabled(bit)) return false;
    // A locked button does not open its menu, but says what will, without a sound.
    UITextInfoModal::CreateModal(engine::LocalizationManager::GetTranslation(LockedTerm(bit)), false);
    return true;
}

void UIHUDController::Toggle(State bit, const std::string& screen) {
    if (SaysWhyLocked(bit)) return;
    ToggleScreen(screen);
}

void UIHUDController::ToggleInventory() { Toggle(State::Inventory, ScreenNames::InventoryMenu); }
void UIHUDController::ToggleStore() { Toggle(State::Store, ScreenNames::StoreScreen); }
void UIHUDController::ToggleEquip() { Toggle(State::Player, ScreenNames::PlayerEquipMenu); }
void UIHUDController::ToggleChest() { Toggle(State::Chest, ScreenNames::ChestScreen); }
void UIHUDController::ToggleBiome() { Toggle(State::Biome, ScreenNames::BiomeScreen); }
void UIHUDController::ToggleSettings() {
    // Toggle's steps are spelled out here because the record must not grow when the tap was
    // refused by the lock.
    if (SaysWhyLocked(State::Settings)) return;
    ToggleScreen(ScreenNames::SocialScreen);
    RecordsController::IncrementRecord(Record::MenuOpenedSettings);
}

// Taken by value because the target may be replaced. Tapping the button of the menu already shown
// goes back to Main in portrait; in landscape it does nothing and plays no sound. Lock bits are
// not consulted here, so callers that must respect them check first.
void UIHUDController::ToggleScreen(std::string p_screen) {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    if (p_screen == manager->GetActiveScreenName()) {
        if (GUIextensions::IsLandscape) return;
        p_screen = ScreenNames::Main;
    }
    manager->Show(p_screen);
    AudioManager::Play(ResourceManager::AudioLabel::TabClick);
}

// ---- lock bits ----

void UIHUDController::SetButtonStatus(State newState) {
    buttonStates = newState;
    UpdateButtonColors();
}

void UIHUDController::ClearButtonState(State clear) {
    // Clears just the given bits: with Inventory | Player (5), clearing Player (4) leaves
    // Inventory (1).
    buttonStates = static_cast<State>(Bits(buttonStates) & ~Bits(clear));
    UpdateButtonColors();
}

void UIHUDController::ClearAllButtonStates() { SetButtonStatus(State::None); }

void UIHUDController::SetButtonBit(State bit, bool set) {
    // Other buttons' bits are untouched: setting Store (2) on Inventory (1) gives 3, and unsetting
    // it gives 1 again.
    buttonStates = static_cast<State>(set ? Bits(buttonStates) | Bits(bit) : Bits(buttonStates) & ~Bits(bit));
    UpdateButtonColors();
}

bool UIHUDController::IsMenuDisabled(State checkState) const {
    // Comparing with the mask, not with zero, demands all the bits: for states 5 and a check of
    // Inventory | Store (3), 5 & 3 is 1, so the answer is false.
    return (Bits(buttonStates) & Bits(checkState)) == Bits(checkState);
}

void UIHUDController::UpdateButtonColors() {
    // Image i is paired with bit 1 << i, so index 4 tests 16, Biome. Reordering the images or the
    // enum alone would grey out the wrong button.
    for (size_t i = 0; i < buttonImages.size(); ++i)
        if (buttonImages[i])
            buttonImages[i]->color = (Bits(buttonStates) & (1 << i)) ? DisabledButtonColor : engine::Color::White();
}

// ---- the field's band ----

engine::Rect UIHUDController::FieldBand() {
    const auto w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    UIHUDController* hud = Instance.get();
    // This answer is returned without touching the kept band, which is still valid when the bar
    // comes back at the same size.
    if (!hud || !hud->gameObject()->activeInHierarchy()) return {0, 0, w, h};
    // The bar and the runic label (the lowest of the top row, under the picks counter) are
    // anchored to the screen's edges, so the band changes only with the screen's size; it is read
    // every frame by the mining field.
    if (hud->bandScreenWidth_ != w || hud->bandScreenHeight_ != h || hud->bandLandscape_ != GUIextensions::IsLandscape) {
        // The defaults span the whole screen, so a missing label or bar simply leaves its edges
        // unrestricted.
        float top = 0, bottom = h, left = 0, right = w;
        if (engine::RectTransform* counter = hud->runicLoc.get()) top = std::clamp(counter->ScreenRectTopLeft().yMax(), 0.0f, h);
        if (engine::RectTransform* bar = hud->menuBarLoc.get()) {
            const engine::Rect r = bar->ScreenRectTopLeft();
            // Using top as the lower bound keeps the height from going negative if the bar
            // overlaps the label. On a 1080 by 1920 screen with the label ending at 200 and a
            // full-width bar starting at 1700, the band is {0, 200, 1080, 1500}.
            bottom = std::clamp(r.y, top, h);
            left = std::clamp(r.x, 0.0f, w);
            right = std::clamp(r.xMax(), left, w);
        }
        hud->band_ = {left, top, right - left, bottom - top};
        // The key starts at -1 by -1, which no real screen matches, so the first call measures.
        hud->bandScreenWidth_ = w;
        hud->bandScreenHeight_ = h;
        hud->bandLandscape_ = GUIextensions::IsLandscape;
    }
    return hud->band_;
}

// ---- notice dots ----

void UIHUDController::UpdateChestCallToAction() {
    if (chestPipRoot) chestPipRoot->SetActive(ChestController::GetNumReadyChests() > 0);
}

void UIHUDController::OnBlockAdded(BlockIndex, int32_t count) {
    // More blocks can light a dot but never put one out: only an unlit one is checked again.
    if (count <= 0) {
        // A count that is not positive may mean fewer blocks, so a lit dot might have to go out
        // and both are checked in full.
        UpdateBlockCallsToAction();
        return;
    }
    if (!inventoryPipLit_) {
        // The kept prices hold only for the pickaxe progress and prestige level they were taken
        // at; if either has moved, the full check runs and takes new ones.
        const bool kept = pipNeedsKept_ && pipNeedsVersion_ == PickaxeController::ProgressVersion &&
                          pipNeedsPrestige_ == PrestigeController::Level;
        if (!kept) {
            UpdateInventoryPip();
        } else if (PipNeedsMet()) {
            inventoryPipLit_ = true;
            // The list describes an unlit dot, so it is dropped here; the next full check builds
            // another.
            pipNeedsKept_ = false;
            if (inventoryPipRoot) inventoryPipRoot->SetActive(true);
        }
    }
    // The biome dot keeps no price list, so while it is out each arrival runs its whole check.
    if (!biomePipLit_) UpdateBiomePip();
}

void UIHUDController::UpdateBlockCallsToAction() {
    UpdateInventoryPip();
    UpdateBiomePip();
}

void UIHUDController::UpdateInventoryPip() {
    bool affordable = false;
    pipNeeds_.clear();
    // Stops at the first pickaxe that can be upgraded with blocks now; until then it notes the
    // least price in each kind of block.
    for (const auto& entry : engine::EnumEntries<Pickaxe>()) {
        const Pickaxe p = entry.value;
        if (!PickaxeController::IsUpgradableNow(p)) continue;
        const BlockIndex block = PickaxeController::GetPurchaseBlock(p);
        // Upgrades paid in Runic never light this dot and never enter the price list.
        if (block == BlockIndex::Runic) continue;
        const int32_t cost = PickaxeController::GetBlockCost(p);
        if (GameData::GetBlockCount(block) >= cost) {
            affordable = true;
            break;
        }
        // One entry per kind of block: if two pickaxes cost 500 and 300 of the same block, 300 is
        // kept, since reaching it is enough to light the dot.
        auto need = std::find_if(pipNeeds_.begin(), pipNeeds_.end(), [block](const auto& n) { return n.first == block; });
        if (need == pipNeeds_.end()) pipNeeds_.emplace_back(block, cost);
        else need->second = std::min(need->second, cost);
    }
    // After an early break the list covers only the pickaxes seen so far, so it may be used only
    // when the loop ran to its end.
    pipNeedsKept_ = !affordable;
    pipNeedsVersion_ = PickaxeController::ProgressVersion;
    pipNeedsPrestige_ = PrestigeController::Level;
    inventoryPipLit_ = affordable;
    if (inventoryPipRoot) inventoryPipRoot->SetActive(affordable);
}

bool UIHUDController::PipNeedsMet() const {
    // Uses the same >= as the full check, so the two agree at the exact price. An empty list gives
    // false: no current upgrade is payable in these blocks, however many arrive.
    return std::any_of(pipNeeds_.begin(), pipNeeds_.end(),
                       [](const auto& n) { return GameData::GetBlockCount(n.first) >= n.second; });
}

void UIHUDController::UpdateBiomePip() {
    biomePipLit_ = CanUnlockNewBiome() || PrestigeController::CanPrestige();
    if (biomePipRoot) biomePipRoot->SetActive(biomePipLit_);
}

bool UIHUDController::CanUnlockNewBiome() {
    const Biomes top = BiomeController::TopBiomeUnlocked();
    // Has to come before the step to the next value, which would otherwise go past the last biome
    // that can be unlocked. The + 1 relies on the biomes being numbered consecutively in unlock
    // order.
    if (top == BiomeController::HighestUnlockableBiome) return false;
    const auto next = static_cast<Biomes>(static_cast<int32_t>(top) + 1);
    if (!BiomeCosts::HasBiomeCost(next)) return false;
    const std::optional<ItemCost> cost = BiomeCosts::ScaledBiomeCost(next, PrestigeController::Level);
    // An empty cost counts as not unlockable, and is tested before it is read.
    return cost && GameData::GetBlockCount(cost->currencyBlock) >= cost->cost;
}

void UIHUDController::ShowBetaMenu() {
    const std::string url = BetaFeedbackURL();
    if (!url.empty()) URLController::OpenURL(url);
}

// ---- start-up and orientation ----

void UIHUDController::CheckForLandscapeStartingScreen() {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!GUIextensions::IsLandscape || !manager) return;
    const std::string active = manager->GetActiveScreenName();
    // Only Main or no screen at all gives way to the inventory; a menu already open is left alone.
    if (active != ScreenNames::Main && !active.empty()) return;
    // Opens through ToggleScreen, so lock bits do not stop it. If the inventory has become active
    // during the frame's wait, ToggleScreen returns early in landscape and nothing changes.
    StartCoroutine(CoroutineUtility::SimpleWaitFrame([h = engine::Handle<UIHUDController>(this)] {
        if (h) h->ToggleScreen(ScreenNames::InventoryMenu);
    }));
}

void UIHUDController::OnGameStateLoaded() {
    // Removing first makes the wait one-shot when the call comes from the scene event, and keeps a
    // second load before the main scene from registering the handler twice.
    SceneController::OnMainSceneStart.Remove(Action(this, &UIHUDController::OnGameStateLoaded));
    if (!SceneController::IsMainScene()) {
        SceneController::OnMainSceneStart.Add(Action(this, &UIHUDController::OnGameStateLoaded));
        return;
    }
    for (auto& item : GameData::GearStoreItemList)
        if (item) item->UpdateItem();
    if (GUIextensions::IsLandscape)
        StartCoroutine(CoroutineUtility::SimpleWaitFrame([] {
            if (UIScreenManager::Instance) UIScreenManager::Instance->FirstScreenShow();
        }));
    // Last, so that the dots are worked out from the loaded state, replacing whatever they showed
    // before.
    UpdateChestCallToAction();
    UpdateBlockCallsToAction();
}
