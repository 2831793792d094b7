#pragma once
// The ender store, tab 1 of "StoreScreen": ender pearls buy the ender chest, one extra ability
// slot, one extra artifact slot, the transcendence of each skill tree and the Glitch pickaxe.
// Every purchase goes through EnderPearls::Spend after a confirmation; what is owned dims and
// moves to the end of the list.
#include <cstdint>

#include "abilities/SkillTree.h"
#include "engine/Object.h"
#include "ui/UISubcanvas.h"

namespace engine {
class CanvasGroup;
class Localize;
class Text;
} // namespace engine

class UIEnderStore : public UISubcanvas {
public:
    static constexpr int kTabIndex = 1;

    // ---- given with the template ----
    engine::Handle<engine::Text> enderChestCostText, abilityCostText, artifactCostText, eyeOfEnderPickaxeCostText,
        playerTreeCostText, chestTreeCostText, idleTreeCostText;
    engine::Handle<engine::CanvasGroup> AbilitySlotCG, ArtifactSlotCG, PlayerTreeCG, ChestTreeCG, IdleTreeCG;
    engine::Handle<engine::GameObject> AbilitySlotCostRoot, ArtifactSlotCostRoot, EnderPickRowRoot;
    engine::Handle<engine::Localize> AbilitySlotTxt, ArtifactSlotTxt;

    void Activate() override;
    void UpdateView();

    void OnEnderChestButton();
    void TranscendInfoPopup();
    void OnPlayerSkillTreeTranscendButton() { TranscendTreePopup(SkillTree::Player); }
    void OnChestSkillTreeTranscendButton() { TranscendTreePopup(SkillTree::Chest); }
    void OnIdleSkillTreeTranscendButton() { TranscendTreePopup(SkillTree::Idle); }
    void TranscendTreePopup(SkillTree tree);
    void TranscendTree(SkillTree tree);
    void OnAbilitySlotButton();
    void UnlockAbilitySlot();
    void OnArtifactSlotButton();
    void UnlockArtifactSlot();
    void OnEyeOfEnderPickaxeButton();
    void EyeOfEnderUnlock();

    static engine::GameObject* BuildTab(engine::Transform* parent);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ShowEquipMenu(int tab);
    // The already-bought popup, or the confirmation whose yes unlocks.
    void OfferSlot(bool owned, const char* messageTerm, void (UIEnderStore::*unlock)());
    // False, after the not-enough popup, when the pearls are short.
    bool PaySlot(int32_t cost, const char* item);
};
