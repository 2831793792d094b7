#pragma once
// The developer's test menu: a grid of up to 37 immediate-mode buttons over the game with menus
// of commands that grant resources, unlock content, reset progress and run play tests. It turns
// its own object off when it is created; the program's --test-menu option (the debug command
// "testmenu") turns it on, hidden until a right click or a three-finger tap brings it back.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Enum.h"
#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class SkillTreeScriptableObject;
enum class AbilityType : int32_t;
enum class Biomes : int32_t;
enum class ChestSize : int32_t;
enum class SkillTree : int32_t;

// The frame-rate counter the menu shows.
class HUDFPS : public engine::Component {
public:
    float updateInterval = 0.5f;
    float accum = 0;
    int32_t frames = 0;
    float timeleft = 0;
    std::string currentFPS;
    engine::Color currentFPSColor = engine::Color::White();

    void Start() override { timeleft = updateInterval; }
    void Update() override;
};

class GUITest : public engine::GuiBehaviour {
public:
    static constexpr int GRID_WIDTH = 4;
    static constexpr int GRID_HEIGHT = 9;
    static constexpr int kSlots = GRID_WIDTH * GRID_HEIGHT + 1;
    static constexpr int kGuiDepth = -100;  // over the game's own legacy GUI
    using Menu = std::function<void()>;

    int32_t LastIndex = 0;
    engine::Handle<HUDFPS> fpsScript;
    engine::Rect FPSlocation;
    engine::GUIStyle FPStextStyle;
    bool hidebuttons = true;
    bool hidefps = false;
    bool blockBreakCycle = false;
    std::array<engine::Rect, kSlots> buttonLocations{};
    std::array<std::unique_ptr<engine::GUIStyle>, kSlots> buttonStyles{};
    engine::Rect tutRect;
    engine::GUIStyle tutText;
    std::string tutorialString;
    Menu ActiveUIMenu;
    static inline bool IsTesting = false;
    static inline bool resetGameEnabled = true;
    int32_t BlockCounterTracker = 0;
    engine::Color menuButtonColor{0, 0, 1, 1};
    engine::Color menuButtonTextColor{0.8313f, 1, 1, 1};
    engine::Color defaultColor = engine::Color::White();
    std::shared_ptr<SkillTreeScriptableObject> PlayerSkillTreeData, ChestSkillTreeData, IdleSkillTreeData;
    static inline int32_t chestPage = 1;
    static inline int32_t eventPage = 1;

    // The main scene's menu, off until the debug command turns it on.
    static GUITest* Create();
    static inline engine::Handle<GUITest> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

    void CalcGUILocations();
    void TutButton(int32_t index, const std::string& text, const std::function<void()>& callback, bool isMenu);
    void SwitchMenu(Menu menu);
    engine::Routine ResetButtonCalcAfterFrame();
    engine::Routine takeScreenshot();

    // The menus.
    void DebugMenu();
    void PicksDebugMenu();
    void PickaxeDebugMenu();
    void AbilityDebugMenu();
    void CreateAbilityMenu(AbilityType type);
    void SkillTreeDebugMenu();
    void PrestigeDebugMenu();
    void SaveDebugMenu();
    void SyncMenu();
    void GameBalanceMenu();
    void TutorialDebugMenu();
    void PopupDebugMenu();
    void EventMenu();
    void MoreMenu();
    void PurchaseMenu();
    void BiomeMenu();
    void BiomeMenuWithPPS();
    void MobDebugMenu();
    void BossMenu();
    void ChestDebugMenu();
    void ChestOpenMenu();
    void AutoTestsMenu();

    // The commands.
    static void RandData();
    static void testFunc();
    static void UnlockPrestigeOfGear();
    static void UnlockPrestigeOfItems();
    static void UnlockPPSTreasure();
    static void MaxLegacyRelic();
    static void UnlockAllGear();
    static void IdlePicksTest(int32_t seconds);
    static void EarnPPSDays(int32_t days);
    static void PrintPPSDeets() {}
    static void PickaxeUnlocks();
    static void ResetPickaxes();
    static void PickLevelUp();
    static void RandPickaxeDrop();
    static void RandPickaxeLevelup();
    static void GoTierPickaxes();
    static void UnlockAllAbilities();
    static void ResetAbilities();
    void MaxSkillTree(SkillTree tree);
    void ResetSkillTree(SkillTree tree);
    static void ResetCoolDowns();
    static void LoadFromPFSavePaste();
    static void LoadFromPFSavePasteRetainID();
    static void SaveToClipboardForPF();
    static void LoadFromPF();
    static void SaveToPF();
    static void SaveGB();
    static void SaveBadHashGB();
    static void ResetGame();
    static void FTESkipPastFreeChest();
    static void FTESkipPastSkills();
    static void tutorialToggle(bool completed);
    static void RateTest();
    static void delayedPopup();
    static void earthquake();
    static void UnlockBiome(Biomes biome);
    static void UnlockBiomeWithPPS(Biomes biome);
    static void DustUnequippedArtifacts();
    static void ChestBlockTest(ChestSize kind);
    static void ChestDiscoverTest();
    static void ChestDropTest(ChestSize kind, int rolls);
    static void ChestDropDiscoverTest(int rolls, int iterations);
    static void ChestGoCCheck(ChestSize kind);
    void BlockBreakCycleWrapper();
    engine::Routine cycleBreak();
    void CycleAllBlocks();
    engine::Routine AutoTestHitBlock();
    static void AutoTestChangeBiome();
    static void DailyRewardTest();
    static void DailyRewardTestOneHour();
    static void getAchievement();

protected:
    bool WantsUpdate() const override { return true; }

private:
    // The paged lists' "PREV" or "NEXT" in that slot.
    void PageButton(int slot, int32_t& page);
    // Slot 36's way back to the main menu.
    void BackToMain();
    // One button per value of E on the page, named after it, then "PREV" or "NEXT".
    template <class E, class Press>
    void PagedList(int32_t& page, Press press);
    Menu To(void (GUITest::*menu)());
    std::shared_ptr<SkillTreeScriptableObject> TreeData(SkillTree tree) const;
    // The bring-back gesture, seen by the GUI pass.
    bool BringBackAsked() const;
};

template <class E, class Press>
void GUITest::PagedList(int32_t& page, Press press) {
    const auto& kinds = engine::EnumValues<E>();
    constexpr int kPerPage = kSlots - 2;
    int slot = 0;
    for (int i = (page - 1) * kPerPage; i < page * kPerPage && i < static_cast<int>(kinds.size()); ++i) {
        const E kind = kinds[static_cast<size_t>(i)];
        TutButton(slot++, std::string(engine::EnumName(kind)), [press, kind] { press(kind); }, false);
    }
    PageButton(slot, page);
}
