#pragma once
// One choice of the block discovery popup: the kind's icon and name, and a button that hands the
// kind to the popup. The rewards screens it belongs with are not built yet (a seam): it is only
// what the popup needs, colour tweens being a fade of the whole choice.
#include <vector>

#include "engine/Object.h"
#include "mining/BlockIndex.h"

class UIBlockDiscoveryPopup;
namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class UIBlockDiscoveryWidget : public engine::Component {
public:
    BlockIndex targetBlock = BlockIndex::Dirt;
    engine::Handle<UIBlockDiscoveryPopup> parentPopup;
    engine::Handle<engine::GameObject> viewRoot;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::CanvasGroup> tweenColors;

    void SetBlockToDiscover(BlockIndex block);
    void Show();
    void Hide();
    void OutroAnimation();
    void OnSelectBlockDiscovery();

protected:
    bool WantsUpdate() const override { return false; }
};
