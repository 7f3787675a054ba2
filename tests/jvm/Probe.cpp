// Driver's native methods: they use the bridge from inside a Java process, as the game would.

#include <jvmti.h>

#include <thread>

#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Utility/GameUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"

using engine::logLine;

namespace {

// Asks the virtual machine's tool interface, which sees each one as a root of the heap.
int countLocalReferences(JNIEnv* java) {
    // This asks for a tool environment of its own on each call, which is why it is disposed of at
    // the end.
    JavaVM* machine = nullptr;
    jvmtiEnv* tools = nullptr;
    java->GetJavaVM(&machine);
    machine->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
    jvmtiCapabilities wanted{};
    // FollowReferences refuses to work without this capability.
    wanted.can_tag_objects = 1;
    tools->AddCapabilities(&wanted);
    jvmtiHeapCallbacks callbacks{};
    // A lambda without captures converts to the plain function pointer needed here, so the counter
    // travels as the user data, the last argument of FollowReferences.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* total) -> jint {
        *static_cast<int*>(total) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL;
        // Zero tells the walk not to go on into the object, so only the roots are visited and not
        // the whole heap.
        return 0;
    };
    int count = 0;
    // With no starting object the walk begins at the heap roots. They include the local references
    // of other threads, so callers compare two counts instead of relying on one.
    if (tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE)
        java->FatalError("no count");
    tools->DisposeEnvironment();
    return count;
}

// Takes no JNIEnv, so the same calls can run on a Java thread and on one that the virtual machine
// does not know.
void callEveryMethod() {
    CallJavaFromCHelper::loadRewardInterstitial();
    CallJavaFromCHelper::displayRewardInterstitial();
    CallJavaFromCHelper::displayInterstitial(false);
    CallJavaFromCHelper::displayInterstitial(true);
    CallJavaFromCHelper::openURL("market://details?id=a.b");
    CallJavaFromCHelper::openURL("");
    CallJavaFromCHelper::promoteRateGame();
    CallJavaFromCHelper::shareFacebook();
    CallJavaFromCHelper::submitScore(2147483647);
    CallJavaFromCHelper::showLeaderBoard();
    Firebase::logCustomEvent("HomeScreen");
    Firebase::logCustomEventWithParam("PlayGame_World", "7");
    Firebase::logEventRateApp("PopupRateInGame");
    Firebase::logEventFinishGame("WorldMode", 12, true);
    Firebase::logEventViewAds();
    Firebase::logEventMoreGame("tintwell");
    logLine(CallJavaFromCHelper::checkInternet() ? "online" : "offline");
}

}  // namespace

extern "C" {

// Without one of its own, loading this library would run the game's hook a second time.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_6; }

// The virtual machine frees local references when a native method returns to Java, so leftovers
// can be counted only in here. The first count covers those that exist already, such as the class
// argument.
JNIEXPORT void JNICALL Java_Driver_callEveryMethod(JNIEnv* java, jclass) {
    const int before = countLocalReferences(java);
    callEveryMethod();
    logLine("%i references left", countLocalReferences(java) - before);
}

// A new std::thread is not attached to the virtual machine, so the bridge has to obtain an
// environment for it. Joining keeps Java waiting until all calls are done.
JNIEXPORT void JNICALL Java_Driver_callEveryMethodFromOwnThread(JNIEnv*, jclass) {
    std::thread(callEveryMethod).join();
}

// The static is initialised on the first call only, so calling this again adds no second observer.
JNIEXPORT void JNICALL Java_Driver_observeBoardResult(JNIEnv*, jclass) {
    static const auto subscription =
        engine::observe("GameplayShowBoardResult", [] { logLine("result board asked for"); });
}

JNIEXPORT jstring JNICALL Java_Driver_toNativeHex(JNIEnv* java, jclass, jstring text) {
    std::string hex;
    // The byte must be unsigned: a negative char would be widened and 0xe9 printed as ffffffe9.
    for (const unsigned char byte : GameUtils::jString2String(java, text)) hex += engine::format("%02x", byte);
    return GameUtils::string2jString(java, hex);
}

JNIEXPORT jstring JNICALL Java_Driver_fromNative(JNIEnv* java, jclass, jbyteArray bytes) {
    const jsize length = java->GetArrayLength(bytes);
    std::string text(length, '\0');
    // The region call copies into the string's own memory, so there is nothing to release
    // afterwards, and zero bytes are kept.
    java->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return GameUtils::string2jString(java, text);
}

// The one reference that it reports is the joined text's, which shows that the count sees them.
JNIEXPORT jstring JNICALL Java_Driver_joinInNative(JNIEnv* java, jclass, jobjectArray texts) {
    // If the conversion kept a reference to each element, three texts would end in a count of 4
    // instead of 1.
    const int before = countLocalReferences(java);
    const std::list<std::string> list = GameUtils::jStringArray2StringList(java, texts);
    std::string joined;
    for (const std::string& text : list) joined += text;
    const jstring result = GameUtils::string2jString(java, joined);
    logLine("%zu texts, %i reference left", list.size(), countLocalReferences(java) - before);
    return result;
}
}
