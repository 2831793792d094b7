/*
 * Sells a single biome through a popup: SetBiome fixes the biome and its price, the text follows
 * the inventory while the popup is enabled, and the buy button either spends and unlocks or
 * explains the refusal. The price and the state of the lower biomes are read once in SetBiome,
 * whereas the held amount is read afresh at each check. Until a priced biome has been set, the
 * currency check fails and nothing can be bought. The steps after payment are shared with the
 * biome map through CompleteUnlock.
 */
#include "mining/UIBiomeUnlockPopup.h"

#include <string>

#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockLevelManager.h"
#include "mining/UIBiomeButton.h"
#include "mining/UIBiomeSelectScreen.h"
#include "progression/PrestigeController.h"
#include "state/BiomeCosts.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {
int32_t Held(const ItemCost& cost) { return GameData::activeBlockInventory[static_cast<size_t>(cost.currencyBlock)]; }
} // namespace

void UIBiomeUnlockPopup::SetBiome(Biomes p_biome) {
    // A biome without a price changes nothing, so a popup that already had a biome keeps it.
    if (!BiomeCosts::HasBiomeCost(p_biome)) return;
    // The cost is scaled with the prestige level of this moment and stored; a later change of
    // level shows only after another SetBiome.
    const std::optional<ItemCost> price = BiomeCosts::ScaledBiomeCost(p_biome, PrestigeController::Level);
    if (!price) return;
    iCost = *price;
    const auto& dict = BlockCatalog::BlockDataDict();
    if (auto it = dict.find(iCost.currencyBlock); costIcon && it != dict.end() && it->second) costIcon->sprite = it->second->Icon;
    havePrevBiomes = UIBiomeButton::EveryBiomeBelowUnlocked(p_biome);
    if (titleLocalization) titleLocalization->SetTerm(Localizer::GetTermKey(p_biome).value_or(""));
    biome = p_biome;
    // Must be set before UpdateData, which returns at once while it is false.
    hasBiome_ = true;
    UpdateData();
}

bool UIBiomeUnlockPopup::enoughCurrency() const { return hasBiome_ && Held(iCost) >= iCost.cost; }

void UIBiomeUnlockPopup::UpdateData() {
    if (!hasBiome_) return;
    if (Text* text = costText.get()) {
        const bool enough = enoughCurrency();
        // With a cost of 50 and 30 held the text is "30/50" in dark red; with 80 held it is just
        // "50" in white.
        text->text = enough ? std::to_string(iCost.cost) : std::to_string(Held(iCost)) + "/" + std::to_string(iCost.cost);
        text->color = enough ? Color::White() : ResourceManager::darkred;
    }
}

void UIBiomeUnlockPopup::UnlockBiome() {
    // The order matters: currency is spent only when isUnlockable holds, and the unlock follows
    // only if the spending succeeded.
    if (isUnlockable() && GameData::AttemptToSpendCurrency(iCost, "BiomeUnlock")) {
        UIBiomeSelectScreen::CompleteUnlock(biome, false);
        return;
    }
    // The player can pay but a lower biome is still locked, so the message names the order and the
    // failed try is not counted.
    if (!havePrevBiomes && enoughCurrency()) {
        UIBiomeButton::ShowOrderMessage();
        return;
    }
    // Tries one to three only play the sound. The fourth also shows the flyby for the missing
    // block and starts the count again.
    if (++errorCount >= kNotEnoughMessageTries) {
        errorCount = 0;
        if (PopupViewController* popups = PopupViewController::Find())
            popups->ShowPopup(std::make_shared<FlybyPopup>(iCost.currencyBlock, UIBiomeButton::kFlybySeconds), true);
    }
    AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
}

void UIBiomeUnlockPopup::OnEnable() {
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
        // Removing first keeps a single subscription even if OnEnable runs twice in a row.
        field->BlockChange.Remove({this, &UIBiomeUnlockPopup::UpdateData});
        field->BlockChange.Add({this, &UIBiomeUnlockPopup::UpdateData});
    }
}

void UIBiomeUnlockPopup::OnDisable() {
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->BlockChange.Remove({this, &UIBiomeUnlockPopup::UpdateData});
}

// ---- the template ----

namespace {

GameObject* BuildBiomeUnlockPopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIBiomeUnlockPopup::kScreenName);
    // The root stays inactive while the parts are wired, so the popup is enabled only by the last
    // SetActive, with its handles filled.
    root->SetActive(false);
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 40, 420, 300);
    box->GetComponent<Image>()->color = {0.16f, 0.17f, 0.22f, 1};
    auto* popup = root->AddComponent<UIBiomeUnlockPopup>();
    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "", 30);
    ScreenTemplates::Place(title, {0.5f, 1}, {0, -40}, {380, 50});
    popup->titleText = title->GetComponent<Text>();
    popup->titleLocalization = title->GetComponent<Localize>();
    GameObject* icon = ScreenTemplates::Panel(box->transform(), "CostIcon", -60, 20, 56, 56);
    popup->costIcon = icon->GetComponent<Image>();
    GameObject* cost = ScreenTemplates::Label(box->transform(), "Cost", "", 26);
    ScreenTemplates::Place(cost, {0.5f, 0.5f}, {60, 20}, {160, 50});
    cost->GetComponent<Localize>()->SetTerm("");
    popup->costText = cost->GetComponent<Text>();
    GameObject* buy = ScreenTemplates::ButtonWithLabel(box->transform(), "UnlockButton", "UI_MENUS/BIOME_UNLOCK", 70, -100, 180, 60);
    buy->GetComponent<Image>()->color = {0.22f, 0.56f, 0.32f, 1};
    buy->GetComponent<Button>()->onClick.Add(Action(popup, &UIBiomeUnlockPopup::UnlockBiome));
    GameObject* close = ScreenTemplates::ButtonWithLabel(box->transform(), "CloseButton", "UI_MENUS/SETTINGS_CLOSE", -110, -100, 140, 60);
    close->GetComponent<Button>()->onClick.Add(Action(popup, &UIBiomeUnlockPopup::RemoveModal));
    root->SetActive(true);
    return root;
}

} // namespace

void UIBiomeUnlockPopup::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildBiomeUnlockPopup); }
