// The sound worker: synthesizes the game's clips with the game's own code, away from the
// page's main thread, and sends each one to the page as float samples, the one-shot
// clips first and the music last.
"use strict";
importScripts("clips.js");
MathquizClips().then((clips) => {
  const rate = clips._mq_clip_rate();
  const count = clips._mq_clip_count();
  for (let i = 0; i < count; ++i) {
    const name = clips.UTF8ToString(clips._mq_clip_name(i));
    const length = clips._mq_make_clip(i);
    const samples = new Float32Array(clips.HEAPF32.buffer, clips._mq_clip_samples(), length).slice();
    postMessage({ name, rate, samples }, [samples.buffer]);
  }
});
