// A level record as JSON: every field under its own name, grids as 9 rows of 9 integers; and
// the elements, groups and goals of a level.
#pragma once

#include <string>

#include "level/ChengyuInfo.h"

std::string levelToJson(const ChengyuInfo& info);
// {"level":N,"elements":[...],"groups":[...],"goals":[[type,count],...]} for level number N.
std::string elementsToJson(const ChengyuInfo& info, int number);
