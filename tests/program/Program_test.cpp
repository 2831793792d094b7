// The tunnelwight program as a player or a script starts it: it refuses to run where nobody can
// see its window, checks its screenshot path before a long run, quits normally on Ctrl-C and
// SIGTERM, keeps its log in the data folder, finds its data when moved, and taps through its chest
// openings when headless.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineTest.h"

// POSIX leaves the declaration of this variable to the program that uses it. RunProgram reads it
// to hand the child a changed copy, so the environment of the test process itself stays as it was.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The defaults are also what RunProgram returns when the pipe or the spawn fails: exit code -1
// with no output. A test that expects 0, 1 or 2 therefore fails in that case too.
struct Finished {
    int exitCode = -1;  // -1 when it ended by a signal
    std::string output; // stdout and stderr
};

// Runs the program with the environment changed as given (a null value removes the variable).
// onLine sees every line of output as it comes and gets the process id, to signal it.
Finished RunProgram(const std::string& program, const std::vector<std::string>& args,
             const std::map<std::string, const char*>& env, const std::function<void(const std::string&, pid_t)>& onLine = {}) {
    std::vector<std::string> envStrings;
    // Copies each inherited entry whose name the caller does not mention. The name is the text
    // before the first '=', so "DISPLAY=:0" is looked up as "DISPLAY". Dropping it here covers
    // both replacing and removing, and no name ends up in the list twice.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!env.count(entry.substr(0, entry.find('=')))) envStrings.push_back(entry);
    }
    // A null value adds nothing, and since the inherited entry was skipped above, the variable is
    // absent in the child rather than empty.
    for (const auto& [name, value] : env)
        if (value) envStrings.push_back(name + "=" + value);
    // These hold bare pointers into envStrings and argStrings. Each string list must be complete
    // before its pointers are taken, because growing it later could move the strings, and both
    // must live until the spawn. The closing null entries are how posix_spawn finds the ends.
    std::vector<char*> envp, argv;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams go into the one pipe, so output keeps errors and normal lines together, and a
    // failed check can print the whole run.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    // posix_spawn returns the error number itself and does not search PATH, so program has to be a
    // usable path.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end before reading. While it stays open the pipe never
    // reports its end, and the read loop would wait forever after the child has exited.
    close(pipeFds[1]);
    Finished result;
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }
    std::string line;
    char buffer[4096];
    // Runs until the write end is closed everywhere, normally when the child exits. A read can
    // stop in the middle of a line, so line carries the rest over to the next read. A last line
    // without a newline reaches output but not onLine.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        for (ssize_t i = 0; i < n; ++i) {
            result.output += buffer[i];
            if (buffer[i] != '\n') {
                line += buffer[i];
                continue;
            }
            // The child has not been waited for yet, so pid still belongs to it even if it has
            // just exited, and a signal sent from the callback cannot reach another process.
            if (onLine) onLine(line, pid);
            line.clear();
        }
    }
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained. The other way round, a child with more output than
    // the pipe holds would block on writing while the parent blocks here.
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed search
// for its text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ProgramTest : public tw::test::EngineTest {
protected:
    const std::string program = TW_PROGRAM_PATH;
    // No display, no sound card: what a fresh machine or a CI runner has.
    const std::map<std::string, const char*> quiet = {{"SDL_AUDIODRIVER", "dummy"}, {"TW_DATA_DIR", nullptr}};
    // insert leaves keys that are already present alone, so a value given by the test wins over
    // the one in quiet.
    std::map<std::string, const char*> Env(std::map<std::string, const char*> more) const {
        more.insert(quiet.begin(), quiet.end());
        return more;
    }
};

TEST_F(ProgramTest, WithoutADisplayTheWindowIsRefusedUnlessItIsAskedFor) {
    // SDL_VIDEODRIVER is removed as well, since a value inherited from the developer's shell would
    // count as asking for a driver.
    const auto noDisplay = Env({{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}});
    const Finished refused = RunProgram(program, {"--frames", "5", "--data-dir", dataDir}, noDisplay);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("no display to show the window on"), std::string::npos) << refused.output;

    // Only the driver differs from the refused run, so the exit code of 0 comes from naming it.
    auto asked = noDisplay;
    asked["SDL_VIDEODRIVER"] = "offscreen";
    const Finished shown = RunProgram(program, {"--frames", "5", "--data-dir", dataDir}, asked);
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    const Finished headless = RunProgram(program, {"--headless", "--frames", "5", "--data-dir", dataDir}, noDisplay);
    EXPECT_EQ(headless.exitCode, 0) << headless.output;
}

TEST_F(ProgramTest, AnUnwritableScreenshotIsRefusedBeforeTheRun) {
    // The parent folders do not exist, which gives the "No such file or directory" reason expected
    // below.
    const std::string target = dataDir + "/no/such/folder/last.png";
    const Finished r = RunProgram(program, {"--headless", "--seconds", "3600", "--data-dir", dataDir, "--screenshot", target},
                           Env({{"SDL_VIDEODRIVER", "offscreen"}}));
    // The code differs from the 1 of a missing display, so a script can tell the two refusals
    // apart.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("cannot write the screenshot to " + target + ": No such file or directory"), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("Stopped after"), std::string::npos) << "it ran first";
}

// No --frames or --seconds limit is passed, so the signal is what ends each run.
TEST_F(ProgramTest, SigtermAndCtrlCQuitAHeadlessRunNormally) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        bool sent = false;
        // The seed is logged once the handlers are in place and the game is about to boot.
        const Finished r = RunProgram(program, {"--headless", "--realtime", "--data-dir", dataDir}, Env({}),
                               [&](const std::string& line, pid_t pid) {
                                   // sent becomes true only when kill succeeds, and then stops
                                   // further signals. The check after the run thus tells a signal
                                   // that never went out from a program that handled it badly.
                                   if (!sent && line.rfind("Random seed", 0) == 0) sent = kill(pid, signal) == 0;
                               });
        ASSERT_TRUE(sent) << r.output;
        // A process killed by the signal's default action would give -1 here, not 0.
        EXPECT_EQ(r.exitCode, 0) << r.output;
        const std::string log = ReadFile(fs::path(dataDir) / "tunnelwight.log");
        EXPECT_NE(log.find(signal == SIGTERM ? "Quitting on SIGTERM" : "Quitting on SIGINT"), std::string::npos) << log;
        EXPECT_NE(log.find("Stopped after"), std::string::npos) << log;  // shut down, not killed
    }
}

TEST_F(ProgramTest, EachRunLogsToTheDataFolderAndTheLastRunsAreKept) {
    // Both runs share one folder, so the second has to move the first one's log aside to
    // tunnelwight.1.log instead of overwriting it.
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(RunProgram(program, {"--headless", "--frames", "3", "--data-dir", dataDir}, Env({})).exitCode, 0);
    for (const char* name : {"tunnelwight.log", "tunnelwight.1.log"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(ReadFile(fs::path(dataDir) / name).find("Stopped after 3 frames"), std::string::npos);
    }
}

TEST_F(ProgramTest, AMovedProgramFindsTheDataBesideIt) {
    const fs::path moved = fs::path(dataDir) / "moved";
    fs::create_directories(moved);
    fs::copy_file(program, moved / "tunnelwight");
    // Without the recursive option the copy would leave out what lies in subfolders. Env also
    // removes TW_DATA_DIR, so the variable cannot point the moved program elsewhere.
    fs::copy(fs::path(TW_SOURCE_DATA_DIR), moved / "data", fs::copy_options::recursive);
    const Finished r = RunProgram((moved / "tunnelwight").string(), {"--headless", "--frames", "3", "--data-dir", dataDir}, Env({}));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Game data beside the program: " + (moved / "data").string()), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

TEST_F(ProgramTest, AHeadlessRunTapsThroughItsChestOpeningsOneAfterAnother) {
    std::vector<std::string> lines[2];
    for (int run = 0; run < 2; ++run) {
        // Each run gets a folder of its own, so nothing saved by the first can change the second.
        // With the seed and start time fixed as well, the two lists can be compared line by line.
        const std::string folder = (fs::path(dataDir) / ("run" + std::to_string(run))).string();
        const Finished r = RunProgram(program,
                                      {"--headless", "--seconds", "40", "--seed", "7", "--start-time", "2026-03-14T12:00:00Z",
                                       "--award-chests", "gold,silver,iron", "--data-dir", folder},
                                      Env({}));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        std::istringstream out(r.output);
        for (std::string line; std::getline(out, line);)
            if (line.find("Headless player: tapped through") != std::string::npos || line.find("Awarded chests") != std::string::npos)
                lines[run].push_back(line);
    }
    // Three chests and one closing line make four. This has to be an ASSERT, because the checks
    // below index up to lines[0][3].
    ASSERT_EQ(lines[0].size(), 4u) << testing::PrintToString(lines[0]);
    const char* kinds[] = {"gold", "silver", "iron"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(lines[0][i].rfind("Headless player: tapped through the " + std::string(kinds[i]) + " chest, ", 0), 0u)
            << lines[0][i];
    EXPECT_EQ(lines[0][3], "Awarded chests opened: gold,silver,iron") << "the giver hears of it after the last";
    EXPECT_EQ(lines[0], lines[1]) << "the same seed taps through the same cards";
}

} // namespace
