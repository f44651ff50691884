// Turns the dictionary of a level file into a level record, refusing invalid content whole.
#pragma once

#include <memory>
#include <string>

#include "engine/base/PropertyList.h"
#include "level/ChengyuInfo.h"

class LevelReader {
public:
    // A complete record for level index `index`, or null with `error` telling what is wrong.
    // `goalsAsked`, when given, receives the number of goals the file asks for: more than the
    // record's four means some are dropped.
    static std::unique_ptr<ChengyuInfo> read(const eng::PlistValue& dict, int index,
                                             std::string& error, int* goalsAsked = nullptr);
    // The same from a level file (asset name or absolute path) or from its text.
    static std::unique_ptr<ChengyuInfo> readFile(const std::string& name, int index,
                                                 std::string& error, int* goalsAsked = nullptr);
    static std::unique_ptr<ChengyuInfo> readString(const std::string& xml, int index,
                                                   std::string& error);

    // Decimal value of the leading digits, as atoi reads it, saturated to the int range.
    static int toInt(const std::string& text);
};
