#pragma once
// Items flying into the HUD and the block kill feed. Icons fly from where an item was won to one
// of the six HUD buttons and vanish into it, either drawn by the legacy layer (AddPop,
// TweenIntoPop) or as pooled canvas images (AddPopCanvas and the flights); a burst of breaks
// lists what it won as short kill-feed lines (icon, "+" and the count) that fade in, stay and
// fade out. One lives on the main scene's "GUI" object; features reach it as
// ResourceManager::inventoryPop. Icons and lines come from the pools "InventoryPop" and
// "KillfeedPop" and go back to them: nothing is made or destroyed per pop while the pools hold
// enough copies. Main thread only.
//
// Positions on the canvas are in the space of the target button's parent, measured from that
// parent's pivot (what the screens call a UI object's local position); "world" positions are
// screen pixels with the origin at the bottom left, as the input gives them.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "mining/BlockIndex.h"

class UIHUDController;
namespace engine {
class Image;
class RectTransform;
class Template;
} // namespace engine

class InventoryPop : public engine::GuiBehaviour {
public:
    // Slots of tweenPopLocations.
    static constexpr int32_t BUTTONINDEX_INVENTORY = 0;
    static constexpr int32_t BUTTONINDEX_STORE = 1;
    static constexpr int32_t BUTTONINDEX_EQUIP = 2;
    static constexpr int32_t BUTTONINDEX_CHEST = 3;
    static constexpr int32_t BUTTONINDEX_MAP = 4;
    static constexpr int32_t BUTTONINDEX_RUNIC = 5;

    static constexpr const char* kIconPool = "InventoryPop";
    static constexpr const char* kKillfeedPool = "KillfeedPop";

    // A flying icon or kill-feed line, as its completion hands it back to its pool.
    struct CanvasPop {
        engine::Handle<engine::RectTransform> trans;
    };
    // An icon of the legacy layer and the rectangle (legacy space: top-left origin) and alpha its
    // tweens drive.
    struct popAnimation {
        std::string img;
        std::shared_ptr<engine::TweenRect> tween_rect;
    };

    // ---- set with the scene ----
    std::array<engine::Handle<engine::RectTransform>, 6> tweenPopLocations;
    std::shared_ptr<engine::Template> tweenPopTemplate;
    engine::Handle<engine::RectTransform> tweenPopParent;
    std::shared_ptr<engine::Template> killfeedTemplate;
    engine::Handle<engine::RectTransform> killfeedRoot, landscapeKillfeedRoot;
    float killfeedTime = 3.0f;
    float killfeedDelay = 1.0f;

    // ---- the legacy layer's pops ----
    std::vector<popAnimation> tweenToPopList, popList;
    engine::Rect inventoryPopStart, inventoryPopStartOversize;
    engine::Vector2 centerLoc;

    // Legacy pops into the centre of the first base button: count icons 0.5 s apart.
    void AddPop(const std::string& image, int32_t count, bool oversized);
    // A legacy icon flies from origin (legacy space) to the pop start, then pops once.
    void TweenIntoPop(const std::string& image, engine::Rect origin, float speed, float delay, engine::Ease easing);

    // Canvas pops into a HUD button (index limited to 0..5): count icons 0.5 s apart.
    void AddPopCanvas(const std::string& image, int32_t count, bool oversized, int32_t buttonIndex);
    // A canvas icon of origin's size flies from origin into a HUD button, then pops once.
    void TweenIntoPopCanvas(const std::string& image, engine::Rect origin, float speed, float delay, engine::Ease easing,
                            bool useWorld, int32_t buttonIndex);
    // A screen's picture flies from where it is shown, at its size, into a HUD button (easing in,
    // at once), as the reward screens end.
    void TweenIconIntoPopCanvas(const std::string& image, const engine::RectTransform& shownAt, float speed,
                                int32_t buttonIndex);
    // A canvas icon flies from origin to destination (a world point) and calls back on arrival;
    // the icon's rectangle is returned at once (nullptr when the pool gave none).
    engine::RectTransform* TweenFromToCanvas(const std::string& image, engine::Vector2 origin, engine::Vector2 destination,
                                             engine::Vector2 startSize, float speed, float delay, engine::Ease easing,
                                             bool useWorld, std::function<void()> callback);
    // After delay seconds of game time, one canvas pop into the inventory button.
    void AddPopWithDelay(const std::string& image, float delay);

    // One kill-feed line of the block's icon, "+" and the short form of number.
    void TweenKillFeedPopCanvas(BlockIndex bIndex, int32_t number);
    engine::RectTransform* GetKillfeedRootForOrientation() const;

    // A pooled icon under tweenPopParent, coloured white; nullptr when the pool gives none.
    engine::Image* GetCanvasPop();
    void ReleasePoolObject(const CanvasPop& pop);
    void PopRenderComplete(const popAnimation& pop);

    // The component on the "GUI" object with its templates, its six targets (the HUD's five
    // buttons and its runic count) and its kill-feed roots on the HUD.
    static InventoryPop* Create(engine::GameObject* gui, UIHUDController* hud);
    // Aims the flights at a HUD and puts the kill feed on it: at the start, and again when a game
    // reset has built the HUD anew (the pools hand their copies out under the parent asked).
    void Bind(UIHUDController* hud);
    // The templates of a flying icon and of a kill-feed line.
    static std::shared_ptr<engine::Template> IconTemplate();
    static std::shared_ptr<engine::Template> KillfeedLineTemplate();

    void Start() override;
    void OnGUI() override;

private:
    engine::RectTransform* Target(int32_t buttonIndex) const;
    engine::Routine PopWithDelay(std::string image, float delay);
    engine::Routine DoKillFeed(BlockIndex bIndex, int32_t number);
    // Whether the lines of killfeedLayoutsOf_ hold layout groups, found on the first one spawned.
    const engine::Template* killfeedLayoutsOf_ = nullptr;
    bool killfeedLineLayouts_ = false;
};
