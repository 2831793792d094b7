#pragma once
// One drop line of the chest info popup: what a chest kind may give of one kind of drop, as a
// range of blocks or a coloured chance word, with the drop's icon. Every refresh sets the line
// both ways, so a line shown for one kind keeps nothing of the last.
#include <string>

#include "abilities/Rarity.h"
#include "chests/ChestDrops.h"
#include "engine/Object.h"

struct ChestDropData;
namespace engine {
class Image;
class Localize;
class Text;
} // namespace engine

class UIChestDropInfoLine : public engine::Component {
public:
    static constexpr const char* kEggBundleSprite = "Textures/Eggs/EggBundle";

    bool IsInGuaranteeArea = false;
    ChestDrops::DropType dropType = ChestDrops::DropType::Block;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> textComponent;
    engine::Handle<engine::Localize> textLoc;

    void UpdateView(ChestSize size);
    // Hidden while its guaranteed twin shows, else filled as usual.
    void UpdateMaybeViewBasedOnGuarantee(ChestSize size, const UIChestDropInfoLine* guaranteed);
    void DisableView();
    bool Shown() const;

    void SetForRange(int32_t min, int32_t max, const std::string& suffix);
    void SetForChance(UIDropChance chance, const std::string& suffix);
    void SetForValue(int32_t value, const std::string& suffix);
    static std::string GetRichTextPredicate(Rarity rarity);
    void SetTextComponent(const std::string& text);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Fill(ChestSize size, const ChestDropData& rec);
    void SetShown(bool on);
};
