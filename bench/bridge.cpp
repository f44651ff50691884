// Cost of the bridge and the global tick. Targets: a cached getter under 50 ns (screens ask for
// the version and the state every frame); getAppState(true) through the JVM under 20 us (a payment
// asks afresh); an idle tick under 1 us (it runs every second for the whole process).
#include <benchmark/benchmark.h>
#include <jni.h>

#include <string>

#include "bench/BenchDataDir.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "platform/jni/JavaVm.h"
#include "platform/jni/JniJavaSide.h"
#include "store/TUserDefault.h"

namespace {
// The store started and the bridge on a JVM with the tests' Java class, which stops recording.
DeiceInfo* startedBridge() {
    static BenchDataDir dir;
    static DeiceInfo* bridge = [] {
        eng::FileUtils::getInstance()->setWritablePath(dir.path);
        eng::setLogToStderr(false);
        TUserDefault::GetInstance()->initData("bench-device");
        std::string error;
        JavaVM* vm = startJavaVm(ORCHARD_JNI_CLASSES, ".", error);
        if (!vm) {
            fprintf(stderr, "%s\n", error.c_str());
            exit(1);
        }
        void* env = nullptr;
        vm->GetEnv(&env, JNI_VERSION_1_6);
        auto* e = static_cast<JNIEnv*>(env);
        jclass cls = e->FindClass(JniJavaSide::kGameClass);
        e->CallStaticVoidMethod(cls, e->GetStaticMethodID(cls, "setRecording", "(Z)V"), JNI_FALSE);
        jmethodID set =
            e->GetStaticMethodID(cls, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
        e->CallStaticVoidMethod(cls, set, toJavaString(e, "getVer"), toJavaString(e, "1.2.3"));
        e->CallStaticVoidMethod(cls, set, toJavaString(e, "getAppState"),
                                toJavaString(e, "0110000100101001000"));
        DeiceInfo* b = DeiceInfo::GetInstance();
        b->setJavaSide(new JniJavaSide(vm));
        return b;
    }();
    return bridge;
}

void BM_cachedGetter(benchmark::State& state) {
    DeiceInfo* bridge = startedBridge();
    bridge->getVer();
    for (auto _ : state) benchmark::DoNotOptimize(bridge->getVer());
    state.counters["target"] = 50;  // ns
}
BENCHMARK(BM_cachedGetter);

void BM_getAppStateThroughJvm(benchmark::State& state) {
    DeiceInfo* bridge = startedBridge();
    for (auto _ : state) benchmark::DoNotOptimize(bridge->getAppState(true));
    state.counters["target"] = 20;  // us
}
BENCHMARK(BM_getAppStateThroughJvm)->Unit(benchmark::kMicrosecond);

void BM_idleTick(benchmark::State& state) {
    startedBridge();
    GlobalSchedule::start(1.0f, 0.0f);
    GlobalSchedule* schedule = GlobalSchedule::getInstance();
    for (auto _ : state) schedule->globalUpdate(1.0f);
    state.counters["target"] = 1000;  // ns
}
BENCHMARK(BM_idleTick);
}  // namespace

BENCHMARK_MAIN();
