// What an ".ExportJson" file describes: an armature's named movements and their pictures.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct MovementData {
    std::string name;
    double duration = 0;  // seconds, above 0
    bool loop = false;
    std::vector<std::string> frames;  // pictures shown evenly over the duration; may be empty
};

struct ArmatureData {
    std::string name;
    std::vector<MovementData> movements;

    // The movement of that name, or null.
    const MovementData* movement(const std::string& movementName) const {
        for (const MovementData& m : movements) {
            if (m.name == movementName) return &m;
        }
        return nullptr;
    }
};

}  // namespace eng
