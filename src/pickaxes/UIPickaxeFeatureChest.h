#pragma once
// The featured-pickaxe chest's row in the chest tab: the chest, the featured pickaxe while it is
// locked and the time left; a tap opens the offer's popup. The tab calls ChestMenuShow and
// ChestMenuHide as it is shown and hidden; the row follows the offer from its first show until
// it is destroyed. CreateRow builds one under a parent.
#include "chests/ChestSize.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

class UIPickaxeFeatureChest : public engine::Component {
public:
    ChestSize chestSize = ChestSize::pickaxechest;
    engine::Handle<engine::GameObject> root, pickaxeIconRoot;
    engine::Handle<engine::Image> icon, pickaxeIcon;
    engine::Handle<engine::Text> expireText;
    // The countdown text is refreshed every frame while true.
    bool updateTimer = false;

    void CheckForEnable();
    void RefreshView();
    void ChestMenuShow();
    void ChestMenuHide();
    void OnClick();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The row as the chest tab holds it: this component on a holder that stays active, the
    // visible row (root) under it.
    static UIPickaxeFeatureChest* CreateRow(engine::Transform* parent);

protected:
    bool WantsUpdate() const override { return true; }

private:
    engine::Routine ErrorWhenNoPopupAtEndOfFrame();
};
