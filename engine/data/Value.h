#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// A value of a property list: a text, an array or a dictionary. Numbers are held as their text, and the truth values
// <true/> and <false/> as "1" and "0".
// Whatever is missing reads as an empty value, which converts to 0.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value>;

    Value() = default;
    explicit Value(std::string content) : text(std::move(content)) {}
    explicit Value(Array content) : array(std::move(content)) {}
    explicit Value(Dictionary content) : dictionary(std::move(content)) {}

    const std::string& asString() const { return text; }
    int asInt() const;        // by the leading digits
    int64_t asInt64() const;  // the same in 64 bits; both stop at their largest number instead of wrapping round
    float asFloat() const;
    bool asBool() const { return text == "true" || asInt() != 0; }
    const Array& asArray() const { return array; }
    const Dictionary& asDictionary() const { return dictionary; }

    const Value& operator[](const std::string& key) const;
    const Value& at(size_t index) const;

private:
    std::string text;
    Array array;
    Dictionary dictionary;
};

// Reads an XML property list. Throws DataError when it is missing, damaged or binary.
Value readPropertyList(const std::string& name);

}  // namespace engine
