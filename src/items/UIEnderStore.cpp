/*
 * Sells the ender store's goods for pearls and builds the tab that shows them. BuildTab wires each
 * row's button to a handler. The slot, skill tree and pickaxe handlers check the offer, ask for
 * confirmation, and on a yes run a second method that spends the pearls and only then grants the
 * purchase; the chest is handed over to its own popup. UpdateView is the one place where prices,
 * dimming and row order are written, so it has to run again once ownership changes while the store
 * stays on screen. All the state it shows lives in the controllers, GameBalance and GameData, and
 * the store itself keeps only handles to its widgets.
 */
#include "items/UIEnderStore.h"

#include <algorithm>
#include <string>

#include "abilities/AbilityController.h"
#include "abilities/SkillController.h"
#include "chests/ui/UIChestInfoPopup.h"
#include "backend/PFCloudSave.h"
#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/ArtifactController.h"
#include "items/EnderPearls.h"
#include "items/UIEnderPearl.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "services/Analytics.h"
#include "state/GameBalance.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataSkills.h"
#include "ui/IconArt.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

// Sections: the view · transcendence · slots · the pickaxe · the template.

namespace {

constexpr const char* kNotEnoughTitle = "UI_POPUP/NOT_ENOUGH_ENDER_PEARLS_TITLE";
// Positions of the tabs inside the player equip menu, handed to ShowTabIndex by ShowEquipMenu.
// They have to follow the order in which that menu holds its tabs, or a purchase opens the wrong
// one.
constexpr int kAbilityTab = 0, kSkillTab = 1, kArtifactTab = 2;

void SetText(const Handle<Text>& text, int32_t value) {
    if (Text* t = text.get()) t->text = std::to_string(value);
}

// An owned slot row: dimmed, no longer pressable, its price hidden, its label saying so, and moved
// to the end of the list.
void ShowSlotRow(CanvasGroup* row, GameObject* costRoot, Localize* label, bool owned, const char* ownedTerm) {
    // The group, the price and the label are each tested on their own, so a row with a part
    // missing still updates the rest.
    if (row) {
        row->interactable = !owned;
        row->alpha = owned ? 0.5f : 1.0f;
    }
    // Acts only when the price's state is the wrong one: an owned row (true) whose price still
    // shows (true) compares equal and is switched off, while an owned row already hidden (false)
    // is left alone.
    if (costRoot && costRoot->activeSelf() == owned) costRoot->SetActive(!owned);
    // A slot still for sale is finished here and keeps the label and the place it was built with.
    if (!owned) return;
    if (label) label->SetTerm(ownedTerm);
    if (row) {
        row->transform()->SetAsLastSibling();
        // The list is laid out at once, so the moved row takes its new place without waiting for a
        // later layout pass. With both slots owned, UpdateView handles the ability row first and
        // the artifact row second, so they end up in that order at the bottom however often it
        // runs.
        if (Transform* list = row->transform()->parent()) LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(list->gameObject()));
    }
}

void NotEnoughPearls(const char* bodyTerm) { UISimplePopup::CreatePopup(kNotEnoughTitle, bodyTerm, true); }

} // namespace

// ---- the view ----

void UIEnderStore::Activate() {
    UISubcanvas::Activate();
    // BuildTab leaves the price labels empty, so this call is what first fills them, and it picks
    // up anything bought or unlocked elsewhere since the last visit.
    UpdateView();
}

// Rereads everything from the controllers and remembers nothing between calls, so it can be
// repeated freely. GameBalance must be loaded by then, because its pointer is dereferenced without
// a test.
void UIEnderStore::UpdateView() {
    const GameBalance& g = *GameBalance::gameBalance;
    SetText(enderChestCostText, g.enderChestCost);
    SetText(abilityCostText, g.abilitySlotEnderCost);
    SetText(artifactCostText, g.artifactSlotEnderCost);
    SetText(playerTreeCostText, SkillController::TranscendCostForTree(SkillTree::Player));
    SetText(chestTreeCostText, SkillController::TranscendCostForTree(SkillTree::Chest));
    SetText(idleTreeCostText, SkillController::TranscendCostForTree(SkillTree::Idle));
    if (PickaxeController::IsUnlocked(Pickaxe::Glitch)) {
        // The pickaxe row disappears once owned, unlike the slot rows, which stay dimmed. Nothing
        // in this method turns it on again.
        if (GameObject* row = EnderPickRowRoot.get(); row && row->activeSelf()) row->SetActive(false);
    } else {
        SetText(eyeOfEnderPickaxeCostText, g.eyeEnderPickaxeEnderCost);
    }
    ShowSlotRow(AbilitySlotCG.get(), AbilitySlotCostRoot.get(), AbilitySlotTxt.get(),
                AbilityController::IsSpecialSlotUnlocked(AbilityController::OriginSlot::EnderShop),
                "UI_MENUS/ENDER_STORE_ASLOT_GOT");
    ShowSlotRow(ArtifactSlotCG.get(), ArtifactSlotCostRoot.get(), ArtifactSlotTxt.get(),
                ArtifactController::IsSpecialSlotUnlocked(AbilityController::OriginSlot::EnderShop),
                "UI_MENUS/ENDER_STORE_ARTSLOT_GOT");
    const std::pair<const Handle<CanvasGroup>*, SkillTree> trees[] = {
        {&PlayerTreeCG, SkillTree::Player}, {&ChestTreeCG, SkillTree::Chest}, {&IdleTreeCG, SkillTree::Idle}};
    // Only the alpha changes here, and the row stays pressable on purpose of the flow: a press on
    // a tree at 0.7 still reaches TranscendTreePopup, which tells the player that a prestige is
    // needed.
    for (const auto& [row, tree] : trees)
        if (CanvasGroup* cg = row->get()) cg->alpha = SkillController::TreeIsTranscendable(tree) ? 1.0f : 0.7f;
}

// No pearls are checked or spent here; the popup is shown first and then told which chest it is
// offering.
void UIEnderStore::OnEnderChestButton() {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    manager->Show(ScreenNames::ChestOpenPopup);
    // The chest info popup sells the chest for max(1, enderChestCost) pearls.
    if (auto* info = manager->GetScreenComponent<UIChestInfoPopup>()) info->SetIAPChestSize(ChestSize::ender);
}

void UIEnderStore::ShowEquipMenu(int tab) {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    manager->Show(ScreenNames::PlayerEquipMenu);
    // Without a tabbed window the menu still opens, just on whatever tab it shows by itself.
    if (auto* tabs = manager->GetScreenComponent<UITabbedWindow>()) tabs->ShowTabIndex(tab);
}

// ---- transcendence ----

void UIEnderStore::TranscendInfoPopup() {
    UISimplePopup::CreatePopup("UI_POPUP/ENDER_TRANSCEND_INFO_TITLE", "UI_POPUP/ENDER_TRANSCEND_INFO_MSG");
}

// Pearls are tested before the prestige condition, so a player who lacks both hears about the
// pearls first. Holding exactly the cost passes: with a cost of 50, a count of 49 is refused and
// 50 goes on.
void UIEnderStore::TranscendTreePopup(SkillTree tree) {
    if (EnderPearls::GetCount() < SkillController::TranscendCostForTree(tree)) {
        NotEnoughPearls("UI_POPUP/NOT_ENOUGH_ENDER_PEARLS_BODy");
        return;
    }
    if (!SkillController::TreeIsTranscendable(tree)) {
        UISimplePopup::CreatePopup("UI_POPUP/PRESTIGE_NEEDED", "UI_POPUP/PRESTIGE_NEEDED_BODY", true);
        return;
    }
    std::string message = LocalizationManager::GetTranslation("UI_POPUP/SPEND_ENDER_SKILL");
    const std::string placeholder = "{[TREE]}";
    // Only the first placeholder is filled in, and a translation without one is shown unchanged.
    // Because the text is finished here, the popup is opened through its direct-text variant
    // instead of being given terms to translate.
    if (size_t at = message.find(placeholder); at != std::string::npos)
        message.replace(at, placeholder.size(), Localizer::GetLocalString(tree));
    // The popup can still be open after the store is gone. The callback therefore holds a handle
    // and asks it again on yes, doing nothing if the store no longer exists.
    const Handle<UIEnderStore> self(this);
    UISimplePopup::CreatePopup_TwoButton_directText(LocalizationManager::GetTranslation("UI_POPUP/SPEND_ENDER_TITLE"),
                                                    message, false, [self, tree] {
                                                        if (UIEnderStore* store = self.get()) store->TranscendTree(tree);
                                                    },
                                                    nullptr);
}

void UIEnderStore::TranscendTree(SkillTree tree) {
    // Tested again because the state may have changed while the confirmation was open. It comes
    // before Spend so that no pearls are taken for a tree that cannot be raised.
    if (!SkillController::TreeIsTranscendable(tree)) {
        UISimplePopup::CreatePopup("UI_POPUP/PRESTIGE_NEEDED", "UI_POPUP/PRESTIGE_NEEDED_BODY", true);
        return;
    }
    // Spend decides whether the purchase happens; the count read in TranscendTreePopup only chose
    // which popup to show. The second argument names the purchase by its tree.
    if (!EnderPearls::Spend(SkillController::TranscendCostForTree(tree), "tree_" + std::string(EnumName(tree)))) {
        NotEnoughPearls("UI_POPUP/NOT_ENOUGH_ENDER_PEARLS_BODY");
        return;
    }
    auto& levels = GameData::skillTreePrestigeLevels;
    const auto i = static_cast<size_t>(tree);
    // The list may be shorter than the number of trees, for instance empty. It then grows to one
    // entry a tree, with the new ones at 0, so the first transcendence takes its tree from 0 to 1
    // and leaves existing levels as they were. The enum value serves directly as the index, so the
    // trees must stay numbered from 0 without gaps.
    if (levels.size() <= i) levels.resize(EnumCount<SkillTree>(), 0);
    ++levels[i];
    // Comes after the level is raised, so that whatever redraws on this call reads the new level.
    SkillController::ForceSkillPointsUIUpdate();
    ShowEquipMenu(kSkillTab);
}

// ---- slots ----

void UIEnderStore::OfferSlot(bool owned, const char* messageTerm, void (UIEnderStore::*unlock)()) {
    // Shared by both slot rows: the caller passes the ownership it has just read and the method to
    // run on yes. An owned slot never reaches the confirmation, so its unlock method is not called
    // from here.
    if (owned) {
        UISimplePopup::CreatePopup("UI_POPUP/ABILITY_SLOT_ALREADY_BOUGHT_TITLE", "UI_POPUP/ABILITY_SLOT_ALREADY_BOUGHT_BODY", true);
        return;
    }
    const Handle<UIEnderStore> self(this);
    UISimplePopup::CreatePopup_TwoButton("UI_POPUP/SPEND_ENDER_TITLE", messageTerm, false, [self, unlock] {
        // The member pointer is applied to the store the handle finds at that moment, not to the
        // one that opened the popup by raw address.
        if (UIEnderStore* store = self.get()) (store->*unlock)();
    }, nullptr);
}

bool UIEnderStore::PaySlot(int32_t cost, const char* item) {
    // The balance is not looked at before the confirmation for slots, so this is where a shortage
    // first shows. The caller must stop on false, or the slot would be given away unpaid.
    if (EnderPearls::Spend(cost, item)) return true;
    NotEnoughPearls("UI_POPUP/NOT_ENOUGH_ENDER_PEARLS_BODy");
    return false;
}

void UIEnderStore::OnAbilitySlotButton() {
    OfferSlot(AbilityController::IsSpecialSlotUnlocked(AbilityController::OriginSlot::EnderShop), "UI_POPUP/SPEND_ENDER_ABILITY",
              &UIEnderStore::UnlockAbilitySlot);
}

void UIEnderStore::UnlockAbilitySlot() {
    // Paying comes first, and a failed payment returns before anything is added or any menu opens.
    if (!PaySlot(GameBalance::gameBalance->abilitySlotEnderCost, "abilitySlot")) return;
    AbilityController::AddAbilitySlot(AbilityController::OriginSlot::EnderShop, true);
    ShowEquipMenu(kAbilityTab);
    // Must follow AddAbilitySlot: UpdateView asks the controller whether the slot is unlocked, and
    // asked earlier it would draw the row as still for sale.
    UpdateView();
}

void UIEnderStore::OnArtifactSlotButton() {
    OfferSlot(ArtifactController::IsSpecialSlotUnlocked(AbilityController::OriginSlot::EnderShop), "UI_POPUP/SPEND_ENDER_ARTIFACT",
              &UIEnderStore::UnlockArtifactSlot);
}

void UIEnderStore::UnlockArtifactSlot() {
    if (!PaySlot(GameBalance::gameBalance->artifactSlotEnderCost, "artifactSlot")) return;
    // Artifact slots are keyed by the same OriginSlot enum as ability slots, but each controller
    // records its own, so owning one EnderShop slot says nothing about the other.
    ArtifactController::AddArtifactSlot(AbilityController::OriginSlot::EnderShop, true);
    UpdateView();
    ShowEquipMenu(kArtifactTab);
}

// ---- the pickaxe ----

void UIEnderStore::OnEyeOfEnderPickaxeButton() {
    // An active pickaxe power blocks the purchase before anything else is considered. The screens
    // go back to the root before the notice is created; the other way round, BackToRoot would run
    // with the notice already open.
    if (PickaxePowerController::IsActive) {
        if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->BackToRoot();
        UISimplePopup::CreatePopup("UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE", "UI_POPUP/PICKAXE_POWER_ACTIVE_BODY", true);
        return;
    }
    // UpdateView hides this row once the pickaxe is unlocked, so this branch catches a press on a
    // row that has not been redrawn since.
    if (PickaxeController::IsUnlocked(Pickaxe::Glitch)) {
        AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
        return;
    }
    // An early answer that spares the player a confirmation that could not succeed. Exactly the
    // price is enough, and the payment itself is settled by Spend in EyeOfEnderUnlock.
    if (EnderPearls::UIinteger() < GameBalance::gameBalance->eyeEnderPickaxeEnderCost) {
        // Said as the store's other rows say it: the sound alone leaves a player without sound guessing.
        AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
        UISimplePopup::CreatePopup(kNotEnoughTitle, "UI_POPUP/NOT_ENOUGH_ENDER_PEARLS_BODY", false);
        return;
    }
    const Handle<UIEnderStore> self(this);
    UISimplePopup::CreatePopup_TwoButton("UI_POPUP/SPEND_ENDER_TITLE", "UI_POPUP/SPEND_ENDER_PICK", false, [self] {
        if (UIEnderStore* store = self.get()) store->EyeOfEnderUnlock();
    }, nullptr);
}

void UIEnderStore::EyeOfEnderUnlock() {
    // The pearls may have gone elsewhere while the confirmation was open, so a failed Spend ends
    // here with a sound and nothing unlocked.
    if (!EnderPearls::Spend(GameBalance::gameBalance->eyeEnderPickaxeEnderCost, "Glitch")) {
        AudioManager::Play(ResourceManager::AudioLabel::GenericError);
        return;
    }
    PickaxeController::UnlockPickaxe(Pickaxe::Glitch, true);
    GameData::PickaxeSpinInAnimation(Pickaxe::Glitch);
    if (UIScreenManager* manager = UIScreenManager::Instance.get()) manager->BackToRoot();
    Analytics::LogEvent("PickaxeEvent", {{"content", std::string("Unlock")},
                                         {"type", std::string("Glitch")},
                                         {"currency_name", std::string("ender_pearl")}});
    // Saving comes last, when both the spent pearls and the unlocked pickaxe are already in the
    // game state, so that one save can hold the two together.
    PFCloudSave::AttemptSave(false);
}

// ---- the template ----

namespace {

constexpr float kRowW = 500, kRowH = 66;

// The parts of a built row that BuildTab may hand to the store. Each row passes on just those that
// are redrawn later.
struct Row {
    GameObject* root;
    CanvasGroup* group;
    Localize* label;
    GameObject* costRoot;
    Text* cost;
};

// A row: its name on the left, a buy button with the pearl price on the right.
Row BuildRow(Transform* list, const std::string& name, const std::string& term, UIEnderStore* store,
             void (UIEnderStore::*onBuy)()) {
    GameObject* go = ScreenTemplates::Panel(list, name, 0, 0, kRowW, kRowH);
    go->GetComponent<Image>()->color = {0.2f, 0.18f, 0.28f, 1};
    auto* group = go->AddComponent<CanvasGroup>();
    GameObject* label = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(go->transform(), "Label", term, 22), 12);
    // With positions taken at centres, the label covers 15 to 285 of the 500 wide row and the buy
    // button 335 to 485. The gap between them is used by the info button of the player tree row,
    // so widening either one would run into it.
    ScreenTemplates::Place(label, {0, 0.5f}, {150, 0}, {270, 56});
    label->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    GameObject* buy = ScreenTemplates::ButtonWithLabel(go->transform(), "BuyButton", "", 0, 0, 150, 54);
    ScreenTemplates::Place(buy, {1, 0.5f}, {-90, 0}, {150, 54});
    buy->GetComponent<Image>()->color = {0.45f, 0.25f, 0.6f, 1};
    buy->GetComponent<Button>()->onClick.Add(Action(store, onBuy));
    // The price sits in a root of its own so that ShowSlotRow can hide pictogram and amount
    // together while the button stays.
    GameObject* costRoot = ScreenTemplates::Panel(buy->transform(), "Cost", 0, 0, 140, 50, false);
    GameObject* pearl = ScreenTemplates::Panel(costRoot->transform(), "Pearl", -36, 0, 34, 34);
    pearl->GetComponent<Image>()->sprite = IconArt::IconPath(art::Pictogram::EnderPearl);
    pearl->GetComponent<Image>()->color = Color::White();
    // The pictogram and the amount lie on top of the button, and both are left out of hit tests so
    // that a tap on them counts as a tap on the button.
    pearl->GetComponent<Image>()->raycastTarget = false;
    GameObject* cost = ScreenTemplates::Label(costRoot->transform(), "Amount", "", 24);
    ScreenTemplates::Place(cost, {0.5f, 0.5f}, {22, 0}, {70, 40});
    cost->GetComponent<Text>()->raycastTarget = false;
    return {go, group, label->GetComponent<Localize>(), costRoot, cost->GetComponent<Text>()};
}

} // namespace

GameObject* UIEnderStore::BuildTab(Transform* parent) {
    GameObject* panel = ScreenTemplates::Panel(parent, "EnderStoreTab", 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    panel->SetActive(false);  // wakes once wired
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    auto* store = panel->AddComponent<UIEnderStore>();

    GameObject* held = ScreenTemplates::Panel(panel->transform(), "Pearls", 0, 0, 200, 44, false);
    ScreenTemplates::Place(held, {0.5f, 1}, {0, -30}, {200, 44});
    GameObject* pearl = ScreenTemplates::Panel(held->transform(), "Icon", -60, 0, 40, 40);
    pearl->GetComponent<Image>()->sprite = IconArt::IconPath(art::Pictogram::EnderPearl);
    pearl->GetComponent<Image>()->color = Color::White();
    GameObject* amount = ScreenTemplates::Label(held->transform(), "Amount", "", 30);
    ScreenTemplates::Place(amount, {0.5f, 0.5f}, {24, 0}, {120, 40});
    amount->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
    // The panel is still inactive here, which matters: enabling this component writes the amount
    // through displayText, and if that happened before the assignment the label would stay empty
    // until the next change of pearls.
    amount->AddComponent<UIEnderPearl>()->displayText = amount->GetComponent<Text>();

    GameObject* list = ScreenTemplates::Panel(panel->transform(), "Rows", 0, 0, kRowW, 0, false);
    RectTransform* lr = RectOf(list);
    lr->SetAnchors({0.5f, 0}, {0.5f, 1});
    lr->sizeDelta = {kRowW, 0};
    // The offsets settle the final rectangle: 500 wide around the middle, from 10 above the
    // panel's bottom to 64 below its top. The pearl counter fills 8 to 52 below the top, so 12
    // stay free under it.
    lr->set_offsetMin({-kRowW / 2, 10});
    lr->set_offsetMax({kRowW / 2, -64});
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 6;
    Transform* rows = list->transform();

    // The chest row gives up only its price label, as it can be bought again and again and is
    // never dimmed. Seven rows of 66 with six gaps of 6 need a height of 498.
    Row chest = BuildRow(rows, "EnderChestRow", "UI_MENUS/ENDER_STORE_CHEST", store, &UIEnderStore::OnEnderChestButton);
    store->enderChestCostText = chest.cost;
    Row ability = BuildRow(rows, "AbilitySlotRow", "UI_MENUS/ENDER_STORE_ASLOT", store, &UIEnderStore::OnAbilitySlotButton);
    store->AbilitySlotCG = ability.group;
    store->AbilitySlotCostRoot = ability.costRoot;
    store->AbilitySlotTxt = ability.label;
    store->abilityCostText = ability.cost;
    Row artifact = BuildRow(rows, "ArtifactSlotRow", "UI_MENUS/ENDER_STORE_ARTSLOT", store, &UIEnderStore::OnArtifactSlotButton);
    store->ArtifactSlotCG = artifact.group;
    store->ArtifactSlotCostRoot = artifact.costRoot;
    store->ArtifactSlotTxt = artifact.label;
    store->artifactCostText = artifact.cost;
    Row player = BuildRow(rows, "PlayerTreeRow", "UI_MENUS/ENDER_STORE_TREE_PLAYER", store,
                          &UIEnderStore::OnPlayerSkillTreeTranscendButton);
    store->PlayerTreeCG = player.group;
    store->playerTreeCostText = player.cost;
    Row chestTree = BuildRow(rows, "ChestTreeRow", "UI_MENUS/ENDER_STORE_TREE_CHEST", store,
                             &UIEnderStore::OnChestSkillTreeTranscendButton);
    store->ChestTreeCG = chestTree.group;
    store->chestTreeCostText = chestTree.cost;
    Row idle = BuildRow(rows, "IdleTreeRow", "UI_MENUS/ENDER_STORE_TREE_IDLE", store, &UIEnderStore::OnIdleSkillTreeTranscendButton);
    store->IdleTreeCG = idle.group;
    store->idleTreeCostText = idle.cost;
    Row pick = BuildRow(rows, "EnderPickRow", "UI_MENUS/ENDER_STORE_PICKAXE", store, &UIEnderStore::OnEyeOfEnderPickaxeButton);
    // This row keeps its root instead of its canvas group, because UpdateView hides it whole.
    store->EnderPickRowRoot = pick.root;
    store->eyeOfEnderPickaxeCostText = pick.cost;

    GameObject* info = ScreenTemplates::ButtonWithLabel(player.root->transform(), "InfoButton", "", 0, 0, 36, 36);
    ScreenTemplates::Place(info, {1, 0.5f}, {-188, 0}, {36, 36});
    // Relies on the label being the button's first child. The sign is written straight to the
    // text, since it is no term to translate.
    info->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text = "?";
    info->GetComponent<Button>()->onClick.Add(Action(store, &UIEnderStore::TranscendInfoPopup));
    // Only now may the components wake, with every handle and button in place. The prices stay
    // blank until Activate runs.
    panel->SetActive(true);
    return panel;
}
