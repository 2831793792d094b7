#pragma once
// The tile that shows one thing a chest gave: its picture, name and count, a glow for the rare and
// the special, and the "new" marker for an ability card the player has just found. Each setter
// sets every element, so a pooled tile keeps nothing of the last drop; the opening scene plays
// the tile's sound (audioLabel).
#include <cstdint>
#include <optional>
#include <string>

#include "abilities/AbilityType.h"
#include "core/ResourceManager.h"
#include "engine/Object.h"
#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"
#include "pickaxes/Pickaxe.h"
#include "state/Struts.h"

struct ArtifactData;
enum class BlockIndex : int32_t;
namespace engine {
class Image;
class Localize;
class LocalizationParamsManager;
class Text;
} // namespace engine

class UIChestRewardItem : public engine::Component {
public:
    // ---- given with the template ----
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> countText, nameText;
    engine::Handle<engine::Localize> nameTextLoc;
    engine::Handle<engine::LocalizationParamsManager> nameTextLocParams;
    engine::Handle<engine::GameObject> glowRoot, viewRoot, isNewRoot;
    std::string papaKlawzIcon = "Textures/Items/Seasonal/PapaKlawz";
    std::string skillPointIcon = "Textures/GUI/Icons/StarFilled";

    ResourceManager::AudioLabel audioLabel = ResourceManager::AudioLabel::ChestItem;

    void ShowView();
    void HideView();

    void SetForBlockId(BlockIndex block, int32_t count, bool forceRare);
    void SetCompanion(std::optional<Struts::PPSCompanion> companion);
    void SetItem(SeasonalItem item);
    void SetTreasure(Struts::ChestTreasure treasure);
    void SetSeasonTreasure(SeasonalTreasure treasure);
    void SetPickaxe(Pickaxe pickaxe);
    void SetEggBundle(int32_t count);
    void SetArtifact(const ArtifactData& artifact);
    void SetAbility(AbilityType ability, int32_t count);
    void SetForPapaKlawz();
    void SetForSkillPoint(int32_t count);
    void SetForEnderPearl(int32_t count);

    // The card count makes the drop a first find: the ability is marked new and holds exactly
    // the dropped cards (or one more).
    static bool IsNewAbility(AbilityType ability, int32_t count);

    void OnEnable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    // Every element of the tile: picture, name by term (or a literal text), count, glow, sound.
    void Fill(const std::string& picture, const std::string& nameTerm, const std::string& count, bool glow,
              ResourceManager::AudioLabel sound, bool isNew = false);
};
