#pragma once

#include <filesystem>

#include "engine/file_settings.h"

namespace engine::web {

// FileSettings whose file lies in a folder the page keeps in the browser's IndexedDB
// (emscripten's IDBFS, mounted and read in before the game starts): every flush writes the
// file, then the folder back to IndexedDB, so progress survives a reload. A write-back still
// running when the next flush comes is followed by one more, never overlapped; one that fails
// is reported on the browser's console and the next flush tries again.
class BrowserSettings final : public SettingsStore {
public:
    explicit BrowserSettings(std::filesystem::path file) : file_(std::move(file)) {}

    bool has(const std::string& key) const override { return file_.has(key); }
    bool getBool(const std::string& key) const override { return file_.getBool(key); }
    int getInt(const std::string& key) const override { return file_.getInt(key); }
    float getFloat(const std::string& key) const override { return file_.getFloat(key); }
    void setBool(const std::string& key, bool value) override { file_.setBool(key, value); }
    void setInt(const std::string& key, int value) override { file_.setInt(key, value); }
    void setFloat(const std::string& key, float value) override { file_.setFloat(key, value); }
    void flush() override;

private:
    FileSettings file_;
};

// Writes the page's IndexedDB folders back, as every BrowserSettings flush does after writing
// its file; for files written there by other means.
void writeBackBrowserStorage();

}  // namespace engine::web
