// The page around the game: the canvas at the device's pixel ratio and the painter of
// the game's draw commands, the fonts, pointers and keys, sound with WebAudio from the
// worker's clips, localStorage, the wake lock, links, the service worker, the screen
// reader's mirror of the screen with its live region, speech, and the test hook
// window.mathquiz. The game itself (game.js and game.wasm) calls Module.page.
"use strict";

(function () {
  const canvas = document.getElementById("game");
  const ctx = canvas.getContext("2d", { alpha: false });
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();

  // Comfortaa, subset to the game's letters; the fallback if it cannot be loaded.
  const kFallback = '"DejaVu Sans", Verdana, sans-serif';
  let family = "Comfortaa, " + kFallback;

  let resolveFirstFrame;
  const firstFrame = new Promise((resolve) => { resolveFirstFrame = resolve; });
  let running = false;

  // ---- drawing ---------------------------------------------------------------------
  // The paint record, as the game's painter writes it (PaintRecord.h): the floats of one
  // draw command (stride), the offset of each field by name, the kinds of command and the
  // bits of the flags field. The site's build writes it in.
  const kPaint = @PAINT_RECORD@;
  const { stride: kStride, field: kField, kind: kKind, flag: kFlag } = kPaint;

  // Each face's size is chosen so that a line (ascent plus descent) is as many pixels
  // high as the game asks, as on the desktop.
  const faces = [null, null];
  function face(bold) {
    if (!faces[bold]) {
      ctx.font = `${bold ? 700 : 400} 100px ${family}`;
      const m = ctx.measureText("Hg");
      const ascent = m.fontBoundingBoxAscent || 80;
      const descent = m.fontBoundingBoxDescent || 20;
      faces[bold] = { perPixel: 100 / (ascent + descent), ascent: ascent / (ascent + descent) };
    }
    return faces[bold];
  }
  let currentFont = "";
  function setFont(pixels, bold) {
    const font = `${bold ? 700 : 400} ${(pixels * face(bold).perPixel).toFixed(2)}px ${family}`;
    if (font !== currentFont) {
      ctx.font = font;
      currentFont = font;
    }
  }
  function colour(F, o) {
    const r = F[o + kField.red], g = F[o + kField.green], b = F[o + kField.blue];
    return `rgba(${r},${g},${b},${F[o + kField.alpha] / 255})`;
  }

  const strictDecoder = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
  function storageBytes(text) {
    if (!/[\uD800-\uDFFF]/.test(text)) return encoder.encode(text);
    const bytes = [];
    for (let i = 0; i < text.length; ++i) {
      let c = text.charCodeAt(i);
      const next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
      if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
        ++i;
      }
      if (c < 0x80) bytes.push(c);
      else if (c < 0x800) bytes.push(0xC0 | (c >> 6), 0x80 | (c & 63));
      else if (c < 0x10000) bytes.push(0xE0 | (c >> 12), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
      else bytes.push(0xF0 | (c >> 18), 0x80 | ((c >> 12) & 63), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
    }
    return Uint8Array.from(bytes);
  }
  function storageText(bytes) {
    try {
      return strictDecoder.decode(bytes);
    } catch (error) {
      // Lone surrogates as storageBytes writes them; any other byte that is no UTF-8 as
      // the replacement character.
    }
    let text = "";
    for (let i = 0; i < bytes.length;) {
      const b = bytes[i];
      const more = b < 0x80 ? 0 : b >= 0xC2 && b < 0xE0 ? 1 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xF0 && b < 0xF5 ? 3 : -1;
      let c = more === 0 ? b : more === 1 ? b & 31 : more === 2 ? b & 15 : b & 7;
      let ok = more >= 0 && i + more < bytes.length;
      for (let k = 1; ok && k <= more; ++k) {
        if ((bytes[i + k] & 0xC0) !== 0x80) ok = false;
        else c = (c << 6) | (bytes[i + k] & 63);
      }
      if (!ok || (more === 2 && c < 0x800) || (more === 3 && (c < 0x10000 || c > 0x10FFFF))) {
        text += "\uFFFD";
        ++i;
        continue;
      }
      text += String.fromCodePoint(c);
      i += more + 1;
    }
    return text;
  }

  const page = {
    canvas,
    text(U8, pointer, length) { return decoder.decode(U8.subarray(pointer, pointer + length)); },
    lineHeight(pixels) { return pixels; },
    textWidth(text, pixels, bold) {
      setFont(pixels, bold ? 1 : 0);
      return ctx.measureText(text).width;
    },
    // One frame: a paint record a command, texts beside them.
    paint(F, U8, base, count, texts) {
      currentFont = "";
      for (let i = 0; i < count; ++i) {
        const o = base + i * kStride;
        const kind = F[o + kField.kind];
        ctx.fillStyle = colour(F, o);
        const x = F[o + kField.x], y = F[o + kField.y], w = F[o + kField.width], h = F[o + kField.height];
        if (kind === kKind.Fill) {
          ctx.fillRect(x, y, w, h);
        } else if (kind === kKind.RoundedRect) {   // on whole pixels
          const x0 = Math.round(x), y0 = Math.round(y);
          const x1 = Math.round(x + w), y1 = Math.round(y + h);
          if (x1 <= x0 || y1 <= y0) continue;
          const r = Math.max(0, Math.min(Math.round(F[o + kField.radius]), Math.floor(Math.min(x1 - x0, y1 - y0) / 2)));
          if (r === 0) {
            ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
          } else {
            ctx.beginPath();
            ctx.roundRect(x0, y0, x1 - x0, y1 - y0, r);
            ctx.fill();
          }
        } else if (kind === kKind.Text) {
          const bold = F[o + kField.flags] & kFlag.bold ? 1 : 0, turned = F[o + kField.flags] & kFlag.turned;
          const start = texts + F[o + kField.textOffset];
          const text = decoder.decode(U8.subarray(start, start + F[o + kField.textLength]));
          setFont(F[o + kField.pixelHeight] * F[o + kField.scale], bold);
          const baseline = h * face(bold).ascent;
          if (turned) {
            ctx.save();
            ctx.translate(x + w / 2, y + h / 2);
            ctx.rotate(Math.PI);
            ctx.fillText(text, -w / 2, -h / 2 + baseline);
            ctx.restore();
          } else {
            ctx.fillText(text, x, y + baseline);
          }
        } else if (kind === kKind.Stroke) {   // with round ends
          const p = o + kField.points;
          ctx.strokeStyle = ctx.fillStyle;
          ctx.lineWidth = F[o + kField.radius];
          ctx.lineCap = "round";
          ctx.beginPath();
          ctx.moveTo(F[p], F[p + 1]);
          ctx.lineTo(F[p + 2], F[p + 3]);
          ctx.stroke();
        } else if (kind === kKind.Quad) {
          const p = o + kField.points;
          ctx.beginPath();
          ctx.moveTo(F[p], F[p + 1]);
          for (let k = 1; k < 4; ++k) ctx.lineTo(F[p + 2 * k], F[p + 2 * k + 1]);
          ctx.closePath();
          ctx.fill();
        }
      }
    },
    firstFrameDrawn() {
      canvas.style.visibility = "visible";
      api.firstFrame = performance.now();
      resolveFirstFrame(api.firstFrame);
    },
    frameDrawn(milliseconds) {
      if (api.frameCosts.length >= 600) {
        api.frameCosts.shift();
        api.frameTimes.shift();
      }
      api.frameCosts.push(milliseconds);
      api.frameTimes.push(performance.now());
    },

    // ---- storage -------------------------------------------------------------------
    // A stored text goes to the game and back unaltered, whatever it holds: as UTF-8 with
    // each lone surrogate as the three bytes its code would have (which the game's reader
    // refuses, so such a text is kept aside as damaged), and back the same way.
    storageBytes(text) { return storageBytes(text); },
    storageText(U8, pointer, length) { return storageText(U8.subarray(pointer, pointer + length)); },
    storageRead(key) {
      try {
        const text = window.localStorage.getItem(key);
        return text === null ? { status: 0 } : { status: 1, text };
      } catch (error) {
        return { status: -1 };
      }
    },
    storageWrite(key, text) {
      try {
        window.localStorage.setItem(key, text);
        return 1;
      } catch (error) {
        return 0;
      }
    },
    storageRemove(key) {
      try { window.localStorage.removeItem(key); } catch (error) { /* no storage: nothing to remove */ }
    },
    timestamp() {
      return new Date().toISOString().replace(/[-:]/g, "").replace("T", "-").slice(0, 15);
    },

    // ---- the application around the game ----------------------------------------
    openInNewTab(url) {
      // The game has checked the address; noopener keeps the new page from reaching this one.
      window.open(url, "_blank", "noopener,noreferrer");
    },
    // A practice set's link: the system's share sheet where the browser has one (2), the
    // clipboard where not (1), else nothing (0). Either may still be refused by the
    // browser; the game has said what it offered.
    share(link) {
      if (navigator.share) {
        navigator.share({ url: link }).catch(() => {});
        return 2;
      }
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(link).catch(() => {});
        return 1;
      }
      return 0;
    },
    keepScreenAwake(awake) {
      wantAwake = awake;
      requestWakeLock();
    },
    playSound(id, clip, loop) { sound.play(id, clip, loop); },
    stopSound(id) { sound.stop(id); },

    // ---- typing ------------------------------------------------------------------
    // A real text field over the canvas where the game's name field is drawn, so that a
    // phone's own keyboard and its input methods (and a screen reader) work on it. What
    // it holds goes to the game whole after every change; Enter submits.
    textField(shown, x, y, w, h, text, most) {
      const field = nameField();
      if (!shown) {
        if (field.style.display !== "none") {
          field.style.display = "none";
          field.blur();
          canvas.focus({ preventScroll: true });
        }
        return;
      }
      const box = canvas.getBoundingClientRect();
      const sx = box.width / canvas.width;
      const sy = box.height / canvas.height;
      field.style.left = box.left + x * sx + "px";
      field.style.top = box.top + y * sy + "px";
      field.style.width = w * sx + "px";
      field.style.height = h * sy + "px";
      field.style.fontSize = Math.max(12, h * sy * 0.45) + "px";
      field.dataset.most = String(most);
      if (field.value !== text && !composing) field.value = text;
      if (field.style.display === "none") {
        field.style.display = "block";
        field.focus({ preventScroll: true });
      }
    },
    download(name, text) {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([text], { type: "text/csv;charset=utf-8" }));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
    // ---- screen readers, speech, motion ------------------------------------------
    mirror(json) { mirror.show(JSON.parse(json)); },
    announce(text) { mirror.announce(text); },
    speak(text, language) { speech.say(text, language); },
    prefersReducedMotion() {
      return !!(window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches);
    },
  };

  let composing = false;
  let field = null;
  function nameField() {
    if (field) return field;
    field = document.createElement("input");
    field.type = "text";
    field.id = "name-field";
    field.autocomplete = "off";
    field.spellcheck = false;
    field.setAttribute("enterkeyhint", "done");
    field.setAttribute("aria-label", document.documentElement.lang === "tr" ? "Ad" : "Name");
    field.style.cssText = "position:absolute;display:none;box-sizing:border-box;margin:0;" +
      "border:0;background:transparent;color:transparent;caret-color:transparent;" +
      "text-align:center;outline:none;font-family:Comfortaa,sans-serif;";
    // The game draws the text itself: the field only takes it.
    const send = () => {
      if (!running) return;
      const chars = Array.from(field.value);
      const most = Number(field.dataset.most || "20");
      if (chars.length > most) field.value = chars.slice(0, most).join("");
      Module.ccall("mq_text_input", null, ["string"], [field.value]);
    };
    field.addEventListener("compositionstart", () => { composing = true; });
    field.addEventListener("compositionend", () => { composing = false; send(); });
    field.addEventListener("input", send);
    field.addEventListener("keydown", (event) => {
      event.stopPropagation();  // the game's keys are not this field's
      if (event.key === "Enter" && !event.isComposing) {
        event.preventDefault();
        if (running) Module._mq_text_submit();
      } else if (event.key === "Escape") {
        event.preventDefault();
        if (running) Module.ccall("mq_key", "number", ["string", "number"], ["Escape", 0]);
      }
    });
    field.addEventListener("keyup", (event) => event.stopPropagation());
    document.body.appendChild(field);
    return field;
  }

  // ---- the mirror ------------------------------------------------------------------
  // Every button and text of the screen as a real element where the canvas draws it, so
  // that a screen reader finds, reads and presses them: a press on a button is a press of
  // the game's button, and the focus ring follows the screen reader's focus. The mirror
  // is unseen and lets pointers through to the canvas; the live region says what changes.
  const mirror = {
    root: document.getElementById("mirror"),
    region: document.getElementById("announcer"),
    elements: new Map(),   // by "kind:object"
    order: [],
    placeLost: false,      // the focused button went with its screen
    said: [],              // the live region's texts, oldest first (the test hook's)
    show({ language, items }) {
      if (language) document.documentElement.lang = language;
      const ratio = canvas.width / Math.max(1, canvas.clientWidth);
      const keys = [];
      const seen = new Set();
      for (const item of items) {
        let key = item.kind + ":" + item.object;
        while (seen.has(key)) key += "+";   // two objects of one name
        seen.add(key);
        keys.push(key);
        let element = this.elements.get(key);
        if (!element) {
          element = this.make(item);
          this.elements.set(key, element);
        }
        if (element.textContent !== item.name) element.textContent = item.name;
        const [x, y, w, h] = item.rect.map((v) => v / ratio);
        element.style.left = `${x}px`;
        element.style.top = `${y}px`;
        element.style.width = `${w}px`;
        element.style.height = `${h}px`;
        if (item.kind === "button") {
          element.dataset.object = item.object;
          if (item.enabled) element.removeAttribute("aria-disabled");
          else element.setAttribute("aria-disabled", "true");
          if (item.pressed === undefined) element.removeAttribute("aria-pressed");
          else element.setAttribute("aria-pressed", item.pressed ? "true" : "false");
        }
      }
      for (const [key, element] of this.elements) {
        if (!seen.has(key)) {
          // The screen reader's place went with its screen: it goes on at the next one's
          // first button.
          if (element === document.activeElement) this.placeLost = true;
          element.remove();
          this.elements.delete(key);
        }
      }
      if (keys.join("\n") !== this.order.join("\n")) {
        // In reading order; the focused element keeps its focus.
        const focused = document.activeElement;
        for (const key of keys) this.root.appendChild(this.elements.get(key));
        if (focused && this.root.contains(focused) && document.activeElement !== focused) {
          focused.focus({ preventScroll: true });
        }
        this.order = keys;
      }
      if (this.placeLost && (!document.activeElement || document.activeElement === document.body)) {
        const first = this.root.querySelector("button:not([aria-disabled])");
        if (first) {
          this.placeLost = false;
          first.focus({ preventScroll: true });
        }
      } else if (this.placeLost) {
        this.placeLost = false;   // the player has put the focus somewhere else
      }
    },
    make(item) {
      if (item.kind !== "button") return document.createElement("p");
      const button = document.createElement("button");
      button.type = "button";
      button.addEventListener("click", () => {
        if (!running || button.getAttribute("aria-disabled") === "true") return;
        sound.unlock();
        Module.ccall("mq_press", "number", ["string"], [button.dataset.object]);
      });
      button.addEventListener("focus", () => {
        if (running) Module.ccall("mq_focus", null, ["string"], [button.dataset.object]);
      });
      return button;
    },
    announce(text) {
      if (this.said.length >= 200) this.said.shift();
      this.said.push(text);
      // A polite region reads a change: the same text twice is made a change too.
      this.region.textContent = this.region.textContent === text ? text + "\u00a0" : text;
    },
  };

  // ---- speech ----------------------------------------------------------------------
  // Read aloud through the Web Speech API, in a voice of the game's language; silent
  // where the browser has none.
  const speech = {
    said: [],   // [text, language, voice name] of each text read (the test hook's)
    say(text, language) {
      const synth = window.speechSynthesis;
      if (!synth || !window.SpeechSynthesisUtterance) return;
      const voice = synth.getVoices().find((v) => (v.lang || "").toLowerCase().startsWith(language));
      if (!voice) return;
      const utterance = new SpeechSynthesisUtterance(text);
      utterance.voice = voice;
      utterance.lang = voice.lang;
      if (this.said.length >= 200) this.said.shift();
      this.said.push([text, language, voice.name]);
      synth.speak(utterance);
    },
  };
  // Chromium lists its voices only once asked.
  if (window.speechSynthesis) window.speechSynthesis.getVoices();

  // ---- wake lock -------------------------------------------------------------------
  let wantAwake = false;
  let wakeLock = null;
  function requestWakeLock() {
    if (!wantAwake) {
      if (wakeLock) wakeLock.release().catch(() => {});
      wakeLock = null;
      return;
    }
    if (wakeLock || document.hidden || !navigator.wakeLock) return;
    navigator.wakeLock.request("screen").then((lock) => {
      wakeLock = lock;
      lock.addEventListener("release", () => { if (wakeLock === lock) wakeLock = null; });
    }).catch(() => { /* refused (no user gesture yet, battery saver): the screen may sleep */ });
  }

  // ---- sound -----------------------------------------------------------------------
  // The worker sends each clip's samples; WebAudio may start only after a touch or a key.
  const sound = {
    context: null,
    rate: 44100,
    samples: {},
    buffers: {},
    playing: new Map(),
    waiting: new Map(),   // loops asked for before they could play, by source id
    unlock() {
      if (this.context) {
        if (this.context.state === "suspended" && !document.hidden) this.context.resume().catch(() => {});
        return;
      }
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        this.context = new Context();
      } catch (error) {
        return;
      }
      for (const name of Object.keys(this.samples)) this.buffer(name);
      this.startWaiting();
    },
    buffer(name) {
      const samples = this.samples[name];
      const buffer = this.context.createBuffer(1, samples.length, this.rate);
      buffer.copyToChannel(samples, 0);
      this.buffers[name] = buffer;
    },
    arrived(name, rate, samples) {
      this.rate = rate;
      this.samples[name] = samples;
      if (this.context) {
        this.buffer(name);
        this.startWaiting();
      }
    },
    play(id, clip, loop) {
      this.stop(id);
      const buffer = this.context && this.buffers[clip];
      if (!buffer) {
        if (loop) this.waiting.set(id, clip);
        return;
      }
      this.start(id, buffer, loop);
    },
    start(id, buffer, loop) {
      const node = this.context.createBufferSource();
      node.buffer = buffer;
      node.loop = loop;
      node.connect(this.context.destination);
      node.onended = () => { if (this.playing.get(id) === node) this.playing.delete(id); };
      node.start();
      this.playing.set(id, node);
    },
    stop(id) {
      this.waiting.delete(id);
      const node = this.playing.get(id);
      if (node) {
        this.playing.delete(id);
        try { node.stop(); } catch (error) { /* already ended */ }
      }
    },
    startWaiting() {
      for (const [id, clip] of this.waiting) {
        if (this.buffers[clip]) {
          this.waiting.delete(id);
          this.start(id, this.buffers[clip], true);
        }
      }
    },
  };

  const clipLengths = [];   // told to the game once it runs
  function tellClip(name, seconds) {
    Module.ccall("mq_clip_ready", null, ["string", "number"], [name, seconds]);
  }
  // The worker starts once the first frame is drawn, so that making the clips never
  // delays it; nothing can sound before the first touch anyway.
  function startSoundWorker() {
    try {
      const worker = new Worker("clips-worker.js");
      worker.onmessage = ({ data }) => {
        sound.arrived(data.name, data.rate, data.samples);
        const seconds = data.samples.length / data.rate;
        if (running) tellClip(data.name, seconds); else clipLengths.push([data.name, seconds]);
      };
      worker.onerror = (event) => console.warn("mathquiz: the sound worker failed:", event.message);
    } catch (error) {
      console.warn("mathquiz: no sound worker, playing without sound:", error);
    }
  }
  firstFrame.then(startSoundWorker);

  // ---- canvas size and input -----------------------------------------------------
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      if (running) Module._mq_resized();
    }
  }
  fit();
  window.addEventListener("resize", fit);

  // Pointer events carry the mouse and every finger, each with its own id.
  const kDown = 0, kMove = 1, kUp = 2, kCancel = 3;
  function pointer(kind, event) {
    if (!running) return;
    const box = canvas.getBoundingClientRect();
    const x = (event.clientX - box.left) * canvas.width / box.width;
    const y = (event.clientY - box.top) * canvas.height / box.height;
    Module._mq_pointer(kind, event.pointerType === "mouse" ? 1 : 0, event.pointerId, x, y);
  }
  canvas.addEventListener("pointerdown", (event) => {
    sound.unlock();
    requestWakeLock();
    if (event.pointerType === "mouse" && event.button !== 0) return;
    try { canvas.setPointerCapture(event.pointerId); } catch (error) { /* the pointer is gone */ }
    pointer(kDown, event);
    event.preventDefault();
  });
  canvas.addEventListener("pointermove", (event) => pointer(kMove, event));
  canvas.addEventListener("pointerup", (event) => pointer(kUp, event));
  canvas.addEventListener("pointercancel", (event) => pointer(kCancel, event));
  canvas.addEventListener("pointerleave", (event) => {
    if (running && event.pointerType === "mouse") Module._mq_mouse_left();
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  // A held key comes again and again with event.repeat: the game lets it move the focus
  // ring on and press nothing; the page keeps the browser from acting on any game key.
  const kMirrorOwnKeys = new Set(["Tab", "Enter", " ", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"]);
  window.addEventListener("keydown", (event) => {
    sound.unlock();
    if (!running || event.ctrlKey || event.metaKey || event.altKey) return;
    // On a mirror's button Tab, Enter, Space and the arrows do what they do on any page
    // (the browser moves the focus and presses the button); the game's own keys still act.
    if (mirror.root.contains(event.target) && kMirrorOwnKeys.has(event.key)) return;
    const name = event.key === "Tab" && event.shiftKey ? "Shift+Tab" : event.key;
    if (Module.ccall("mq_key", "number", ["string", "number"], [name, event.repeat ? 1 : 0])) {
      event.preventDefault();
    }
  });
  // Enter or Space holds the focused button down until it is let go.
  window.addEventListener("keyup", (event) => {
    if (!running) return;
    const name = event.key === "Tab" && event.shiftKey ? "Shift+Tab" : event.key;
    Module.ccall("mq_key_up", null, ["string"], [name]);
  });

  // ---- the browser's Back -----------------------------------------------------------
  // The page keeps an entry of its own in the history above the one it was opened at, so
  // that Back (the button, the phone's gesture, an installed app's Back) comes to the game
  // first and acts as Escape does: it pauses a game, closes a panel or a question, goes
  // back one menu. Only on the main menu, with nothing to close, does Back go on and
  // leave the page as it always did.
  // The entry is added at the player's first touch or key: browsers pass over entries a
  // page adds before anyone has used it.
  const kOwnEntry = { mathquiz: "game" };
  function keepOwnEntry() {
    if (!(history.state && history.state.mathquiz)) history.pushState(kOwnEntry, "");
  }
  document.addEventListener("pointerdown", keepOwnEntry, true);
  document.addEventListener("keydown", keepOwnEntry, true);
  window.addEventListener("popstate", () => {
    if (history.state && history.state.mathquiz) return;  // forward again onto our own entry
    if (running && Module._mq_back()) {
      keepOwnEntry();
    } else {
      history.back();
    }
  });

  // Another page of the game kept its settings or records: this one reads them again.
  window.addEventListener("storage", (event) => {
    if (running && (event.key === null || event.key.startsWith("mathquiz."))) {
      Module._mq_storage_changed();
    }
  });

  document.addEventListener("visibilitychange", () => {
    if (document.hidden) {
      if (running) Module._mq_hidden();
      if (sound.context) sound.context.suspend().catch(() => {});
    } else {
      sound.unlock();
      requestWakeLock();
      if (running) Module._mq_resized();
    }
  });

  // ---- the build -------------------------------------------------------------------
  // A page runs the files of one build only (see sw.js). A page served from one build's
  // cache while a newer build waits, and the only page of the game, lets the newer take
  // over before the game starts and loads itself again from it. A page served from a
  // cache whose worker is replaced all the same (another page let a newer one take over)
  // starts again too, rather than take a file of another build.
  const withWorker = "serviceWorker" in navigator && location.protocol !== "file:";
  let startingAgain = false;
  function startAgain() {
    if (!startingAgain) {
      startingAgain = true;
      location.reload();
    }
  }
  function settleBuild() {
    if (!withWorker || !navigator.serviceWorker.controller) return Promise.resolve();
    navigator.serviceWorker.addEventListener("controllerchange", startAgain);
    return navigator.serviceWorker.getRegistration().then((registration) => {
      const waiting = registration && registration.waiting;
      if (!waiting) return undefined;
      return new Promise((resolve) => {
        const channel = new MessageChannel();
        // Taken over: the worker's change starts the page again. Else this build plays.
        channel.port1.onmessage = (event) => { if (!event.data) resolve(); };
        setTimeout(resolve, 3000);
        waiting.postMessage("mathquiz-take-over", [channel.port2]);
      });
    }).catch(() => undefined);
  }
  const buildSettled = settleBuild();

  // ---- start-up --------------------------------------------------------------------
  function loadFonts() {
    if (!window.FontFace || !document.fonts) return Promise.reject(new Error("no FontFace"));
    const faces = [
      new FontFace("Comfortaa", "url(fonts/comfortaa-regular.woff2)", { weight: "400" }),
      new FontFace("Comfortaa", "url(fonts/comfortaa-bold.woff2)", { weight: "700" }),
    ];
    return Promise.all(faces.map((f) => f.load())).then((loaded) => {
      for (const f of loaded) document.fonts.add(f);
    });
  }

  const api = {
    // The same JSON as the headless driver's state: the screen, its objects (each with
    // its rect in the view), the view's size in units and the CSS px per unit, the game
    // state and the events since last time.
    state() { return JSON.parse(Module.UTF8ToString(Module._mq_state())); },
    // Bytes of memory the game's module holds now.
    memory() { return Module.HEAPU8.length; },
    firstFrame: null,       // performance.now() at the first drawn frame
    frameCosts: [],         // milliseconds of the main thread of each of the last drawn frames
    frameTimes: [],         // performance.now() when each of them was drawn
    drawn: firstFrame,      // resolves then
    fontFamily: () => family,
    // What the live region said and what was read aloud ([text, language, voice]).
    announced: () => mirror.said.slice(),
    spoken: () => speech.said.slice(),
    // What the sound is doing: the context's state (null before the first touch), the
    // clips the worker has made, and how many sounds play now.
    sound: () => ({
      state: sound.context ? sound.context.state : null,
      clips: Object.keys(sound.samples).sort(),
      playing: sound.playing.size,
    }),
  };
  window.mathquiz = api;

  window.Module = {
    page,
    canvas,
    preRun: [() => {
      // Nothing of the game runs before the page knows it stays with this build.
      Module.addRunDependency("build");
      buildSettled.then(() => Module.removeRunDependency("build"));
      // The first frame waits for the fonts, or for their failure (then the fallback).
      Module.addRunDependency("fonts");
      const timeout = new Promise((resolve, reject) => setTimeout(() => reject(new Error("timed out")), 5000));
      Promise.race([loadFonts(), timeout]).catch((error) => {
        family = kFallback;
        console.warn("mathquiz: cannot load the Comfortaa font (" + error.message + "); using " + kFallback);
      }).finally(() => {
        faces[0] = faces[1] = null;
        Module.removeRunDependency("fonts");
      });
    }],
    postRun: [() => {
      running = true;
      for (const [name, seconds] of clipLengths) tellClip(name, seconds);
      clipLengths.length = 0;
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  if (withWorker) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((error) =>
        console.warn("mathquiz: no offline play (" + error.message + ")"));
    });
  }
})();
