/*
 * Holds the demo's scripts in playing order, which is also the order of the phases. Each .inc file
 * is pasted in as the initialiser of script, so its content must be a string expression.
 */
#include "demo/demo_segments.h"

namespace host {

const std::vector<DemoSegment>& demoSegments() {
    static const std::vector<DemoSegment> segments = {
        {"front screens",
#include "front.inc"
         , 0},
        {"check-up",
#include "checkup.inc"
         , 1},
        {"examination",
#include "examination.inc"
         , 2},
        {"delivery",
#include "delivery.inc"
         , 3},
        {"new-born care",
#include "care.inc"
         , 4},
    };
    return segments;
}

}  // namespace host
