// The page around the game: loading progress, the canvas letterboxed at 3:4, the player's
// input, and the test hook (?script=FILE.sim plays a simulator script; the trace goes into
// <pre id="trace">).
"use strict";

const canvas = document.getElementById("canvas");
const query = new URLSearchParams(location.search);
const scriptUrl = query.get("script");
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
    showStatus("The game cannot be loaded: " + reason);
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

layout();
