#include "engine/web/browser_settings.h"

// The browser side, in browser_storage.js.
extern "C" void maternity_storage_write_back();

namespace engine::web {

void BrowserSettings::flush() {
    file_.flush();
    writeBackBrowserStorage();
}

void writeBackBrowserStorage() { maternity_storage_write_back(); }

}  // namespace engine::web
