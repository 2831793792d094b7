/*
 * Turns each kind of chest drop into a picture path, a name term, a count string, a glow flag and
 * a sound, which the public setters hand to Fill to write to the tile. Elements are reached
 * through handles that are tested first, so a tile lacking one just shows less. The sound is only
 * stored in audioLabel here. Text colour lies outside Fill: OnEnable resets it to white and
 * SetArtifact tints it, so a tint given before the tile is enabled is lost.
 */
#include "chests/ui/UIChestRewardItem.h"

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "chests/ui/ChestScreenText.h"
#include "core/Localizer.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/ArtifactData.h"
#include "mining/BlockCatalog.h"
#include "pickaxes/PickaxeController.h"

using namespace engine;
using Label = ResourceManager::AudioLabel;

namespace {

// Calls SetActive only on a real change, so refilling a tile does not toggle objects that already
// stand right.
void SetShownChestRewardItem(const Handle<GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// A value without a term key gives an empty term instead of failing.
template <class E>
std::string TermOf(E value) {
    return Localizer::GetTermKey(value).value_or("");
}

std::string CountOf(int32_t count) { return std::to_string(count); }

} // namespace

void UIChestRewardItem::ShowView() { SetShownChestRewardItem(viewRoot, true); }
void UIChestRewardItem::HideView() { SetShownChestRewardItem(viewRoot, false); }

void UIChestRewardItem::OnEnable() {
    if (Text* t = countText.get()) t->color = Color::White();
    if (Text* t = nameText.get()) t->color = Color::White();
    SetShownChestRewardItem(glowRoot, false);
}

// isNew defaults to false in the header, so the setters other than SetAbility clear a marker left
// on a reused tile.
void UIChestRewardItem::Fill(const std::string& picture, const std::string& nameTerm, const std::string& count, bool glow,
                             Label sound, bool isNew) {
    if (Image* i = icon.get()) i->sprite = picture;
    if (Localize* l = nameTextLoc.get()) l->SetTerm(nameTerm);
    if (Text* t = countText.get()) t->text = count;
    SetShownChestRewardItem(glowRoot, glow);
    SetShownChestRewardItem(isNewRoot, isNew);
    audioLabel = sound;
}

// For a drop of 3 cards, a holding of 3 or 4 counts as a first find and 5 does not. An ability
// that is not found is never new.
bool UIChestRewardItem::IsNewAbility(AbilityType ability, int32_t count) {
    const Ability* a = AbilityController::GetAbility(ability);
    return a && a->IsNew && (a->Quantity() == count || a->Quantity() == count + 1);
}

// forceRare lights the glow only. The sound follows the catalog, so a forced common block glows
// but keeps the ChestItem label.
void UIChestRewardItem::SetForBlockId(BlockIndex block, int32_t count, bool forceRare) {
    const bool rare = BlockCatalog::IsBlockRare(block);
    Fill(ChestScreenText::BlockIcon(block), TermOf(block), CountOf(count), forceRare || rare,
         rare ? Label::ChestRareItem : Label::ChestItem);
}

void UIChestRewardItem::SetCompanion(std::optional<Struts::PPSCompanion> companion) {
    const std::string name = companion ? std::string(EnumName(*companion)) : std::string();
    Fill("Textures/Items/Companions/" + name, companion ? TermOf(*companion) : std::string(), "", false,
         Label::ChestItemSpecial);
}

void UIChestRewardItem::SetItem(SeasonalItem item) {
    Fill("Textures/Items/Seasonal/" + std::string(EnumName(item)), TermOf(item), "", false, Label::ChestItemSpecial);
}

void UIChestRewardItem::SetTreasure(Struts::ChestTreasure treasure) {
    Fill("Textures/Items/Treasures/" + std::string(EnumName(treasure)), TermOf(treasure), "", false, Label::ChestItemSpecial);
}

void UIChestRewardItem::SetSeasonTreasure(SeasonalTreasure treasure) {
    Fill("Textures/Items/Seasonal/" + std::string(EnumName(treasure)), TermOf(treasure), "", false, Label::ChestItemSpecial);
}

void UIChestRewardItem::SetPickaxe(Pickaxe pickaxe) {
    Fill(PickaxeController::PicturePath(pickaxe, std::nullopt, true), TermOf(pickaxe), "", true, Label::ChestItemPickaxe);
}

// A single bundle shows no number: count 1 gives an empty text, count 2 gives "2".
void UIChestRewardItem::SetEggBundle(int32_t count) {
    Fill("Textures/Eggs/EggBundle", "EVENTS/EGGBUNDLE", count >= 2 ? CountOf(count) : std::string(), true, Label::ChestRareItem);
}

void UIChestRewardItem::SetArtifact(const ArtifactData& artifact) {
    const Color colour = artifact.GetRarityColor();
    // The number goes in before Fill sets the term, so the name's parameter is already there when
    // the term is applied.
    if (LocalizationParamsManager* p = nameTextLocParams.get())
        p->SetParameterValue(Localizer::NUM_KEY, CountOf(artifact.basePowerLevel), false);
    Fill(artifact.artifactIcon, artifact.artifactNameKey, "+" + CountOf(artifact.basePowerLevel), true, Label::ChestRareItem);
    if (Text* t = nameText.get()) t->color = colour;
    if (Text* t = countText.get()) t->color = colour;
}

void UIChestRewardItem::SetAbility(AbilityType ability, int32_t count) {
    const Ability* a = AbilityController::GetAbility(ability);
    const bool isNew = IsNewAbility(ability, count);
    // Falls back in order: no picture for an unknown ability, then DefaultAbilityIcon if it is
    // filled in, else AbilityIcon().
    const std::string picture = !a ? std::string() : !a->DefaultAbilityIcon.empty() ? a->DefaultAbilityIcon : a->AbilityIcon();
    Fill(picture, a ? a->AbilityShortNameKey : std::string(), CountOf(count), isNew, isNew ? Label::ChestRareItem : Label::ChestItem,
         isNew);
}

void UIChestRewardItem::SetForPapaKlawz() {
    Fill(papaKlawzIcon, "SEASONAL_WINTER/PAPA_KLAWZ_NAME", "", true, Label::ChestRareItem);
}

// Exactly 1 takes the singular term; 0 takes the plural like the higher counts.
void UIChestRewardItem::SetForSkillPoint(int32_t count) {
    Fill(skillPointIcon, count == 1 ? "UI_MENUS/SKILL_POINTS_SINGULAR" : "UI_MENUS/SKILL_POINTS_PLURAL", CountOf(count), true,
         Label::ChestRareItem);
}

void UIChestRewardItem::SetForEnderPearl(int32_t count) {
    Fill(ChestScreenText::BlockIcon(BlockIndex::EnderPearl), "BLOCKS/ENDERPEARL", CountOf(count), true, Label::ChestRareItem);
}
