/*
 * Builds the artifact popup's whole object tree in code and registers the builder as the screen's
 * template. One UIArtifactWidget on the root receives the texts, icons and headings it fills in,
 * and the action buttons call its methods. Everything that closes the popup goes to the popup
 * class instead. The small helpers at the top keep placement and text settings alike across the
 * sections, and the builder activates the root only when all of it is wired.
 */
#include "items/UIArtifactInfoPopup.h"

#include <string>

#include "abilities/ui/ModalFrame.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "items/UIArtifactDustCount.h"
#include "items/UIArtifactWidget.h"
#include "ui/IconArt.h"
#include "ui/ScreenNames.h"

using namespace engine;

namespace {

// Two columns of 230 whose centres are 244 apart leave a gap of 14 and take up 474 of the box's
// 500.
constexpr float kBoxW = 500, kBoxH = 680, kColumnW = 230;

// Places the text from the top centre of its parent, so a negative y moves it down. It takes no
// raycasts, so it does not catch clicks meant for what lies behind it.
Text* TextAt(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 at, Vector2 extent,
             TextAlign align = TextAlign::MiddleCenter) {
    GameObject* go = ScreenTemplates::Label(parent, name, term, size);
    ScreenTemplates::Place(go, {0.5f, 1}, at, extent);
    auto* text = go->GetComponent<Text>();
    text->alignment = align;
    text->raycastTarget = false;
    return text;
}

// A column of boost sections; a hidden section takes no room.
Transform* Column(Transform* box, const std::string& name, float x) {
    GameObject* go = ScreenTemplates::Panel(box, name, 0, 0, kColumnW, 300, false);
    ScreenTemplates::Place(go, {0.5f, 1}, {x, -350}, {kColumnW, 300});
    // The layout group stacks the children in the order they are created, so the builder's call
    // order is the order on screen. The zero positions that Heading and Lines pass to Place are
    // only placeholders for it.
    auto* layout = go->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 4;
    layout->childControlWidth = true;
    return go->transform();
}

// Returns the object rather than its text, because the widget holds a heading as a whole while the
// term supplies its wording.
GameObject* Heading(Transform* column, const std::string& name, const std::string& term) {
    GameObject* go = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(column, name, term, 20));
    ScreenTemplates::Place(go, {0.5f, 0.5f}, {0, 0}, {kColumnW, 28});
    go->GetComponent<Text>()->color = {1, 0.85f, 0.4f, 1};
    return go;
}

// Starts empty, for the widget to fill. The text is set from the upper left, so a short list stays
// close under its heading whatever height the section was given.
Text* Lines(Transform* column, const std::string& name, float height) {
    GameObject* go = ScreenTemplates::Label(column, name, "", 16);
    ScreenTemplates::Place(go, {0.5f, 0.5f}, {0, 0}, {kColumnW, height});
    auto* text = go->GetComponent<Text>();
    text->alignment = TextAlign::UpperLeft;
    text->raycastTarget = false;
    return text;
}

// Placed from the bottom centre of the box, so a positive y moves it up. The rows at 136 and 52
// are 84 apart, which leaves 14 between buttons 70 high; neighbours 160 apart leave 10 between
// widths of 150.
Button* ActionButton(Transform* box, const std::string& name, const std::string& term, Vector2 at, Color color) {
    GameObject* go = ScreenTemplates::ButtonWithLabel(box, name, term, 0, 0, 150, 70);
    ScreenTemplates::Place(go, {0.5f, 0}, at, {150, 70});
    go->GetComponent<Image>()->color = color;
    return go->GetComponent<Button>();
}

// A price under a button's label.
Text* PriceOn(Button* button) {
    // Child 0 is the label that ButtonWithLabel made. Its lower edge is raised to 45 % of the
    // button's height and the price is kept to the lower half, so the two read as separate lines.
    RectOf(button->transform()->GetChild(0)->gameObject())->anchorMin = {0, 0.45f};
    GameObject* go = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(button->transform(), "Price", "", 18));
    RectOf(go)->anchorMax = {1, 0.5f};
    return go->GetComponent<Text>();
}

GameObject* BuildArtifactInfoPopup(Transform* parent) {
    auto frame = ModalFrame<UIArtifactInfoPopup>::Build(parent, UIArtifactInfoPopup::kScreenName, kBoxW, kBoxH);
    auto* popup = frame.screen;
    // A click on the shade around the box closes the popup, through the same handler as the X
    // button.
    frame.shade->AddComponent<Button>()->onClick.Add(Action(popup, &UIArtifactInfoPopup::OnCloseButton));
    auto* w = frame.root->AddComponent<UIArtifactWidget>();
    // Trashing closes the popup as well, so it does not stay open on an artifact that has been
    // given up.
    w->OnTrashEvent.Add(Action(popup, &UIArtifactInfoPopup::OnCloseButton));
    Transform* box = frame.box->transform();

    UIHiddenEggBundle::Create(box, "HiddenEgg", Struts::EasterEggUILocations::ArtifactInfo, {1, 0}, {-30, 36}, {26, 34});
    GameObject* icon = ScreenTemplates::Panel(box, "Icon", 0, 0, 110, 110);
    ScreenTemplates::Place(icon, {0.5f, 1}, {-170, -80}, {110, 110});
    icon->GetComponent<Image>()->raycastTarget = false;
    w->icon = icon->GetComponent<Image>();
    GameObject* locked = ScreenTemplates::Panel(icon->transform(), "Locked", 40, 40, 24, 28);
    locked->GetComponent<Image>()->sprite = IconArt::IconPath(engine::art::Pictogram::Lock);
    w->lockedRoot = locked;
    Text* name = TextAt(box, "Name", "", 28, {60, -50}, {340, 40}, TextAlign::MiddleLeft);
    ScreenTemplates::FitToOneLine(name->gameObject(), 14);
    w->nameText = name;
    // The name is handed over in three parts: the text, its Localize and a params manager. The
    // params manager is added here, on the same object as the Localize whose term it supplies with
    // values.
    w->nameTextLoc = name->gameObject()->GetComponent<Localize>();
    w->nameTextLocParams = name->gameObject()->AddComponent<LocalizationParamsManager>();
    w->tierText = TextAt(box, "Tier", "", 22, {60, -88}, {340, 30}, TextAlign::MiddleLeft);

    GameObject* dust = ScreenTemplates::Panel(box, "Dust", 0, 0, 200, 32, false);
    ScreenTemplates::Place(dust, {0.5f, 1}, {20, -124}, {200, 32});
    GameObject* dustIcon = ScreenTemplates::Panel(dust->transform(), "Icon", -80, 0, 28, 28);
    dustIcon->GetComponent<Image>()->sprite = IconArt::IconPath(art::Pictogram::ArtifactDust);
    dustIcon->GetComponent<Image>()->color = Color::White();
    GameObject* amount = ScreenTemplates::Label(dust->transform(), "Amount", "", 20);
    ScreenTemplates::Place(amount, {0.5f, 0.5f}, {16, 0}, {160, 30});
    amount->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    // The dust amount does not go through the artifact widget: UIArtifactDustCount hands this text
    // to its currency label base as the target, so targetText must be set.
    amount->AddComponent<UIArtifactDustCount>()->targetText = amount->GetComponent<Text>();

    GameObject* close = ScreenTemplates::ButtonWithLabel(box, "CloseButton", "", 0, 0, 44, 44);
    ScreenTemplates::Place(close, {1, 1}, {-30, -48}, {44, 44});
    // The label was made with an empty term, and the X is written straight into the text because
    // it needs no translation.
    close->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text = "X";
    close->GetComponent<Image>()->color = PopupLook::kCancel;
    close->GetComponent<Button>()->onClick.Add(Action(popup, &UIArtifactInfoPopup::OnCloseButton));

    // Boosts that act now on the left, those that wait for a purchase on the right.
    Transform* now = Column(box, "InEffect", -122);
    w->abilityTitle = Heading(now, "AbilityTitle", "ARTIFACT/ABILITY_BOOSTS");
    w->abilityEffectText = Lines(now, "AbilityBoosts", 110);
    w->skillTitle = Heading(now, "SkillTitle", "ARTIFACT/SKILL_BOOSTS");
    w->skillEffectText = Lines(now, "SkillBoosts", 130);
    Transform* later = Column(box, "NotYet", 122);
    w->inactiveTitle = Heading(later, "InactiveTitle", "ARTIFACT/INACTIVE_TITLE");
    GameObject* desc = ScreenTemplates::Label(later, "InactiveDesc", "ARTIFACT/INACTIVE_DESC", 14);
    ScreenTemplates::Place(desc, {0.5f, 0.5f}, {0, 0}, {kColumnW, 36});
    w->inactiveDesc = desc;
    // Uses the same term as the heading in the left column; the object names differ, and the
    // widget keeps a separate field for each.
    w->inactiveAbilityTitle = Heading(later, "InactiveAbilityTitle", "ARTIFACT/ABILITY_BOOSTS");
    w->inactiveAbilityText = Lines(later, "InactiveAbilities", 70);
    w->inactiveSkillTitle = Heading(later, "InactiveSkillTitle", "ARTIFACT/SKILL_BOOSTS");
    w->inactiveSkillText = Lines(later, "InactiveSkills", 84);

    Button* equip = ActionButton(box, "EquipButton", "ARTIFACT/ACTION_EQUIP", {-160, 136}, PopupLook::kOk);
    equip->onClick.Add(Action(w, &UIArtifactWidget::OnEquipButton));
    // Equip and lock give the widget their label's Localize, so that the wording can be changed by
    // term. The trash, upgrade and reroll buttons keep their label and give it a second text for
    // the amount.
    w->equipTextLoc = equip->transform()->GetChild(0)->gameObject()->GetComponent<Localize>();
    Button* lock = ActionButton(box, "LockButton", "ARTIFACT/ACTION_LOCK", {0, 136}, {0.35f, 0.35f, 0.45f, 1});
    lock->onClick.Add(Action(w, &UIArtifactWidget::WhenLockedButton));
    w->lockTextLoc = lock->transform()->GetChild(0)->gameObject()->GetComponent<Localize>();
    Button* trash = ActionButton(box, "TrashButton", "ARTIFACT/ACTION_TRASH", {160, 136}, PopupLook::kCancel);
    trash->onClick.Add(Action(w, &UIArtifactWidget::OnTrashButton));
    w->trashText = PriceOn(trash);
    Button* upgrade = ActionButton(box, "UpgradeButton", "ARTIFACT/ACTION_UPGRADE", {-80, 52}, {0.25f, 0.45f, 0.75f, 1});
    upgrade->onClick.Add(Action(w, &UIArtifactWidget::OnUpgradeButton));
    w->upgradeCostText = PriceOn(upgrade);
    Button* reroll = ActionButton(box, "RerollButton", "ARTIFACT/ACTION_REROLL", {80, 52}, {0.5f, 0.3f, 0.65f, 1});
    reroll->onClick.Add(Action(w, &UIArtifactWidget::OnRerollButton));
    w->rerollCostText = PriceOn(reroll);

    // Activation comes last, so that whatever runs on it finds the widget's fields and the click
    // handlers already set.
    frame.root->SetActive(true);
    return frame.root;
}

} // namespace

// Hands over the builder function, not a finished popup. The path comes from the same kScreenName
// that the builder gives to the frame, so the two cannot drift apart.
void UIArtifactInfoPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildArtifactInfoPopup);
}
