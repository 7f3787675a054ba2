/*
 * Turns text into rapidjson documents and back, for both allocators through the same templates.
 * Each text is read twice: a trial run that only measures the nesting, then the parse that builds
 * the document. Failure is never thrown but stays in the document, so callers ask HasParseError.
 */
#include "Classes/Utility/JsonHelper.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

using engine::logLine;

namespace {

// Stops a reader where the nesting gets too deep.
struct DepthGauge : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DepthGauge> {
    // Returning false makes the reader stop with kParseErrorTermination. Objects and arrays count
    // alike: level 256 passes, level 257 stops.
    bool StartObject() { return ++depth <= JsonHelper::kMaxDepth; }
    bool StartArray() { return StartObject(); }
    bool EndObject(rapidjson::SizeType) { return --depth >= 0; }
    bool EndArray(rapidjson::SizeType count) { return EndObject(count); }

    int depth = 0;
};

// Text that is too deep is cut off there, which leaves the document with an error at that place.
template <class Document>
Document parse(std::string text) {
    DepthGauge gauge;
    rapidjson::StringStream stream(text.c_str());
    const rapidjson::ParseResult trial = rapidjson::Reader().Parse(stream, gauge);
    // Of 300 opening brackets the first 257 are kept, and the parse below fails at the end of
    // them. Other errors need no cut, as that parse meets them itself.
    if (trial.Code() == rapidjson::kParseErrorTermination) text.resize(trial.Offset());

    Document document;
    // Parse replaces this value only when it succeeds, so a failed document is still an object,
    // with no members.
    document.SetObject();
    document.Parse(text.c_str());
    return document;
}

template <class Document>
Document parseOrComplain(const std::string& text, const char* function, int line) {
    Document document = parse<Document>(text);
    if (document.HasParseError()) {
        logLine("Assert failed: %s", engine::format("Json parse fail: %s", text.c_str()).c_str());
        logLine("Classes/Utility/JsonHelper function:%s line:%d", function, line);
    }
    return document;
}

template <class Document>
std::string compactText(const Document& document) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    // The writer escapes control characters, so no zero byte can end this text early.
    return buffer.GetString();
}

}  // namespace

rapidjson::Document JsonHelper::getDocumentFromFilename(const std::string& path) {
    // A file that cannot be read becomes empty text, which is a parse error too.
    auto document = parse<rapidjson::Document>(engine::readFile(path).value_or(""));
    if (document.HasParseError()) logLine("%s parse error!", path.c_str());
    return document;
}

rapidjson::Document JsonHelper::parseStringToJson(const std::string& text) {
    return parseOrComplain<rapidjson::Document>(text, __func__, __LINE__);
}

JsonHelper::HeapDocument JsonHelper::parseStringToDocumentType(const std::string& text) {
    return parseOrComplain<HeapDocument>(text, __func__, __LINE__);
}

rapidjson::Document JsonHelper::copyDocument(const rapidjson::Document& document) {
    rapidjson::Document copy;
    copy.CopyFrom(document, copy.GetAllocator());
    return copy;
}

std::string JsonHelper::convertDocumentToString(const rapidjson::Document& document) { return compactText(document); }

std::string JsonHelper::convertDocumentToString(const HeapDocument& document) { return compactText(document); }
