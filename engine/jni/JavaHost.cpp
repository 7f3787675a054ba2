/*
 * Calls the static Java method that a HostCall names and returns its boolean answer.
 * JavaHost::call() finds the JNI environment of the current thread, attaching the thread for this
 * one call if need be, and callStatic() looks the method up, converts the arguments and runs it. A
 * method that is missing, throws or returns nothing gives false.
 */
#include "engine/jni/JavaHost.h"

#include "engine/base/Log.h"
#include "engine/jni/JavaStrings.h"
#include "engine/jni/LocalFrame.h"

namespace engine {
namespace {

// Picks the jvalue member by the argument's type. JNI does not check it against the signature, so
// the two must agree.
struct ToJava {
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(java, text)}; }

    JNIEnv* java;
};

bool callStatic(JNIEnv* java, const HostCall& call) {
    const LocalFrame frame(java);
    const jclass type = java->FindClass(call.className.c_str());
    const jmethodID method =
        type ? java->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    // A failed lookup leaves an exception pending, so this also catches a null class or method.
    if (caughtException(java)) return false;

    std::vector<jvalue> arguments;
    for (const HostCall::Argument& argument : call.arguments) arguments.push_back(std::visit(ToJava{java}, argument));
    bool answer = false;
    if (call.signature.ends_with(")Z")) {
        answer = java->CallStaticBooleanMethodA(type, method, arguments.data());
    } else {
        java->CallStaticVoidMethodA(type, method, arguments.data());
    }
    if (!caughtException(java)) return answer;
    logWarning("The host's %s.%s threw an exception", call.className.c_str(), call.method.c_str());
    return false;
}

}  // namespace

bool JavaHost::call(const HostCall& call) {
    void* java = nullptr;
    if (machine->GetEnv(&java, JNI_VERSION_1_6) == JNI_OK) return callStatic(static_cast<JNIEnv*>(java), call);

    // The game's thread need not be one that Java started.
    if (machine->AttachCurrentThread(&java, nullptr) != JNI_OK) return false;
    const bool answer = callStatic(static_cast<JNIEnv*>(java), call);
    // Undoes only the attachment made above; a thread that Java already knew has returned earlier
    // and stays attached.
    machine->DetachCurrentThread();
    return answer;
}

}  // namespace engine
