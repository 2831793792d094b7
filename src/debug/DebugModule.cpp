// The registration unit of the debug commands: the commands of the debug folder itself and the
// commands' class-level state. A release build has none of it: no test menus, no commands.
#include "DevelopmentBuild.h"
#include "core/GameModule.h"

#if TW_DEVELOPMENT_BUILD
#include <charconv>
#include <string>

#include "debug/AbilityCommands.h"
#include "debug/DebugCommands.h"
#include "debug/GUITest.h"
#include "debug/UIDebugMenu.h"
#include "engine/Log.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"

namespace {

constexpr int kMaxGearLevel = 1000;

std::optional<int> GearLevel(const DebugCommands::Args& args) {
    if (args.size() != 1) return std::nullopt;
    int level = 0;
    const std::string& text = args[0];
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size() || level < 1 || level > kMaxGearLevel)
        return std::nullopt;
    return level;
}

// The check of a command that takes nothing.
DebugCommands::Check NoArguments(std::string name) {
    return [name = std::move(name)](const DebugCommands::Args& args) -> std::optional<std::string> {
        if (args.empty()) return std::nullopt;
        return name + " takes no arguments";
    };
}

// Until saves exist a new player owns no idle-income gear, so the idle hit never runs; "gear
// LEVEL" gives the first gear item that level, which turns it on.
void RegisterDebugCommands() {
    DebugCommands::Register(
        "gear",
        [](const DebugCommands::Args& args) -> std::optional<std::string> {
            if (GearLevel(args)) return std::nullopt;
            return "gear needs a level from 1 to " + std::to_string(kMaxGearLevel);
        },
        [](const DebugCommands::Args& args) {
            if (GameData::ppsEquipmentLevels.empty()) return;
            const int level = *GearLevel(args);
            GameData::ppsEquipmentLevels[0] = level;
            GameData::updatePPS();
            engine::Debug::Log("Idle-income gear 0 set to level " + std::to_string(level));
        });
    AbilityCommands::Register();
    // The test menu of the main scene, turned on (still hidden until brought back).
    DebugCommands::Register(
        "testmenu", NoArguments("testmenu"),
        [](const DebugCommands::Args&) {
            if (GUITest* menu = GUITest::Instance.get()) menu->gameObject()->SetActive(true);
        });
    // The log and artifact panel, which turns itself off when made: shown, or hidden again.
    DebugCommands::Register(
        "logpanel", NoArguments("logpanel"),
        [](const DebugCommands::Args&) {
            if (UIDebugMenu* panel = UIDebugMenu::Instance.get()) panel->gameObject()->SetActive(!panel->gameObject()->activeSelf());
        });
}

void BuildMainScene() {
    GUITest* menu = GUITest::Create();
    UIDebugMenu::Create()->guiTest = menu;
}

void ResetState() {
    DebugCommands::ResetForTests();
    GUITest::resetGameEnabled = true;
    GUITest::IsTesting = false;
    GUITest::chestPage = 1;
    GUITest::eventPage = 1;
    GUITest::Instance.reset();
}

} // namespace

extern const GameModule kDebugModule{
    .name = "debug",
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .registerDebugCommands = RegisterDebugCommands,
};

#else

extern const GameModule kDebugModule{.name = "debug"};

#endif
