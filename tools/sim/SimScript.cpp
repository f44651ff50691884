// Parsing of orchard-sim scripts.
#include "tools/sim/SimScript.h"

#include <cstdlib>
#include <sstream>

namespace {

// A row holds what parseLine checks, so a new command with plain number arguments needs a Kind, a
// row here and a case in SimSession::runCommand. argCount must not exceed 4, the size of
// SimCommand::args.
struct Syntax {
    const char* word;
    SimCommand::Kind kind;
    int argCount;
    bool cells;  // the arguments are row and column pairs of the board
    bool named;  // the one argument is a widget name
};

const Syntax kSyntax[] = {
    {"swap", SimCommand::kSwap, 4, true, false},
    {"tap", SimCommand::kTap, 2, true, false},
    {"touch", SimCommand::kTouch, 2, false, false},
    {"release", SimCommand::kRelease, 2, false, false},
    {"frames", SimCommand::kFrames, 1, false, false},
    {"idle", SimCommand::kIdle, 0, false, false},
    {"dump", SimCommand::kDump, 0, false, false},
    {"end", SimCommand::kEnd, 0, false, false},
    {"press", SimCommand::kPress, 1, false, true},
};

// The whole word has to be a number: "12x" stops strtol at the x and is refused. A value too large
// for long comes back as the limit of long, which the range test turns away, so the cast to int
// cannot lose digits.
bool readInt(const std::string& word, int& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || v < -1000000 || v > 1000000) return false;
    value = static_cast<int>(v);
    return true;
}

// The props of `prop` and how many cells each may take: bit n set allows n cells. Every prop
// may be pressed alone, which arms it or uses it.
struct PropSyntax {
    const char* name;
    unsigned cells;
    const char* numbers;  // for the error line
};
// The masks count cells while the texts count numbers, two to a cell: 0b101 for swap allows 0 or 2
// cells, which is "0 or 4" numbers. The names must match those in kPropButtons of SimSession.cpp,
// since useProp returns silently on a name it does not find.
const PropSyntax kProps[] = {{"hammer", 0b011, "0 or 2"}, {"magic", 0b111, "0, 2 or 4"},
                             {"addstep", 0b001, "no"},    {"supermagic", 0b011, "0 or 2"},
                             {"addtime", 0b001, "no"},    {"shuffle", 0b001, "no"},
                             {"swap", 0b101, "0 or 4"}};

bool parseProp(const std::vector<std::string>& words, SimCommand& command, std::string& why) {
    const PropSyntax* prop = nullptr;
    for (const PropSyntax& p : kProps) {
        if (!words.empty() && words[0] == p.name) prop = &p;
    }
    if (!prop) {
        why = "prop takes one of hammer, magic, addstep, supermagic, addtime, shuffle, swap";
        return false;
    }
    // At least one word is present here, because an empty list leaves prop null and has returned
    // above.
    int numbers = static_cast<int>(words.size()) - 1;
    // An odd count would leave half a cell. For "prop hammer 3 4", numbers is 2, the mask 0b011
    // shifted right by 1 ends in 1, and the line passes; with four numbers the shift by 2 leaves 0
    // and it fails.
    if (numbers % 2 || numbers > 4 || !(prop->cells >> (numbers / 2) & 1u)) {
        why = std::string("prop ") + prop->name + " takes " + prop->numbers + " numbers";
        return false;
    }
    command.name = prop->name;
    command.cellCount = numbers / 2;
    for (int i = 0; i < numbers; ++i) {
        if (!readInt(words[i + 1], command.args[i]) || command.args[i] < 0 || command.args[i] > 8) {
            why = "cell index " + words[i + 1] + " is outside 0 to 8";
            return false;
        }
    }
    return true;
}

bool parseLine(const std::string& text, SimCommand& command, std::string& why) {
    std::istringstream in(text);
    std::string word;
    in >> word;
    // Handled ahead of the table because the first argument is a name and the number of cells
    // depends on it.
    if (word == "prop") {
        command.kind = SimCommand::kProp;
        std::vector<std::string> words;
        while (in >> word) words.push_back(word);
        return parseProp(words, command, why);
    }
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kSyntax) {
        if (word == s.word) syntax = &s;
    }
    if (!syntax) {
        why = "unknown command \"" + word + "\"";
        return false;
    }
    command.kind = syntax->kind;
    std::vector<std::string> words;
    while (in >> word) words.push_back(word);
    // The name is kept as written, slash included; findPressable splits it when the command runs.
    if (syntax->named) {
        if (words.size() != 1) {
            why = std::string(syntax->word) + " takes one widget name";
            return false;
        }
        command.name = words[0];
        return true;
    }
    // Surplus words count too, so "idle 3" fails, and so does a remark placed after a command.
    if (static_cast<int>(words.size()) != syntax->argCount) {
        why = std::string(syntax->word) + " takes " + std::to_string(syntax->argCount) + " numbers";
        return false;
    }
    for (int i = 0; i < syntax->argCount; ++i) {
        if (!readInt(words[i], command.args[i])) {
            why = "\"" + words[i] + "\" is not a whole number";
            return false;
        }
        // touch and release skip this test because their numbers are screen coordinates.
        if (syntax->cells && (command.args[i] < 0 || command.args[i] > 8)) {
            why = "cell index " + words[i] + " is outside 0 to 8";
            return false;
        }
    }
    if (command.kind == SimCommand::kFrames && command.args[0] < 0) {
        why = "frames takes a count of 0 or more";
        return false;
    }
    return true;
}

}  // namespace

bool parseSimScript(const std::string& text, std::vector<SimCommand>& out, std::string& error) {
    out.clear();
    std::istringstream lines(text);
    std::string line;
    // The count rises on skipped lines as well, since continue still runs the loop's increment, so
    // errors name the line as an editor shows it.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        SimCommand command;
        command.line = number;
        std::string why;
        // On failure `out` keeps the commands of the earlier lines, so callers must go by the
        // return value.
        if (!parseLine(line.substr(start), command, why)) {
            error = "line " + std::to_string(number) + ": " + why + ": " + line;
            return false;
        }
        out.push_back(command);
    }
    return true;
}
