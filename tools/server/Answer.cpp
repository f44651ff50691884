// One JSON answer, members in the order they are added.
#include "tools/server/Answer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server {

// Collects members in a RapidJSON object and prints it as compact text. The typed adders wrap
// their value and pass it to put(), which appends it; str() can then be called at any time, as it
// leaves the document as it is. Texts are copied into the document's allocator, so the caller's
// strings may go away after the call.
rapidjson::Value Answer::textValue(const std::string& value) {
    return rapidjson::Value(value.data(), static_cast<rapidjson::SizeType>(value.size()), alloc());
}

void Answer::text(const std::string& name, const std::string& value) {
    rapidjson::Value v = textValue(value);
    put(name, v);
}

void Answer::number(const std::string& name, int64_t value) {
    rapidjson::Value v(value);
    put(name, v);
}

void Answer::flag(const std::string& name, bool value) {
    rapidjson::Value v(value);
    put(name, v);
}

void Answer::put(const std::string& name, rapidjson::Value& value) {
    rapidjson::Value key = textValue(name);
    // AddMember moves, which leaves the caller's value null, and it does not look for an existing
    // name; has() tells whether one is there.
    doc_.AddMember(key, value, alloc());
}

void Answer::setFlag(const std::string& name, bool value) {
    auto it = doc_.FindMember(name.c_str());
    // A name that was not added before is ignored.
    if (it != doc_.MemberEnd()) it->value.SetBool(value);
}

std::string Answer::str() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc_.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace server
