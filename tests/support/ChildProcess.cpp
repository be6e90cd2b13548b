/*
 * Starts a program with its output and errors joined in one pipe, which is read line by line and
 * kept, until waiting for it collects its exit status.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // The child keeps only the copies made for its two streams, not the pipe's own ends.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    outputPipe = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end left open here, reading would never meet the end of the output.
    close(ends[1]);
    if (error == 0) return;
    close(outputPipe);
    throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    Wait();
    close(outputPipe);
}

std::string ChildProcess::ReadLine() {
    const std::size_t start = output.size();
    for (char next = 0; next != '\n' && read(outputPipe, &next, 1) == 1;) output += next;
    return output.substr(start);
}

void ChildProcess::Signal(int number) const {
    if (id > 0) kill(id, number);
}

int ChildProcess::Wait() {
    if (id <= 0) return -1;
    while (!ReadLine().empty()) continue;
    // The output is drained first, as a child blocked on a full pipe would never end. Clearing
    // `id` keeps later signals from a reused process number.
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
