// Fuzz target: nicknames from the server, the bridge and the database decode without fault,
// and every name survives encoding and decoding.
#include "engine/base/Log.h"
#include "fuzz/FuzzSupport.h"
#include "net/Util.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::bytes(data, size);
    const std::string decoded = Util::DeCodeNickName(text);
    fuzz::require(decoded.size() <= text.size());
    fuzz::require(Util::DeCodeNickName(Util::EnCodeNickName(text)) == text);
    return 0;
}
