// The registry of loaded armature descriptions, by armature name.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/armature/ArmatureData.h"

namespace eng {

class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    // Reads and checks an ".ExportJson" file and registers its armature under the name it
    // gives (replacing one of that name), with the frame list of its pictures' sheet beside it
    // ("<name>0.plist") when there is one. A file read before is not read again. False, after
    // a log line naming the file and the fault, when it is missing or malformed.
    bool addArmatureFileInfo(const std::string& file);
    // Shared so that an armature keeps its description even when a new file replaces it.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
    std::set<std::string> loadedFiles_;  // full paths
};

}  // namespace eng
