// Pictures shared by the creatures.
#pragma once

namespace creature {

// The transparent base on which a creature's armature stands.
constexpr const char* kNullMark = "img/mark/mark_null.png";

}  // namespace creature
