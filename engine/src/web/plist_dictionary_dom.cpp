// The browser build has no pugixml: the browser's own XML parser reads the property list and
// hands its dictionary back as JSON.
#include <cstdlib>
#include <memory>
#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "../plist_dictionary.h"

namespace engine {

namespace {

// {"problem": text} or {"entries": [[key, element, text], ...]}, in a malloc'd string.
// clang-format off
EM_JS(char*, maternity_parse_plist, (const char* xml), {
    const doc = new DOMParser().parseFromString(UTF8ToString(xml), "application/xml");
    const failure = doc.getElementsByTagName("parsererror")[0];
    let result;
    if (failure) {
        // DOMParser does not throw on bad input; it returns a document that holds a parsererror
        // element. Only the first line of that element's text goes into the message.
        result = {problem: "malformed XML: " + failure.textContent.trim().split("\n")[0]};
    } else {
        const root = doc.documentElement;
        // `children` is an HTMLCollection, which has no find method, so Array's is borrowed. Only
        // direct children of the plist element count: a dict nested deeper is not taken for the
        // root.
        const dict = root.nodeName === "plist" ?
            Array.prototype.find.call(root.children, (child) => child.nodeName === "dict") : undefined;
        if (!dict) {
            result = {problem: "not a property list with a dictionary"};
        } else {
            const entries = [];
            for (const key of dict.children) {
                if (key.nodeName !== "key") continue;
                const value = key.nextElementSibling;
                // A key with no value after it is dropped. For key a, key b, string x, the element
                // after a is another key, so only ["b", "string", "x"] is pushed. A nested array
                // or dict arrives as its joined text.
                if (value && value.nodeName !== "key") entries.push([key.textContent, value.nodeName, value.textContent]);
            }
            result = {entries: entries};
        }
    }
    const json = JSON.stringify(result);
    const size = lengthBytesUTF8(json) + 1;
    const text = _malloc(size);
    stringToUTF8(json, text, size);
    return text;
});
// clang-format on

}  // namespace

std::optional<PlistDictionary> parsePlistDictionary(std::string_view xml, std::string& problem) {
    // The copy gives the view a terminating zero and lives until the call returns. The reply was
    // allocated with _malloc on the JavaScript side, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> reply(maternity_parse_plist(std::string(xml).c_str()),
                                                            &std::free);
    // With exceptions turned off, a syntax error gives a discarded value, which the is_object test
    // below catches.
    const nlohmann::json parsed = nlohmann::json::parse(reply.get(), nullptr, false);
    if (!parsed.is_object() || parsed.contains("problem")) {
        problem = parsed.is_object() ? parsed["problem"].get<std::string>() : "unreadable reply";
        return std::nullopt;
    }
    PlistDictionary values;
    // Entries come in document order, so a repeated key ends up with its last value.
    for (const auto& entry : parsed["entries"])
        values[entry[0].get<std::string>()] = {entry[1].get<std::string>(), entry[2].get<std::string>()};
    return values;
}

}  // namespace engine
