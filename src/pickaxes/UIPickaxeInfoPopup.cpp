/*
 * Shows one pickaxe's details: texts, power, level, and strength and critical values now and at
 * the next level. SetData stores the pickaxe and UpdateView writes everything from
 * PickaxeController into the handles, so calling UpdateView again picks up a changed level. The
 * template builder further down creates the widgets and fills those handles. Optional lines live
 * in holders of their own, which UpdateView shows or hides as the pickaxe requires.
 */
#include "pickaxes/UIPickaxeInfoPopup.h"

#include <string>

#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeTemplates.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {
// All numbered lines use the same parameter key, so each needs a parameter manager of its own; an
// empty handle is skipped.
void SetNum(const Handle<LocalizationParamsManager>& params, const std::string& value) {
    if (params) params->SetParameterValue(Localizer::NUM_KEY, value);
}
// Switches the text's parent, so it suits only texts with a holder to themselves; otherwise
// neighbours would vanish too. Without a parent the text's own object is switched, and nothing is
// touched when the state already fits.
void ShowParent(const Handle<Text>& text, bool on) {
    if (!text) return;
    Transform* parent = text->transform()->parent();
    GameObject* go = parent ? parent->gameObject() : text->gameObject();
    if (go->activeSelf() != on) go->SetActive(on);
}
} // namespace

void UIPickaxeInfoPopup::SetData(Pickaxe p) {
    pickaxe = p;
    UpdateView();
}

void UIPickaxeInfoPopup::UpdateView() {
    const Pickaxe p = pickaxe;
    if (nameText) nameText->text = PickaxeController::GetName(p);
    if (flavorText) {
        std::string text = PickaxeController::GetFlavorText(p);
        const std::string passive = PickaxeController::GetPassivePowerText(p);
        // A passive power follows the flavour text as an orange paragraph after a blank line;
        // without one, no stray gap or empty tag is added.
        if (!passive.empty()) text += "\n\n<color=orange>" + passive + "</color>";
        flavorText->text = text;
    }
    if (powerText) {
        powerText->text = PickaxeController::GetPickaxePowerText(p);
        powerText->color = ResourceManager::powColor;
    }
    SetNum(levelParams, std::to_string(PickaxeController::GetLevel(p)));
    if (tierText) {
        // The rarity serves twice, as the localisation term for the label and as the key for its
        // colour.
        tierText->text = Localizer::GetLocalString(PickaxeController::GetRarity(p));
        tierText->color = ResourceManager::GetColorForRarity(PickaxeController::GetRarity(p));
    }
    // Both icons flank the power text and show the same picture.
    for (auto& icon : powerIcons) {
        if (!icon) continue;
        icon->sprite = PickaxeController::PowIconPath(p, false);
        icon->color = ResourceManager::powColor;
    }
    // Filled by the two calls below through their reference parameters, the current level first
    // and then the next.
    std::string str, crit, nextStr, nextCrit;
    PickaxeController::GetStrAndCritStrings(p, str, crit);
    PickaxeController::GetNextLvlStrAndCritStrings(p, nextStr, nextCrit);
    SetNum(strParams, str);
    SetNum(critParams, crit);
    SetNum(nextStrParams, nextStr);
    SetNum(nextCritParams, nextCrit);
    const std::string& designer = PickaxeController::GetDesignerName(p);
    // An empty designer name hides the whole line, and the text is then left as it was.
    ShowParent(specialThanksText, !designer.empty());
    if (!designer.empty() && specialThanksText) specialThanksText->text = "<alpha=#AA>Special Thanks to " + designer;
    // Set on every update, so the button disappears again when another pickaxe is shown in the
    // same popup.
    if (CrossPromoButton) CrossPromoButton->SetActive(p == Pickaxe::Radiv);
    // The wording is fixed when the popup is built; only its visibility depends on the pickaxe.
    ShowParent(scalingText, PickaxeController::GetVanityInfo(p));
}

// ---- the template ----

namespace {

// A line of a localised text with a "NUM" parameter, at that offset from the panel's middle.
LocalizationParamsManager* ParamLine(GameObject* panel, const std::string& name, const std::string& term, int size, float x,
                                     float y, float w) {
    GameObject* go = ScreenTemplates::Label(panel->transform(), name, term, size);
    ScreenTemplates::Place(go, {0.5f, 0.5f}, {x, y}, {w, size + 10.0f});
    return go->AddComponent<LocalizationParamsManager>();
}

// A text inside a holder of its own, so the holder can be hidden.
Text* HeldText(GameObject* panel, const std::string& name, int size, float y, float h) {
    // The holder carries the vertical offset and the text sits at zero inside it.
    GameObject* holder = ScreenTemplates::Panel(panel->transform(), name + "Root", 0, y, 440, h, false);
    Text* t = PickaxeTemplates::TextAt(holder, name, size, 0, 440, h);
    return t;
}

// Current values stand in the left column and next-level ones in the right. At offsets of 110 and
// widths of 210 the columns span -215 to -5 and 5 to 215, so they don't overlap.
GameObject* BuildPickaxeInfoPopup(Transform* parent) {
    PickaxeTemplates::Popup p = PickaxeTemplates::BuildPopup(parent, UIPickaxeInfoPopup::PrefabScreenName, 480, 640);
    auto* popup = p.root->AddComponent<UIPickaxeInfoPopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    popup->nameText = PickaxeTemplates::TextAt(p.panel, "Name", 32, 280, 440, 46);
    popup->tierText = PickaxeTemplates::TextAt(p.panel, "Tier", 20, 240, 440, 28);
    popup->flavorText = PickaxeTemplates::TextAt(p.panel, "Flavor", 19, 150, 440, 140);
    // The icons' inner edges lie at 176 from the middle, clear of the power text, which is 330
    // wide and ends at 165.
    for (float x : {-200.0f, 200.0f}) {
        GameObject* icon = ScreenTemplates::Panel(p.panel->transform(), "PowerIcon", x, 40, 48, 48);
        icon->GetComponent<Image>()->raycastTarget = false;
        popup->powerIcons.emplace_back(icon->GetComponent<Image>());
    }
    popup->powerText = PickaxeTemplates::TextAt(p.panel, "Power", 18, 40, 330, 80);
    popup->levelParams = ParamLine(p.panel, "Level", "UI_MENUS/PICKAXE_INFO_LEVEL", 22, -110, -30, 210);
    // The returned manager is dropped because UpdateView sets no number on this heading.
    ParamLine(p.panel, "NextLevel", "UI_MENUS/PICKAXE_INFO_NEXT", 22, 110, -30, 210);
    popup->strParams = ParamLine(p.panel, "Strength", "UI_MENUS/PICKAXE_INFO_STR", 20, -110, -70, 210);
    popup->critParams = ParamLine(p.panel, "Critical", "UI_MENUS/PICKAXE_INFO_CRIT", 20, -110, -105, 210);
    popup->nextStrParams = ParamLine(p.panel, "NextStrength", "UI_MENUS/PICKAXE_INFO_STR", 20, 110, -70, 210);
    popup->nextCritParams = ParamLine(p.panel, "NextCritical", "UI_MENUS/PICKAXE_INFO_CRIT", 20, 110, -105, 210);
    popup->scalingText = HeldText(p.panel, "Scaling", 17, -165, 50);
    // Translated once, as the popup is built, unlike the lines that hold a term.
    popup->scalingText->text = LocalizationManager::GetTranslation("UI_MENUS/PICKAXE_INFO_SCALING");
    popup->specialThanksText = HeldText(p.panel, "SpecialThanks", 17, -215, 30);
    GameObject* promo = ScreenTemplates::ButtonWithLabel(p.panel->transform(), "CrossPromoButton", "UI_MENUS/PICKAXE_INFO_PROMO",
                                                         0, -270, 220, 50);
    // Hidden until UpdateView knows which pickaxe is shown.
    promo->SetActive(false);
    popup->CrossPromoButton = promo;
    p.root->SetActive(true);
    return p.root;
}

} // namespace

// Has to run before the screen is first asked for by name, as the builder is found through this
// path.
void UIPickaxeInfoPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(PrefabScreenName), BuildPickaxeInfoPopup);
}
