// libFuzzer target: the settings reader takes any text without a crash or a leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> dropped;
    (void)engine::parseSettings(std::string_view(reinterpret_cast<const char*>(data), size), dropped);
    return 0;
}
