// The browser side of engine::web::WebAudio: one music source and a bounded set of effect
// sources, each through its channel's gain. Sounds are read from the module's file system
// and decoded by the browser, once per file.
mergeInto(LibraryManager.library, {
  $webAudio__deps: ["$FS"],
  $webAudio: {
    context: null,
    musicGain: null,
    effectsGain: null,
    voices: 0,
    decoded: null, // Map: path -> Promise of an AudioBuffer, or of null when it cannot be decoded
    music: null, // {path, loop, source}
    effects: null, // Map: id -> {loop, source}, in the order they were started

    running: function() {
      return webAudio.context.state === "running";
    },

    buffer: function(path) {
      let pending = webAudio.decoded.get(path);
      if (!pending) {
        pending = new Promise(function(resolve) {
          let bytes;
          try {
            bytes = FS.readFile(path);
          } catch (e) {
            err("Audio: cannot load sound \"" + path + "\"");
            resolve(null);
            return;
          }
          webAudio.context.decodeAudioData(bytes.buffer, resolve, function() {
            err("Audio: cannot decode sound \"" + path + "\"");
            resolve(null);
          });
        });
        webAudio.decoded.set(path, pending);
      }
      return pending;
    },

    source: function(buffer, loop, gain) {
      const source = webAudio.context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      source.connect(gain);
      source.start();
      return source;
    },

    stop: function(entry) {
      if (entry && entry.source) {
        entry.source.onended = null;
        entry.source.stop();
        entry.source.disconnect();
      }
    },
  },

  maternity_audio_open__deps: ["$webAudio"],
  maternity_audio_open: function(voices) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    webAudio.context = new Context();
    webAudio.voices = voices;
    webAudio.decoded = new Map();
    webAudio.effects = new Map();
    webAudio.musicGain = webAudio.context.createGain();
    webAudio.effectsGain = webAudio.context.createGain();
    webAudio.musicGain.connect(webAudio.context.destination);
    webAudio.effectsGain.connect(webAudio.context.destination);
    // Browsers start a page's audio only from a gesture.
    const resume = function() {
      if (!webAudio.running()) webAudio.context.resume();
    };
    for (const type of ["pointerdown", "touchend", "keydown"]) window.addEventListener(type, resume, true);
    return 1;
  },

  maternity_audio_play_music__deps: ["$webAudio"],
  maternity_audio_play_music: function(path, loop) {
    webAudio.stop(webAudio.music);
    const music = {path: UTF8ToString(path), loop: !!loop, source: null};
    webAudio.music = music;
    webAudio.buffer(music.path).then(function(buffer) {
      if (buffer && webAudio.music === music) music.source = webAudio.source(buffer, music.loop, webAudio.musicGain);
    });
  },

  maternity_audio_stop_music__deps: ["$webAudio"],
  maternity_audio_stop_music: function() {
    webAudio.stop(webAudio.music);
    webAudio.music = null;
  },

  maternity_audio_music_volume__deps: ["$webAudio"],
  maternity_audio_music_volume: function(volume) {
    webAudio.musicGain.gain.value = volume;
  },

  maternity_audio_play_effect__deps: ["$webAudio"],
  maternity_audio_play_effect: function(id, path, loop) {
    // Before the first gesture a one-shot effect would only pile up until then.
    if (!loop && !webAudio.running()) return;
    if (webAudio.effects.size >= webAudio.voices) {
      const [oldest, entry] = webAudio.effects.entries().next().value;
      webAudio.stop(entry);
      webAudio.effects.delete(oldest);
    }
    const effect = {loop: !!loop, source: null};
    webAudio.effects.set(id, effect);
    webAudio.buffer(UTF8ToString(path)).then(function(buffer) {
      if (webAudio.effects.get(id) !== effect) return;
      if (!buffer) {
        webAudio.effects.delete(id);
        return;
      }
      effect.source = webAudio.source(buffer, effect.loop, webAudio.effectsGain);
      effect.source.onended = function() {
        if (webAudio.effects.get(id) === effect) webAudio.effects.delete(id);
      };
    });
  },

  maternity_audio_stop_effect__deps: ["$webAudio"],
  maternity_audio_stop_effect: function(id) {
    webAudio.stop(webAudio.effects.get(id));
    webAudio.effects.delete(id);
  },

  maternity_audio_stop_all_effects__deps: ["$webAudio"],
  maternity_audio_stop_all_effects: function() {
    webAudio.effects.forEach(webAudio.stop);
    webAudio.effects.clear();
  },

  maternity_audio_preload__deps: ["$webAudio"],
  maternity_audio_preload: function(path) {
    webAudio.buffer(UTF8ToString(path));
  },

  maternity_audio_effects_volume__deps: ["$webAudio"],
  maternity_audio_effects_volume: function(volume) {
    webAudio.effectsGain.gain.value = volume;
  },
});
