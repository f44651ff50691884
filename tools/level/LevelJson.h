// A level record as JSON: every field under its own name, grids as 9 rows of 9 integers.
#pragma once

#include <string>

#include "level/ChengyuInfo.h"

std::string levelToJson(const ChengyuInfo& info);
