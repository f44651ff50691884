// A program run as a child process whose first line of output is read, stopped with SIGTERM
// when the object goes (the local server of the tests and the soak).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace eng {

class ChildProcess {
public:
    // Starts argv[0] with the arguments and waits for its first line of standard output (the
    // child closing its output ends the wait with an empty line).
    explicit ChildProcess(std::vector<std::string> argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    const std::string& firstLine() const { return firstLine_; }

private:
    pid_t pid_ = -1;
    std::string firstLine_;
};

}  // namespace eng
