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
      FS.writeFile("/pack/" + file.name, await fetchBytes("pack/" + encodeURIComponent(file.name)));
      loaded += file.size;
      Module["packProgress"](loaded, index.bytes);
    }
  }
  await Promise.all(Array.from({length: 6}, worker));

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
