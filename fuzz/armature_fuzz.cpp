// Fuzz target: arbitrary bytes as an ".ExportJson" file are registered as a sound armature
// description or refused with a log line, never a crash.
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::writeScratch("fruit.ExportJson", fuzz::bytes(data, size));
    // A fresh registry each time: a registry reads each file only once.
    eng::ArmatureDataManager registry;
    registry.addArmatureFileInfo(path);
    return 0;
}
