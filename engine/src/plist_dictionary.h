#pragma once

#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

// One value of a property-list dictionary: its element ("real", "integer", "string", "true",
// "false", ...) and its text.
struct PlistValue {
    std::string element;
    std::string text;
};

using PlistDictionary = std::unordered_map<std::string, PlistValue>;

// The top dictionary of the XML property list at `path`; a key given twice keeps its last
// value. Nothing, with the reason in `problem`, when the file is missing ("file not found"),
// is not XML ("malformed XML: ...") or holds no dictionary. Each platform parses with the
// XML reader it has.
std::optional<PlistDictionary> readPlistDictionary(const std::string& path, std::string& problem);

} // namespace engine
