// Checking orchard-db's commands.
#include "tools/db/DbCommand.h"

#include "store/DbTable.h"
#include "store/DecimalText.h"
#include "tools/db/DbSession.h"

namespace {
// What an argument must be.
enum class Arg { Int, Table, Digits, Text };

// One row of the command table. The length of args is the number of words the command takes, and
// their order is the order in which DbSession reads them by index.
struct CommandForm {
    const char* name;
    std::vector<Arg> args;
    // May end with "--step S".
    bool step = false;
};

// DbSession::run and runEdit compare the same names, so a command added here needs a branch there;
// without one it would pass the check, open the database and print nothing. The table is built on
// the first call and shared by later ones.
const std::vector<CommandForm>& forms() {
    using A = Arg;
    static const std::vector<CommandForm> table = {
        {"tables", {}},
        {"dump", {A::Table}},
        {"best", {A::Int}},
        {"stars", {A::Int}},
        {"play", {A::Int, A::Int, A::Int, A::Int, A::Int}},
        {"merge", {A::Int, A::Int, A::Int, A::Int}},
        {"rank", {A::Int, A::Int}},
        {"battlelog", {A::Int, A::Int, A::Int, A::Int}},
        {"buyprop", {A::Int, A::Int, A::Int, A::Int}},
        {"tool", {}},
        {"friend", {A::Int, A::Int, A::Text, A::Text}},
        {"unfriend", {A::Int}},
        {"inbox", {A::Int, A::Int, A::Int, A::Int}},
        {"legacy-stars", {A::Digits}},
        {"reset", {}},
        {"outbox", {}},
        {"soak", {A::Int}},
        {"cycles", {A::Int}, true},
    };
    return table;
}

// Tells whether a word can stand for an argument of this kind.
bool fits(Arg kind, const std::string& word) {
    switch (kind) {
        case Arg::Int: {
            auto v = parseDecimal(word);
            // DbSession later narrows these numbers to int, so the range is tested on the wider
            // value first: 2147483647 passes and 2147483648 does not.
            return v && *v >= INT32_MIN && *v <= INT32_MAX;
        }
        case Arg::Table:
            return DbSession::tableByName(word).has_value();
        case Arg::Digits:
            // An empty word has no character outside the digits, so it passes too.
            return word.find_first_not_of("0123456789") == std::string::npos;
        case Arg::Text:
            return true;
    }
    return false;
}

// The wording check() puts between the command name and the offending word, as in "legacy-stars:
// not star digits: 12a". Text has no message of its own because fits() accepts every word for it.
const char* fault(Arg kind) {
    switch (kind) {
        case Arg::Int:
            return "malformed number";
        case Arg::Table:
            return "unknown table";
        case Arg::Digits:
            return "not star digits:";
        case Arg::Text:
            break;
    }
    return "bad argument";
}

// Finds the form by name, then tests the argument count before the kinds, so the loop over
// form.args never indexes past c.args. Each false return sets why first.
bool check(const DbCommand& c, std::string& why) {
    for (const CommandForm& form : forms()) {
        if (c.name != form.name) continue;
        size_t n = form.args.size();
        // For "cycles 5 --step 10" n is 1 and there are 3 arguments, so args[1] must be "--step"
        // and args[2] the seconds. The size test comes first and keeps both indexes in range.
        if (form.step && c.args.size() == n + 2 && c.args[n] == "--step") {
            // Zero seconds is accepted; -1 is a number but is refused by the second test.
            if (!fits(Arg::Int, c.args[n + 1]) || decimalOrZero(c.args[n + 1]) < 0) {
                why = c.name + ": --step takes seconds";
                return false;
            }
            // Counts the two extra words so that the size test below passes. The kind loop still
            // runs over form.args alone and does not look at them.
            n += 2;
        }
        if (c.args.size() != n) {
            why = c.name + " takes " + std::to_string(form.args.size()) + " arguments";
            return false;
        }
        for (size_t i = 0; i < form.args.size(); ++i) {
            if (!fits(form.args[i], c.args[i])) {
                why = c.name + ": " + fault(form.args[i]) + " " + c.args[i];
                return false;
            }
        }
        return true;
    }
    why = "unknown command " + c.name;
    return false;
}
}  // namespace

// On false, out may already hold the commands before the faulty one, so callers must not run it.
bool parseCommands(const std::vector<std::string>& words, std::vector<DbCommand>& out,
                   std::string& why) {
    out.clear();
    DbCommand current;
    // Runs one step past the last word, and that step closes the last command just as a "+" would.
    // With "best 3 + tables", best is closed at i = 2 and tables at i = 4.
    for (size_t i = 0; i <= words.size(); ++i) {
        if (i < words.size() && words[i] != "+") {
            (current.name.empty() ? current.name : current.args.emplace_back()) = words[i];
            continue;
        }
        // Reached by a leading, doubled or trailing "+", and also by an empty word list.
        if (current.name.empty()) {
            why = "empty command";
            return false;
        }
        if (!check(current, why)) return false;
        out.push_back(current);
        current = DbCommand();
    }
    return true;
}

// Kept by hand beside forms(), so a change to a command belongs in both. It returns a literal,
// which lets another file's global use it during static initialization.
const char* dbUsage() {
    return "usage: orchard-db --data-dir DIR --device ID [--now T] [--assets DIR] [--server BASE]\n"
           "                  CMD [+ CMD ...]\n"
           "  --server BASE                   uploads go to this game and account server\n"
           "  tables                          rows of every table, in creation order\n"
           "  dump TABLE                      the rows of t1..t14 in id order\n"
           "  best L                          the level's record in memory\n"
           "  stars L                         getStar (migrates), then best L\n"
           "  play L SCORE STARS RESULT EXTRA a played level (RESULT -1 lost), then best L\n"
           "  merge L SCORE STARS RESULT      a best result from the server, then best L\n"
           "  rank L R                        the level's best rank\n"
           "  battlelog L ISWIN SCORE STARS   a level-result log\n"
           "  buyprop PRICE COUNT PAYTYPE PROPTYPE  a purchase log\n"
           "  tool                            the prop record is due\n"
           "  friend UID STARS NICK HEAD      adds or updates a friend\n"
           "  unfriend UID                    removes a friend\n"
           "  inbox FROM TYPE STATE MAILID    a received mail\n"
           "  legacy-stars DIGITS             the legacy star string\n"
           "  reset                           empties the database (local-data reset)\n"
           "  outbox                          what is waiting to be sent, in sending order\n"
           "  cycles N [--step S]             N database cycles with uploads and their answers,\n"
           "                                  the clock S seconds on each (default 1)\n"
           "  soak B                          forever: B level logs and a cycle, "
           "{\"committed\":N}\n";
}
