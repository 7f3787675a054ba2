#pragma once

#include <jni.h>

#include <utility>

namespace engine {

// Releases, at its end, every local reference that was made while it stood.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* environment) : java(environment), open(java->PushLocalFrame(kCapacity) == JNI_OK) {
        if (!open) java->ExceptionClear();
    }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { closeKeeping(nullptr); }

    // Ends the frame now, and hands this one reference on to the caller's.
    jobject closeKeeping(jobject result) { return std::exchange(open, false) ? java->PopLocalFrame(result) : result; }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* java;
    bool open;
};

// Whether the last call threw. The exception is dropped, as no other call may be made while one is pending.
inline bool caughtException(JNIEnv* java) {
    if (!java->ExceptionCheck()) return false;
    java->ExceptionClear();
    return true;
}

}  // namespace engine
