/*
 * Small stateless helpers for text, time, random numbers, stored settings and Java strings.
 * Questions about days go through localDay, which sets the time of day aside, so they follow the
 * calendar and not the elapsed seconds. Every setting is kept as text: the integer and double
 * variants print their number and hand it to encodeUserDefault, and reading goes back through
 * decodeUserDefault and decodeString. The two directions must therefore agree on the Base64 form
 * and its closing zero byte.
 */
#include "Classes/Utility/GameUtils.h"

#include <chrono>
#include <cstdlib>
#include <sstream>

#include "engine/base/Random.h"
#include "engine/data/Base64.h"
#include "engine/data/Store.h"
#include "engine/jni/JavaStrings.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

constexpr int kFirstCalendarYear = 1900;  // what tm_year counts from

std::tm localCalendar(time_t time) {
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

// A count of whole days with no hour in it, so a day of 23 or 25 hours at a clock change still
// counts as one. tm_mon runs from 0, hence the added 1.
std::chrono::sys_days localDay(time_t time) {
    const std::tm fields = localCalendar(time);
    return std::chrono::year(kFirstCalendarYear + fields.tm_year) / (fields.tm_mon + 1) / fields.tm_mday;
}

// ctime_r needs room for 26 characters and ends its text with a line break. It returns null for a
// time it cannot spell, which becomes the empty text.
std::string spelledOut(time_t time) {
    char text[26] = "";
    return ctime_r(&time, text) ? text : "";
}

}  // namespace

std::string GameUtils::replaceString(std::string text, std::string pattern, std::string replacement) {
    // find meets an empty pattern at every position, so the loop below would never end.
    if (pattern.empty()) return text;
    // The search goes on behind the replacement, so one that contains the pattern is not replaced
    // again: "a" to "aa" turns "aba" into "aabaa".
    for (size_t at = 0; (at = text.find(pattern, at)) != std::string::npos; at += replacement.size()) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

std::vector<std::string> GameUtils::splitStringByDelim(std::string text, std::string delimiter) {
    if (delimiter.empty()) return {text};
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end = 0; (end = text.find(delimiter, start)) != std::string::npos; start = end + delimiter.size()) {
        parts.push_back(text.substr(start, end - start));
    }
    // The rest is added even when empty: "a,b," gives "a", "b" and "", and an empty text gives one
    // empty part.
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::string>& GameUtils::split(const std::string& text, char delimiter, std::vector<std::string>& parts) {
    std::istringstream stream(text);
    // Adds to what `parts` already holds. "a,,b," gives "a", "" and "b"; an empty text adds
    // nothing.
    for (std::string part; std::getline(stream, part, delimiter);) parts.push_back(part);
    return parts;
}

std::vector<std::string> GameUtils::split(const std::string& text, char delimiter) {
    std::vector<std::string> parts;
    split(text, delimiter, parts);
    return parts;
}

std::string GameUtils::basename(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

int64_t GameUtils::getCurrentTime() { return wallClock().seconds(); }

int64_t GameUtils::getCurrentTimestamp() { return wallClock().milliseconds(); }

// The trip through local fields and back ends at the same instant: the result is not shifted by
// the zone's offset.
time_t GameUtils::getLocalTime() {
    std::tm fields = localCalendar(getCurrentTime());
    return std::mktime(&fields);
}

time_t GameUtils::getLocalTimeFromString(std::string text, std::string format) {
    logLine("TEST CONVERT getLocalTimeFromString Output %s", spelledOut(getCurrentTime()).c_str());
    logLine("getLocalTimeFromString Input %s", text.c_str());
    logLine("getLocalTimeFromString Input Format %s", format.c_str());
    std::tm fields{};
    // Set before strptime, which fills in what the format names. Left at zero, year and day would
    // mean 31 December 1899.
    fields.tm_year = 1970 - kFirstCalendarYear;
    fields.tm_mday = 1;
    fields.tm_isdst = -1;  // mktime works out whether it is summer time
    strptime(text.c_str(), format.c_str(), &fields);
    const time_t time = std::mktime(&fields);
    logLine("getLocalTimeFromString Output %s", spelledOut(time).c_str());
    return time;
}

bool GameUtils::isInSameDay(const long& a, const long& b) { return localDay(a) == localDay(b); }

// Counts midnights, where DayDiff divides elapsed seconds and takes the earlier time first: from
// 23:50 to 00:10 is 1 here, but about 0.014 there.
double GameUtils::dayDiff(double a, double b) {
    return static_cast<double>((localDay(static_cast<time_t>(a)) - localDay(static_cast<time_t>(b))).count());
}

float GameUtils::randomDoubleInRange(float low, float high) { return sharedRandom().between(low, high); }

int GameUtils::randomIntInRange(int first, int last) { return sharedRandom().among(first, last); }

void GameUtils::encodeUserDefault(const char* key, const std::string& value) {
    // The zero byte is encoded with the value: "5" is stored as "NQA=". A value with a zero byte
    // inside reads back only up to it.
    store().set(key, encodeBase64(value + '\0'));
}

std::string GameUtils::decodeUserDefault(const char* key) { return decodeString(store().get(key)); }

std::string GameUtils::decodeString(std::string text) {
    const std::string bytes = decodeBase64(text).value_or("");
    // Without a zero byte, find gives npos and the whole text is kept.
    return bytes.substr(0, bytes.find('\0'));
}

void GameUtils::setIntegerForKeyUserDefault(const char* key, int value) { encodeUserDefault(key, format("%i", value)); }

// Text that is empty or does not start with a number reads as 0, just like a stored 0.
int GameUtils::getIntegerForKeyUserDefault(const char* key) { return std::atoi(decodeUserDefault(key).c_str()); }

void GameUtils::setDoubleForKeyUserDefault(const char* key, double value) {
    encodeUserDefault(key, format("%.0lf", value));
}

double GameUtils::getDoubleForKeyUserDefault(const char* key) { return std::atof(decodeUserDefault(key).c_str()); }

jstring GameUtils::string2jString(JNIEnv* java, const std::string& text) { return toJavaString(java, text); }

std::string GameUtils::jString2String(JNIEnv* java, jstring text) { return fromJavaString(java, text); }

std::list<std::string> GameUtils::jStringArray2StringList(JNIEnv* java, jobjectArray texts) {
    const std::vector<std::string> converted = jStringArray2StringVector(java, texts);
    return {converted.begin(), converted.end()};
}

std::vector<std::string> GameUtils::jStringArray2StringVector(JNIEnv* java, jobjectArray texts) {
    std::vector<std::string> converted;
    // A null array counts as an empty one.
    for (jsize i = 0, count = texts ? java->GetArrayLength(texts) : 0; i < count; ++i) {
        const jobject text = java->GetObjectArrayElement(texts, i);
        converted.push_back(fromJavaString(java, static_cast<jstring>(text)));
        // Each element fetched takes up a local reference, and room for those is limited, so a
        // long array must release them as it goes.
        java->DeleteLocalRef(text);
    }
    return converted;
}

std::list<std::string> GameUtils::valueVector2StringList(const Value::Array& values) {
    std::list<std::string> texts;
    for (const Value& value : values) texts.push_back(value.asString());
    return texts;
}
