/*
 * Parses XML from a file or from text already read, and turns a parse error into a DataError that
 * gives its line.
 */
#include "engine/data/Xml.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/data/Files.h"

namespace engine {

pugi::xml_document readXml(const std::string& name) { return parseXml(name, readRequiredFile(name)); }

pugi::xml_document parseXml(const std::string& name, const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw DataError(name, format("line %td: %s", line, result.description()));
    }
    return document;
}

}  // namespace engine
