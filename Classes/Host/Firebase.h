/*
 * Declares static event loggers, each public one paired with a private method that reaches the
 * host, so that outside code cannot go round the check in shouldLog.
 */
#pragma once

#include <string>

// Analytics events. The game decides what to report, and the host what to do with it.
class Firebase {
public:
    // The one switch for all events: returning false here would silence every public logger at
    // once.
    static bool shouldLog() { return true; }

    static void logCustomEvent(const std::string& name);
    static void logCustomEventWithParam(const std::string& name, const std::string& param);
    static void logEventRateApp(const std::string& source);
    static void logEventFinishGame(const std::string& mode, int level, bool won);
    static void logEventViewAds();
    static void logEventMoreGame(const std::string& game);

private:
    static void JNI_logCustomEvent(const std::string& name);
    static void JNI_logCustomEventWithParam(const std::string& name, const std::string& param);
    static void JNI_logEventRateApp(const std::string& source);
    static void JNI_logEventFinishGame(const std::string& mode, int level, bool won);
    static void JNI_logEventViewAds();
    static void JNI_logEventMoreGame(const std::string& game);
};

extern const char* const LogFirebaseClassName;
