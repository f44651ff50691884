// One JSON answer, members in the order they are added.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace server {

class Answer {
public:
    Answer() { doc_.SetObject(); }
    void text(const std::string& name, const std::string& value);
    void number(const std::string& name, int64_t value);
    void flag(const std::string& name, bool value);
    // Adds an array or object built with `alloc()`.
    void put(const std::string& name, rapidjson::Value& value);
    bool has(const std::string& name) const { return doc_.HasMember(name.c_str()); }
    // Replaces the value of a member added earlier.
    void setFlag(const std::string& name, bool value);
    rapidjson::Document::AllocatorType& alloc() { return doc_.GetAllocator(); }
    std::string str() const;

    // A JSON text value owned by the document.
    rapidjson::Value textValue(const std::string& value);

private:
    rapidjson::Document doc_;
};

}  // namespace server
