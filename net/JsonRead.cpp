// Type-checked reads of server answers: a member of the wrong type counts as absent.
#include "net/JsonRead.h"

#include <cerrno>
#include <cstdlib>

namespace json {

namespace {

// Reads numbers, texts and flags out of JSON with their types checked. Named reads go through
// member; numbers then pass readRange and, when they come as text, parseDecimal with the limits of
// the wanted width. On failure the number and text readers return false and leave the caller's
// output unchanged.
bool parseDecimal(const std::string& text, int64_t lo, int64_t hi, int64_t& out) {
    // An empty text would otherwise pass as 0, since strtoll stops at its end at once. The longest
    // 64-bit number, -9223372036854775808, has exactly 20 characters.
    if (text.empty() || text.size() > 20) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // reject a good number.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool readRange(const rapidjson::Value& v, const char* name, int64_t lo, int64_t hi, int64_t& out) {
    const rapidjson::Value* m = member(v, name);
    if (!m) return false;
    if (m->IsInt64()) {
        int64_t n = m->GetInt64();
        if (n < lo || n > hi) return false;
        out = n;
        return true;
    }
    // A JSON number with a fraction, such as 1.5, is neither an integer nor a string and fails
    // here.
    return m->IsString() && parseDecimal(m->GetString(), lo, hi, out);
}

}  // namespace

const rapidjson::Value* member(const rapidjson::Value& v, const char* name) {
    if (!v.IsObject()) return nullptr;
    auto it = v.FindMember(name);
    return it == v.MemberEnd() ? nullptr : &it->value;
}

bool readInt(const rapidjson::Value& v, const char* name, int32_t& out) {
    int64_t n = 0;
    if (!readRange(v, name, INT32_MIN, INT32_MAX, n)) return false;
    out = static_cast<int32_t>(n);
    return true;
}

bool readInt64(const rapidjson::Value& v, const char* name, int64_t& out) {
    return readRange(v, name, INT64_MIN, INT64_MAX, out);
}

bool readText(const rapidjson::Value& v, const char* name, std::string& out) {
    const rapidjson::Value* m = member(v, name);
    if (!m || !m->IsString()) return false;
    out.assign(m->GetString(), m->GetStringLength());
    return true;
}

bool isTrue(const rapidjson::Value& v, const char* name) {
    const rapidjson::Value* m = member(v, name);
    return m && m->IsBool() && m->GetBool();
}

std::string text(const rapidjson::Value& v, const char* name) {
    std::string out;
    readText(v, name, out);
    return out;
}

bool parseInt32(const std::string& text, int32_t& out) {
    int64_t n = 0;
    if (!parseDecimal(text, INT32_MIN, INT32_MAX, n)) return false;
    out = static_cast<int32_t>(n);
    return true;
}

bool parseInt64(const std::string& text, int64_t& out) {
    return parseDecimal(text, INT64_MIN, INT64_MAX, out);
}

}  // namespace json
