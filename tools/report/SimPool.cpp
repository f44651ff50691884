// Child processes of orchard-sim, started without a shell, their output read through a pipe.
#include "tools/report/SimPool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/base/FileUtils.h"

// Runs a simulator process for each requested level and turns its output into a LevelPlay. run()
// starts the worker threads, which draw level indexes from one shared counter and call play().
// play() makes a temporary folder, spawns the child with its output on a pipe, reads that to the
// end, waits for the exit, has countAttempts parse the text and deletes the folder. A failure ends
// up in the error text of that level, and the other levels go on.
extern char** environ;

namespace {

constexpr int kEarlyGames = 20;

// Every level starts on a data folder of its own, as a new player would.
std::string makeDataDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "orchard-report-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer. An empty result
    // tells play() that it failed.
    char* dir = mkdtemp(&tmpl[0]);
    return dir ? std::string(dir) + "/" : std::string();
}

void removeTree(const std::string& dir) {
    // With an error code, remove_all reports a file system error instead of throwing, and an
    // exception leaving a worker thread would end the process.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

std::string readAll(int fd) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, size_t(n));
    return text;
}

std::string lastLine(const std::string& text) {
    std::string line, last;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty()) last = line;
    }
    return last;
}

}  // namespace

void countAttempts(const std::string& output, LevelPlay& play) {
    std::istringstream in(output);
    std::string line;
    const std::string ms = "\"msPerAttempt\":";
    while (std::getline(in, line)) {
        size_t at = line.find(ms);
        if (line.rfind("{\"games\":", 0) == 0 && at != std::string::npos) {
            // strtod stops at the first character that is not part of the number, so the rest of
            // the line does no harm.
            play.msPerAttempt = std::strtod(line.c_str() + at + ms.size(), nullptr);
        }
        if (line.rfind("{\"seed\":", 0) != 0) continue;
        bool won = line.find("\"result\":\"won\"") != std::string::npos;
        play.wins += won;
        // Tested before the count goes up, so attempts 0 to 19 are the ones that add to wins20.
        if (play.games < kEarlyGames) play.wins20 += won;
        ++play.games;
    }
}

LevelPlay SimPool::play(int level) const {
    LevelPlay result;
    result.level = level;
    std::string data = makeDataDir();
    if (data.empty()) {
        result.error = "cannot make a temporary data folder";
        return result;
    }
    // Inside the data folder, so it has to be read before removeTree.
    std::string errFile = data + "sim.err";
    std::vector<std::string> args = {
        sim_,     "--level", std::to_string(level),  "--seed",     "1", "--bot",
        "greedy", "--games", std::to_string(games_), "--data-dir", data};
    // These pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // list ends with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    int out[2];
    // Close-on-exec, so that the children of other threads do not hold this pipe open.
    if (pipe2(out, O_CLOEXEC) != 0) {
        result.error = "cannot open a pipe";
        removeTree(data);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit close-on-exec, so the child keeps its standard output while
    // the original pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, sim_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end first, or readAll would never see the end of the
    // output.
    close(out[1]);
    // Reading comes before waitpid: a child that fills the pipe blocks until someone reads, and
    // waiting first would hang both.
    std::string output = spawned == 0 ? readAll(out[0]) : std::string();
    close(out[0]);
    int status = 0;
    if (spawned != 0) {
        result.error = "cannot start " + sim_;
    } else if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        // Reached when the wait fails, a signal ended the child or its exit status is above 1;
        // statuses 0 and 1 both count as played.
        std::string err;
        eng::FileUtils::readFile(errFile, err);
        result.error = lastLine(err).empty() ? "orchard-sim failed" : lastLine(err);
    }
    if (result.error.empty()) {
        countAttempts(output, result);
    }
    removeTree(data);
    return result;
}

std::vector<LevelPlay> SimPool::run(const std::vector<int>& levels,
                                    const std::function<void(const LevelPlay&)>& finished) const {
    // Sized up front, so each thread writes a slot of its own without a lock and the results keep
    // the order of levels.
    std::vector<LevelPlay> results(levels.size());
    std::atomic<size_t> next{0};
    std::mutex doneMutex;
    auto worker = [&] {
        // The atomic increment gives each index to one thread; a thread stops when its index is
        // past the end.
        for (size_t i; (i = next++) < levels.size();) {
            results[i] = play(levels[i]);
            std::lock_guard<std::mutex> lock(doneMutex);
            finished(results[i]);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs_; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    return results;
}
