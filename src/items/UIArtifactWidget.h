#pragma once
// One artifact on screen: a list entry of the artifact tab (icon, level, badges; a tap opens the
// details) and the detail view of "ArtifactInfoPopup" (name, rarity, the boosts that act now and
// those that wait for a bought skill or ability, and the equip, lock, upgrade, reroll and trash
// actions). All rules are ArtifactController's and ArtifactData's; the widget asks for
// confirmation, calls them and redraws. Parts the template leaves out are skipped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/AbilityType.h"
#include "abilities/SkillType.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "state/OrderedMap.h"

namespace engine {
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
} // namespace engine
class ArtifactData;
class UIArtifactTab;

class UIArtifactWidget : public engine::Component {
public:
    // ---- given with the template ----
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> nameText, tierText;
    engine::Handle<engine::Localize> nameTextLoc;
    engine::Handle<engine::LocalizationParamsManager> nameTextLocParams;
    engine::Handle<engine::GameObject> abilityTitle, skillTitle, inactiveAbilityTitle, inactiveSkillTitle, inactiveTitle,
        inactiveDesc;
    engine::Handle<engine::Text> abilityEffectText, skillEffectText, inactiveAbilityText, inactiveSkillText;
    engine::Handle<engine::Text> upgradeCostText, rerollCostText, trashText;
    engine::Handle<engine::Localize> equipTextLoc, lockTextLoc;
    engine::Handle<engine::GameObject> activeArtifactRoot, inactiveArtifactRoot, emptyRoot, lockedRoot;
    std::vector<engine::Handle<engine::GameObject>> isNewRoot;
    bool doShowEffects = true;

    // The tab to refresh after an action; may be none.
    engine::Handle<UIArtifactTab> parentTab;

    // Raised after the action; the template binds its reactions (the popup closes after a trash).
    engine::Event<> OnTrashEvent, OnEquipEvent, OnEquipFailEvent, OnUnequipEvent, OnUpgradeEvent, OnRerollEvent;

    // Moves the redraw subscription to the new artifact.
    void SetTargetArtifact(std::shared_ptr<ArtifactData> p_target);
    // Shows an artifact without following its changes (the detail popup's).
    void SetTargetDirect(std::shared_ptr<ArtifactData> p_target) { m_targetArtifact = std::move(p_target); }
    ArtifactData* targetArtifact() const { return m_targetArtifact.get(); }
    void OnActivate();
    void OnDeactivate();

    void UpdateView();
    void UpdateArtifactDetails();

    // ---- buttons ----
    void OnEquipButton();
    void IncreaseSlots();
    void OnTrashButton();
    void TrashTargetArtifact();
    void ShowInfoPopup();
    void WhenLockedButton();
    void OnUpgradeButton();
    void OnRerollButton();
    void OnUpgradeConfirm();
    void OnRerollConfirm();
    void OnEmptySlotButton() {}

    // The change test of the highlight: a key missing from either map, or two amounts, differ.
    template <class K>
    static bool CompareArtifactBoostDict(const std::optional<OrderedMap<K, int32_t>>& prevDict,
                                         const OrderedMap<K, int32_t>* currDict, K key) {
        if (!prevDict || !currDict) return false;
        auto a = prevDict->find(key);
        auto b = currDict->find(key);
        if (a == prevDict->end() || b == currDict->end()) return true;
        return a->second != b->second;
    }
    static void AppendBoostText(std::string* builder, const std::string& line, bool addColor);

    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Follow(bool on);
    void Refresh();
    void ShowCost(engine::Text* text, int32_t cost) const;
    // The two-button confirmation of a dust price, shown at once.
    void AskToSpendDust(const char* titleTerm, const char* bodyTerm, int32_t cost, void (UIArtifactWidget::*onYes)());

    std::shared_ptr<ArtifactData> m_targetArtifact;
    std::optional<OrderedMap<SkillType, int32_t>> m_prevSkill;
    std::optional<OrderedMap<AbilityType, int32_t>> m_prevAbil;
};
