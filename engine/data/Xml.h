#pragma once

#include <pugixml.hpp>
#include <string>

namespace engine {

// Throws DataError, with the line, when the file is missing or is not XML.
pugi::xml_document readXml(const std::string& name);
// The same for the text of the file `name`.
pugi::xml_document parseXml(const std::string& name, const std::string& text);

}  // namespace engine
