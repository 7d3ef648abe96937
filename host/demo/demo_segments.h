#pragma once

#include <string_view>
#include <vector>

namespace host {

// One stretch of the scripted play. A phase segment ends with its phase complete, so
// "Completlevel" must have reached `completes` by then.
struct DemoSegment {
    std::string_view name;
    std::string_view script;
    int completes;  // 0 for the front-end stretch
};

const std::vector<DemoSegment>& demoSegments();

}  // namespace host
