// The string literals of a C++ source file, as the compiler would see them, with their line, and
// the calls of named functions with the argument they are handed.
#pragma once

#include <string>
#include <vector>

struct SourceLiteral {
    int line = 0;
    std::string text;     // as written, escapes left as they stand
    bool joined = false;  // a '+' stands next to it: a piece of a name put together at run time
};

// Comments and character literals are skipped; adjacent pieces stay separate literals.
std::vector<SourceLiteral> sourceLiterals(const std::string& code);

struct SourceCall {
    int line = 0;
    std::string argument;  // the first argument as written, its white space squeezed to one blank
    bool literal = false;  // the argument is one string literal; `argument` is then its text
};

// The calls of `callee` outside comments and literals; its definitions and declarations (a ')'
// followed by '{' or "const") are not calls.
std::vector<SourceCall> sourceCalls(const std::string& code, const std::string& callee);
