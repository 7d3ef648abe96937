// Before the game starts (a pre-js of the module): the settings folder is read in from
// IndexedDB, and the asset pack, which page.js began to fetch before the module itself, is
// written into the file system at /pack; for the test hook the script is fetched into /script.
Module["preRun"] = [].concat(Module["preRun"] || [], function() {
  FS.mkdir("/persist");
  FS.mount(IDBFS, {}, "/persist");
  addRunDependency("persist");
  FS.syncfs(true, function(error) {
    // Without the browser's storage the game still plays; its progress lasts until a reload.
    if (error) err("Settings: the browser's storage cannot be read: " + error);
    removeRunDependency("persist");
  });

  addRunDependency("pack");
  unpackInto("/pack").then(function() {
    removeRunDependency("pack");
  }, function(error) {
    Module["loadFailed"](error.message || String(error));
  });
});

// The game has chosen the voices of `folder` (such as "voices/fr"): the page fetches them,
// if it has not yet, into the pack.
Module["voicesWanted"] = function(folder) {
  Module["voiceBundleFor"](folder).then(function(fetched) {
    if (fetched) writeBundle("/pack", fetched[0], fetched[1]);
  }, function(error) {
    err("Audio: the voices of " + folder + " cannot be fetched: " + (error.message || error));
  });
};

// Writes each file of the bundles into the file system under `root`, making its folders.
function writeBundle(root, bundle, bytes) {
  for (const file of bundle.files) {
    const path = root + "/" + file.name;
    FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
    FS.writeFile(path, bytes.subarray(file.offset, file.offset + file.size));
  }
}

async function unpackInto(root) {
  FS.mkdir(root);
  for (const [bundle, bytes] of await Module["packArrival"]) writeBundle(root, bundle, bytes);

  const script = Module["scriptUrl"];
  if (script !== null && script !== undefined) {
    const response = await fetch(script);
    // A server answers a folder's name with a redirect to the folder and its listing.
    if (new URL(response.url).pathname.endsWith("/")) throw new Error(script + " is a folder, not a script");
    if (!response.ok) throw new Error(script + ": " + response.status + " " + response.statusText);
    FS.mkdir("/script");
    FS.writeFile("/script/" + script.split("/").pop(), new Uint8Array(await response.arrayBuffer()));
  }
}
