#pragma once
// One ingredient cell of the furnace tab: the ingredient's icon and what the order needs of it,
// as "held/needed" in dark red while the player is short. While enabled it redraws when blocks of
// its ingredient come in (spending does not; the tab redraws after its own actions).
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "mining/BlockData.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class FurnaceIngredientWidget : public engine::Component {
public:
    engine::Handle<engine::Image> resourceImage;
    engine::Handle<engine::Text> resourceCount;
    std::string emptySprite;

    FurnaceRecipeComponent m_targetRecipe{};
    int32_t m_multCount = 1;
    bool m_isEmpty = true;

    void SetRecipe(FurnaceRecipeComponent recipe, int32_t mult);
    void SetEmpty();
    void UpdateView();

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnBlockAdded(BlockIndex block, int32_t count);
};
