#pragma once

#include <jni.h>

#include <string>

namespace engine {

// A new local reference; null when Java is out of memory. Bytes that are not UTF-8 become U+FFFD.
jstring toJavaString(JNIEnv* java, const std::string& utf8);
// Null gives the empty text.
std::string fromJavaString(JNIEnv* java, jstring text);

}  // namespace engine
