// A small lexer: just enough of C++ to tell strings from comments and character literals.
#include "tests/assets/SourceLiterals.h"

#include <algorithm>
#include <cctype>

namespace {

bool blank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool identifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The index of the first character from `i` on that is not white space.
size_t skipBlank(const std::string& code, size_t i) {
    while (i < code.size() && blank(code[i])) ++i;
    return i;
}

char previousCode(const std::string& code, size_t i) {
    while (i > 0 && blank(code[i - 1])) --i;
    return i > 0 ? code[i - 1] : '\0';
}

// The index just past the quoted run opened at `i` (a string or a character literal).
size_t skipQuoted(const std::string& code, size_t i) {
    const char quote = code[i++];
    while (i < code.size() && code[i] != quote) {
        if (code[i] == '\\') ++i;
        ++i;
    }
    return std::min(i + 1, code.size());
}

// Blanks code[from, to) but its line breaks, so offsets and lines stay as they were.
void blankOut(std::string& code, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (code[i] != '\n') code[i] = ' ';
}

// The code with its comments and the insides of its literals blanked (their quotes kept): a
// search of it meets only code. Each string literal's quote offsets go to `strings`.
std::string codeOnly(const std::string& code, std::vector<std::pair<size_t, size_t>>* strings) {
    std::string out = code;
    size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        size_t end = i + 1;
        if (c == '/' && next == '/') {
            end = std::min(code.find('\n', i), code.size());
            blankOut(out, i, end);
        } else if (c == '/' && next == '*') {
            const size_t close = code.find("*/", i + 2);
            end = close == std::string::npos ? code.size() : close + 2;
            blankOut(out, i, end);
        } else if (c == '"' ||
                   (c == '\'' &&
                    !(i > 0 && std::isxdigit(static_cast<unsigned char>(code[i - 1]))))) {
            end = skipQuoted(code, i);
            blankOut(out, i + 1, end - 1);
            if (c == '"' && strings) strings->push_back({i, end});
        }
        i = end;
    }
    return out;
}

// Lines of offsets asked in increasing order, counted once.
class LineCounter {
public:
    explicit LineCounter(const std::string& code) : code_(code) {}
    int lineOf(size_t i) {
        line_ += static_cast<int>(std::count(code_.begin() + counted_, code_.begin() + i, '\n'));
        counted_ = i;
        return line_;
    }

private:
    const std::string& code_;
    size_t counted_ = 0;
    int line_ = 1;
};

std::string squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (!blank(c)) {
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The index of the ',' or ')' that ends the argument opened at `i`, in code without literals.
size_t argumentEnd(const std::string& code, size_t i) {
    int depth = 0;
    for (; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if ((c == ')' || c == ']' || c == '}') && depth-- == 0) return i;
        if (c == ',' && depth == 0) return i;
    }
    return i;
}

bool defines(const std::string& code, size_t argEnd) {
    size_t close = argumentEnd(code, argEnd);
    while (close < code.size() && code[close] == ',') close = argumentEnd(code, close + 1);
    const size_t after = skipBlank(code, close + 1);
    return after < code.size() && (code[after] == '{' || code.compare(after, 5, "const") == 0);
}

// The argument between `open` and `end`, read from the code and from its blanked twin `plain`.
SourceCall argumentOf(const std::string& code, const std::string& plain, size_t open, size_t end) {
    SourceCall call;
    call.argument = squeezed(code.substr(open + 1, end - open - 1));
    const size_t first = plain.find('"', open);
    const size_t last = first < end ? plain.find('"', first + 1) : std::string::npos;
    call.literal = last < end && squeezed(plain.substr(open + 1, end - open - 1)) ==
                                     squeezed(plain.substr(first, last - first + 1));
    if (call.literal) call.argument = code.substr(first + 1, last - first - 1);
    return call;
}

}  // namespace

std::vector<SourceLiteral> sourceLiterals(const std::string& code) {
    std::vector<std::pair<size_t, size_t>> strings;
    codeOnly(code, &strings);
    std::vector<SourceLiteral> out;
    LineCounter lines(code);
    for (const auto& [open, end] : strings) {
        SourceLiteral lit;
        lit.line = lines.lineOf(open);
        lit.text = code.substr(open + 1, end - open - 2);
        const size_t after = skipBlank(code, end);
        lit.joined = previousCode(code, open) == '+' || (after < code.size() && code[after] == '+');
        out.push_back(std::move(lit));
    }
    return out;
}

std::vector<SourceCall> sourceCalls(const std::string& code, const std::string& callee) {
    const std::string plain = codeOnly(code, nullptr);
    std::vector<SourceCall> out;
    LineCounter lines(code);
    for (size_t at = plain.find(callee); at != std::string::npos; at = plain.find(callee, at + 1)) {
        const size_t open = skipBlank(plain, at + callee.size());
        if ((at > 0 && identifierChar(plain[at - 1])) || open >= plain.size() || plain[open] != '(')
            continue;
        const size_t end = argumentEnd(plain, open + 1);
        if (defines(plain, end)) continue;
        SourceCall call = argumentOf(code, plain, open, end);
        call.line = lines.lineOf(at);
        out.push_back(std::move(call));
    }
    return out;
}
