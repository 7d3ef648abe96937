#pragma once

#include <string>

#include "temp_dir.h"

namespace test {

// A folder of plain pictures for the tests, made on demand: the engine reads a picture's
// name and size from the file, so a test that checks pictures or hit boxes needs one.
class TestPictures {
public:
    static TestPictures& instance();
    const std::string& folder() const { return folder_; }
    // Writes `file` as a width x height picture unless it is already there.
    void add(const std::string& file, int width, int height);

private:
    TestPictures() = default;
    TempDir dir_;
    std::string folder_ = dir_.path().string();
};

}  // namespace test
