#pragma once

#include <rapidjson/document.h>

#include <string>

// Reads and writes JSON without ever failing: text that cannot be parsed gives a document that holds the error, and a
// member that is missing or of another type gives the default.
class JsonHelper {
public:
    using HeapDocument = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::CrtAllocator>;
    // A value or a document, of either allocator.
    template <class Allocator>
    using Json = rapidjson::GenericValue<rapidjson::UTF8<>, Allocator>;

    // Anything nested deeper is a parse error: parsing, copying, writing and freeing all recurse.
    static constexpr int kMaxDepth = 256;

    static rapidjson::Document getDocumentFromFilename(const std::string& path);
    static rapidjson::Document parseStringToJson(const std::string& text);
    static HeapDocument parseStringToDocumentType(const std::string& text);
    static rapidjson::Document copyDocument(const rapidjson::Document& document);
    static std::string convertDocumentToString(const rapidjson::Document& document);
    static std::string convertDocumentToString(const HeapDocument& document);

    template <class Allocator>
    static const Json<Allocator>& getValue(const Json<Allocator>& object, const std::string& key) {
        static const Json<Allocator> null;
        if (!object.IsObject()) return null;
        const auto member = object.FindMember(Json<Allocator>(rapidjson::StringRef(key.data(), key.size())));
        return member == object.MemberEnd() ? null : member->value;
    }

    template <class Allocator>
    static std::string getString(const Json<Allocator>& object, const std::string& key, const std::string& fallback) {
        const auto& value = getValue(object, key);
        return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : fallback;
    }

    template <class Allocator>
    static int getInt(const Json<Allocator>& object, const std::string& key, int fallback) {
        const auto& value = getValue(object, key);
        return value.IsInt() ? value.GetInt() : fallback;
    }

    // A number written without a fraction or an exponent does not qualify.
    template <class Allocator>
    static double getDouble(const Json<Allocator>& object, const std::string& key, float fallback) {
        const auto& value = getValue(object, key);
        return value.IsDouble() ? value.GetDouble() : fallback;
    }

    template <class Allocator>
    static bool getBool(const Json<Allocator>& object, const std::string& key, bool fallback) {
        const auto& value = getValue(object, key);
        return value.IsBool() ? value.GetBool() : fallback;
    }
};
