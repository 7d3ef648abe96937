#include <string_view>

#include <pugixml.hpp>

#include "plist_dictionary.h"

namespace engine {

std::optional<PlistDictionary> readPlistDictionary(const std::string& path, std::string& problem) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (parsed.status == pugi::status_file_not_found) {
        problem = "file not found";
        return std::nullopt;
    }
    if (!parsed) {
        problem = std::string("malformed XML: ") + parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        problem = "not a property list with a dictionary";
        return std::nullopt;
    }
    PlistDictionary values;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        if (value && std::string_view(value.name()) != "key")
            values[key.child_value()] = {value.name(), value.child_value()};
    }
    return values;
}

} // namespace engine
