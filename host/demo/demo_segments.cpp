#include "demo/demo_segments.h"

namespace host {

const std::vector<DemoSegment>& demoSegments() {
    static const std::vector<DemoSegment> segments = {
        {"front screens",
#include "front.inc"
         , 0},
    };
    return segments;
}

}  // namespace host
