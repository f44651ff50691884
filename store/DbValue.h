// A value bound into a statement or read from a row: null, a whole number, a real or a text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using DbValue = std::variant<std::nullptr_t, int64_t, double, std::string>;
using DbValues = std::vector<DbValue>;
// One row as read: (column name or alias, value) in the order of the query's columns.
using DbRow = std::vector<std::pair<std::string, DbValue>>;

// The value as text: numbers in decimal, null as "".
std::string dbText(const DbValue& value);
