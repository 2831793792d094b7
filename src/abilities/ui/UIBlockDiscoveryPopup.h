#pragma once
// The block discovery's popup, the screen "UIBlockDiscoveryPopup": three block kinds roll out as
// choices (pool "UIBlockDiscover", 5 copies at most) and show after a short delay; a click on one
// hands it to the ability and closes the popup. A second click, or the back key or a tap beside
// the choices, only closes it: the use is spent and no block changes.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "mining/BlockIndex.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreen.h"

class BlockDiscoveryAbility;
class UIBlockDiscoveryWidget;
namespace engine {
class AudioClip;
class Template;
} // namespace engine

class UIBlockDiscoveryPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::UIBlockDiscoveryPopup;
    static constexpr const char* kPoolGroup = "UIBlockDiscover";

    engine::Handle<engine::Transform> layout;
    std::shared_ptr<engine::Template> blockSpawnPrototype;
    BlockDiscoveryAbility* parentAbility = nullptr;  // the table's, which outlives the popup
    float showButtonsDelay = 0.7f;
    std::shared_ptr<engine::Template> ConfettiEffect;
    std::shared_ptr<engine::AudioClip> UIRollOutEffect;
    std::vector<engine::Handle<UIBlockDiscoveryWidget>> m_widgets;
    bool m_finished = false;

    void Show() override;
    void SetupBlocks(const std::vector<BlockIndex>& blocks);
    void ShowWidgets();
    void SelectBlock(BlockIndex index);
    void CloseWithoutChoice();

    static void RegisterTemplate();
};
