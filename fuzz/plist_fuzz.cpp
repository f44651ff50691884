// Fuzz target: arbitrary bytes as a property list give a tree within the nesting bound, or a
// refusal with a reason.
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "fuzz/FuzzSupport.h"

namespace {
int depthOf(const eng::PlistValue& v) {
    int deepest = 0;
    for (const auto& [key, child] : v.entries()) deepest = std::max(deepest, depthOf(child));
    for (const auto& child : v.items()) deepest = std::max(deepest, depthOf(child));
    return deepest + 1;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto r = eng::PropertyList::loadString(fuzz::bytes(data, size));
    if (r) {
        fuzz::require(depthOf(r.root) <= eng::PropertyList::kMaxDepth + 1);
        // Text lookups on any kind of value answer "" rather than failing.
        fuzz::require(r.root.isString() || r.root.asString().empty());
        r.root.stringFor("maxParticles");
    } else {
        fuzz::require(!r.error.empty());
    }
    return 0;
}
