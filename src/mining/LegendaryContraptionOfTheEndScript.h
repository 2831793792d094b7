#pragma once
// The Contraption of the End's effect: at each prestige, after a pulse of its picture and a
// "+level" display, it awards as many ender pearls as its level.
#include <memory>
#include <string>

#include "engine/Gui.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Template;
}

class LegendaryContraptionOfTheEndScript : public engine::Component {
public:
    std::shared_ptr<engine::Template> ChildEffectGameObject;
    std::string LegendaryContraptionSprite;

    // The "+level" display: its text over the tap area.
    class PlusLevelView : public engine::GuiBehaviour {
    public:
        std::string text;
        void OnGUI() override;
    };

    void prestigeEvent();
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine delayPrestigeEvent();
};
