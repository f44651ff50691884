// The string literals of a C++ source file, as the compiler would see them, with their line.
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
