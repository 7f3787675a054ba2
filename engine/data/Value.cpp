/*
 * Turns a property list's XML into a tree of Values and converts their text on demand.
 * readPropertyList checks the text and its root, then readValue descends through dictionaries and
 * arrays, throwing DataError at an element of unknown kind. Lookups do not throw for a miss: they
 * give the shared empty value, so a chain such as value["a"]["b"] needs no checks between.
 */
#include "engine/data/Value.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Xml.h"

namespace engine {
namespace {

constexpr int kMaxNesting = 64;
const Value kEmpty;

Value readValue(const std::string& file, pugi::xml_node element, int nesting) {
    if (nesting > kMaxNesting) throw DataError(file, "its values are nested too deeply");
    const std::string_view kind = element.name();
    if (kind == "dict") {
        Value::Dictionary dictionary;
        for (pugi::xml_node key : element.children("key")) {
            // A key with nothing after it passes on a null node, whose empty name ends in the
            // DataError below. A repeated key keeps its last value.
            dictionary[key.text().get()] = readValue(file, key.next_sibling(), nesting + 1);
        }
        return Value(std::move(dictionary));
    }
    if (kind == "array") {
        Value::Array array;
        for (pugi::xml_node item : element.children()) array.push_back(readValue(file, item, nesting + 1));
        return Value(std::move(array));
    }
    if (kind == "true" || kind == "false") return Value(kind == "true" ? "1" : "0");
    if (kind == "string" || kind == "integer" || kind == "real" || kind == "date" || kind == "data") {
        return Value(std::string(element.text().get()));
    }
    throw DataError(file, format("a property-list value is expected in <%s>", element.parent().name()));
}

}  // namespace

// 3000000000 gives INT_MAX, where a bare cast would wrap to a negative number.
int Value::asInt() const { return static_cast<int>(std::clamp<int64_t>(asInt64(), INT_MIN, INT_MAX)); }

int64_t Value::asInt64() const { return std::strtoll(text.c_str(), nullptr, 10); }

// Not strtof: a host may have set a locale with a decimal comma.
float Value::asFloat() const {
    float number = 0;
    // from_chars takes neither leading blanks nor a plus sign, so " +1.5" is read from index 2.
    // Without a readable number in range the result stays 0.
    const size_t start = std::min(text.find_first_not_of(" \t\r\n+"), text.size());
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

const Value& Value::operator[](const std::string& key) const {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? kEmpty : found->second;
}

const Value& Value::at(size_t index) const { return index < array.size() ? array[index] : kEmpty; }

Value readPropertyList(const std::string& name) {
    const std::string text = readRequiredFile(name);
    if (text.starts_with("bplist")) throw DataError(name, "it is a binary property list; only XML ones are read");
    const pugi::xml_document document = parseXml(name, text);
    if (!document.child("plist")) throw DataError(name, "it is not a property list");
    return readValue(name, document.child("plist").first_child(), 0);
}

}  // namespace engine
