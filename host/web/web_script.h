#pragma once

#include <string>
#include <vector>

#include "webgl_canvas.h"

namespace host::web {

// The page's test hook: `maternity sim` with the arguments after "sim" (the page makes them
// from its query), its trace written as the simulator writes it. When the run ends the page
// gets the exit status, the trace and what went to the error stream (see page.js); the
// canvas keeps showing the last `shot`.
int scriptMain(const std::vector<std::string>& args, WebGlCanvas& canvas);

}  // namespace host::web
