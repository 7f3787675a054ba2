/*
 * Sends analytics events to the host in two steps: each public method asks shouldLog, and its JNI_
 * partner then makes the host call with the same arguments. When shouldLog says no, the event is
 * dropped, not queued. All calls go to the one class named here.
 */
#include "Classes/Host/Firebase.h"

#include "engine/platform/Platform.h"

using engine::callHost;

const char* const LogFirebaseClassName = "tolvane/marlow/LogFirebase";

void Firebase::logCustomEvent(const std::string& name) {
    if (shouldLog()) JNI_logCustomEvent(name);
}

void Firebase::JNI_logCustomEvent(const std::string& name) {
    callHost({LogFirebaseClassName, "logCustomEvent", "(Ljava/lang/String;)V", {name}});
}

void Firebase::logCustomEventWithParam(const std::string& name, const std::string& param) {
    if (shouldLog()) JNI_logCustomEventWithParam(name, param);
}

void Firebase::JNI_logCustomEventWithParam(const std::string& name, const std::string& param) {
    // Both arguments are strings, so only their order tells the name from the parameter.
    callHost(
        {LogFirebaseClassName, "logCustomEventWithParam", "(Ljava/lang/String;Ljava/lang/String;)V", {name, param}});
}

void Firebase::logEventRateApp(const std::string& source) {
    if (shouldLog()) JNI_logEventRateApp(source);
}

void Firebase::JNI_logEventRateApp(const std::string& source) {
    callHost({LogFirebaseClassName, "logEventRateApp", "(Ljava/lang/String;)V", {source}});
}

void Firebase::logEventFinishGame(const std::string& mode, int level, bool won) {
    if (shouldLog()) JNI_logEventFinishGame(mode, level, won);
}

void Firebase::JNI_logEventFinishGame(const std::string& mode, int level, bool won) {
    // IZ after the string stands for int and boolean, so level and won have to stay in this order
    // behind mode.
    callHost({LogFirebaseClassName, "logEventFinishGame", "(Ljava/lang/String;IZ)V", {mode, level, won}});
}

void Firebase::logEventViewAds() {
    if (shouldLog()) JNI_logEventViewAds();
}

void Firebase::JNI_logEventViewAds() { callHost({LogFirebaseClassName, "logEventViewAds", "()V"}); }

void Firebase::logEventMoreGame(const std::string& game) {
    if (shouldLog()) JNI_logEventMoreGame(game);
}

void Firebase::JNI_logEventMoreGame(const std::string& game) {
    callHost({LogFirebaseClassName, "logEventMoreGame", "(Ljava/lang/String;)V", {game}});
}
