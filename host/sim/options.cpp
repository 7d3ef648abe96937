#include "options.h"

#include <charconv>

#include "engine/decimal.h"

namespace host {

namespace {

template <class T>
bool parseWhole(const std::string& s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
}

bool parseWhole(const std::string& s, float& out) {
    const std::optional<float> number = engine::parseFloat(s);
    if (number) out = *number;
    return number.has_value();
}

std::vector<std::string> splitCommas(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const auto comma = s.find(',', start);
        const auto piece = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty()) out.push_back(piece);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace

std::optional<SettingOverride> parseSettingOverride(const std::string& keyValue) {
    const auto eq = keyValue.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    SettingOverride o;
    o.key = keyValue.substr(0, eq);
    const std::string value = keyValue.substr(eq + 1);
    if (value == "true" || value == "false") {
        o.type = SettingOverride::Type::Bool;
        o.boolValue = value == "true";
    } else if (parseWhole(value, o.intValue)) {
        o.type = SettingOverride::Type::Int;
    } else if (value.find('.') != std::string::npos && parseWhole(value, o.floatValue)) {
        o.type = SettingOverride::Type::Float;
    } else {
        return std::nullopt;
    }
    return o;
}

OptionsResult parseSimOptions(const std::vector<std::string>& args, std::string defaultAssets) {
    OptionsResult r;
    r.options.assets = std::move(defaultAssets);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        auto fail = [&](const std::string& why) {
            r.error = why;
            return r;
        };
        if (a == "--seed" || a == "--lang" || a == "--surface" || a == "--settings" || a == "--set" ||
            a == "--assets" || a == "--trace" || a == "--missing-java") {
            auto v = value();
            if (!v) return fail(a + " needs a value");
            if (a == "--seed") {
                if (!parseWhole(*v, r.options.seed)) return fail("--seed needs a whole number");
            } else if (a == "--lang") {
                r.options.lang = *v;
            } else if (a == "--surface") {
                const auto x = v->find('x');
                if (x == std::string::npos || !parseWhole(v->substr(0, x), r.options.surfaceWidth) ||
                    !parseWhole(v->substr(x + 1), r.options.surfaceHeight) || r.options.surfaceWidth <= 0 ||
                    r.options.surfaceHeight <= 0)
                    return fail("--surface needs WIDTHxHEIGHT in pixels");
            } else if (a == "--settings") {
                r.options.settingsFile = *v;
            } else if (a == "--set") {
                auto o = parseSettingOverride(*v);
                if (!o) return fail("--set needs KEY=VALUE with true, false, an integer or a decimal");
                r.options.overrides.push_back(*o);
            } else if (a == "--assets") {
                r.options.assets = *v;
            } else if (a == "--trace") {
                r.options.traceFile = *v;
            } else {
                r.options.missingJava = splitCommas(*v);
            }
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return fail("unknown option " + a);
        } else if (!r.options.script) {
            if (a != "-") r.options.script = a;
        } else {
            return fail("only one script may be given");
        }
    }
    return r;
}

}  // namespace host
