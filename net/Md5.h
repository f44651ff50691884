// MD5 of a byte string, as 32 lowercase hexadecimal digits (turns any text into a stable id).
#pragma once

#include <string>

std::string md5Hex(const std::string& bytes);
