#pragma once

#include <jni.h>

#include <cstdint>
#include <ctime>
#include <list>
#include <string>
#include <vector>

#include "engine/data/Value.h"

// Small services for texts, times, random numbers, stored settings and Java strings.
class GameUtils {
public:
    // An empty pattern or delimiter leaves the text whole.
    static std::string replaceString(std::string text, std::string pattern, std::string replacement);
    static std::vector<std::string> splitStringByDelim(std::string text, std::string delimiter);
    // Unlike splitStringByDelim, these give nothing after a delimiter that ends the text.
    static std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& parts);
    static std::vector<std::string> split(const std::string& text, char delimiter);
    static std::string basename(const std::string& path);

    static int64_t getCurrentTime();       // seconds since 1970
    static int64_t getCurrentTimestamp();  // milliseconds since 1970
    static time_t getLocalTime();
    // What the format leaves out is taken from 1 January 1970, 00:00:00.
    static time_t getLocalTimeFromString(std::string text, std::string format);
    static double DayDiff(long start, long last) { return SecondDiff(start, last) / 86400; }
    static double HourDiff(long start, long last) { return SecondDiff(start, last) / 3600; }
    static double MinuteDiff(long start, long last) { return SecondDiff(start, last) / 60; }
    static double SecondDiff(long start, long last) { return std::difftime(last, start); }
    static bool isInSameDay(const long& a, const long& b);
    static bool isInSameDay(double a, double b) { return dayDiff(a, b) == 0; }
    // How many days of the local calendar `a` lies after `b`.
    static double dayDiff(double a, double b);

    static float randomDoubleInRange(float low, float high);  // in [low, high)
    static int randomIntInRange(int first, int last);         // both included

    // Settings are stored as Base64, with a closing zero byte. What is not Base64 reads as the empty text.
    static void encodeUserDefault(const char* key, const std::string& value);
    static std::string decodeUserDefault(const char* key);
    static std::string decodeString(std::string text);
    static void setIntegerForKeyUserDefault(const char* key, int value);
    static int getIntegerForKeyUserDefault(const char* key);
    static void setDoubleForKeyUserDefault(const char* key, double value);  // rounds to a whole number
    static double getDoubleForKeyUserDefault(const char* key);
    static void setStringForKeyUserDefault(const char* key, const std::string& value) { encodeUserDefault(key, value); }
    static std::string getStringForKeyUserDefault(const char* key) { return decodeUserDefault(key); }

    static jstring string2jString(JNIEnv* java, const std::string& text);
    static std::string jString2String(JNIEnv* java, jstring text);
    static std::list<std::string> jStringArray2StringList(JNIEnv* java, jobjectArray texts);
    static std::vector<std::string> jStringArray2StringVector(JNIEnv* java, jobjectArray texts);
    static std::list<std::string> valueVector2StringList(const engine::Value::Array& values);
};
