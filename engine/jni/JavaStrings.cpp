#include "engine/jni/JavaStrings.h"

#include "engine/jni/LocalFrame.h"

// JNI's own "UTF" functions speak a modified UTF-8, which garbles zero bytes and every character beyond U+FFFF, and may
// stop the program on malformed text. So java.lang.String does the converting.

namespace engine {
namespace {
constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kCharset = "UTF-8";
}  // namespace

jstring toJavaString(JNIEnv* java, const std::string& utf8) {
    LocalFrame frame(java);
    const jclass type = java->FindClass(kStringClass);
    const jmethodID fromBytes = java->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    const auto length = static_cast<jsize>(utf8.size());
    const jbyteArray bytes = java->NewByteArray(length);
    const jstring charset = bytes ? java->NewStringUTF(kCharset) : nullptr;
    if (caughtException(java)) return nullptr;

    java->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
    const jobject text = java->NewObject(type, fromBytes, bytes, charset);
    return caughtException(java) ? nullptr : static_cast<jstring>(frame.closeKeeping(text));
}

std::string fromJavaString(JNIEnv* java, jstring text) {
    if (!text) return "";
    const LocalFrame frame(java);
    const jmethodID getBytes = java->GetMethodID(java->FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    const jstring charset = java->NewStringUTF(kCharset);
    const auto bytes = static_cast<jbyteArray>(charset ? java->CallObjectMethod(text, getBytes, charset) : nullptr);
    if (caughtException(java)) return "";

    const jsize length = java->GetArrayLength(bytes);
    std::string utf8(length, '\0');
    java->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

}  // namespace engine
