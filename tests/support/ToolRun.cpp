// Child processes for tool tests.
#include "tests/support/ToolRun.h"

#include <sys/wait.h>

#include <cstdio>

// popen captures standard output alone; a command that should have its errors kept too must add
// 2>&1. If the shell can't be started, the status stays -1.
ToolRun runCommand(const std::string& command) {
    ToolRun run;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) run.out.append(buf, n);
    // pclose waits for the child and returns a wait status, which has to be unpacked: exit code 2
    // gives 2, death by a signal gives -1.
    int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The quotes protect spaces in the build path, while `args` stays bare for the shell to split.
ToolRun runTool(const std::string& tool, const std::string& args) {
    return runCommand("'" + std::string(ORCHARD_BUILD_DIR) + "/" + tool + "' " + args);
}

// "a\nb\n" gives a and b, and "a\nb" gives only a.
std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// A line with "widgets": closes a part and opens the next. The last part is always dropped: it is
// empty, or holds lines that no count closed.
std::vector<std::string> uiStages(const std::string& out) {
    std::vector<std::string> parts(1);
    for (const std::string& line : outputLines(out)) {
        parts.back() += line + "\n";
        if (line.find("\"widgets\":") != std::string::npos) parts.emplace_back();
    }
    parts.pop_back();
    return parts;
}
