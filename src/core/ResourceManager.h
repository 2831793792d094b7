#pragma once
// The game-wide store of shared resources: the clip of every named sound and the critical hits,
// the colour palette and small textures of the legacy screens, the main scene's singular objects
// (found by name), the pool of block-break explosions, and the one shared random generator.
//
// Set up once, on first use: every function below sets it up when it has not been; code that
// reads the members directly calls Init() first (it is cheap once done).
//
// Scene objects (the explosions with their holder, the sparkle) belong to the main scene and are
// made again every time "DefaultScene" loads, so nothing hands out an object of a scene that has
// gone; every reference to a scene object is a weak handle.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/Rarity.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "items/SeededRandom.h"

class InventoryPop;
class cameraAnimation;
class PopupViewController;
class mainGUI;

namespace engine {
class AudioClip;
class Light;
class Sprite;
class Texture2D;
} // namespace engine

#define TW_AUDIO_LABEL_MEMBERS(X) \
    X(GenericError, 0)            \
    X(CheerfulPopup, 1)           \
    X(FlyBy, 2)                   \
    X(DetailPopup, 3)             \
    X(TabClick, 4)                \
    X(TabSmallClick, 5)           \
    X(GUISnap, 6)                 \
    X(GUISlam, 7)                 \
    X(InsufficientFunds, 8)       \
    X(SwitchPick, 9)              \
    X(PreUpgradePick, 10)         \
    X(UpgradePick, 11)            \
    X(ChestOpen, 12)              \
    X(ChestClose, 13)             \
    X(ChestItem, 14)              \
    X(ChestItemSpecial, 15)       \
    X(ChestItemPickaxe, 16)       \
    X(ChestMenu, 17)              \
    X(ChestBigEnter, 18)          \
    X(ChestRareItem, 19)          \
    X(ChestInstantUnlock, 20)     \
    X(OnFire, 21)                 \
    X(LevelUp, 22)                \
    X(LevelUp2, 23)               \
    X(LevelOut, 24)               \
    X(LevelFail, 25)              \
    X(BiomeUnlock, 26)            \
    X(PPSGearBuy, 27)             \
    X(IAPBuy, 28)                 \
    X(TorchFire, 29)              \
    X(BoneSwitch, 30)             \
    X(BoneAward, 31)              \
    X(Tutorial, 32)               \
    X(EnchantBlockBreak, 33)      \
    X(CheeseFinding, 34)          \
    X(IdlePPSIconIntro, 35)       \
    X(IdllPPSSpinUp, 36)          \
    X(IdlePPSMerge, 37)           \
    X(ItemToInventory, 38)        \
    X(PrestigeRunicMax, 39)       \
    X(RunicSFX, 40)               \
    X(CritActivate, 41)           \
    X(UpgradeAbility, 42)         \
    X(RefreshCooldowns, 43)       \
    X(PickaxePowerReady, 44)      \
    X(FurnaceStart, 45)           \
    X(FurnaceStartCauldren, 46)   \
    X(FurnaceComplete, 47)        \
    X(FurnaceCompleteAtomic, 48)  \
    X(FurnaceDupe, 49)            \
    X(FurnaceBoost, 50)           \
    X(SkillPointUnlock, 51)       \
    X(SkillUnlocked, 52)          \
    X(ChestStartUnlock, 53)       \
    X(FurnaceRollClick, 54)       \
    X(FurnaceRollDing, 55)        \
    X(DetailPopupDown, 56)        \
    X(DetailPopupAlt, 57)         \
    X(BuffAdded, 58)              \
    X(PickSinkBuy, 59)

class ResourceManager {
public:
    // The named sounds of the game (the names are spelled as the save data and callers know them).
    TW_NESTED_ENUM(AudioLabel, int32_t, TW_AUDIO_LABEL_MEMBERS)

    // The shared random generator, a SeededRandom: uniform doubles in [0, 1) and integers in a
    // half-open range. Every draw is locked, so any thread may draw; still, a worker makes its own
    // generator from the seed its snapshot carries (RandomSources::WorkerSeed), so that what the
    // main thread draws never depends on when a worker ran.
    class LockedRandom {
    public:
        LockedRandom();  // fresh entropy, until RandomSources seeds it
        explicit LockedRandom(uint32_t seed);
        // The seed's bits taken as a signed word.
        void Seed(uint32_t seed);
        double NextDouble();
        // minValue without a draw when maxValue equals minValue; below it, minValue too, with a
        // logged error (the seeded generator itself would throw).
        int32_t Next(int32_t minValue, int32_t maxValue);
        int32_t Next(int32_t maxValue) { return Next(0, maxValue); }
        int32_t Next();  // [0, 2^31 - 1)

    private:
        std::mutex mutex_;
        SeededRandom gen_;
    };

    // The legacy immediate-mode GUI's style, until that GUI exists: the normal background and
    // its border in pixels (left, right, top, bottom).
    struct GUIStyleSeam {
        std::string normalBackgroundPath;
        std::shared_ptr<engine::Texture2D> normalBackground;
        std::array<int32_t, 4> border{0, 0, 0, 0};
    };

    static constexpr int32_t MAX_BLOCKEXPLOSION_POOL_SIZE = 28;
    static constexpr const char* kExplosionTemplatePath = "Prefabs/ExplodeCubes";
    static constexpr const char* kExplosionHolderName = "ExplodeCubes";
    static constexpr const char* kSparkleTemplatePath = "ParticleSystems/Sparkle";

    // ---- sound --------------------------------------------------------------------------------
    // Every label has an entry; a label whose clip is missing maps to null.
    static std::map<AudioLabel, std::shared_ptr<engine::AudioClip>> audioClips;
    static std::array<std::shared_ptr<engine::AudioClip>, 3> cirticalHits;
    // The resource path of a label's clip ("" for a value that is no label).
    static std::string_view ClipPath(AudioLabel label);

    // ---- scene references (refreshed by FindGUI) ------------------------------------------------
    // The legacy frame and its popup queue; components whose classes other parts of the game
    // provide are found by their class name.
    static engine::Handle<::mainGUI> mainGUI;
    static engine::Handle<::PopupViewController> PopupViewController;
    static engine::Handle<engine::Component> GUI_pointsHUD;
    static engine::Handle<engine::Component> imagePulse;
    // The items flying into the HUD and the block kill feed (on the "GUI" object).
    static engine::Handle<InventoryPop> inventoryPop;
    // The main camera's wobble; the camera animation registers itself when it starts.
    static engine::Handle<::cameraAnimation> camAnimation;
    static engine::Handle<engine::Component> UWCameraeffect;
    static std::vector<engine::Handle<engine::Component>> rainEffects;
    static engine::Handle<engine::Component> GrayScaleScript;
    static engine::Handle<engine::Light> MainLight;
    // The biome effects fill and clear this slot.
    static engine::Handle<engine::GameObject> OceanBiomeEffect;

    // ---- palette --------------------------------------------------------------------------------
    static const std::string skillOrangeHex, skillGreenHex, skillBlueHex, skillPinkHex;
    static const std::string chanceLow, chanceMid, chanceMid2, chanceHigh, chanceHighest;
    static engine::Color darkred, transColor, powColor, strColor, critColor;
    static engine::Color qualityCommon, qualityRare, qualityEpic, qualityLegendary;
    static engine::Color progressBarMidway, progressBarFull;
    static engine::Color skillOrange, skillGreen, skillBlue, skillPink, skillGray;
    static engine::Color trackedQuestColor;

    // ---- legacy screen textures -----------------------------------------------------------------
    static std::shared_ptr<engine::Texture2D> black60Pixel, black95Pixel, white65Pixel;
    static std::shared_ptr<engine::Texture2D> buttonTexture, scrollThumb;
    static std::shared_ptr<engine::Sprite> runicIcon;
    static GUIStyleSeam whiteBorder80;

    // ---- main scene objects -----------------------------------------------------------------------
    // Inactive explosions, first in first out; the explosion effect appends itself when it ends.
    static std::deque<engine::Handle<engine::GameObject>> BlockExplosionPool;
    static engine::Handle<engine::GameObject> explosionHolder;
    // The rare-block sparkle, when its template exists.
    static engine::Handle<engine::GameObject> sparkleEffect;

    static LockedRandom rand;

    // Sets everything up once (later calls do nothing).
    static void Init();
    static bool IsInitialised();

    static void FindGUI();
    // The scene-loaded handler that fills the scene references the first time the main scene loads.
    static void OnSceneLoaded(const std::string& sceneName);
    // The front of the pool (removed from it), or none when it is empty. Still inactive.
    static engine::Handle<engine::GameObject> blockExplosionFromPool();
    // An explosion that has ended goes to the back of the pool (once; only live ones).
    static void ReturnBlockExplosionToPool(engine::GameObject* explosion);
    static void PlayCriticalHit();
    static engine::Color GetColorForRarity(Rarity r);
    static bool RollForChance(double chance);

    // The scene-loaded handler that makes the explosions and the sparkle again in every new load
    // of the main scene.
    static void RebuildMainSceneObjects(const std::string& sceneName);

    // Forgets everything and unsubscribes, for tests.
    static void ResetForTests();

private:
    static void BuildSceneObjects();
};
