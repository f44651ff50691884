// A small lexer: just enough of C++ to tell strings from comments and character literals.
#include "tests/assets/SourceLiterals.h"

#include <cctype>

namespace {

// The index of the first character from `i` on that is not white space.
size_t skipBlank(const std::string& code, size_t i) {
    while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
    return i;
}

char previousCode(const std::string& code, size_t i) {
    while (i > 0 && std::isspace(static_cast<unsigned char>(code[i - 1]))) --i;
    return i > 0 ? code[i - 1] : '\0';
}

// The index just past the quoted run opened at `i` (a string or a character literal).
size_t skipQuoted(const std::string& code, size_t i, int& line) {
    const char quote = code[i++];
    while (i < code.size() && code[i] != quote) {
        if (code[i] == '\\') ++i;
        if (i < code.size() && code[i] == '\n') ++line;
        ++i;
    }
    return i + 1;
}

}  // namespace

std::vector<SourceLiteral> sourceLiterals(const std::string& code) {
    std::vector<SourceLiteral> out;
    int line = 1;
    size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && next == '/') {
            while (i < code.size() && code[i] != '\n') ++i;
        } else if (c == '/' && next == '*') {
            for (i += 2; i + 1 < code.size() && !(code[i] == '*' && code[i + 1] == '/'); ++i)
                if (code[i] == '\n') ++line;
            i += 2;
        } else if (c == '\'' &&
                   !(i > 0 && std::isxdigit(static_cast<unsigned char>(code[i - 1])))) {
            i = skipQuoted(code, i, line);
        } else if (c == '"') {
            SourceLiteral lit;
            lit.line = line;
            const char before = previousCode(code, i);
            const size_t end = skipQuoted(code, i, line);
            lit.text = code.substr(i + 1, end - i - 2);
            const size_t after = skipBlank(code, end);
            lit.joined = before == '+' || (after < code.size() && code[after] == '+');
            out.push_back(std::move(lit));
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}
