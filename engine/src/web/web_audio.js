// The browser side of engine::web::WebAudio: one music source and a bounded set of effect
// sources, each through its channel's gain. Each sound's file is handed over once by the game
// and decoded by the browser.
mergeInto(LibraryManager.library, {
  $webAudio: {
    context: null,
    musicGain: null,
    effectsGain: null,
    voices: 0,
    decoded: null, // Map: file -> Promise of an AudioBuffer, or of null when it cannot be read or decoded
    music: null, // {file, loop, source}
    effects: null, // Map: id -> {loop, source}, in the order they were started

    running: function() {
      return webAudio.context.state === "running";
    },

    buffer: function(file) {
      return webAudio.decoded.get(file) || Promise.resolve(null);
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

  maternity_audio_load__deps: ["$webAudio"],
  maternity_audio_load: function(file, bytes, size) {
    const name = UTF8ToString(file);
    if (size < 0) {
      err("Audio: cannot load sound \"" + name + "\"");
      webAudio.decoded.set(name, Promise.resolve(null));
      return;
    }
    // A copy of its own: the module's memory may grow and move, and the game frees its bytes.
    const copy = HEAPU8.slice(bytes, bytes + size);
    webAudio.decoded.set(name, new Promise(function(resolve) {
      webAudio.context.decodeAudioData(copy.buffer, resolve, function() {
        err("Audio: cannot decode sound \"" + name + "\"");
        resolve(null);
      });
    }));
  },

  maternity_audio_play_music__deps: ["$webAudio"],
  maternity_audio_play_music: function(file, loop) {
    webAudio.stop(webAudio.music);
    const music = {file: UTF8ToString(file), loop: !!loop, source: null};
    webAudio.music = music;
    webAudio.buffer(music.file).then(function(buffer) {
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
  maternity_audio_play_effect: function(id, file, loop) {
    // Before the first gesture a one-shot effect would only pile up until then.
    if (!loop && !webAudio.running()) return;
    if (webAudio.effects.size >= webAudio.voices) {
      const [oldest, entry] = webAudio.effects.entries().next().value;
      webAudio.stop(entry);
      webAudio.effects.delete(oldest);
    }
    const effect = {loop: !!loop, source: null};
    webAudio.effects.set(id, effect);
    webAudio.buffer(UTF8ToString(file)).then(function(buffer) {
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
  maternity_audio_preload: function(file) {
    webAudio.buffer(UTF8ToString(file));
  },

  maternity_audio_effects_volume__deps: ["$webAudio"],
  maternity_audio_effects_volume: function(volume) {
    webAudio.effectsGain.gain.value = volume;
  },
});
