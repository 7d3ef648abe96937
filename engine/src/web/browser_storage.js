// Writes the file system's IndexedDB folders back (emscripten's IDBFS). Write-backs never
// overlap: one asked for while another runs follows it.
mergeInto(LibraryManager.library, {
  $browserStorage__deps: ["$FS"],
  $browserStorage: {
    running: false,
    again: false,

    writeBack: function() {
      if (browserStorage.running) {
        browserStorage.again = true;
        return;
      }
      browserStorage.running = true;
      FS.syncfs(false, function(error) {
        if (error) err("Settings: cannot write the settings to the browser's storage: " + error);
        browserStorage.running = false;
        if (browserStorage.again) {
          browserStorage.again = false;
          browserStorage.writeBack();
        }
      });
    },
  },

  maternity_storage_write_back__deps: ["$browserStorage"],
  maternity_storage_write_back: function() {
    browserStorage.writeBack();
  },
});
