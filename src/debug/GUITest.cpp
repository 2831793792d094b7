/*
 * Draws a grid of developer buttons over the game and runs the commands behind them. Start
 * computes the layout, then OnGUI calls the current menu function, which redraws its buttons
 * through TutButton and acts on a press at once; SwitchMenu replaces that function. Rectangles and
 * label styles are shared by slot number, so the styles are dropped when the menu or the screen
 * size changes. Several commands write GameData directly and then ask for a refresh, so that the
 * values derived from it follow.
 */
#include "DevelopmentBuild.h"
// The developer tools exist only in builds that have them (not in the release preset).
#if TW_DEVELOPMENT_BUILD

#include "debug/GUITest.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilityType.h"
#include "abilities/SkillController.h"
#include "abilities/SkillScriptableObject.h"
#include "abilities/SkillTree.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/RuntimePlatform.h"
#include "engine/Time.h"
#include "items/PPSGear.h"
#include "mining/Biome.h"
#include "mining/BiomeController.h"
#include "mining/BlockIndex.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/Achievements.h"
#include "progression/PrestigeController.h"
#include "progression/UIReturnRewardScreen.h"
#include "save/EncryptPrefs.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataReset.h"
#include "state/GameDataSkills.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"

using engine::Gui;
using engine::GUIStyle;
using engine::Rect;

namespace {

// The last slot, 36, lies outside the 4 by 9 grid. The main menu uses it to hide the buttons, the
// ability menu to go back.
constexpr int kBack = GUITest::kSlots - 1;

// A whole number drawn from the shared generator below `count` (0 for none).
int32_t Pick(size_t count) { return count ? ResourceManager::rand.Next(0, static_cast<int32_t>(count)) : 0; }

} // namespace

// Averages the per-frame rates over one interval and publishes text and colour together. With a
// time scale of 1 and frames of 0.0625 s, each frame adds 16; after 8 frames the 0.5 s are used up
// and 128 / 8 gives "16.00 FPS" in yellow.
void HUDFPS::Update() {
    const float dt = engine::Time::deltaTime;
    // A frame with no elapsed time would divide by zero and spoil the whole average.
    if (dt <= 0) return;
    timeleft -= dt;
    accum += engine::Time::timeScale / dt;
    ++frames;
    if (timeleft > 0) return;
    const float fps = accum / static_cast<float>(frames);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f FPS", static_cast<double>(fps));
    currentFPS = text;
    currentFPSColor = fps < 10 ? engine::Color::Red() : fps < 30 ? engine::Color::Yellow() : engine::Color::Green();
    // The countdown restarts from the full interval; time by which the last frame overran it is
    // not carried over.
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}

GUITest* GUITest::Create() {
    engine::GameObject* go = engine::GameObject::Create("GUITest");
    auto* fps = go->AddComponent<HUDFPS>();
    auto* menu = go->AddComponent<GUITest>();
    menu->fpsScript = fps;
    const auto& trees = SkillController::Trees();
    // A tree the controller does not hold gives null, which MaxSkillTree and ResetSkillTree take
    // as no skills to change.
    auto tree = [&](SkillTree t) {
        auto it = trees.find(t);
        return it != trees.end() ? it->second : nullptr;
    };
    menu->PlayerSkillTreeData = tree(SkillTree::Player);
    menu->ChestSkillTreeData = tree(SkillTree::Chest);
    menu->IdleSkillTreeData = tree(SkillTree::Idle);
    Instance = menu;
    return menu;
}

void GUITest::Awake() {
    guiDepth = kGuiDepth;
    gameObject()->SetActive(false);
}

void GUITest::Start() {
    // What the first save would cost is paid now, not in the middle of play.
    (void)EncryptPrefs().ToJson();
    ActiveUIMenu = To(&GUITest::DebugMenu);
    CalcGUILocations();
    // The layout depends on the screen size and orientation, so it is computed again after each
    // rescale.
    GUIextensions::ScreenRescaled.Add({this, &GUITest::CalcGUILocations});
}

void GUITest::Update() {
    // A space typed into a code is part of the code, not the shortcut.
    if (engine::Input::GetKeyDown(engine::KeyCode::Space) && !engine::Input::KeysTypeText()) StartCoroutine(takeScreenshot());
}

// Button 1 is the right mouse button. The mouse test is true in the frame of the press, the touch
// test for as long as three fingers stay down; OnGUI asks just while the buttons are hidden, so a
// long touch does no more than a short one.
bool GUITest::BringBackAsked() const { return engine::Input::GetMouseButtonDown(1) || engine::Input::touchCount() >= 3; }

void GUITest::OnGUI() {
    if (!hidebuttons) {
        if (Menu menu = ActiveUIMenu) menu();  // a command may switch menus while this one draws
    } else {
        // While hidden, the hint takes the menu's place. The gesture is read after it, so the
        // buttons return with the next pass.
        Gui::Label(tutRect, tutorialString, tutText);
        if (BringBackAsked()) hidebuttons = false;
    }
    if (!hidefps)
        if (const HUDFPS* fps = fpsScript.get()) {
            // The colour is set on a copy, which leaves the shared style as the layout made it.
            GUIStyle style = FPStextStyle;
            style.textColor = fps->currentFPSColor;
            Gui::Label(FPSlocation, fps->currentFPS, style);
        }
}

// Computes all rectangles from the screen size and drops the label styles, whose font sizes were
// fitted to the old rectangles. In landscape the left 40% of the width is kept free and the menu
// takes the rest; in portrait the menu spans the full width.
void GUITest::CalcGUILocations() {
    const float W = static_cast<float>(engine::Screen::width), H = static_cast<float>(engine::Screen::height);
    const bool L = GUIextensions::IsLandscape;
    const Rect P{0, 0, L ? 0.4f * W : W, H};

    // The middle of the menu's area. At 1600 wide in landscape P ends at 640, so this is 640 + 480
    // = 1120; in portrait the second term is zero and half the width remains.
    const float hintX = (L ? P.xMax() : 0.5f * P.width) + 0.5f * (W - P.width);
    tutRect = {hintX, H * (L ? 0.90f : 0.95f), 1, 1};
    tutText = GUIUtil::baseTextStyle;
    tutText.fontSize = static_cast<float>(static_cast<int>(H / 1137 * (L ? 24.0f : 20.0f)));
    tutText.alignment = engine::TextAlign::MiddleCenter;
    tutText.clipping = false;
    // A desktop player has the mouse the development editor had; a phone has fingers.
    const engine::RuntimePlatform platform = engine::CurrentPlatform();
    const bool mouse = platform == engine::RuntimePlatform::LinuxPlayer || platform == engine::RuntimePlatform::WindowsPlayer ||
                       platform == engine::RuntimePlatform::OSXPlayer;
    tutorialString = mouse ? "Right Click to bring back Test Menu" : "Tap with three fingers to bring back Test Menu";

    FPSlocation = {0.9f * W, 0.15f * H, 0.1f * W, 0.05f * W};
    FPStextStyle = GUIStyle{};
    FPStextStyle.alignment = engine::TextAlign::MiddleRight;
    FPStextStyle.fontSize = static_cast<float>(static_cast<int>(H / 1137 * 26));

    // A is the width left for the grid. For a landscape screen of 1600 by 1000 it is 960, so a
    // button is 220.8 by 55 with gaps of 10. The columns start at 650 and end at 1563.2; the rows
    // run from 120 to 695.
    const float A = L ? W - P.width : W;
    const float C = 0.23f * A, R = 0.055f * H, G = 0.01f * H;
    buttonLocations = {};
    for (auto& style : buttonStyles) style.reset();
    float x = G + (L ? P.xMax() : 0.0f);
    for (int c = 0; c < GRID_WIDTH; ++c) {
        float y = 0.12f * H;
        for (int r = 0; r < GRID_HEIGHT; ++r) {
            // Slots count down the columns, not along the rows: slot 12 is column 1, row 3. The
            // slot numbers in the menus rely on this order.
            buttonLocations[static_cast<size_t>(GRID_HEIGHT * c + r)] = {x, y, C, R};
            y += R + G;
        }
        x += C + G;
    }
    LastIndex = kSlots - 1;
    // The extra slot is centred below the grid, whose last row ends at 0.695 of the height: it
    // starts at 0.85 in landscape and at 0.8 - 0.055 - 0.01 = 0.735 in portrait.
    buttonLocations[static_cast<size_t>(LastIndex)] =
        L ? Rect{P.xMax() + 0.5f * (W - P.width) - 0.5f * C, 0.85f * H, C, R} : Rect{0.5f * W - 0.5f * C, 0.8f * H - R - G, C, R};
}

// Draws one button and runs its callback within the same call, so the callback may change the menu
// while the rest of it is still being drawn. An empty callback gives a button that does nothing.
void GUITest::TutButton(int32_t index, const std::string& text, const std::function<void()>& callback, bool isMenu) {
    // A menu with more entries than slots loses the extra ones instead of writing past the arrays.
    if (index < 0 || index >= kSlots) return;
    const size_t i = static_cast<size_t>(index);
    const Rect slot = buttonLocations[i];
    // Fitting the font is done once per slot and kept. The size suits the first text drawn there,
    // so a label that changes later keeps that size until the styles are dropped.
    if (!buttonStyles[i]) {
        auto style = std::make_unique<GUIStyle>();
        style->alignment = engine::TextAlign::MiddleCenter;
        style->textColor = engine::Color::White();
        style->fontSize = static_cast<float>(GUIUtil::FontSizeCalc(*style, text, {0.9f * slot.width, slot.height}));
        buttonStyles[i] = std::move(style);
    }
    if (isMenu) Gui::color = menuButtonColor;
    // The button itself has no text; the label is drawn over it so that it can have its own colour
    // and fitted size.
    if (Gui::Button(slot, "") && callback) callback();
    Gui::color = isMenu ? menuButtonTextColor : engine::Color::White();
    // A button that switched menus dropped the styles: its label is not drawn in this pass.
    if (const GUIStyle* style = buttonStyles[i].get()) Gui::Label(slot, text, *style);
    // The GUI colour is global, so it is put back before the next button or the game's own GUI
    // draws.
    Gui::color = defaultColor;
}

// Styles are dropped twice. The old menu goes on drawing after the press and makes styles for its
// remaining labels: after a press on slot 1, slot 2 is fitted again to "PICKS". The drop at the
// end of the frame removes those, so the new menu fits its own labels.
void GUITest::SwitchMenu(Menu menu) {
    for (auto& style : buttonStyles) style.reset();
    StartCoroutine(ResetButtonCalcAfterFrame());
    ActiveUIMenu = std::move(menu);
}

engine::Routine GUITest::ResetButtonCalcAfterFrame() {
    co_await engine::WaitForEndOfFrame{};
    for (auto& style : buttonStyles) style.reset();
}

engine::Routine GUITest::takeScreenshot() {
    hidebuttons = true;
    hidefps = true;
    // The flags take effect when the GUI is next drawn, so a frame must pass before the picture is
    // written.
    co_await engine::NextFrame{};
    // Time ticks counted from the file-time epoch number the files, so a later picture does not
    // overwrite an earlier one.
    const int64_t fileTime = engine::DateTime::UtcNow().Ticks() - engine::DateTime::FileTimeEpochTicks;
    const std::string path = engine::Application::PersistentDataPath() + "/tunnelwight-screenshot" + std::to_string(fileTime) + ".png";
    if (!engine::Graphics::Renderer().WriteScreenshot(path)) engine::Debug::LogWarning("Test menu: no screenshot written to " + path);
    co_await engine::NextFrame{};
    hidebuttons = false;
    hidefps = false;
}

// Binds a menu method to a handle instead of a bare pointer, because the result is stored and may
// be called later. When the handle yields no object the call does nothing.
GUITest::Menu GUITest::To(void (GUITest::*menu)()) {
    engine::Handle<GUITest> self = this;
    return [self, menu] {
        if (GUITest* t = self.get()) (t->*menu)();
    };
}

void GUITest::DebugMenu() {
    // Makes a button that opens another menu. The target is wrapped by To at the press, not in
    // each pass.
    auto menu = [this](int slot, const char* label, void (GUITest::*target)()) {
        TutButton(slot, label, [this, target] { SwitchMenu(To(target)); }, true);
    };
    TutButton(0, "RandData", &GUITest::RandData, false);
    menu(1, "ABILITY", &GUITest::AbilityDebugMenu);
    menu(2, "PICKS", &GUITest::PicksDebugMenu);
    menu(3, "PICKAXE", &GUITest::PickaxeDebugMenu);
    menu(4, "POPUPS", &GUITest::PopupDebugMenu);
    menu(5, "TUTORIAL", &GUITest::TutorialDebugMenu);
    menu(6, "SKILLS", &GUITest::SkillTreeDebugMenu);
    const bool wasEnabled = Gui::enabled;
    // Greys out the one reset button; the earlier state is restored after it so that the buttons
    // that follow are unaffected.
    if (!resetGameEnabled) Gui::enabled = false;
    TutButton(9, "ResetGame", &GUITest::ResetGame, false);
    Gui::enabled = wasEnabled;
    menu(10, "SAVE", &GUITest::SaveDebugMenu);
    menu(11, "CHEST", &GUITest::ChestDebugMenu);
    menu(12, "MOBS", &GUITest::MobDebugMenu);
    menu(13, "BIOMES", &GUITest::BiomeMenu);
    menu(14, "BIOMES W/ PPS", &GUITest::BiomeMenuWithPPS);
    menu(15, "PRESTIGE", &GUITest::PrestigeDebugMenu);
    TutButton(18, "TestFunc", &GUITest::testFunc, false);
    TutButton(19, "BreakCycle", [this] { BlockBreakCycleWrapper(); }, false);
    TutButton(20, "Reset Cooldowns", &GUITest::ResetCoolDowns, false);
    TutButton(21, "Toggle FPS", [this] { hidefps = !hidefps; }, false);
    menu(22, "GB Menu", &GUITest::GameBalanceMenu);
    menu(23, "EVENTS", &GUITest::EventMenu);
    menu(24, "BOSS", &GUITest::BossMenu);
    menu(25, "More", &GUITest::MoreMenu);
    TutButton(kBack, "Hide Test", [this] { hidebuttons = true; }, false);
}

// ---- picks, gear and idle rewards ----

void GUITest::PicksDebugMenu() {
    TutButton(0, "Full Gear", &GUITest::UnlockPrestigeOfGear, false);
    TutButton(1, "Full Items", &GUITest::UnlockPrestigeOfItems, false);
    TutButton(2, "Full-Treasure", &GUITest::UnlockPPSTreasure, false);
    TutButton(3, "MaxLegacyRelic", &GUITest::MaxLegacyRelic, false);
    // A random amount from 10,000 to just under 100,000.
    TutButton(4, "10K+", [] { GameData::EarnPicks(10000 + ResourceManager::rand.NextDouble() * 90000); }, false);
    TutButton(5, "+50%", [] { GameData::EarnPicks(GameData::currentPicks * 0.5); }, false);
    TutButton(6, "-50%", [] { GameData::SpendPicks(GameData::currentPicks * 0.5); }, false);
    TutButton(7, "Zero", [] { GameData::SpendPicks(GameData::currentPicks); }, false);
    TutButton(8, "TruePick", &GameData::truePick, false);
    TutButton(9, "Idle Reward\n6 hr", [] { IdlePicksTest(21600); }, false);
    TutButton(10, "Idle Reward\n24 hr (max)", [] { IdlePicksTest(86400); }, false);
    TutButton(11, "1dayPPS", [] { EarnPPSDays(1); }, false);
    TutButton(12, "Print PPS/biome", &GUITest::PrintPPSDeets, false);
    BackToMain();
}

void GUITest::RandData() {
    GameData::testingData();
    UnlockAllAbilities();
}

void GUITest::testFunc() { GameData::AddBlockToInventory(BlockIndex::LuckyCharm, 1, false, 1); }

void GUITest::UnlockPrestigeOfGear() {
    // The level grows with prestige: at prestige level 2 every item gets three times the tier
    // maximum.
    for (auto& level : GameData::ppsEquipmentLevels) level = PPSGear::maxPPSTierLevel * (PrestigeController::Level + 1);
    // The levels are written straight into the state, so the idle income has to be computed again
    // afterwards.
    GameData::updatePPS();
}

void GUITest::UnlockPrestigeOfItems() {
    for (auto& level : GameData::biomeItems) level = PrestigeController::Level + 1;
    GameData::updatePPS();
}

void GUITest::UnlockPPSTreasure() {
    // With auto&& the loop also accepts the proxy elements of a std::vector<bool>, which auto&
    // would refuse.
    for (auto&& owned : GameData::chestTreasures) owned = true;
    GameData::updatePPS();
}

void GUITest::MaxLegacyRelic() { GameData::legacyRelicLevels = {4, 20, 5, 9}; }

void GUITest::UnlockAllGear() {
    // Unlike UnlockPrestigeOfGear, this asks for the final level of each item and ignores the
    // current prestige. The array index is used as the enum value, so both must keep the same
    // order.
    for (size_t i = 0; i < GameData::ppsEquipmentLevels.size(); ++i)
        GameData::ppsEquipmentLevels[i] = PPSGear::FinalLevelForItem(static_cast<PPSEquipment>(i));
    GameData::updatePPS();
}

void GUITest::IdlePicksTest(int32_t seconds) { UIReturnRewardScreen::CreateReward(seconds, BiomeController::CurrentBiome().biomeLocation); }

// Seconds per day times the rate: a rate of 2 for one day asks for 172,800 picks. The days become
// a double first, so the product cannot overflow an integer.
void GUITest::EarnPPSDays(int32_t days) { GameData::EarnPicks(static_cast<double>(days) * GameData::rawPPS * 60 * 60 * 24); }

// ---- pickaxes, abilities, skill trees and prestige ----

void GUITest::PickaxeDebugMenu() {
    TutButton(0, "Unlock All", &GUITest::PickaxeUnlocks, false);
    TutButton(1, "Reset All", &GUITest::ResetPickaxes, false);
    TutButton(2, "Level+ Current", &GUITest::PickLevelUp, false);
    TutButton(3, "Random Drop", &GUITest::RandPickaxeDrop, false);
    TutButton(4, "Random Lvl+", &GUITest::RandPickaxeLevelup, false);
    TutButton(5, "TierExample", &GUITest::GoTierPickaxes, false);
    BackToMain();
}

void GUITest::PickaxeUnlocks() {
    for (size_t i = 0; i < GameData::pickaxeLevels.size(); ++i) {
        if (i < GameData::pickaxesUnlocked.size()) GameData::pickaxesUnlocked[i] = true;
        // Levels are raised to 1 but never lowered, so pickaxes already upgraded keep their level.
        if (GameData::pickaxeLevels[i] < 1) GameData::pickaxeLevels[i] = 1;
    }
}

void GUITest::ResetPickaxes() {
    // Wood is equipped before the others are locked. The loop then starts at 1 and leaves the
    // entry at index 0 as it is.
    PickaxeGO_Controller::setActivePickaxe(Pickaxe::Wood, false, false, true);
    for (size_t i = 1; i < GameData::pickaxeLevels.size(); ++i) {
        if (i < GameData::pickaxesUnlocked.size()) GameData::pickaxesUnlocked[i] = false;
        GameData::pickaxeLevels[i] = 0;
    }
}

void GUITest::PickLevelUp() {
    const Pickaxe equipped = PickaxeController::ActivePickaxe;
    if (PickaxeController::IsUpgradableNow(equipped)) PickaxeController::UpgradePickaxe(equipped, 1, true);
}

void GUITest::RandPickaxeDrop() {
    const std::vector<Pickaxe> drops = PickaxeController::GetDropables();
    // The empty test is needed because Pick returns 0 for an empty list, which would index past
    // its end.
    if (!drops.empty()) PickaxeController::UnlockPickaxe(drops[static_cast<size_t>(Pick(drops.size()))], true);
}

void GUITest::RandPickaxeLevelup() {
    // The candidates are gathered before the draw, so one draw is enough and a locked or finished
    // pickaxe is never picked.
    std::vector<Pickaxe> candidates;
    for (size_t i = 0; i < GameData::pickaxeLevels.size(); ++i) {
        const auto p = static_cast<Pickaxe>(i);
        if (PickaxeController::IsUnlocked(p) && PickaxeController::IsUpgradableNow(p)) candidates.push_back(p);
    }
    if (!candidates.empty()) PickaxeController::UpgradePickaxe(candidates[static_cast<size_t>(Pick(candidates.size()))], 1, true);
}

// Sets up a spread of levels, ten per index: index 1 gets 10, index 2 gets 20. Entries above the
// highest prestige level plus one stay locked at 0, as ResetPickaxes left them.
void GUITest::GoTierPickaxes() {
    ResetPickaxes();
    for (size_t i = 1; i < GameData::pickaxeLevels.size(); ++i) {
        const int32_t tier = 10 * static_cast<int32_t>(i);
        if (tier > PrestigeController::MaxLevel + 1) continue;
        if (i < GameData::pickaxesUnlocked.size()) GameData::pickaxesUnlocked[i] = true;
        GameData::pickaxeLevels[i] = tier;
    }
    int32_t highest = 0;
    for (int32_t level : GameData::pickaxeLevels) highest = std::max(highest, level);
    // The count starts at 0 and includes the highest level, so a highest level of 50 runs 51
    // prestiges.
    for (int32_t n = 0; n <= highest; ++n) PrestigeController::ExecutePrestige();
}

void GUITest::AbilityDebugMenu() {
    int slot = 0;
    for (AbilityType type : engine::EnumValues<AbilityType>()) {
        if (type == AbilityType::None) continue;
        TutButton(slot++, std::string(engine::EnumName(type)), [this, type] {
            // To takes methods without arguments, so the menu for one ability is built by hand. It
            // holds the type by value and the object by handle, since it outlives this draw.
            engine::Handle<GUITest> self = this;
            SwitchMenu([self, type] {
                if (GUITest* t = self.get()) t->CreateAbilityMenu(type);
            });
        }, true);
    }
    slot += 1;  // one slot left empty after the abilities
    TutButton(slot++, "Unlock All", &GUITest::UnlockAllAbilities, false);
    TutButton(slot++, "Reset Abilities", &GUITest::ResetAbilities, false);
    TutButton(slot++, "Add Slot Skill", [] { AbilityController::AddAbilitySlot(AbilityController::OriginSlot::SkillTree, true); }, false);
    TutButton(slot++, "Add slot Ender", [] { AbilityController::AddAbilitySlot(AbilityController::OriginSlot::EnderShop, true); }, false);
    BackToMain();
}

// The ability is looked up at the press, and one that is not found is ignored. The way back leads
// to the ability list, not to the main menu.
void GUITest::CreateAbilityMenu(AbilityType type) {
    TutButton(0, "Unlock", [type] {
        if (Ability* a = AbilityController::GetAbility(type)) a->UnlockAbility();
    }, false);
    TutButton(1, "Upgrade", [type] {
        if (Ability* a = AbilityController::GetAbility(type)) a->UpgradeAbility();
    }, false);
    TutButton(kBack, "Back", [this] { SwitchMenu(To(&GUITest::AbilityDebugMenu)); }, false);
}

void GUITest::UnlockAllAbilities() {
    for (const auto& ability : AbilityController::AbilityCollection())
        if (ability) ability->UnlockAbility();
}

void GUITest::ResetAbilities() { AbilityController::ResetAll(); }

std::shared_ptr<SkillTreeScriptableObject> GUITest::TreeData(SkillTree tree) const {
    switch (tree) {
    case SkillTree::Player: return PlayerSkillTreeData;
    case SkillTree::Chest: return ChestSkillTreeData;
    case SkillTree::Idle: return IdleSkillTreeData;
    }
    return nullptr;
}

void GUITest::SkillTreeDebugMenu() {
    constexpr SkillTree kTrees[] = {SkillTree::Player, SkillTree::Chest, SkillTree::Idle};
    const char* const maxLabels[] = {"Max Player", "Max Chest", "Max Idle"};
    const char* const resetLabels[] = {"Reset Player", "Reset Chest", "Reset Idle"};
    // Nine slots make a column, so slot 9 + i stands right beside slot i: each tree has its Max
    // and Reset buttons on one row, and slots 3 and 12 do the same for all trees.
    for (int i = 0; i < 3; ++i) {
        TutButton(i, maxLabels[i], [this, t = kTrees[i]] { MaxSkillTree(t); }, false);
        TutButton(9 + i, resetLabels[i], [this, t = kTrees[i]] { ResetSkillTree(t); }, false);
    }
    TutButton(3, "Max All", [this, kTrees] {
        for (SkillTree t : kTrees) MaxSkillTree(t);
    }, false);
    TutButton(12, "Reset All", [this, kTrees] {
        for (SkillTree t : kTrees) ResetSkillTree(t);
    }, false);
    TutButton(13, "Reset Transcends", [] {
        for (size_t i = 0; i < 3 && i < GameData::skillTreePrestigeLevels.size(); ++i) GameData::skillTreePrestigeLevels[i] = 0;
        SkillController::FullSkillRefresh();
    }, false);
    BackToMain();
}

// Raises each skill one level at a time until the skill itself reports its maximum, so no maxima
// are needed here. The refresh comes once at the end, and also when the tree has no data.
void GUITest::MaxSkillTree(SkillTree tree) {
    if (const auto data = TreeData(tree)) {
        for (const auto& row : data->SkillTreeOrganization)
            for (const SkillScriptableObject* skill : {row.Left, row.Middle, row.Right}) {
                if (!skill) continue;
                // Levels are stored by the position of the skill type in its enum, not by its
                // value. The cast makes a negative position huge, so the bound in the loop rejects
                // it too.
                const size_t at = static_cast<size_t>(engine::EnumIndexOf(skill->skillType));
                // A skill whose level table never ends would hold the menu for good.
                for (int guard = 0; guard < 100000 && !skill->IsMaxLevel() && at < GameData::skillLevels.size(); ++guard)
                    ++GameData::skillLevels[at];
            }
    }
    SkillController::FullSkillRefresh();
}

void GUITest::ResetSkillTree(SkillTree tree) {
    if (const auto data = TreeData(tree)) {
        for (const auto& row : data->SkillTreeOrganization)
            for (const SkillScriptableObject* skill : {row.Left, row.Middle, row.Right}) {
                // An empty cell is given the array's size as its index, so the one bound test
                // below covers both empty cells and positions out of range.
                const size_t at = skill ? static_cast<size_t>(engine::EnumIndexOf(skill->skillType)) : GameData::skillLevels.size();
                if (at < GameData::skillLevels.size()) GameData::skillLevels[at] = 0;
            }
    }
    SkillController::FullSkillRefresh();
}

void GUITest::PrestigeDebugMenu() {
    // The label is built again in every pass, so it shows the new level after a press.
    TutButton(0, "PLevel:" + std::to_string(PrestigeController::Level), [] { PrestigeController::ExecutePrestige(); }, false);
    TutButton(1, "+10 levels", [] {
        for (int i = 0; i < 10; ++i) PrestigeController::ExecutePrestige();
    }, false);
    TutButton(2, "+100 levels", [] {
        for (int i = 0; i < 100; ++i) PrestigeController::ExecutePrestige();
    }, false);
    BackToMain();
}

void GUITest::ResetCoolDowns() {
    using PPC = PickaxePowerController;
    // An active power is sent through its End state first; going straight to the finished cooldown
    // would skip whatever ending it does.
    if (PPC::CurrentPowerState() == PPC::PowerState::Active) PPC::SetState(PPC::PowerState::End);
    PPC::SetState(PPC::PowerState::CooldownComplete);
    // Empty equipment slots are null and are skipped.
    for (Ability* ability : AbilityController::AbilitiesEquipped)
        if (ability) ability->ResetCoolDown();
    GameData::bossRushTimer = 0;
    GameData::snowmonVisitTimer = 0;
    BiomeController::ResetTimeLimiteBiomes(Biomes::Lucky);
}

void GUITest::getAchievement() { Achievements::PickaxeUnlock(Pickaxe::Diamond); }

#endif // TW_DEVELOPMENT_BUILD
