/*
 * Shows one artifact and carries out the player's actions on it, both as a list entry and as the
 * details view that ShowInfoPopup fills. The widget listens to its target's change event, so the
 * subscription has to move whenever the target does. UpdateView draws into whichever UI handles
 * are wired and skips the others. Upgrade and reroll ask in a popup and run their confirm method
 * after a yes; Refresh then has the parent tab rebuild its list.
 */
#include "items/UIArtifactWidget.h"

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/SkillController.h"
#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "items/ArtifactController.h"
#include "items/ArtifactData.h"
#include "items/ArtifactDust.h"
#include "items/UIArtifactInfoPopup.h"
#include "items/UIArtifactTab.h"
#include "items/UISpendRunicPopup.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {

void SetActiveIfDiff(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void SetActiveIfDiff(const Handle<GameObject>& go, bool on) { SetActiveIfDiff(go.get(), on); }

} // namespace

// ---- the artifact shown ----

void UIArtifactWidget::Follow(bool on) {
    if (!m_targetArtifact) return;
    const Action redraw(this, &UIArtifactWidget::UpdateView);
    // Removing first means that repeated Follow(true) calls, as from SetTargetArtifact and then
    // OnActivate, leave one subscription and one redraw per change.
    m_targetArtifact->OnArtifactChange.Remove(redraw);
    if (on) m_targetArtifact->OnArtifactChange.Add(redraw);
}

void UIArtifactWidget::SetTargetArtifact(std::shared_ptr<ArtifactData> p_target) {
    // Must run before the pointer changes, because Follow works on m_targetArtifact; otherwise the
    // old artifact would go on redrawing this widget. Null is a valid target, for which Follow
    // does nothing.
    Follow(false);
    m_targetArtifact = std::move(p_target);
    Follow(true);
}

void UIArtifactWidget::OnActivate() { Follow(true); }
void UIArtifactWidget::OnDeactivate() { Follow(false); }
// The artifact is shared and can outlive the widget, so its event must not keep an Action that
// points here.
void UIArtifactWidget::OnDestroy() { Follow(false); }

// The tab sorts again and hands out targets by index, so a list entry may hold another artifact
// after this call. Code that follows it must not rely on the earlier target.
void UIArtifactWidget::Refresh() {
    if (UIArtifactTab* tab = parentTab.get()) tab->PopulateArtifacts();
}

// ---- drawing ----

void UIArtifactWidget::UpdateView() {
    // The three roots are switched as a set, and only if all are wired, so that the active and
    // empty views are not both on.
    const bool roots = activeArtifactRoot && inactiveArtifactRoot && emptyRoot;
    if (ArtifactData* a = m_targetArtifact.get()) {
        if (roots) {
            SetActiveIfDiff(activeArtifactRoot, true);
            SetActiveIfDiff(inactiveArtifactRoot, a->currState != ArtifactData::STATE_ACTIVE);
            SetActiveIfDiff(emptyRoot, false);
        }
        for (const auto& badge : isNewRoot) SetActiveIfDiff(badge, a->isNew);
        SetActiveIfDiff(lockedRoot, a->isLocked);
        if (Localize* lock = lockTextLoc.get()) lock->SetTerm(a->isLocked ? "ARTIFACT/ACTION_UNLOCK" : "ARTIFACT/ACTION_LOCK");
        UpdateArtifactDetails();
    } else {
        if (roots) {
            SetActiveIfDiff(activeArtifactRoot, false);
            SetActiveIfDiff(inactiveArtifactRoot, false);
            SetActiveIfDiff(emptyRoot, true);
        }
        for (const auto& badge : isNewRoot) SetActiveIfDiff(badge, false);
    }
}

void UIArtifactWidget::ShowCost(Text* text, int32_t cost) const {
    if (!text) return;
    // When dust is short the text shows both numbers: 30 held against a cost of 50 gives a dark
    // red "30 / 50". With 50 held it is a white "50", as an equal amount is enough.
    const int32_t held = ArtifactDust::GetCount();
    text->text = held < cost ? std::to_string(held) + " / " + std::to_string(cost) : std::to_string(cost);
    text->color = held < cost ? ResourceManager::darkred : Color::White();
}

void UIArtifactWidget::AppendBoostText(std::string* builder, const std::string& line, bool addColor) {
    if (!builder) return;
    if (addColor) *builder += "<color=" + ResourceManager::skillGreenHex + ">" + line + "</color>";
    else *builder += line;
}

void UIArtifactWidget::UpdateArtifactDetails() {
    ArtifactData* a = m_targetArtifact.get();
    if (!a) return;
    if (Image* image = icon.get()) image->sprite = a->artifactIcon;
    if (LocalizationParamsManager* params = nameTextLocParams.get())
        params->SetParameterValue(Localizer::NUM_KEY, std::to_string(a->basePowerLevel), false);
    if (Localize* name = nameTextLoc.get()) name->SetTerm(a->artifactNameKey);
    if (Text* tier = tierText.get()) {
        tier->text = a->GetRarityString();
        tier->color = a->GetRarityColor();
    }
    ShowCost(upgradeCostText.get(), a->UpgradeDustCost());
    ShowCost(rerollCostText.get(), a->RerollDustCost());
    if (Text* trash = trashText.get()) trash->text = std::to_string(a->TrashDustGain());
    if (Localize* equip = equipTextLoc.get())
        equip->SetTerm(a->currState == ArtifactData::STATE_ACTIVE ? "ARTIFACT/ACTION_UNEQUIP" : "ARTIFACT/ACTION_EQUIP");
    if (!doShowEffects) return;

    // Boosts that act now, and those that wait until the player buys the skill or ability.
    std::string abilities, skills, inactiveAbilities, inactiveSkills;
    // Each known ability's boost becomes one line, such as "+2 " and the translated name. The
    // comparison with the values stored by OnUpgradeConfirm decides whether the line is coloured.
    for (const auto& boost : a->abilityBoostList()) {
        const Ability* ability = AbilityController::GetAbility(boost.boostType);
        if (!ability) continue;
        const std::string line = "+" + std::to_string(boost.amount) + " " +
                                 LocalizationManager::GetTranslation(ability->AbilityNameKey) + "\n";
        const bool changed = CompareArtifactBoostDict(m_prevAbil, &a->abilityBoost(), boost.boostType);
        AppendBoostText(ability->RawLevel < 1 ? &inactiveAbilities : &abilities, line, changed);
    }
    for (const auto& boost : a->skillBoostList()) {
        const std::string line = "+" + std::to_string(boost.amount) + " " + Localizer::GetLocalString(boost.boostType) + "\n";
        const bool changed = CompareArtifactBoostDict(m_prevSkill, &a->skillBoostDict(), boost.boostType);
        AppendBoostText(SkillController::IsSkillUnlocked(boost.boostType) ? &skills : &inactiveSkills, line, changed);
    }
    // An empty value hides both the text and its title, so a group without boosts leaves no bare
    // heading.
    auto show = [](const Handle<GameObject>& title, const Handle<Text>& text, const std::string& value) {
        if (Text* t = text.get()) t->text = value;
        SetActiveIfDiff(title, !value.empty());
        if (Text* t = text.get()) SetActiveIfDiff(t->gameObject(), !value.empty());
    };
    show(abilityTitle, abilityEffectText, abilities);
    show(skillTitle, skillEffectText, skills);
    show(inactiveAbilityTitle, inactiveAbilityText, inactiveAbilities);
    show(inactiveSkillTitle, inactiveSkillText, inactiveSkills);
    const bool waiting = !inactiveAbilities.empty() || !inactiveSkills.empty();
    SetActiveIfDiff(inactiveTitle, waiting);
    SetActiveIfDiff(inactiveDesc, waiting);
}

// ---- buttons ----

void UIArtifactWidget::OnEquipButton() {
    ArtifactData* a = m_targetArtifact.get();
    if (!a) return;
    if (a->currState == ArtifactData::STATE_ACTIVE) {
        if (ArtifactController::UnequipArtifact(a)) {
            UpdateView();
            OnUnequipEvent.Invoke();
        } else {
            AudioManager::Play(ResourceManager::AudioLabel::GenericError);
        }
    } else if (ArtifactController::EquipArtifact(a)) {
        UpdateView();
        OnEquipEvent.Invoke();
    } else if (ArtifactController::NumEquipped() < ArtifactController::numArtifactSlots() ||
               ArtifactController::artifactSlotsUnlocked + 3 > 9) {
        // Reached when the equip failed although a slot is free, or when no further slot is
        // offered from here. With 7 unlocked, 7 + 3 = 10 is past 9 and this message appears; with
        // 6 the sum is 9 and a full set leads to the purchase below.
        UISimplePopup::CreatePopup("UI_POPUP/ARTIFACT_MAX_TITLE", "UI_POPUP/ARTIFACT_MAX_BODY2");
        OnEquipFailEvent.Invoke();
    } else {
        // Every slot in use and fewer than seven bought: a slot for runic, and the artifact in it.
        const Handle<UIArtifactWidget> self(this);
        UISpendRunicPopup::CreateModal("UI_POPUP/SPENDRUNIC_ART_SLOT_TITLE2", "UI_POPUP/SPENDRUNIC_ART_SLOT_BODY2",
                                       "AddArtifactSlot", UIArtifactTab::SlotPrice(), [self] {
                                           if (UIArtifactWidget* w = self.get()) w->IncreaseSlots();
                                       });
    }
    Refresh();
}

void UIArtifactWidget::IncreaseSlots() {
    // The slot is added before the equip, which needs it free. The event is raised only if the
    // equip succeeds, but the redraws run either way because the slot count has changed.
    ArtifactController::RestoreArtifactSlots(ArtifactController::artifactSlotsUnlocked + 1);
    if (ArtifactController::EquipArtifact(m_targetArtifact.get())) OnEquipEvent.Invoke();
    Refresh();
    UpdateView();
}

void UIArtifactWidget::OnTrashButton() {
    const Handle<UIArtifactWidget> self(this);
    UISimplePopup::CreatePopup_TwoButton("UI_POPUP/ARTIFACT_TRASH_TITLE", "UI_POPUP/ARTIFACT_TRASH_BODY", false,
                                         [self] {
                                             if (UIArtifactWidget* w = self.get()) w->TrashTargetArtifact();
                                         },
                                         nullptr, "", "", /*showInstantly=*/true);
}

void UIArtifactWidget::TrashTargetArtifact() {
    // The order matters: the trash needs the target, and SetTargetArtifact needs the old pointer
    // to unsubscribe before letting it go. UpdateView then draws the empty state, and the list is
    // rebuilt last.
    ArtifactController::TrashArtifact(m_targetArtifact.get());
    SetTargetArtifact(nullptr);
    UpdateView();
    OnTrashEvent.Invoke();
    Refresh();
}

void UIArtifactWidget::ShowInfoPopup() {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager || !m_targetArtifact) return;
    manager->Show(UIArtifactInfoPopup::kScreenName);
    // Looked up after Show, so that the newly opened screen can supply it. If the result is this
    // widget, it is already the details view and has nothing to fill.
    UIArtifactWidget* details = manager->GetScreenComponent<UIArtifactWidget>();
    if (!details || details == this) return;
    details->SetTargetDirect(m_targetArtifact);
    details->parentTab = parentTab;
    details->UpdateView();
    // Cleared only after the details are drawn. The redraw then turns off this entry's badge, and
    // CheckForNewStatus comes last so that it runs with the flag already cleared.
    m_targetArtifact->isNew = false;
    UpdateView();
    ArtifactController::CheckForNewStatus();
}

void UIArtifactWidget::WhenLockedButton() {
    if (ArtifactData* a = m_targetArtifact.get()) a->isLocked = !a->isLocked;
    UpdateView();
    Refresh();
}

// The cost is only text for the question. onYes gets no amount; the Try call in the confirm method
// decides whether the action goes through.
void UIArtifactWidget::AskToSpendDust(const char* titleTerm, const char* bodyTerm, int32_t cost,
                                      void (UIArtifactWidget::*onYes)()) {
    const Handle<UIArtifactWidget> self(this);
    UISimplePopup::CreatePopup_TwoButton(titleTerm, bodyTerm, false,
                                         [self, onYes] {
                                             if (UIArtifactWidget* w = self.get()) (w->*onYes)();
                                         },
                                         nullptr, "", "", /*showInstantly=*/true, false, Localizer::NUM_KEY,
                                         std::to_string(cost));
}

void UIArtifactWidget::OnUpgradeButton() {
    if (m_targetArtifact)
        AskToSpendDust("UI_POPUP/ARTIFACT_UPGRADE_TITLE", "UI_POPUP/ARTIFACT_UPGRADE_BODY", m_targetArtifact->UpgradeDustCost(),
                       &UIArtifactWidget::OnUpgradeConfirm);
}

void UIArtifactWidget::OnRerollButton() {
    if (m_targetArtifact)
        AskToSpendDust("UI_POPUP/ARTIFACT_REROLL_TITLE", "UI_POPUP/ARTIFACT_REROLL_BODY", m_targetArtifact->RerollDustCost(),
                       &UIArtifactWidget::OnRerollConfirm);
}

void UIArtifactWidget::OnUpgradeConfirm() {
    ArtifactData* a = m_targetArtifact.get();
    if (!a) return;
    // The boosts from before the upgrade are stored first, since a successful TryUpgradeLevel may
    // change them, and UpdateArtifactDetails compares against them. A failed try clears them, so
    // no later drawing compares with them.
    m_prevAbil = a->abilityBoost();
    m_prevSkill = a->skillBoostDict();
    if (!a->TryUpgradeLevel()) {
        m_prevAbil.reset();
        m_prevSkill.reset();
        AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
        return;
    }
    UpdateView();
    OnUpgradeEvent.Invoke();
    Refresh();
}

void UIArtifactWidget::OnRerollConfirm() {
    // Read again here, because the target may have been cleared while the popup was open.
    ArtifactData* a = m_targetArtifact.get();
    if (!a) return;
    // On a false result only the sound plays; the view, the event and the list are left alone.
    if (!a->TryRerollStats()) {
        AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
        return;
    }
    UpdateView();
    OnRerollEvent.Invoke();
    Refresh();
}
