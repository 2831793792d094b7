// Purchases and upgrades: each checks what it needs, pays through the block inventory, runic or
// picks, applies the result through its owner and reports it. A refusal changes nothing: a price
// the player cannot pay plays InsufficientFunds, a state of the game that forbids it shows a
// popup, and an unavailable power-up or a gear item at its last level refuses silently.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "bosses/MobControllerNew.h"
#include "backend/PFCloudSave.h"
#include "chests/ChestController.h"
#include "chests/ItemCost.h"
#include "core/AudioManager.h"
#include "engine/Enum.h"
#include "events/EventController.h"
#include "items/PPSGear.h"
#include "items/RunicDust.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "progression/Achievements.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameData.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/mainGUI.h"

namespace {

using Sound = ResourceManager::AudioLabel;

// Does nothing when there is no screen manager, so purchases can call it without checking.
void BackToRoot() {
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
}

void DefaultGUI() {
    if (mainGUI* frame = mainGUI::Find()) frame->returnToDefaultGUI();
}

void ErrorPopup(const char* title, const char* body) { UISimplePopup::CreatePopup(title, body, true); }

// Nothing about a pickaxe may change while its power runs.
bool RefusedWhilePowerIsActive() {
    // True means refused and already explained to the player, so callers return false at once
    // without playing a sound of their own.
    if (!PickaxePowerController::IsActive) return false;
    BackToRoot();
    ErrorPopup("UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE", "UI_POPUP/PICKAXE_POWER_ACTIVE_BODY");
    DefaultGUI();
    return true;
}

bool AnyEquippedAbilityInUse() {
    // Null entries in the equipped list are skipped. One ability in use is enough, whatever the
    // others are doing.
    for (const Ability* a : AbilityController::AbilitiesEquipped)
        if (a && a->CurrentAbilityState() == Ability::AbilityState::InUse) return true;
    return false;
}

std::string Name(Pickaxe p) { return std::string(engine::EnumName(p)); }

// The shared ending of both pickaxe upgrades. Call it after UpgradePickaxe, since the level it
// logs is read here and should be the new one.
void PickaxeUpgraded(Pickaxe pick, const char* currency) {
    PickaxeScript::UpgradeSpinInScene();
    Analytics::LogEvent(TunnelwightAnalyticsEvent::PickaxeEvent, {{"content", std::string("Upgrade")},
                                                                   {"type", Name(pick)},
                                                                   {"level", PickaxeController::GetLevel(pick)},
                                                                   {"currency_name", std::string(currency)}});
    PFCloudSave::AttemptSave(false);
    GameData::OnPickaxeUpgradeEvent.Invoke();
}

// The level arrays hold one entry per member (the loader keeps them so).
int32_t LevelOf(const GameData::IntArray& levels, size_t i) { return i < levels.size() ? levels[i] : 0; }

// Award levels have no upper limit of their own; they stop at the 32-bit limit instead of wrapping.
void RaiseLevelGameDataPurchases(GameData::IntArray& levels, size_t i) {
    // An index past the end is ignored, and a negative enum value turns into a huge size_t and is
    // ignored too. A level of 2147483647 stays as it is.
    if (i < levels.size() && levels[i] < std::numeric_limits<int32_t>::max()) ++levels[i];
}

} // namespace

// ---- Pickaxes ----

bool GameData::purchasePickaxeWithBlock(Pickaxe newPick, const ItemCost& iCost) {
    if (RefusedWhilePowerIsActive()) return false;
    // The lock is tested first, so a pickaxe the player already owns is never charged for. It ends
    // in the same sound as a price that can't be paid.
    if (PickaxeController::IsLocked(newPick) && AttemptToSpendCurrency(iCost, Name(newPick))) {
        PickaxeController::UnlockPickaxe(newPick, true);
        PickaxeSpinInAnimation(newPick);
        Analytics::LogEvent(TunnelwightAnalyticsEvent::PickaxeEvent,
                            {{"content", std::string("Unlock")}, {"type", Name(newPick)}, {"currency_name", std::string("blocks")}});
        PFCloudSave::AttemptSave(false);
        return true;
    }
    AudioManager::Play(Sound::InsufficientFunds);
    return false;
}

// More than an animation: it also records the achievement and resets the pickaxe power's progress,
// so a caller gets those effects as well.
void GameData::PickaxeSpinInAnimation(Pickaxe newPick) {
    DefaultGUI();
    BackToRoot();
    AudioManager::Play(Sound::PreUpgradePick);
    AudioManager::Play(Sound::UpgradePick);
    PickaxeScript::UnlockSpinOutInScene(newPick);
    Achievements::PickaxeUnlock(newPick);
    PickaxePowerController::ResetProgressionAndPower();
}

bool GameData::upgradePickaxeWithPicks(Pickaxe pick) {
    if (RefusedWhilePowerIsActive()) return false;
    if (PickaxeController::IsUpgradableNow(pick) && PickaxeController::CanUpgradeWithPicks(pick)) {
        // The price is read once, before the upgrade, so the amount compared with the player's
        // picks is exactly the amount spent.
        const double cost = PickaxeController::PickUpgradeCost(pick);
        if (cost <= currentPicks) {  // an infinite or undefined price is never paid
            SpendPicks(cost);
            PickaxeController::UpgradePickaxe(pick, 1, false);
            PickaxeUpgraded(pick, "picks");
            return true;
        }
    }
    AudioManager::Play(Sound::InsufficientFunds);
    return false;
}

bool GameData::upgradePickaxeWithBlock(Pickaxe pick, int32_t numOfLevels) {
    if (RefusedWhilePowerIsActive()) return false;
    // Zero or a negative count is treated as one level.
    const int32_t n = std::max(1, numOfLevels);
    // Added in 64 bits: level 2147483647 plus 1 gives 2147483648 here, where 32 bits would
    // overflow.
    const int64_t target = static_cast<int64_t>(PickaxeController::GetLevel(pick)) + n;
    bool allowed = PickaxeController::IsUpgradableNow(pick);
    // For several levels the last one must be reachable too. The range test comes first, so the
    // cast to 32 bits cannot change the target.
    if (allowed && n >= 2)
        allowed = target <= std::numeric_limits<int32_t>::max() &&
                  PickaxeController::IsUpgradableToLevel(pick, static_cast<int32_t>(target));
    // The price is formed wide: one past the 32-bit limit is refused, never wrapped into a small one.
    const int64_t price = static_cast<int64_t>(n) * PickaxeController::GetBlockCost(pick);
    // The price is the block cost at the current level times n: 3 levels at 500 cost 1500. 100000
    // levels at 50000 would be 5000000000, over the limit, and are refused before any payment.
    if (allowed && price <= std::numeric_limits<int32_t>::max()) {
        const ItemCost cost(PickaxeController::GetPurchaseBlock(pick), static_cast<int32_t>(price), false);
        // The label names the level being bought, so going from level 4 by 3 levels ends in ":7".
        if (AttemptToSpendCurrency(cost, Name(pick) + ":" + std::to_string(target))) {
            PickaxeController::UpgradePickaxe(pick, n, false);
            PickaxeUpgraded(pick, "blocks");
            return true;
        }
    }
    AudioManager::Play(Sound::InsufficientFunds);
    return false;
}

// ---- Store power-ups ----

bool GameData::StorePowerup_available(Struts::StorePowerups item) {
    // There is no default case; a value outside the enum drops out of the switch and counts as
    // unavailable.
    switch (item) {
    case Struts::StorePowerups::CooldownRefresh: return true;
    case Struts::StorePowerups::InstantMob: return !MobControllerNew::IsMobActive();
    case Struts::StorePowerups::LeafFall: return EventController::ACTIVE_SEASON == SpecialEvent::Harvest;
    }
    return false;
}

bool GameData::attemptStorePowerupPurchase(Struts::StorePowerups item, const ItemCost& iCost) {
    // Every refusal that depends on the game's state comes before the payment, so once the price
    // is paid the power-up is applied.
    if (!StorePowerup_available(item)) return false;
    if (item == Struts::StorePowerups::CooldownRefresh) {
        if (PickaxePowerController::IsActive) {
            ErrorPopup("UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE", "UI_POPUP/PICKAXE_POWER_ACTIVE_BODY");
            return false;
        }
        // A refresh is sold only if it has something to do: an ability on cooldown, or the pickaxe
        // power in its Cooldown state.
        if (!AbilityController::AnyAbilityOnCooldown() &&
            PickaxePowerController::CurrentPowerState() != PickaxePowerController::PowerState::Cooldown) {
            ErrorPopup("UI_POPUP/NO_COOLDOWNS_TITLE", "UI_POPUP/NO_COOLDOWNS_BODY");
            return false;
        }
        if (AnyEquippedAbilityInUse()) {
            ErrorPopup("UI_POPUP/ABILITY_ACTIVE_TITLE", "UI_POPUP/ABILITY_ACTIVE_BODY");
            return false;
        }
    }
    if (!AttemptToSpendCurrency(iCost, std::string(engine::EnumName(item)))) {
        AudioManager::Play(Sound::InsufficientFunds);
        return false;
    }
    StorePowerup_Purchase(item);
    AudioManager::Play(Sound::ChestItemSpecial);
    BackToRoot();
    return true;
}

// Applies the effect with no check and no charge; attemptStorePowerupPurchase does both before
// calling it.
void GameData::StorePowerup_Purchase(Struts::StorePowerups item) {
    switch (item) {
    case Struts::StorePowerups::CooldownRefresh:
        AudioManager::Play(Sound::RefreshCooldowns);
        AbilityController::RefreshAllCooldowns();
        // The pickaxe power is not covered by the ability refresh above, so its cooldown is ended
        // separately.
        PickaxePowerController::SetState(PickaxePowerController::PowerState::CooldownComplete);
        break;
    case Struts::StorePowerups::InstantMob:
        // The store screens are closed before the mob is summoned, so that it appears over the
        // normal game view.
        BackToRoot();
        DefaultGUI();
        MobControllerNew::SummonMobFromStore();
        break;
    case Struts::StorePowerups::LeafFall:
        BackToRoot();
        DefaultGUI();
        MobControllerNew::SummonMob(MobType::Leaf, 5, true, 0.0f);
        break;
    }
}

// ---- Premium chests and gear ----

bool GameData::PurchaseIAPChest(ChestSize size) {
    const GameBalance& g = *GameBalance::gameBalance;
    int32_t price = 0;
    switch (size) {
    case ChestSize::gold_premium: price = g.GoldPremiumChestCost; break;
    case ChestSize::supermagical_premium: price = g.SuperMagicalPremiumChestCost; break;
    case ChestSize::diamond_premium: price = g.DiamondPremiumChestCost; break;
    // Only the three premium sizes have a runic price; other sizes are refused here.
    default: return false;
    }
    // A zero or negative price in the balance data refuses the sale instead of giving the chest
    // away.
    if (price <= 0) return false;
    // The payment is handed to ChestController as a callback instead of being made here. It
    // captures price and size by value, so it doesn't depend on this call's locals.
    const auto pay = [price, size] { return RunicDust::Spend(price, std::string(engine::EnumName(size))); };
    return static_cast<bool>(ChestController::OpenOrQueueChest(size, {}, pay));
}

bool GameData::upgradePPSItem(PPSEquipment itemToUpgrade, const ItemCost& iCost) {
    const size_t i = static_cast<size_t>(engine::EnumToInt(itemToUpgrade));
    const int32_t level = LevelOf(ppsEquipmentLevels, i);
    // Tested before the payment, so an item at its last level costs nothing.
    if (level >= PPSGear::FinalLevelForItem(itemToUpgrade)) return false;
    if (!AttemptToSpendCurrency(iCost, std::string(engine::EnumName(itemToUpgrade)) + ":" + std::to_string(level + 1))) {
        AudioManager::Play(Sound::InsufficientFunds);
        return false;
    }
    // The level is raised before updatePPS and the event, which reads it again: an item at level 3
    // is charged with the label ":4" and logged with value 4.
    RaiseLevelGameDataPurchases(ppsEquipmentLevels, i);
    AudioManager::Play(Sound::PPSGearBuy);
    updatePPS();
    Analytics::LogEvent(TunnelwightAnalyticsEvent::ItemEvent, {{"content", std::string("GearUnlock")},
                                                               {"type", std::string(engine::EnumName(itemToUpgrade))},
                                                               {"value", LevelOf(ppsEquipmentLevels, i)}});
    return true;
}

// ---- Awards ----

void GameData::AwardUnlockablePPSItem(Struts::PPSCompanion item) {
    // An award skips both the price and the final-level check of upgradePPSItem; only the 32-bit
    // limit stops it.
    RaiseLevelGameDataPurchases(ppsCompanionLevels, static_cast<size_t>(engine::EnumToInt(item)));
    updatePPS();
}

void GameData::AwardUnlockableSeasonalItem(SeasonalItem item) {
    // The level goes up first, so updatePPS runs with the new one in place.
    RaiseLevelGameDataPurchases(seasonalItemLevels, static_cast<size_t>(engine::EnumToInt(item)));
    updatePPS();
}
