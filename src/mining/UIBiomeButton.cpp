/*
 * Draws one biome's map button and carries out its taps. UpdateView picks one of three looks
 * (open, priced or locked) from the unlock flags and the price table, while block events refresh
 * just the amount held. OnBiomeClick reads the unlock state afresh and then travels, tries to buy
 * through UnlockBiome, or explains why neither is possible. Activate and Deactivate bracket the
 * time the button listens to events.
 */
#include "mining/UIBiomeButton.h"

#include <string>

#include "backend/PFCloudSave.h"
#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BiomeController.h"
#include "mining/BiomeEffectController.h"
#include "mining/BlockCatalog.h"
#include "mining/UIBiomeSelectScreen.h"
#include "progression/PrestigeController.h"
#include "services/Analytics.h"
#include "state/BiomeCosts.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

using namespace engine;
using Label = ResourceManager::AudioLabel;

bool UIBiomeButton::IsUnlocked(Biomes biome) {
    const auto i = static_cast<size_t>(biome);
    // An index outside the list counts as locked; a negative one turns into a huge size_t and
    // fails the same test.
    return i < GameData::biomesUnlocked.size() && GameData::biomesUnlocked[i];
}

bool UIBiomeButton::EveryBiomeBelowUnlocked(Biomes biome) {
    // For index 3 this checks 0, 1 and 2; for index 0 the loop does not run and the answer is
    // true.
    for (int32_t i = 0; i < EnumToInt(biome); ++i)
        if (!IsUnlocked(static_cast<Biomes>(i))) return false;
    return true;
}

namespace {
void ShowMapMessage(const char* title, const char* body) {
    // Without a popup controller the text is dropped, but the error sound still plays.
    if (PopupViewController* popups = PopupViewController::Find())
        popups->ShowPopup(std::make_shared<FlybyPopup>(LocalizationManager::GetTranslation(title),
                                                       LocalizationManager::GetTranslation(body), UIBiomeButton::kFlybySeconds),
                          false);
    AudioManager::Play(Label::GenericError);
}
} // namespace

void UIBiomeButton::ShowOrderMessage() { ShowMapMessage(kOrderTitle, kOrderBody); }

void UIBiomeButton::ShowReachedOtherwise(Biomes biome) {
    ShowMapMessage(kElsewhereTitle, biome == Biomes::Lucky ? kElsewhereLuckyBody : kElsewhereTeleportBody);
}

// Draws first, so changes made while the button was not listening are caught up. Removing before
// adding keeps one subscription per handler when Activate is called twice.
void UIBiomeButton::Activate() {
    UpdateView();
    GameData::BlockAddedEvent.Remove({this, &UIBiomeButton::CheckUpdateBlock});
    GameData::BlockAddedEvent.Add({this, &UIBiomeButton::CheckUpdateBlock});
    BiomeController::BiomeChange.Remove({this, &UIBiomeButton::UpdateView});
    BiomeController::BiomeChange.Add({this, &UIBiomeButton::UpdateView});
}

void UIBiomeButton::Deactivate() {
    GameData::BlockAddedEvent.Remove({this, &UIBiomeButton::CheckUpdateBlock});
    BiomeController::BiomeChange.Remove({this, &UIBiomeButton::UpdateView});
}

// The events hold a pointer to this button, so it must be unsubscribed before it goes.
void UIBiomeButton::OnDestroy() { Deactivate(); }

void UIBiomeButton::UpdateView() {
    havePrevBiomes = EveryBiomeBelowUnlocked(biomeIndex);
    const std::string term = Localizer::GetTermKey(biomeIndex).value_or("");
    if (biomeNameLoc) biomeNameLoc->SetTerm(term);
    if (biomeNameLocShadow) biomeNameLocShadow->SetTerm(term);
    if (Image* back = backgroundImage.get()) {
        const std::string picture = UIBiomeSelectScreen::GetButtonSpriteForBiome(biomeIndex);
        // With no picture for the biome the present one stays.
        if (!picture.empty() && back->sprite != picture) back->sprite = picture;
    }
    // If the top unlocked biome has index 4, only the button with index 5 can show a price.
    const int32_t next = EnumToInt(BiomeController::TopBiomeUnlocked()) + 1;
    // The biome after the last one unlocked shows its price; a special biome is never bought and
    // one without a price (the Wasteland after The End) has none to show: they stay locked.
    const bool priced = EnumToInt(biomeIndex) == next && BiomeCosts::HasBiomeCost(biomeIndex) &&
                        !BiomeController::IsBiomeSpecialNonCannon(biomeIndex);
    // Priced and locked exclude each other, so at most one overlay is on.
    const bool locked = !IsUnlocked(biomeIndex) && !priced;
    if (costRoot) costRoot->SetActive(priced);
    if (lockRoot) lockRoot->SetActive(locked);
    // An unlocked biome's name spans the button; beside an overlay it keeps to the left half
    // (the placeholder text does not wrap, it shrinks to fit).
    const bool wide = !priced && !locked;
    auto place = [wide](Text* text, Vector2 wideOffset, Vector2 halfOffset) {
        if (!text) return;
        RectTransform* rt = RectOf(text->gameObject());
        // The offset counts from this anchor, so each anchor has its own: the wide name ends 15
        // before the right edge, the half one at the middle.
        rt->anchorMax = wide ? Vector2{1, 1} : Vector2{0.5f, 1};
        rt->set_offsetMax(wide ? wideOffset : halfOffset);
    };
    place(biomeName.get(), {-15, -12}, {0, -12});
    place(biomeNameShadow.get(), {-17, -14}, {2, -14});
    UpdateBlockCount();
}

void UIBiomeButton::UpdateBlockCount() {
    if (!BiomeCosts::HasBiomeCost(biomeIndex)) return;
    // The price depends on the prestige level, so it is worked out on each call rather than kept.
    const std::optional<ItemCost> price = BiomeCosts::ScaledBiomeCost(biomeIndex, PrestigeController::Level);
    if (!price) return;
    const int32_t held = GameData::activeBlockInventory[static_cast<size_t>(price->currencyBlock)];
    if (Text* text = costText.get()) {
        const bool short_ = held < price->cost;
        // With 30 held of 50 the text is "30/50" in dark red; from 50 held it is just "50" in
        // white.
        text->text = short_ ? std::to_string(held) + "/" + std::to_string(price->cost) : std::to_string(price->cost);
        text->color = short_ ? ResourceManager::darkred : Color::White();
    }
    if (Image* icon = costImage.get()) {
        const auto& dict = BlockCatalog::BlockDataDict();
        if (auto it = dict.find(price->currencyBlock); it != dict.end() && it->second) icon->sprite = it->second->Icon;
    }
}

void UIBiomeButton::CheckUpdateBlock(BlockIndex block, int32_t) {
    const std::optional<ItemCost> price = BiomeCosts::ScaledBiomeCost(biomeIndex, PrestigeController::Level);
    // Blocks of other kinds leave the label alone, as they cannot change the amount it shows.
    if (price && price->currencyBlock == block) UpdateBlockCount();
}

void UIBiomeButton::OnBiomeClick() {
    if (!IsUnlocked(biomeIndex)) {
        // No price or order opens a special biome: the first tap says what takes the player there.
        if (BiomeController::IsBiomeSpecialNonCannon(biomeIndex)) {
            ShowReachedOtherwise(biomeIndex);
            return;
        }
        // Asked again here instead of reading havePrevBiomes, which is only as fresh as the last
        // UpdateView.
        if (EveryBiomeBelowUnlocked(biomeIndex)) {
            UnlockBiome();
            UpdateView();
            return;
        }
        // Three taps are only counted; the fourth shows the message and starts over. UnlockBiome
        // adds to the same counter, so failed taps of both kinds add up.
        if (++errorCount >= kOrderMessageTaps) {
            errorCount = 0;
            ShowOrderMessage();
        }
        return;
    }
    BiomeEffectController* effects = BiomeEffectController::Instance.get();
    // While a transition is running the tap is ignored, so a second journey cannot start on top of
    // it.
    if (effects && effects->HasCurrentTransition()) return;
    BiomeController::SetBiome(biomeIndex, true, false, false);
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
    GameData::CheckForConditionalBiomePopups();
}

void UIBiomeButton::UnlockBiome() {
    std::optional<ItemCost> price = BiomeCosts::ScaledBiomeCost(biomeIndex, PrestigeController::Level);
    const int32_t held = price ? GameData::activeBlockInventory[static_cast<size_t>(price->currencyBlock)] : 0;
    // The order matters: the price is dereferenced only if it exists, and spending is tried last
    // because it takes the blocks.
    if (price && held >= price->cost && GameData::AttemptToSpendCurrency(*price, "BiomeUnlock")) {
        UIBiomeSelectScreen::CompleteUnlock(biomeIndex, true);
        return;
    }
    if (++errorCount >= kNotEnoughMessageTaps) {
        errorCount = 0;
        // A biome without a price also ends up here; it gets the sound but no popup, since there
        // is no currency to name.
        if (PopupViewController* popups = PopupViewController::Find(); popups && price)
            popups->ShowPopup(std::make_shared<FlybyPopup>(price->currencyBlock, kFlybySeconds), true);
    }
    AudioManager::Play(Label::InsufficientFunds);
}
