/*
 * Loads the shared clips, textures and icons once, finds the main scene's components, pools
 * explosion objects, and supplies colours and chance rolls. Init does the loading and may run in
 * any scene; outside the main one, scene-load handlers finish the work when that scene arrives.
 * The pool functions and PlayCriticalHit call Init themselves, so they need no earlier set-up.
 * Everything is static state, and of it only the random generator is guarded by a lock.
 * ResetForTests drops the loaded state and the subscriptions so that Init can run again.
 */
#include "core/ResourceManager.h"

#include <random>
#include <string>
#include <typeinfo>

#include "core/AudioManager.h"
#include "core/SceneController.h"
#include "core/SceneHelpers.h"
#include "engine/Audio.h"
#include "engine/Components.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Texture.h"
#include "engine/TypeName.h"
#include "fx/cameraAnimation.h"
#include "mining/InventoryPop.h"
#include "ui/GUIUtil.h"
#include "ui/PopupViewController.h"
#include "ui/mainGUI.h"

namespace {

using Label = ResourceManager::AudioLabel;

struct LabelClip {
    Label label;
    const char* path;
};

// Rows must stand in the order in which AudioLabel declares its members, because ClipPath uses a
// label's index in the enumeration as the row number.
constexpr LabelClip kClipTable[] = {
    {Label::GenericError, "Audio/gui/genericerror"},
    {Label::CheerfulPopup, "Audio/gui/cheerfulpopup"},
    {Label::FlyBy, "Audio/gui/flyby"},
    {Label::DetailPopup, "Audio/gui/detailpopup"},
    {Label::TabClick, "Audio/gui/click"},
    {Label::TabSmallClick, "Audio/gui/clicksmall"},
    {Label::GUISnap, "Audio/gui/snap"},
    {Label::GUISlam, "Audio/gui/gui-slam"},
    {Label::InsufficientFunds, "Audio/gui/hurt"},
    {Label::SwitchPick, "Audio/Pickaxe/switchpick"},
    {Label::PreUpgradePick, "Audio/Pickaxe/preupgrade"},
    {Label::UpgradePick, "Audio/Pickaxe/upgrade"},
    {Label::ChestOpen, "Audio/chest/chestopen"},
    {Label::ChestClose, "Audio/chest/chestclosed"},
    {Label::ChestItem, "Audio/chest/chestitem"},
    {Label::ChestItemSpecial, "Audio/chest/chestitemspecial"},
    {Label::ChestItemPickaxe, "Audio/chest/chestitempickaxe"},
    {Label::ChestMenu, "Audio/gui/chestmenu"},
    {Label::ChestBigEnter, "Audio/chest/chestbigenter"},
    {Label::ChestRareItem, "Audio/chest/rareitemchest"},
    {Label::ChestInstantUnlock, "Audio/chest/chest_lockpicked"},
    {Label::OnFire, "Audio/Pickaxe/onFire"},
    {Label::LevelUp, "Audio/Pickaxe/levelup"},
    {Label::LevelUp2, "Audio/Pickaxe/levelup2"},
    {Label::LevelOut, "Audio/Pickaxe/levelout"},
    {Label::LevelFail, "Audio/Pickaxe/fail"},
    {Label::BiomeUnlock, "Audio/Biome/biomeunlock"},
    {Label::PPSGearBuy, "Audio/gui/ppsgear"},
    {Label::IAPBuy, "Audio/gui/inapppurchase"},
    {Label::TorchFire, "Audio/Pickaxe/torchfire"},
    {Label::BoneSwitch, "Audio/Pickaxe/bark1"},
    {Label::BoneAward, "Audio/Pickaxe/howl1_short"},
    {Label::Tutorial, "Audio/gui/TutorialNotification"},
    {Label::EnchantBlockBreak, "Audio/Spell/EnchantBlockBreakAudioEffect"},
    {Label::CheeseFinding, "Audio/Blocks/find_cheese"},
    {Label::IdlePPSIconIntro, "Audio/gui/OfflinePicksButtonFadeIn"},
    {Label::IdllPPSSpinUp, "Audio/gui/OfflineSpinUp"},
    {Label::IdlePPSMerge, "Audio/gui/OfflinePicksMergeEffect"},
    {Label::ItemToInventory, "Audio/gui/InventoryStash"},
    {Label::PrestigeRunicMax, "Audio/PrestigeAndRunic/RunicMaxAudioEffect"},
    {Label::RunicSFX, "Audio/PrestigeAndRunic/RunicPrestigePopup"},
    {Label::CritActivate, "Audio/Potion/PotionActiveEffect"},
    {Label::UpgradeAbility, "Audio/gui/AbilityUpgrade"},
    {Label::RefreshCooldowns, "Audio/gui/CooldownRefresh"},
    {Label::PickaxePowerReady, "Audio/gui/PickaxePowerReady"},
    {Label::FurnaceStart, "Audio/Furnace/flame-spurt"},
    {Label::FurnaceStartCauldren, "Audio/Furnace/cauldrenboil"},
    {Label::FurnaceComplete, "Audio/Furnace/blacksmith-clink"},
    {Label::FurnaceCompleteAtomic, "Audio/Furnace/reactor-clink"},
    {Label::FurnaceDupe, "Audio/Furnace/furnace-duplicate"},
    {Label::FurnaceBoost, "Audio/Furnace/furnace-boost"},
    {Label::SkillPointUnlock, "Audio/gui/SkillPointPurchase"},
    {Label::SkillUnlocked, "Audio/gui/SkillPointLockedIn"},
    {Label::ChestStartUnlock, "Audio/chest/chest_startunlock"},
    {Label::FurnaceRollClick, "Audio/Furnace/flick"},
    {Label::FurnaceRollDing, "Audio/Furnace/ding"},
    {Label::DetailPopupDown, "Audio/gui/detailpopup_down"},
    {Label::DetailPopupAlt, "Audio/gui/detailpopup_old"},
    {Label::BuffAdded, "Audio/gui/buffAdded"},
    {Label::PickSinkBuy, "Audio/Furnace/blacksmith-bang"},
};
// Catches a label added without a row, or the reverse, but compares only the counts. Two swapped
// rows still compile; audioClips would stay right, being filled by each row's own label, while
// ClipPath would return the other row's path.
static_assert(std::size(kClipTable) == engine::EnumCount<Label>());

constexpr const char* kCritHitPaths[] = {"Audio/Blocks/CritHit1", "Audio/Blocks/CritHit2", "Audio/Blocks/CritHit3"};

// Set at the start of Init rather than at its end, and cleared only by ResetForTests.
bool initialised = false;

// The handlers are not stored: each Add and Remove gets a newly made delegate, so removal relies
// on two delegates for the same function comparing equal.
engine::Delegate<void(const std::string&)> SceneLoadedHandler() { return {&ResourceManager::OnSceneLoaded}; }
engine::Delegate<void(const std::string&)> RebuildHandler() { return {&ResourceManager::RebuildMainSceneObjects}; }

// The live components on the object whose class has that name (namespaces left out).
std::vector<engine::Handle<engine::Component>> ComponentsNamed(engine::GameObject* go, std::string_view className) {
    std::vector<engine::Handle<engine::Component>> out;
    if (!go) return out;
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
        engine::Component* c = go->ComponentAt(i);
        // typeid on the dereferenced pointer gives the object's real class, not Component.
        // Comparing its short name lets callers find a component without including its header, but
        // renaming the class silently breaks the match, as the name is only a string here.
        if (c->IsAlive() && engine::ShortTypeName(engine::Demangle(typeid(*c).name())) == className) out.emplace_back(c);
    }
    return out;
}

// Takes the first match in component order. A missing object and an object without such a
// component both give an empty handle.
engine::Handle<engine::Component> ComponentNamed(engine::GameObject* go, std::string_view className) {
    auto all = ComponentsNamed(go, className);
    return all.empty() ? nullptr : all.front();
}

} // namespace

// Shared pointers keep the clips loaded across scene changes. The handles below do not own their
// objects and must be tested before use, because a scene object can go away while its handle
// remains.
std::map<ResourceManager::AudioLabel, std::shared_ptr<engine::AudioClip>> ResourceManager::audioClips;
std::array<std::shared_ptr<engine::AudioClip>, 3> ResourceManager::cirticalHits;

engine::Handle<mainGUI> ResourceManager::mainGUI;
engine::Handle<PopupViewController> ResourceManager::PopupViewController;
engine::Handle<engine::Component> ResourceManager::GUI_pointsHUD;
engine::Handle<engine::Component> ResourceManager::imagePulse;
engine::Handle<InventoryPop> ResourceManager::inventoryPop;
engine::Handle<cameraAnimation> ResourceManager::camAnimation;
engine::Handle<engine::Component> ResourceManager::UWCameraeffect;
std::vector<engine::Handle<engine::Component>> ResourceManager::rainEffects;
engine::Handle<engine::Component> ResourceManager::GrayScaleScript;
engine::Handle<engine::Light> ResourceManager::MainLight;
engine::Handle<engine::GameObject> ResourceManager::OceanBiomeEffect;

const std::string ResourceManager::skillOrangeHex = "#FFA400";
const std::string ResourceManager::skillGreenHex = "#00FF00";
const std::string ResourceManager::skillBlueHex = "#89DBCE";
const std::string ResourceManager::skillPinkHex = "#E600FF";
const std::string ResourceManager::chanceLow = "#CBA400";
const std::string ResourceManager::chanceMid = "#518CCF";
const std::string ResourceManager::chanceMid2 = "#F77800";
const std::string ResourceManager::chanceHigh = "#811CE7";
const std::string ResourceManager::chanceHighest = "#E02E34";

engine::Color ResourceManager::darkred{0.95f, 0, 0, 1};
engine::Color ResourceManager::transColor{0, 0, 0, 0};
engine::Color ResourceManager::powColor{0, 1, 1, 1};
// "#FF3737" and "#FF9A00": the strength and critical-hit icons.
engine::Color ResourceManager::strColor{1, 55.0f / 255.0f, 55.0f / 255.0f, 1};
// Hex 9A is 154, so green is 154 / 255, about 0.604; in the line above, hex 37 is 55, about 0.216.
engine::Color ResourceManager::critColor{1, 154.0f / 255.0f, 0, 1};
// Parsed at start-up: the hex parser keeps no state of its own, so it may run before main.
engine::Color ResourceManager::qualityCommon = GUIUtil::hexToColor("#518CCF");
engine::Color ResourceManager::qualityRare = GUIUtil::hexToColor("#F77800");
engine::Color ResourceManager::qualityEpic = GUIUtil::hexToColor("#811CE7");
engine::Color ResourceManager::qualityLegendary = GUIUtil::hexToColor("#E02E34");
engine::Color ResourceManager::progressBarMidway = GUIUtil::hexToColor("#ECBF00");
// From here on some colours are parsed from the hex strings defined above. Statics in one file are
// initialised from top to bottom, so those strings must stay above these lines, or a string not
// yet constructed could be read.
engine::Color ResourceManager::progressBarFull = GUIUtil::hexToColor(skillGreenHex);
engine::Color ResourceManager::skillOrange = GUIUtil::hexToColor(skillOrangeHex);
engine::Color ResourceManager::skillGreen = GUIUtil::hexToColor(skillGreenHex);
engine::Color ResourceManager::skillBlue = GUIUtil::hexToColor(skillBlueHex);
engine::Color ResourceManager::skillPink = GUIUtil::hexToColor(skillPinkHex);
engine::Color ResourceManager::skillGray = GUIUtil::hexToColor("#BDBDBD");
engine::Color ResourceManager::trackedQuestColor = GUIUtil::hexToColor("#85FFF5");

std::shared_ptr<engine::Texture2D> ResourceManager::black60Pixel;
std::shared_ptr<engine::Texture2D> ResourceManager::black95Pixel;
std::shared_ptr<engine::Texture2D> ResourceManager::white65Pixel;
std::shared_ptr<engine::Texture2D> ResourceManager::buttonTexture;
std::shared_ptr<engine::Texture2D> ResourceManager::scrollThumb;
std::shared_ptr<engine::Sprite> ResourceManager::runicIcon;
ResourceManager::GUIStyleSeam ResourceManager::whiteBorder80;

std::deque<engine::Handle<engine::GameObject>> ResourceManager::BlockExplosionPool;
engine::Handle<engine::GameObject> ResourceManager::explosionHolder;
engine::Handle<engine::GameObject> ResourceManager::sparkleEffect;

ResourceManager::LockedRandom ResourceManager::rand;

// ---- the shared generator --------------------------------------------------------------------

namespace {
int32_t SeedWord(uint32_t seed) { return static_cast<int32_t>(seed); }  // the same 32 bits, signed
} // namespace

// Without a seed, one word from the system's random device starts the generator, so draws differ
// from run to run. Use Seed, or the constructor below, for a repeatable sequence.
ResourceManager::LockedRandom::LockedRandom() : gen_(SeedWord(std::random_device{}())) {}
ResourceManager::LockedRandom::LockedRandom(uint32_t seed) : gen_(SeedWord(seed)) {}

void ResourceManager::LockedRandom::Seed(uint32_t seed) {
    // The generator is replaced under the same lock the draws take, so a draw on another thread
    // uses either the old sequence or the new one, not a half-assigned state.
    std::lock_guard lock(mutex_);
    gen_ = SeededRandom(SeedWord(seed));
}

double ResourceManager::LockedRandom::NextDouble() {
    std::lock_guard lock(mutex_);
    return gen_.NextDouble();
}

int32_t ResourceManager::LockedRandom::Next(int32_t minValue, int32_t maxValue) {
    // Checked before the lock, since it touches no shared state. Next(0, -5) logs and returns 0
    // without a draw, so the seeded sequence does not advance. Equal bounds are not caught here
    // and go on to the generator.
    if (maxValue < minValue) {
        // A weight total can come out negative from a server balance (weights wrap when added);
        // the draw then takes the lower bound, as it always has, instead of ending the game.
        engine::Debug::LogError("ResourceManager.rand: the range " + std::to_string(minValue) + " .. " +
                                std::to_string(maxValue) + " is empty; " + std::to_string(minValue) + " is taken");
        return minValue;
    }
    std::lock_guard lock(mutex_);
    return gen_.Next(minValue, maxValue);
}

// The lock is taken inside the two-argument form, so none is taken here.
int32_t ResourceManager::LockedRandom::Next() { return Next(0, 2147483647); }

// ---- set-up ------------------------------------------------------------------------------------

std::string_view ResourceManager::ClipPath(AudioLabel label) {
    // A value that is no member of the enumeration has a negative index and gives an empty view.
    // Otherwise the view points at a string literal, so it stays valid for the whole run.
    const auto i = engine::EnumIndexOf(label);
    return i < 0 ? std::string_view{} : std::string_view(kClipTable[i].path);
}

bool ResourceManager::IsInitialised() { return initialised; }

void ResourceManager::Init() {
    // Makes repeated calls cheap, which the functions that call Init on each use depend on. As the
    // flag is set before any loading, a nested call made during the loading returns here instead
    // of starting over.
    if (initialised) return;
    initialised = true;
    audioClips.clear();
    cirticalHits = {};
    BlockExplosionPool.clear();

    auto& loaded = engine::SceneManager::sceneLoaded();
    // In the main scene the objects can be looked up at once. Elsewhere they do not exist yet, so
    // OnSceneLoaded is subscribed to do it later; removing it first keeps it from being subscribed
    // twice.
    if (SceneController::IsMainScene()) {
        FindGUI();
    } else {
        loaded.Remove(SceneLoadedHandler());
        loaded.Add(SceneLoadedHandler());
    }
    // Every later load of the main scene makes its explosions and sparkle again.
    loaded.Remove(RebuildHandler());
    // Unlike the handler above, this one is added in either case and stays subscribed after it has
    // run.
    loaded.Add(RebuildHandler());

    // The game ships no sound files: every clip path resolves to its generated placeholder.
    engine::AudioClip::RegisterPlaceholderLoader();
    // The clip loads, here and in the loop below, must come after the placeholder loader is
    // registered, because the paths resolve through it.
    for (size_t i = 0; i < cirticalHits.size(); ++i)
        cirticalHits[i] = engine::Resources::Load<engine::AudioClip>(kCritHitPaths[i]);
    for (const auto& entry : kClipTable)
        audioClips[entry.label] = engine::Resources::Load<engine::AudioClip>(entry.path);

    // Made in the main scene only: objects made in the loading scene would go with it.
    if (SceneController::IsMainScene()) BuildSceneObjects();

    // The number in each name is the opacity in percent: 0.6 for black60Pixel, 0.95 for
    // black95Pixel.
    black60Pixel = GUIUtil::colorPixel({0, 0, 0, 0.6f});
    black95Pixel = GUIUtil::colorPixel({0, 0, 0, 0.95f});
    white65Pixel = GUIUtil::colorPixel({1, 1, 1, 0.65f});
    whiteBorder80.normalBackgroundPath = "Textures/GUI/whiteborder80";
    whiteBorder80.normalBackground = engine::Resources::Load<engine::Texture2D>(whiteBorder80.normalBackgroundPath);
    whiteBorder80.border = {1, 1, 1, 1};
    buttonTexture = engine::Resources::Load<engine::Texture2D>("Textures/GUI/empty_button");
    scrollThumb = engine::Resources::Load<engine::Texture2D>("Textures/GUI/scrollCrumb");
    runicIcon = engine::Resources::Load<engine::Sprite>("Textures/GUI/RunicIcon");
}

void ResourceManager::BuildSceneObjects() {
    // Still standing: this load of the main scene has its objects already.
    if (explosionHolder) return;
    // The old copies were children of the holder that is now gone, so handles still in the pool
    // are stale and are dropped before it is refilled.
    BlockExplosionPool.clear();
    sparkleEffect.reset();
    engine::GameObject* holder = engine::GameObject::Create(kExplosionHolderName);
    // Set before the copies are made, as this handle is what the check at the top tests. If the
    // explosion template is missing, the holder stays empty and no second attempt is made while it
    // stands.
    explosionHolder = holder;
    if (auto tmpl = engine::Resources::Load<engine::Template>(kExplosionTemplatePath)) {
        for (int32_t i = 0; i < MAX_BLOCKEXPLOSION_POOL_SIZE; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(*tmpl, holder->transform());
            // A failed copy ends the filling and leaves a smaller pool, which
            // blockExplosionFromPool copes with.
            if (!copy) break;
            // Covers a copy that did not come back under the parent passed to Instantiate; all
            // copies must hang under the holder.
            if (copy->transform()->parent() != holder->transform()) copy->transform()->SetParent(holder->transform(), false);
            // Copies wait switched off. Neither taking one from the pool nor returning it changes
            // this, so switching it on and off is up to the caller.
            copy->SetActive(false);
            BlockExplosionPool.emplace_back(copy);
        }
    }
    // Made without a parent, so it does not belong to the explosion holder. A missing template
    // leaves the handle empty.
    if (auto tmpl = engine::Resources::Load<engine::Template>(kSparkleTemplatePath))
        sparkleEffect = engine::Object::Instantiate(*tmpl);
}

void ResourceManager::RebuildMainSceneObjects(const std::string& sceneName) {
    // Runs after every scene load but acts only on the main scene. If Init has already built the
    // objects for this load, the check in BuildSceneObjects makes the call do nothing.
    if (sceneName == SceneController::DefaultMainSceneName) BuildSceneObjects();
}

// ---- scene references --------------------------------------------------------------------------

void ResourceManager::FindGUI() {
    // Any object or component that is not found gives an empty handle rather than an error, so
    // each reference must be checked by its user. Every lookup overwrites the old value, including
    // with empty.
    engine::GameObject* gui = engine::GameObject::Find("GUI");
    // The static member has the same name as the class and hides it inside these functions, so the
    // type needs the leading ::. The same holds for PopupViewController below.
    mainGUI = gui ? gui->GetComponent<::mainGUI>() : nullptr;
    // Found by class name and kept as a plain Component handle; the text must match the class name
    // exactly, without its namespace.
    GUI_pointsHUD = ComponentNamed(gui, "GUI_pointsHUD");
    imagePulse = ComponentNamed(gui, "GUI_imagePulse");
    inventoryPop = gui ? gui->GetComponent<InventoryPop>() : nullptr;
    engine::GameObject* popups = engine::GameObject::Find("GUI_popup");
    PopupViewController = popups ? popups->GetComponent<::PopupViewController>() : nullptr;
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    UWCameraeffect = ComponentNamed(camera, "UnderwaterCameraEffect");
    rainEffects = ComponentsNamed(camera, "RainEffect");
    GrayScaleScript = ComponentNamed(camera, "GrayScaleEffect");
    engine::GameObject* light = engine::GameObject::Find("MainLight");
    MainLight = light ? light->GetComponent<engine::Light>() : nullptr;
    // LightHelper holds its own handle to the light, so both have to be changed together, as
    // ResetForTests also does.
    LightHelper::MainLight = MainLight;
}

void ResourceManager::OnSceneLoaded(const std::string& sceneName) {
    // Loads of other scenes leave the subscription in place, so the handler goes on waiting for
    // the main one.
    if (sceneName != SceneController::DefaultMainSceneName) return;
    // The lookup is done once, so the handler takes itself off the event. This happens while the
    // event is being raised, which the event must allow.
    engine::SceneManager::sceneLoaded().Remove(SceneLoadedHandler());
    FindGUI();
}

// ---- explosions, sounds, colours, chances ------------------------------------------------------

engine::Handle<engine::GameObject> ResourceManager::blockExplosionFromPool() {
    // On its first run Init can fill the pool, so it has to come before the pool is looked at.
    Init();
    // Dead entries are thrown away on the way to a live one: from [dead, A, B] it returns A and
    // leaves [B]. The pool does not make new objects when it runs out; callers get an empty handle
    // and must check for it.
    while (!BlockExplosionPool.empty()) {
        engine::Handle<engine::GameObject> front = BlockExplosionPool.front();
        BlockExplosionPool.pop_front();
        if (front) return front;
    }
    return nullptr;
}

void ResourceManager::ReturnBlockExplosionToPool(engine::GameObject* explosion) {
    // The first run of Init empties the pool, so calling it after the object was added would lose
    // that object.
    Init();
    if (!explosion || !explosion->IsAlive()) return;
    // An object already waiting is not added again; otherwise two later callers would be handed
    // the same explosion. New entries go to the back and are taken from the front, so the one that
    // has waited longest is reused first.
    for (const auto& h : BlockExplosionPool)
        if (h == explosion) return;
    BlockExplosionPool.emplace_back(explosion);
}

void ResourceManager::PlayCriticalHit() {
    Init();
    // The 3 must match the size of cirticalHits, and Range must leave out its upper bound, since
    // index 3 lies past the end. The pick uses the engine's generator, so it does not advance the
    // sequence of rand.
    AudioManager::Play(cirticalHits[static_cast<size_t>(engine::Random::Range(0, 3))], 0.0f);
}

engine::Color ResourceManager::GetColorForRarity(Rarity r) {
    // There is no default label, which lets compilers warn when a new rarity has no case. A number
    // outside the enumeration falls through to white.
    switch (r) {
        case Rarity::Common: return qualityCommon;
        case Rarity::Rare: return qualityRare;
        case Rarity::Epic: return qualityEpic;
        case Rarity::Legendary: return qualityLegendary;
    }
    return engine::Color::White();
}

bool ResourceManager::RollForChance(double chance) {
    // A sure chance costs no draw.
    if (chance == 1.0) return true;
    // The chance is a fraction, not a percentage: 0.25 succeeds on draws up to and including 0.25.
    // Only exactly 1.0 skips the draw above; any other value uses one up, which matters to code
    // that counts on a seeded sequence.
    return rand.NextDouble() <= chance;
}

void ResourceManager::ResetForTests() {
    // The handlers go first, so a scene loaded after the reset does not build objects or look up
    // references until Init runs again. The generator is not reseeded: a test that needs fixed
    // draws must call Seed itself.
    auto& loaded = engine::SceneManager::sceneLoaded();
    loaded.Remove(SceneLoadedHandler());
    loaded.Remove(RebuildHandler());
    initialised = false;
    audioClips.clear();
    cirticalHits = {};
    mainGUI.reset();
    PopupViewController.reset();
    // These four share one handle type, so a list of pointers can reset them in one loop; handles
    // of other types need lines of their own.
    for (auto* ref : {&GUI_pointsHUD, &imagePulse, &UWCameraeffect, &GrayScaleScript})
        ref->reset();
    camAnimation.reset();
    inventoryPop.reset();
    rainEffects.clear();
    MainLight.reset();
    LightHelper::MainLight.reset();
    OceanBiomeEffect.reset();
    black60Pixel.reset();
    black95Pixel.reset();
    white65Pixel.reset();
    buttonTexture.reset();
    scrollThumb.reset();
    runicIcon.reset();
    whiteBorder80 = {};
    BlockExplosionPool.clear();
    // Emptying this handle also reopens BuildSceneObjects, which otherwise returns early while the
    // holder stands.
    explosionHolder.reset();
    sparkleEffect.reset();
}
