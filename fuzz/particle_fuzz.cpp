// Fuzz target: arbitrary bytes as a particle file give a system with bounded settings that runs
// a few steps, never a crash or a runaway.
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/nodes/ParticleSystem.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::writeScratch("burst.plist", fuzz::bytes(data, size));
    if (eng::ParticleSystem* system = eng::ParticleSystem::create(path)) {
        system->retain();
        fuzz::require(system->settings().totalParticles >= 0 &&
                      system->settings().totalParticles <= 10000);
        system->resetSystem();
        for (int step = 0; step < 4; ++step) system->update(0.25f);
        system->release();
    }
    eng::AutoreleasePool::instance().clear();
    return 0;
}
