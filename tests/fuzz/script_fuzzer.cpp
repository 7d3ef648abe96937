// libFuzzer target: the simulator's script reader takes any text; what it takes is within the
// bounds a run relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "sim/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const host::ParsedScript script = host::parseScript(in);
    for (const host::Command& c : script.commands)
        if (!(c.seconds >= 0 && c.seconds <= host::kMaxWaitSeconds) || c.frames < 0 || c.frames > host::kMaxFrames)
            std::abort();
    return 0;
}
