#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A program that a test runs, with no shell. It is stopped if it is still running when this object goes.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The next line of its standard output and error; empty once it has ended.
    std::string ReadLine();
    void Signal(int number) const;
    /// Waits for it to end, and gives its exit status, or -1 if a signal ended it.
    int Wait();
    /// All that it has printed, as far as that has been read. `Wait` reads the rest.
    const std::string& Output() const { return output; }

private:
    pid_t id = 0;
    int outputPipe = -1;
    std::string output;
};
