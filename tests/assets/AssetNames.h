// What the asset tests ask of the asset roots: whether a name resolves as the game would find
// it, and the names that the game's own content files (layouts, armatures, frame lists,
// particle files) refer to.
#pragma once

#include <string>
#include <vector>

// A name and where it was met, for the failure message.
struct NamedAsset {
    std::string name;
    std::string where;
};

// True when `name` is a file of an asset root or a frame of the loaded frame lists.
bool resolves(const std::string& name);

// printf `pattern` for every combination of `values` (one list for each conversion, in order;
// %d conversions take numbers, %s text).
std::vector<std::string> expand(const std::string& pattern,
                                const std::vector<std::vector<std::string>>& values);
std::vector<std::string> numbers(int first, int last);

// Every picture, armature or frame list named inside the content files of the asset roots.
std::vector<NamedAsset> namesInContent(const std::vector<std::string>& roots);
