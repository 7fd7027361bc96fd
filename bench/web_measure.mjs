// Measures the browser build in Debian's headless Chromium (the browser tests' harness):
//
//   - the download at the first visit, every file gzipped (what the page fetches before
//     its first frame, and the whole site that the service worker then keeps);
//   - the time to the first drawn frame from a warm local server, at full speed and with
//     the CPU slowed 4x (DevTools CPU throttling), median of several loads;
//   - the longest main-thread task after the first frame, through a duel's countdown and
//     first questions (long tasks as the browser reports them, 50 ms and over);
//   - the cost of one frame of the duel countdown at 1170 x 2532 (a 3x phone, 390 x 844),
//     the game's step and the drawing on the main thread;
//   - the module's memory after a whole duel (its sixty seconds and the result).
//
// Goals, not asserts: under 200 kB, 100 ms in every load (400 ms slowed), 50 ms, 2 ms (after
// the countdown's first second) and 16 MiB.
//
// Usage: node bench/web_measure.mjs     (after cmake --build --preset wasm, and npm ci in
//        tests/web; MATHQUIZ_SITE and MATHQUIZ_CHROMIUM as for the tests)

import { readFile, readdir } from "node:fs/promises";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { serveSite, openBrowser, openGame, until, find, siteDir, phone } from "../tests/web/harness.mjs";

const kLoads = 7;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function siteFiles(folder, prefix = "") {
  const files = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const name = prefix + entry.name;
    if (entry.isDirectory()) files.push(...(await siteFiles(path.join(folder, entry.name), name + "/")));
    else if (!/\.(gz|br)$/.test(name)) files.push(name);  // the copies for servers: no file the worker keeps
  }
  return files;
}

async function gzipped(name) {
  return gzipSync(await readFile(path.join(siteDir, name)), { level: 9 }).length;
}

async function download(server) {
  // What the first visit fetches before its first frame, by the page's resource timing.
  const browser = await openBrowser(phone);
  let fetched = [];
  try {
    const page = await openGame(browser.context, server.url);
    fetched = await page.evaluate(() => {
      const names = performance.getEntriesByType("resource")
        .filter((r) => r.startTime < window.mathquiz.firstFrame)
        .map((r) => new URL(r.name).pathname.slice(1));
      return ["index.html", ...names];
    });
  } finally {
    await browser.close();
  }
  const all = await siteFiles(siteDir);
  const sizes = Object.fromEntries(await Promise.all(all.map(async (f) => [f, await gzipped(f)])));
  const firstFrame = [...new Set(fetched)].filter((f) => f in sizes);
  const sum = (list) => list.reduce((total, f) => total + sizes[f], 0);
  return { sizes, firstFrame, beforeFirstFrame: sum(firstFrame), wholeSite: sum(all) };
}

async function firstFrameTimes(server, throttle) {
  const times = [];
  const browser = await openBrowser(phone);
  try {
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    const cdp = await browser.context.newCDPSession(page);
    await page.goto(server.url);  // warms the server and the HTTP cache
    await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
    for (let i = 0; i < kLoads; ++i) {
      await page.reload();
      await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null, null, { timeout: 30000 });
      times.push(await page.evaluate(() => window.mathquiz.firstFrame));
    }
  } finally {
    await browser.close();
  }
  return times;
}

async function duel(server) {
  const browser = await openBrowser(phone);
  try {
    await browser.context.addInitScript(() => {
      window.longTasks = [];
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.longTasks.push([entry.startTime, entry.duration]);
      }).observe({ type: "longtask", buffered: true });
    });
    const page = await openGame(browser.context, server.url + "?seed=3&scene=EasyMathDuel");
    const size = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
    // The countdown's frames: from the start to the first question.
    await until(page, (s) => find(s, "Question 2") && find(s, "Question 2").text, "the first question", 15000);
    const { countdown, settled } = await page.evaluate(() => {
      const m = window.mathquiz;
      return {
        countdown: m.frameCosts.slice(1),
        // after the first second, once the first drawing of each text is done
        settled: m.frameCosts.filter((_, i) => i > 0 && m.frameTimes[i] >= m.firstFrame + 1000),
      };
    });
    // The whole duel: its sixty seconds and the result panel.
    await until(page, (s) => s.game && s.game.duelGameOverPanel && s.game.duelGameOverPanel.shown, "the duel's result", 90000);
    const after = await page.evaluate(() => ({
      first: window.mathquiz.firstFrame,
      tasks: window.longTasks,
      memory: window.mathquiz.memory(),
    }));
    const later = after.tasks.filter(([start]) => start > after.first).map(([, d]) => d);
    return { size, countdown, settled, longestTask: later.length ? Math.max(...later) : 0, longTasks: later.length, memory: after.memory };
  } finally {
    await browser.close();
  }
}

const server = await serveSite();
try {
  const d = await download(server);
  const kB = (n) => (n / 1000).toFixed(1) + " kB";
  console.log("download, gzipped:");
  for (const f of Object.keys(d.sizes).sort()) {
    console.log(`  ${f.padEnd(28)} ${kB(d.sizes[f]).padStart(9)}${d.firstFrame.includes(f) ? "  (before the first frame)" : ""}`);
  }
  console.log(`  before the first frame: ${kB(d.beforeFirstFrame)}; the whole site (the service worker keeps it): ${kB(d.wholeSite)}  (goal < 200 kB)`);

  const fast = await firstFrameTimes(server, 1);
  const slow = await firstFrameTimes(server, 4);
  console.log(`first drawn frame, warm server: median ${median(fast).toFixed(0)} ms, longest ${Math.max(...fast).toFixed(0)} ms (${fast.map((t) => t.toFixed(0)).join(", ")})  (goal < 100 ms in every load)`);
  console.log(`  CPU slowed 4x: median ${median(slow).toFixed(0)} ms (${slow.map((t) => t.toFixed(0)).join(", ")})  (goal < 400 ms)`);

  const game = await duel(server);
  const c = game.countdown;
  console.log(`duel at ${game.size.join(" x ")}: countdown frames ${c.length}, median ${median(c).toFixed(2)} ms, longest ${Math.max(...c).toFixed(2)} ms; `
    + `after the first second longest ${Math.max(...game.settled).toFixed(2)} ms  (goal < 2 ms)`);
  console.log(`longest main-thread task after the first frame: ${game.longestTask.toFixed(0)} ms (${game.longTasks} of 50 ms or more)  (goal < 50 ms)`);
  console.log(`module memory after a whole duel: ${(game.memory / 1048576).toFixed(1)} MiB  (goal < 16 MiB)`);
} finally {
  server.close();
}
