#pragma once
// The HUD's buff corner, under the picks counter's left end: the ad boost's badge (its level
// picture, the "x0"/"x2" label and the shine that invites a first video; a tap opens the offer)
// and the list of running buffs drawn from its model, one line per buff with its icon, title,
// size and time. The title and the time share the line's first row, the time as wide as it
// reads; where the title would have to shrink past reading beside it ("unlimited"), the time gets
// a row of its own under the size. A HUD screen: outside the name stack; the list hides under the
// primary menus in portrait. Redrawn on the badge's and the buffs' changes and on the lines'
// one-second tick.
#include <array>
#include <string>

#include "abilities/StatusSource.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class Canvas;
class Image;
class Text;
} // namespace engine
class UIPopColorAnimation;

class UIBuffStrip : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = ScreenNames::UIBuffStrip;
    static constexpr float kLineHeight = 58;
    // A row of its own for the time, under the size; the least size a title is shrunk to beside it.
    static constexpr float kTimeRowHeight = 22;
    static constexpr int kLeastTitleSize = 13;

    struct LineView {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> icon;
        engine::Handle<engine::Text> title, description, timer;
    };

    // ---- given with the template ----
    engine::Handle<engine::GameObject> BoostImageRoot;
    engine::Handle<engine::Image> BoostImage, Shine;
    engine::Handle<engine::Text> BoostMultiplierText;
    engine::Handle<UIPopColorAnimation> popAnimation;
    engine::Handle<engine::Canvas> listCanvas;
    engine::Handle<engine::GameObject> listRoot;
    std::array<LineView, engine::EnumCount<StatusSource>()> lines{};

    void RedrawBadge();
    void RedrawList();
    void PopBadge();
    void OnScreenChange(const std::string& screenName, bool isModal);

    static void RegisterTemplate();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Subscribe(bool add);
    // Places the title and the time of a line for the texts they show; its height.
    static float LayOutLine(const LineView& view);
};
