#pragma once
// "SnoMonBlockSelect", the snowman's block picker: the blocks the player holds, every biome's
// group open, and a tap on a block adds it to GameData::snowmonBlockList: the bottom, then the
// middle, then the top. The header shows the snowman taking shape (the slot being picked in white
// with its marker, the picked blocks' icons) and Papa Klawz nodding at each pick; the third pick
// closes the screens and builds the snowman in its scene. The same block may be picked again.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "items/UIFurnaceBlockSelectScreen.h"

class UIPopColorAnimation;
namespace engine {
class Image;
class Localize;
class RectTransform;
class Template;
} // namespace engine

class SnowmonBlockSelect : public UIFurnaceBlockSelectScreen {
public:
    static constexpr const char* kScreenName = "SnoMonBlockSelect";

    engine::Handle<engine::Localize> titleTextLoc;
    std::shared_ptr<engine::Template> snomonScenePrefab;
    engine::Handle<engine::Image> baseImage, midImage, headImage;
    engine::Handle<engine::Image> baseBlockImage, midBlockImage;
    engine::Handle<engine::GameObject> baseIndicator, midIndicator, headIndicator;
    engine::Handle<UIPopColorAnimation> baseBlockAni, midBlockAni;
    engine::Handle<engine::RectTransform> pKlawzRect;
    engine::Handle<engine::Image> pKlawz;
    std::vector<std::string> pKlawzOptions;
    bool rotDirection = false;
    // The dig sounds of the block picked last (clip names).
    std::vector<std::string> digSounds;

    void Show() override;
    // The header and title for the picks so far; the third pick builds the snowman.
    void UpdateTitle();

    static void RegisterTemplate();

private:
    void NodPapa();
    void PlayDigSound() const;
    engine::Routine WatchPicks();
    size_t m_seen = 0;
    uint64_t m_watch = 0;
};
