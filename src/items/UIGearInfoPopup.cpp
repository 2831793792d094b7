// Sections: showing · the texts of each kind · the template.
#include "items/UIGearInfoPopup.h"

#include <algorithm>

#include "abilities/SkillType.h"
#include "abilities/ui/ModalFrame.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossData.h"
#include "chests/rewards/ItemTiers.h"
#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/Enum.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "items/BossPPSItemData.h"
#include "items/GearItem.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "items/SeasonalGear.h"
#include "progression/RecordsController.h"
#include "progression/TrophyController.h"
#include "state/GameDataItems.h"
#include "ui/GUIUtil.h"
#include "ui/ScreenNames.h"

using namespace engine;

namespace {

std::string TranslateGearInfoPopup(const std::string& term) { return LocalizationManager::GetTranslation(term); }

// Bounds-checked read of a saved list: a negative index or one past the end gives T{}, which is 0
// for the level lists read below. An item without an entry thus reads as level or count 0 instead
// of reading outside the vector.
template <class T>
T AtGearInfoPopup(const std::vector<T>& values, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : T{};
}

// Level 1 and below give an empty string, and SetGearItem then switches the level row off. Level 2
// gives "Level 2".
std::string LevelLine(int32_t level) { return level >= 2 ? "Level " + std::to_string(level) : std::string(); }

// The count is added from two up: 0 and 1 leave the bare name, 3 gives the name followed by " x3".
std::string Counted(const std::string& name, int32_t n) { return n >= 2 ? name + " x" + std::to_string(n) : name; }

// The strength is a fraction, so 0.25 is passed to the formatter as 25.
std::string PercentOfPPS(double strength) { return "+" + text::FormatDouble(strength * 100) + "% PPS"; }

// The relic's four levels, each naming the skill it raises.
constexpr SkillType kLegacySkills[] = {SkillType::BlockAdder, SkillType::PickaxePowerDuration, SkillType::PickaxePowerCooldown,
                                       SkillType::HopperEfficiency};

// The items that hide an egg in this popup, and where.
struct EggPlace {
    Struts::ItemType type;
    // The item's enum value as a plain number. Different enums reuse the same numbers, so it
    // identifies an item only together with type.
    int32_t index;
    Struts::EasterEggUILocations place;
};
constexpr EggPlace kEggPlaces[] = {
    {Struts::ItemType::Equipment, static_cast<int32_t>(PPSEquipment::Helmet), Struts::EasterEggUILocations::HelmInfo},
    {Struts::ItemType::Equipment, static_cast<int32_t>(PPSEquipment::Shovel), Struts::EasterEggUILocations::ShovelInfo},
    {Struts::ItemType::Companion, static_cast<int32_t>(Struts::PPSCompanion::Panda), Struts::EasterEggUILocations::PandaInfo},
    {Struts::ItemType::Boss, static_cast<int32_t>(BossType::Bunny), Struts::EasterEggUILocations::BunnyBossInfo},
};

} // namespace

// ---- showing ----

void UIGearInfoPopup::Show() {
    UIScreen::Show();
    // Within this class only ResizePopup, started by SetGearItem, brings the alpha back to 1. A
    // Show that isn't followed by SetGearItem leaves the box invisible.
    if (fadeGroup) fadeGroup->alpha = 0;
    AudioManager::Play(ResourceManager::AudioLabel::DetailPopup);
}

void UIGearInfoPopup::Hide() { UIScreen::Hide(); }

// Switches the layout group off, lets the frame in which the texts were set end, then switches it
// on and forces a rebuild at once, so the rows are placed for the new content before it is
// revealed.
Routine UIGearInfoPopup::ResizePopup() {
    if (LayoutGroup* l = layout.get()) l->set_enabled(false);
    co_await WaitForEndOfFrame{};
    // The layout is fetched from its handle again after the wait rather than kept across it, since
    // the object may have gone in the meantime.
    if (LayoutGroup* l = layout.get()) {
        l->set_enabled(true);
        if (RectTransform* r = RectOf(l->gameObject())) LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    }
    // Comes last so the rows aren't seen before they are placed. It stands outside the layout
    // check, so a popup without a layout group is still revealed.
    if (fadeGroup) fadeGroup->alpha = 1;
}

void UIGearInfoPopup::SetTitleTerm(const std::string& term, const std::vector<std::pair<const char*, std::string>>& params) {
    // Parameters go in before the term, so the text that SetTerm produces is built with this
    // item's values and not with those of the item shown before.
    if (titleLocParams)
        for (const auto& [name, value] : params) titleLocParams->SetParameterValue(name, value, false);
    if (titleLoc) titleLoc->SetTerm(term);
}

// The popup is one screen for every item: each shows only its own place's egg.
void UIGearInfoPopup::PlaceHiddenEgg(const GearItem& item) {
    UIHiddenEggBundle* egg = hiddenEgg.get();
    if (!egg) return;
    const auto* place = std::find_if(std::begin(kEggPlaces), std::end(kEggPlaces),
                                     [&item](const EggPlace& e) { return e.type == item.iType && e.index == item.itemIndex; });
    // Also switches off the egg left on by a previous item when this one has no entry in the
    // table.
    egg->gameObject()->SetActive(place != std::end(kEggPlaces));
    if (place != std::end(kEggPlaces)) egg->MoveTo(place->place);
}

// ---- the texts of each kind ----

void UIGearInfoPopup::SetGearItem(const GearItem& gearInfo) {
    using IT = Struts::ItemType;
    // Each case fills title, level and effect, and the widgets are written once after the switch.
    // What a case leaves empty is written as empty, so no text of the previous item stays on the
    // reused screen.
    const int32_t i = gearInfo.itemIndex;
    std::string title, level, effect;
    // Set by the cases that have already titled the popup through SetTitleTerm. The plain-title
    // step below must then be skipped, as it would clear that term again.
    bool termTitle = false;
    switch (gearInfo.iType) {
    case IT::Equipment: {
        // An item not owned yet is shown as its first level.
        const auto piece = static_cast<PPSEquipment>(i);
        const int32_t L = std::max(1, AtGearInfoPopup(GameData::ppsEquipmentLevels, i));
        int32_t tier = 0, tail = 0;
        // Splits the level into two parts returned through the last two arguments: tail picks the
        // material's name, tier the name put in front of it.
        ItemTiers::GetTierTailForLevel(PPSGear::maxPPSTierLevel, L, tier, tail);
        const std::string material = TranslateGearInfoPopup(PPSGear::GetLocTermForTailLevel(piece, tail));
        const std::string name = Localizer::GetLocalString(piece);
        termTitle = true;
        // Below tier 1 there is no tier name to show, so the title has two parts, material and
        // piece. From tier 1 up the tier name becomes the first of three.
        if (tier < 1)
            SetTitleTerm(Localizer::GEAR_TWO_COMBO_TERM, {{Localizer::ONE_KEY, material}, {Localizer::TWO_KEY, name}});
        else
            SetTitleTerm(Localizer::GEAR_THREE_COMBO_TERM, {{Localizer::ONE_KEY, ItemTiers::GetTierName(tier)},
                                                            {Localizer::TWO_KEY, material},
                                                            {Localizer::THREE_KEY, name}});
        level = LevelLine(L);
        effect = GUIUtil::NonScentificDoubleString(static_cast<double>(PPSGear::GetPPSrateForItem(piece, L))) + " PPS";
        break;
    }
    case IT::BiomeSpecific: {
        const auto item = static_cast<BiomeItem>(i);
        // Level 0 is raised to 1 here too, so an item not owned yet shows its first-level rate,
        // with no level row.
        const int32_t L = std::max(1, AtGearInfoPopup(GameData::biomeItems, i));
        termTitle = true;
        SetTitleTerm(Localizer::GetTermKey(item).value_or(""));
        level = LevelLine(L);
        effect = std::to_string(PPSBiomeItems::GetPPSrateForItem(item, L)) + " PPS";
        break;
    }
    case IT::Treasure: {
        const auto t = static_cast<Struts::ChestTreasure>(i);
        title = Localizer::GetLocalString(t);
        // Until it is unlocked, the treasure shows its name with an empty effect.
        if (gearInfo.unlocked) effect = PercentOfPPS(Struts::getTreasureStrength(t));
        break;
    }
    case IT::SeasonalItem: {
        const auto item = static_cast<SeasonalItem>(i);
        const int32_t n = AtGearInfoPopup(GameData::seasonalItemLevels, i);
        title = Counted(Localizer::GetLocalString(item), n);
        // One piece's strength times the number held, so three pieces give three times the rate of
        // one. With none held the effect stays empty.
        if (n >= 1) effect = std::to_string(SeasonalGear::GetSeasonalItemStrength(item) * n) + " PPS";
        break;
    }
    case IT::SeasonalTreasure: {
        const auto t = static_cast<SeasonalTreasure>(i);
        title = Localizer::GetLocalString(t);
        if (gearInfo.unlocked) effect = PercentOfPPS(SeasonalGear::GetSeasonalTreasureStrength(t));
        break;
    }
    case IT::Companion: {
        const auto c = static_cast<Struts::PPSCompanion>(i);
        const int32_t n = AtGearInfoPopup(GameData::ppsCompanionLevels, i);
        title = Counted(Localizer::GetLocalString(c), n);
        // The total of all copies held, matching the count in the title.
        if (n >= 1) effect = std::to_string(Struts::getPPSCompanionStrength(c) * n) + " PPS";
        break;
    }
    case IT::Legacy: {
        title = TranslateGearInfoPopup("ITEMS/LEGACY_RELIC");
        for (size_t k = 0; k < std::size(kLegacySkills); ++k) {
            // The position in the saved relic levels is the position in kLegacySkills, so the
            // order of that array must follow the saved one.
            const int32_t relic = AtGearInfoPopup(GameData::legacyRelicLevels, static_cast<int32_t>(k));
            // Relics without a level get no line: levels 2, 0, 1, 3 give "+2", "+1" and "+3" with
            // the names of the first, third and fourth skill.
            if (relic < 1) continue;
            effect += "+" + std::to_string(relic) + " " + Localizer::GetLocalString(kLegacySkills[k]);
            if (k + 1 < std::size(kLegacySkills)) effect += "\n";
        }
        break;
    }
    case IT::Boss: {
        const std::shared_ptr<BossData> data = BossControllerNew::GetBossData(static_cast<BossType>(i));
        // Leaves only the switch: the steps after it still run, with empty texts.
        if (!data) break;
        const int32_t wins = RecordsController::GetIntRecord(data->BossRecord);
        const TrophyData* trophy = TrophyController::FindTrophy(data->Trophy);
        const TrophyLevelData* current = trophy ? trophy->CurrentTrophyLevelData() : nullptr;
        const std::string trophyName = Localizer::GetLocalString(data->Trophy);
        // Without a current trophy level, or without a trophy at all, the title is the trophy's
        // name alone.
        title = current ? TranslateGearInfoPopup(current->LevelLocalizePrefix) + " " + trophyName : trophyName;
        level = std::to_string(wins) + " Wins";
        // If the trophy isn't maxed and has no next level, or wasn't found, neither branch applies
        // and the effect stays empty.
        if (trophy && trophy->IsTrophyMaxed())
            effect = "<color=yellow>Max Trophy Earned!</color>";
        else if (const TrophyLevelData* next = trophy ? trophy->NextLevelTrophyData() : nullptr)
            effect = "Next trophy at " + std::to_string(next->WinRequirement) + " wins";
        break;
    }
    case IT::BossPPSItem: {
        const auto item = static_cast<Struts::BossPPSItem>(i);
        termTitle = true;
        SetTitleTerm(Localizer::GetTermKey(item).value_or(""));
        // An item without data keeps its title, with level and effect empty.
        if (BossPPSItemData* data = BossPPSItemData::Find(item)) {
            level = LevelLine(data->currLevel());
            effect = text::FormatDouble(data->GetPPS()) + " PPS";
        }
        break;
    }
    case IT::RareKey: title = "???"; break;
    default: break;
    }

    // Runs for each kind, the default case included, so the egg always follows the item now shown.
    PlaceHiddenEgg(gearInfo);
    if (icon) icon->sprite = gearInfo.Img;
    if (!termTitle) {
        if (titleLoc) titleLoc->SetTerm("");  // a plain title: the term must not write over it
        if (nameText) nameText->text = title;
    }
    if (effectText) effectText->text = effect;
    if (levelText) {
        levelText->text = level;
        // Switching the whole object off takes the row out of the column, so the effect moves up
        // instead of leaving a gap.
        levelText->gameObject()->SetActive(!level.empty());
    }
    for (auto& lock : lockRoot)
        if (lock) lock->SetActive(!gearInfo.unlocked);
    // Started after all texts and the level row are set, because the rebuild measures what is
    // there then.
    StartCoroutine(ResizePopup());
}

// ---- the template ----

namespace {

GameObject* BuildGearInfoPopup(Transform* parent) {
    auto frame = ModalFrame<UIGearInfoPopup>::Build(parent, UIGearInfoPopup::kScreenName, 420, 360);
    UIGearInfoPopup* popup = frame.screen;
    frame.shade->AddComponent<Button>()->onClick.Add(Action(popup, &UIGearInfoPopup::OnCloseButton));
    GameObject* box = frame.box;
    // The group sits on the box and not on the root, so the shade behind it isn't faded while the
    // box waits for its layout.
    popup->fadeGroup = box->AddComponent<CanvasGroup>();

    GameObject* column = CreateUIObject("Content", box->transform());
    RectTransform* cr = RectOf(column);
    cr->StretchToParent();
    // A margin of 20 on each side leaves 380 of the box's 420 width and 320 of its 360 height. The
    // rows need 120 + 36 + 28 + 96 plus three gaps of 10, which is 310, so a taller row needs a
    // taller box.
    cr->set_offsetMin({20, 20});
    cr->set_offsetMax({-20, -20});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->childControlWidth = true;
    popup->layout = v;

    GameObject* iconBack = ScreenTemplates::Panel(column->transform(), "IconBack", 0, 0, 380, 120);
    iconBack->GetComponent<Image>()->color = {0.22f, 0.23f, 0.3f, 1};
    iconBack->AddComponent<LayoutElement>()->preferredHeight = 120;
    GameObject* iconGo = ScreenTemplates::Panel(iconBack->transform(), "Icon", 0, 0, 0, 0);
    ScreenTemplates::Place(iconGo, {0.5f, 0.5f}, {0, 0}, {100, 100});
    popup->icon = iconGo->GetComponent<Image>();
    // White is the neutral tint: the sprite shows in its own colours.
    popup->icon->color = Color::White();
    popup->icon->raycastTarget = false;
    // Created after the icon under the same parent, so it is drawn over it and darkens it.
    GameObject* lock = ScreenTemplates::Panel(iconBack->transform(), "Locked", 0, 0, 0, 0);
    ScreenTemplates::Place(lock, {0.5f, 0.5f}, {0, 0}, {100, 100});
    lock->GetComponent<Image>()->color = {0.05f, 0.05f, 0.07f, 0.65f};
    lock->GetComponent<Image>()->raycastTarget = false;
    popup->lockRoot.emplace_back(lock);
    // The egg with its picture and its button, off until an item that hides one is shown.
    popup->hiddenEgg = UIHiddenEggBundle::Create(iconBack->transform(), "HiddenEgg", Struts::EasterEggUILocations::HelmInfo,
                                                 {1, 0}, {-24, 24}, {22, 28});
    // The place given at creation is only a starting value, since PlaceHiddenEgg moves the egg
    // before it is switched on.
    popup->hiddenEgg->gameObject()->SetActive(false);

    // Makes one text row with a fixed preferred height, so the column's spacing doesn't depend on
    // how long the text is.
    auto line = [&](const char* name, int size, float height) {
        GameObject* go = ScreenTemplates::Label(column->transform(), name, "", size);
        go->AddComponent<LayoutElement>()->preferredHeight = height;
        return go;
    };
    GameObject* title = ScreenTemplates::FitToOneLine(line("Title", 26, 36), 12);
    popup->nameText = title->GetComponent<Text>();
    popup->titleLoc = title->GetComponent<Localize>();
    popup->titleLocParams = title->AddComponent<LocalizationParamsManager>();
    GameObject* level = line("Level", 20, 28);
    level->GetComponent<Text>()->color = {0.75f, 0.8f, 0.95f, 1};
    popup->levelText = level->GetComponent<Text>();
    GameObject* effect = line("Effect", 22, 96);
    effect->GetComponent<Text>()->color = {0.6f, 1, 0.6f, 1};
    popup->effectText = effect->GetComponent<Text>();
    frame.root->SetActive(true);
    return frame.root;
}

} // namespace

// Only registers the builder under the path derived from the screen's name; the objects are made
// when the builder is called.
void UIGearInfoPopup::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildGearInfoPopup); }
