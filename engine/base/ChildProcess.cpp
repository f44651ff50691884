// A child process and its first line of output.
#include "engine/base/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace eng {

// Forks a child with its output on a pipe, blocks until the first line or the end of output, and
// in the destructor signals and reaps it.
ChildProcess::ChildProcess(std::vector<std::string> argv) {
    int out[2];
    if (argv.empty() || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(127);
    }
    // With this write end open, the read below would never see the end of the output.
    close(out[1]);
    if (pid_ < 0) {
        close(out[0]);
        return;
    }
    FILE* f = fdopen(out[0], "r");
    char line[256] = {0};
    if (f && fgets(line, sizeof line, f)) firstLine_ = line;
    if (f) fclose(f);
}

ChildProcess::~ChildProcess() {
    // kill with -1 would signal every process it may reach.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

}  // namespace eng
