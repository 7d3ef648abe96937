// Before the game starts (a pre-js of the module): the settings folder is read in from
// IndexedDB, and the asset pack, listed in pack.json, is fetched into the file system at
// /pack with its progress shown; for the test hook the script is fetched into /script.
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
  fetchPack().then(function() {
    removeRunDependency("pack");
  }, function(error) {
    Module["loadFailed"](error.message || String(error));
  });
});

async function fetchBytes(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(url + ": " + response.status + " " + response.statusText);
  return new Uint8Array(await response.arrayBuffer());
}

async function fetchPack() {
  const index = JSON.parse(new TextDecoder().decode(await fetchBytes("pack.json")));
  FS.mkdir("/pack");
  let loaded = 0;
  Module["packProgress"](0, index.bytes);
  // A few requests at a time: quick on a local server, polite on a real one.
  const queue = index.files.slice();
  async function worker() {
    for (let file; (file = queue.shift());) {
      // A name may hold folders (voices/fr/...): each part is encoded on its own.
      const path = "/pack/" + file.name;
      FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
      FS.writeFile(path, await fetchBytes("pack/" + file.name.split("/").map(encodeURIComponent).join("/")));
      loaded += file.size;
      Module["packProgress"](loaded, index.bytes);
    }
  }
  await Promise.all(Array.from({length: 6}, worker));

  const script = Module["scriptUrl"];
  if (script !== null && script !== undefined) {
    FS.mkdir("/script");
    FS.writeFile("/script/" + script.split("/").pop(), await fetchBytes(script));
  }
}
