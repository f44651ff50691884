// Type-checked reads of server answers: a member of the wrong type counts as absent.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace json {

// An object member, nullptr when `v` is not an object or has no such member.
const rapidjson::Value* member(const rapidjson::Value& v, const char* name);
// A JSON integer or a decimal text, within 32 bits.
bool readInt(const rapidjson::Value& v, const char* name, int32_t& out);
// A decimal text (or JSON integer) within 64 bits.
bool readInt64(const rapidjson::Value& v, const char* name, int64_t& out);
bool readText(const rapidjson::Value& v, const char* name, std::string& out);
// True only for a member that is the JSON value true.
bool isTrue(const rapidjson::Value& v, const char* name);
// The text, "" when absent or not a text.
std::string text(const rapidjson::Value& v, const char* name);
// A decimal text within 32 or 64 bits.
bool parseInt32(const std::string& text, int32_t& out);
bool parseInt64(const std::string& text, int64_t& out);

}  // namespace json
