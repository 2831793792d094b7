/*
 * Launches a backend as a child process with its standard output on a pipe and takes the port from
 * the first line it prints. Start first stops the previous child, so one object holds at most one
 * process. A pid_ of 0 or less means none, and End waits for the child to exit before clearing it.
 */
#include "platform/service/BackendProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace platform::service {

bool BackendProcess::Start(const std::string& program, const std::string& store, const std::vector<std::string>& extraArgs) {
    Stop();
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {program, "--store", store, "--listen", "127.0.0.1:0"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or the read below would never see end-of-file
    // from a child that exits without printing.
    close(out[1]);
    if (rc != 0) {
        pid_ = -1;
        close(out[0]);
        return false;
    }
    std::string line;
    char ch;
    while (line.find('\n') == std::string::npos && read(out[0], &ch, 1) == 1) line.push_back(ch);
    close(out[0]);
    const auto at = line.find("127.0.0.1:");
    port_ = at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 10);
    if (port_ <= 0) Kill();
    return port_ > 0;
}

void BackendProcess::End(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void BackendProcess::Stop() { End(SIGTERM); }
void BackendProcess::Kill() { End(SIGKILL); }

} // namespace platform::service
