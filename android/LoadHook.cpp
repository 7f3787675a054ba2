/*
 * When Java loads the library, this installs the host built on the Java machine, then creates the
 * one AppDelegate, which a static pointer keeps until the process ends.
 */
#include "android/LoadHook.h"

#include <jni.h>

#include <memory>

#include "Classes/Core/AppDelegate.h"
#include "engine/jni/JavaHost.h"
#include "engine/platform/Platform.h"

namespace {
constexpr const char* kLogTag = "main";
}

void loadVossary() {
    static std::unique_ptr<AppDelegate> application;
    engine::logLine("%s: the library is loaded", kLogTag);
    application = std::make_unique<AppDelegate>();
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    engine::platform().host = std::make_unique<engine::JavaHost>(machine);
    loadVossary();
    return JNI_VERSION_1_6;
}
