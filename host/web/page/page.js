// The page around the game: loading progress, the canvas letterboxed at 3:4, the player's
// input, and the test hook (?script=FILE.sim plays a simulator script; the trace goes into
// <pre id="trace">).
"use strict";

const canvas = document.getElementById("canvas");
const query = new URLSearchParams(location.search);
const scriptUrl = query.get("script");

// The folder the page keeps in IndexedDB, and the settings file in it (see preload.js).
const storeFolder = "/persist";
const storeFile = "/persist/settings.json";
// The simulator's options that name a file in the module's file system.
const fileOptions = new Set(["settings", "trace", "assets"]);

// The absolute path `path` names in the module's file system, whose working folder is "/".
function normalPath(path) {
  const parts = [];
  for (const part of path.split("/")) {
    if (part === "" || part === ".") continue;
    if (part === "..") parts.pop();
    else parts.push(part);
  }
  return "/" + parts.join("/");
}

function inStoreFolder(path) {
  const normal = normalPath(path);
  return normal === storeFolder || normal.startsWith(storeFolder + "/");
}

// Why a test-hook link asks for more than a player could do, or null: the script comes from
// the page's own folder, and the run neither writes into the page's store nor changes it.
function linkRefusal() {
  if (scriptUrl === "") return "the script parameter names no script";
  const segments = scriptUrl.split(/[\\/]/);
  if (segments.some((s) => { try { return decodeURIComponent(s) === ".."; } catch (e) { return true; } }))
    return "the script may not climb out of the page's folder with \"..\"";
  let url;
  try {
    url = new URL(scriptUrl, location.href);
  } catch (e) {
    return "the script's address cannot be read";
  }
  const folder = location.pathname.slice(0, location.pathname.lastIndexOf("/") + 1);
  if (url.origin !== location.origin || !/^https?:$/.test(url.protocol) || !url.pathname.startsWith(folder))
    return "the script must come from the page's own folder";
  if (url.pathname.endsWith("/")) return "the script parameter names a folder, not a script";
  let onStore = false;
  for (const [key, value] of query) {
    if (!fileOptions.has(key)) continue;
    if (key === "settings" && normalPath(value) === storeFile) onStore = true;
    else if (inStoreFolder(value)) return key + "= may not name the page's store (" + storeFolder + ")";
  }
  if (onStore && query.has("set")) return "set= cannot change the page's real store";
  return null;
}
// Touches, the back key, visibility and size reach the game only once it plays.
let playing = false;
let failed = false;

function showStatus(text) {
  document.getElementById("status").textContent = text;
}

// The largest 3:4 rectangle the window holds, centred; the drawing buffer in device pixels.
function layout() {
  const width = Math.min(window.innerWidth, window.innerHeight * 3 / 4);
  const height = width * 4 / 3;
  canvas.style.width = width + "px";
  canvas.style.height = height + "px";
  canvas.style.left = (window.innerWidth - width) / 2 + "px";
  canvas.style.top = (window.innerHeight - height) / 2 + "px";
  if (scriptUrl !== null) return; // the script's surface size is the drawing buffer's
  const ratio = window.devicePixelRatio || 1;
  const pixelsWide = Math.max(1, Math.round(width * ratio));
  const pixelsHigh = Math.max(1, Math.round(height * ratio));
  if (canvas.width === pixelsWide && canvas.height === pixelsHigh) return;
  canvas.width = pixelsWide;
  canvas.height = pixelsHigh;
  if (playing) Module._maternity_resize(pixelsWide, pixelsHigh);
}

// "sim", each other query parameter as its option (?seed=3&set=Completlevel=2 gives
// --seed 3 --set Completlevel=2), then the script fetched into the file system.
function simulatorArguments() {
  const args = ["sim"];
  for (const [key, value] of query) {
    if (key !== "script") args.push("--" + key, value);
  }
  args.push("/script/" + scriptUrl.split("/").pop());
  return args;
}

// Mouse, pen and fingers alike: each pointer is one finger, numbered from 0.
const fingers = new Map();

function fingerFor(pointerId) {
  let id = 0;
  const taken = new Set(fingers.values());
  while (taken.has(id)) ++id;
  fingers.set(pointerId, id);
  return id;
}

function deliverTouch(phase, event) {
  const rect = canvas.getBoundingClientRect();
  const x = (event.clientX - rect.left) * canvas.width / rect.width;
  const y = (event.clientY - rect.top) * canvas.height / rect.height;
  Module._maternity_touch(phase, fingers.get(event.pointerId), x, y);
}

canvas.addEventListener("pointerdown", (event) => {
  if (!playing || event.button !== 0 || fingers.has(event.pointerId)) return;
  event.preventDefault();
  canvas.focus();
  canvas.setPointerCapture(event.pointerId);
  fingerFor(event.pointerId);
  deliverTouch(0, event);
});
canvas.addEventListener("pointermove", (event) => {
  if (playing && fingers.has(event.pointerId)) deliverTouch(1, event);
});
for (const [type, phase] of [["pointerup", 2], ["pointercancel", 3]]) {
  canvas.addEventListener(type, (event) => {
    if (!playing || !fingers.has(event.pointerId)) return;
    deliverTouch(phase, event);
    fingers.delete(event.pointerId);
  });
}
canvas.addEventListener("contextmenu", (event) => event.preventDefault());

// Escape and Backspace are the back key, and so is the browser's back gesture: the page
// keeps an entry of its own on the history to catch it.
window.addEventListener("keydown", (event) => {
  if (!playing || event.repeat || (event.key !== "Escape" && event.key !== "Backspace")) return;
  event.preventDefault();
  Module._maternity_back();
});
window.addEventListener("popstate", () => {
  if (!playing) return;
  history.pushState({maternity: true}, "");
  Module._maternity_back();
});

document.addEventListener("visibilitychange", () => {
  if (playing) Module._maternity_visible(document.visibilityState === "visible" ? 1 : 0);
});
window.addEventListener("resize", layout);

var Module = {
  canvas: canvas,
  arguments: scriptUrl === null ? [] : simulatorArguments(),
  scriptUrl: scriptUrl,

  packProgress: function(loaded, total) {
    document.getElementById("progress").value = total > 0 ? loaded / total : 1;
    showStatus("Loading… " + Math.round(loaded / 1048576 * 10) / 10 + " of " +
               Math.round(total / 1048576 * 10) / 10 + " MB");
  },

  loadFailed: function(reason) {
    failed = true;
    showStatus("The game cannot be loaded: " + reason);
    // A driver waiting for the script's end learns of it at once.
    if (scriptUrl !== null) Module["scriptEnded"](1, "", "maternity: " + reason + "\n");
  },

  cannotPlay: function(reason) {
    failed = true;
    document.getElementById("progress").hidden = true;
    showStatus("The game cannot be played here: " + reason);
  },

  // The game's frame loop is running (or the script has ended).
  postRun: function() {
    if (failed) return;
    document.getElementById("loading").classList.add("done");
    if (scriptUrl !== null) return;
    playing = true;
    history.pushState({maternity: true}, "");
  },

  scriptEnded: function(status, trace, errors) {
    document.getElementById("trace").textContent = trace;
    document.getElementById("errors").textContent = errors;
    document.body.dataset.scriptStatus = status;
  },
};

async function fetchJson(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(url + ": " + response.status + " " + response.statusText);
  return response.json();
}

// The bytes of a bundle, read as they stream in; `arrived` is told each piece's size.
async function fetchBundle(bundle, arrived) {
  const response = await fetch(bundle.file);
  if (!response.ok) throw new Error(bundle.file + ": " + response.status + " " + response.statusText);
  const bytes = new Uint8Array(bundle.bytes);
  let at = 0;
  for (const reader = response.body.getReader();;) {
    const {done, value} = await reader.read();
    if (done) break;
    if (at + value.length > bytes.length) throw new Error(bundle.file + " is longer than pack.json says");
    bytes.set(value, at);
    at += value.length;
    arrived(value.length);
  }
  if (at !== bytes.length) throw new Error(bundle.file + " is shorter than pack.json says");
  return bytes;
}

// The voices' folder codes in the order of the language index (0 Chinese ... 9 Hindi); every
// other index speaks English, the files as named.
const voiceCodes = ["zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi"];

// The language index the title will start in: the player's stored pick, else the browser's
// language. Read from IndexedDB before the game mounts it, and let go again at once.
function startingLanguage() {
  const device = voiceCodes.indexOf((navigator.language || "en").split("-")[0].toLowerCase());
  const fallback = device >= 0 ? device : 10;
  return new Promise((resolve) => {
    let opened;
    try {
      opened = indexedDB.open(storeFolder);
    } catch (e) {
      resolve(fallback);
      return;
    }
    opened.onerror = () => resolve(fallback);
    opened.onsuccess = () => {
      const db = opened.result;
      const done = (index) => {
        db.close();
        resolve(index);
      };
      if (!db.objectStoreNames.contains("FILE_DATA")) return done(fallback);
      const read = db.transaction("FILE_DATA").objectStore("FILE_DATA").get(storeFile);
      read.onerror = () => done(fallback);
      read.onsuccess = () => {
        try {
          const stored = JSON.parse(new TextDecoder().decode(read.result.contents));
          const pick = stored.MyMultiLanguageID;
          done(stored.IsLocalAppLanguage === true && Number.isInteger(pick) ? pick : fallback);
        } catch (e) {
          done(fallback);
        }
      };
    };
  });
}

// The bundle of a voices folder ("voices/fr"), if the pack has one.
function voiceBundle(index, folder) {
  return index.bundles.find((bundle) => bundle.file === "voices-" + folder.split("/").pop() + ".bin");
}

// The pack's bundles the game needs before its first frame, as [bundle, bytes] pairs: the
// pack and the voices the title starts in. A script run takes every language's voices, so that
// what it plays never depends on how soon a download ends.
async function fetchPack() {
  const index = await Module["packIndex"];
  const language = scriptUrl === null ? await startingLanguage() : null;
  const wanted = index.bundles.filter((bundle) => bundle.file === "pack.bin" ||
      scriptUrl !== null || bundle.file === "voices-" + voiceCodes[language] + ".bin");
  for (const bundle of wanted) voicesAsked.add(bundle.file);
  const total = wanted.reduce((sum, bundle) => sum + bundle.bytes, 0);
  let loaded = 0;
  Module["packProgress"](0, total);
  return Promise.all(wanted.map(async (bundle) => [bundle, await fetchBundle(bundle, (bytes) => {
    loaded += bytes;
    Module["packProgress"](loaded, total);
  })]));
}

layout();
if (scriptUrl !== null) {
  const refusal = linkRefusal();
  if (refusal !== null) {
    failed = true;
    document.getElementById("progress").hidden = true;
    showStatus("This link cannot be played: " + refusal);
    Module["scriptEnded"](2, "", "maternity: " + refusal + "\n");
  }
}
// The game itself is loaded only for a link it may play; its pack is on its way meanwhile.
// Bundles asked for so far, the first ones before the game starts.
const voicesAsked = new Set();

// The game speaks another language now: its voices are fetched once, and play as soon as they
// are in; until then the prompts speak English.
Module["voiceBundleFor"] = async function(folder) {
  const bundle = voiceBundle(await Module["packIndex"], folder);
  if (!bundle || voicesAsked.has(bundle.file)) return null;
  voicesAsked.add(bundle.file);
  return [bundle, await fetchBundle(bundle, () => {})];
};

if (!failed) {
  Module["packIndex"] = fetchJson("pack.json");
  Module["packArrival"] = fetchPack();
  Module["packArrival"].catch((error) => Module["loadFailed"](error.message || String(error)));
  const game = document.createElement("script");
  game.src = "maternity.js";
  game.async = true;
  document.body.appendChild(game);
}
