// The page draws what the desktop draws: the main menu and a question (same seed),
// from the page's canvas at 1080 x 1920, against the desktop's screenshot of the same
// state, within a small tolerance for the edges of glyphs (two font rasterizers).

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { existsSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { serveSite, openBrowser, openGame, until, settled, find, fullCanvas, sourceDir } from "./harness.mjs";

const binary = process.env.MATHQUIZ_BINARY || path.join(sourceDir, "build/default/src/frontend/mathquiz");

let server;
let work;
before(async () => {
  server = await serveSite();
  work = await mkdtemp(path.join(tmpdir(), "mathquiz-pictures-"));
});
after(async () => {
  server.close();
  await rm(work, { recursive: true, force: true });
});

// The desktop's picture of a screen: the headless driver on the same seed.
function desktopPicture(seed, commands, name) {
  const file = path.join(work, name);
  const lines = [...commands, { cmd: "screenshot", path: file }, { cmd: "state" }]
    .map((c) => JSON.stringify(c)).join("\n") + "\n";
  const run = spawnSync(binary, ["--headless", "--seed", String(seed)], {
    input: lines, encoding: "utf8", env: { ...process.env, SDL_AUDIODRIVER: "dummy", SDL_VIDEODRIVER: "dummy" },
  });
  assert.equal(run.status, 0, run.stderr);
  const answers = run.stdout.trim().split("\n").map((l) => JSON.parse(l));
  for (const a of answers) assert.equal(a.ok, true, JSON.stringify(a));
  return { file, state: answers[answers.length - 1] };
}

// How far the canvas is from the picture: the share of pixels that differ by more than
// a quarter of the range in some channel, and the mean difference per channel.
// Pixels inside `skip` ([x, y, w, h]) are left out.
async function difference(page, file, skip = [0, 0, 0, 0]) {
  const png = (await readFile(file)).toString("base64");
  return page.evaluate(async ([data, [sx, sy, sw, sh]]) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const game = document.getElementById("game");
    const w = game.width, h = game.height;
    if (image.width !== w || image.height !== h) return { size: [image.width, image.height, w, h] };
    const other = new OffscreenCanvas(w, h).getContext("2d");
    other.drawImage(image, 0, 0);
    const a = other.getImageData(0, 0, w, h).data;
    const b = game.getContext("2d").getImageData(0, 0, w, h).data;
    let far = 0, total = 0, counted = 0;
    for (let i = 0; i < a.length; i += 4) {
      const x = (i / 4) % w, y = Math.floor(i / 4 / w);
      if (x >= sx && x < sx + sw && y >= sy && y < sy + sh) continue;
      ++counted;
      const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
      total += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
      if (d > 64) ++far;
    }
    return { far: far / counted, mean: total / (counted * 3) };
  }, [png, skip]);
}

const kFar = 0.02;   // at most 2 % of the pixels differ much: glyph edges, not places
const kMean = 3;     // and on average by less than 3 of 255

test("the main menu looks as on the desktop", { skip: !existsSync(binary) && `no desktop build at ${binary}` }, async () => {
  const desktop = desktopPicture(5, [{ cmd: "advance", seconds: 3 }], "menu.png");
  const browser = await openBrowser(fullCanvas);
  try {
    const page = await openGame(browser.context, server.url + "?seed=5");
    await settled(page, ["Title", "Four Operations Button", "How To Play Button"], "the menu at rest");
    await page.waitForTimeout(300);
    // The page has no Exit button (a page cannot close its tab): its place is left out.
    const d = await difference(page, desktop.file, find(desktop.state, "Exit Button").rect);
    assert.ok(d.far <= kFar && d.mean <= kMean, `menu differs: ${JSON.stringify(d)}`);
  } finally {
    await browser.close();
  }
});

test("a question looks as on the desktop", { skip: !existsSync(binary) && `no desktop build at ${binary}` }, async () => {
  const desktop = desktopPicture(9, [{ cmd: "load", scene: "EasyAddition" }, { cmd: "advance", seconds: 3 }], "question.png");
  const browser = await openBrowser(fullCanvas);
  try {
    const page = await openGame(browser.context, server.url + "?seed=9&scene=EasyAddition");
    await until(page, (s) => s.game && find(s, "Question") && find(s, "Question").text, "the question");
    const s = await settled(page, ["Question", "Guess 1", "Guess 4", "Pass Button"], "the question at rest");
    assert.equal(find(s, "Question").text, find(desktop.state, "Question").text, "the same seed asks the same");
    await page.waitForTimeout(300);
    const d = await difference(page, desktop.file);
    assert.ok(d.far <= kFar && d.mean <= kMean, `question differs: ${JSON.stringify(d)}`);
  } finally {
    await browser.close();
  }
});
