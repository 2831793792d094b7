/*
 * Fills a popup with one mythical item's icon, name, description and effect. AssignItem finds the
 * definition for a store item, keeps a copy and calls UpdateView, which combines that copy with
 * the live definition to write the texts. IsInventoryPopup picks between describing the current
 * level and the next one, so it has to be set before AssignItem.
 */
#include "mining/UIMythicalBlockPopup.h"

#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/GearStoreItem.h"
#include "pickaxes/PickaxeTemplates.h"
#include "ui/GUIUtil.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

void UIMythicalBlockPopup::Show() {
    UIScreen::Show();
    AudioManager::Play(ResourceManager::AudioLabel::DetailPopup);
}

void UIMythicalBlockPopup::AssignItem(const GearStoreItem& gi) {
    const auto type = static_cast<MythicalPPSItemType>(gi.itemIndex);
    auto it = MythicalBlockController::MythicalItemDefinitions().find(type);
    // An item index without a definition leaves the popup showing what it showed before.
    if (it == MythicalBlockController::MythicalItemDefinitions().end()) return;
    m_itemType = it->second;
    UpdateView();
}

void UIMythicalBlockPopup::UpdateView() {
    const MythicalPPSItemType type = m_itemType.Type;
    auto live = MythicalBlockController::MythicalItemDefinitions().find(type);
    if (live == MythicalBlockController::MythicalItemDefinitions().end()) return;
    const MythicalItemDefinition& def = live->second;
    // L is the level in the live definition, L0 the level in the copy taken by AssignItem. Right
    // after an assignment the two are equal.
    const int32_t L = def.playerData.Level, L0 = m_itemType.playerData.Level;
    if (Image* i = iconImage.get()) i->sprite = m_itemType.Icon;
    std::string name = Localizer::GetLocalString(type);
    // The inventory leaves the number off at levels 0 and 1, while the store leaves it off at
    // level 0 and otherwise names the level being bought. At level 2 the inventory appends " 2"
    // and the store " 3".
    if (IsInventoryPopup && L != 0 && L != 1) name += " " + std::to_string(L);
    if (!IsInventoryPopup && L != 0) name += " " + std::to_string(L + 1);
    if (Text* t = nameText.get()) t->text = name;
    if (Text* t = descriptionText.get()) t->text = LocalizationManager::GetTranslation(def.DescriptionTermKey);

    const MythicalDeltaStruct d = m_itemType.GetParamValuesOfLevel(IsInventoryPopup ? L : L + 1);
    // Stays empty for a delta that is neither integer nor float, and the placeholder is then
    // simply cut out of the line.
    std::string value;
    if (d.TypeOfDelta == MythicalDeltaEnumStruct::Integer) value = std::to_string(d.IntDelta);
    else if (d.TypeOfDelta == MythicalDeltaEnumStruct::Float) value = std::to_string(d.FloatDelta);
    std::string line = LocalizationManager::GetTranslation(def.DeltaTermKey);
    const std::string placeholder = "{[" + def.ParamKey + "]}";
    // The search resumes behind the inserted value, so a value that itself contained the
    // placeholder could not loop forever. With the key "X" and the value 5, each "{[X]}" in the
    // line becomes "5".
    for (size_t at = line.find(placeholder); !def.ParamKey.empty() && at != std::string::npos; at = line.find(placeholder, at + value.size()))
        line.replace(at, placeholder.size(), value);
    line += "\n";
    if (IsInventoryPopup)
        line += GUIUtil::SuffixifyDouble(MythicalBlockController::GetPPSForMythicalItem(type, L0)) + " PPS";
    else
        line += "+" + GUIUtil::SuffixifyDouble(MythicalBlockController::GetAdditionalPPSForMythicalItemNextLevel(type, L0 + 1)) + " PPS";
    if (Text* t = subDescriptionText.get()) t->text = line;
}

void UIMythicalBlockPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(PrefabScreenName), [](Transform* parent) {
        PickaxeTemplates::Popup p = PickaxeTemplates::BuildPopup(parent, PrefabScreenName, 440, 420);
        auto* popup = p.root->AddComponent<UIMythicalBlockPopup>();
        popup->isModal = true;
        popup->useLandscapeModalRoot = true;
        GameObject* icon = ScreenTemplates::Panel(p.panel->transform(), "Icon", 0, 120, 110, 110);
        // The icon is only a picture, so it must not catch pointer input.
        icon->GetComponent<Image>()->raycastTarget = false;
        popup->iconImage = icon->GetComponent<Image>();
        popup->nameText = PickaxeTemplates::TextAt(p.panel, "Name", 26, 30, 400, 40);
        popup->descriptionText = PickaxeTemplates::TextAt(p.panel, "Description", 18, -40, 400, 90);
        popup->subDescriptionText = PickaxeTemplates::TextAt(p.panel, "Effect", 18, -140, 400, 90);
        p.root->SetActive(true);
        return p.root;
    });
}
