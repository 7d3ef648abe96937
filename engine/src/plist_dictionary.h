#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// One value of a property-list dictionary: its element ("real", "integer", "string", "true",
// "false", ...) and its text.
struct PlistValue {
    std::string element;
    std::string text;
};

using PlistDictionary = std::unordered_map<std::string, PlistValue>;

// The top dictionary of the XML property list `xml`; a key given twice keeps its last value.
// Nothing, with the reason in `problem`, when the text is not XML ("malformed XML: ...") or
// holds no dictionary. Each platform parses with the XML reader it has.
std::optional<PlistDictionary> parsePlistDictionary(std::string_view xml, std::string& problem);

}  // namespace engine
