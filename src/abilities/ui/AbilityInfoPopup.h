#pragma once
// The older, immediate-mode note of an ability: its name and description over a dark panel in the
// middle of the legacy area; a tap anywhere, once the panel has faded in, closes it. Opened by the
// info button of the ability popup's header line through the legacy popup queue.
#include <memory>
#include <string>

#include "engine/Gui.h"
#include "ui/PopupView.h"

class Ability;

class AbilityInfoPopup : public PopupView {
public:
    std::string Title, Info;
    engine::GUIStyle TitleStyle, InfoStyle;
    engine::Rect screenRect;
    std::shared_ptr<TweenRect> backgroundRect, TitleRect, InfoRect;

    explicit AbilityInfoPopup(const Ability& ability);
    void DrawView() override;
};
