/*
 * Reads a property list with pugixml and flattens its top dictionary into a map from key to
 * element name and text.
 */
#include <string_view>

#include <pugixml.hpp>

#include "plist_dictionary.h"

namespace engine {

std::optional<PlistDictionary> parsePlistDictionary(std::string_view xml, std::string& problem) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        problem = std::string("malformed XML: ") + parsed.description();
        return std::nullopt;
    }
    // pugixml returns a null node for a missing child, and asking that for a child is allowed, so
    // one test covers both levels.
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        problem = "not a property list with a dictionary";
        return std::nullopt;
    }
    PlistDictionary values;
    // A key takes the node right after it as its value. A key followed by another key, or by
    // nothing, is skipped.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        if (value && std::string_view(value.name()) != "key")
            values[key.child_value()] = {value.name(), value.child_value()};
    }
    return values;
}

}  // namespace engine
