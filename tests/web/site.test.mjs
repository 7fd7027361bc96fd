// The served folder and the page's first paint: the compressed copies beside the site's
// files, for servers that send them, and the game's name shown while the module loads.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile, readdir } from "node:fs/promises";
import { existsSync } from "node:fs";
import path from "node:path";
import { gunzipSync, brotliDecompressSync } from "node:zlib";
import { serveSite, openBrowser, siteDir, phone } from "./harness.mjs";

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

test("every file that compresses has a gzip and a brotli copy of its own bytes", async () => {
  const files = (await readdir(siteDir, { recursive: true, withFileTypes: true }))
    .filter((e) => e.isFile()).map((e) => path.join(e.path || e.parentPath, e.name))
    .filter((f) => !/\.(gz|br)$/.test(f));
  const copied = files.filter((f) => !/\.(png|woff2)$/.test(f));
  assert.ok(copied.some((f) => f.endsWith("game.wasm")) && copied.some((f) => f.endsWith("sw.js")), copied.join(" "));
  for (const file of copied) {
    const bytes = await readFile(file);
    assert.ok(gunzipSync(await readFile(file + ".gz")).equals(bytes), `${file}.gz`);
    assert.ok(brotliDecompressSync(await readFile(file + ".br")).equals(bytes), `${file}.br`);
  }
  for (const file of files.filter((f) => /\.(png|woff2)$/.test(f))) {
    assert.ok(!existsSync(file + ".gz") && !existsSync(file + ".br"), `no copies of ${file}`);
  }
});

test("the page shows the game's name while the module loads, and the first frame takes its place", async () => {
  const browser = await openBrowser(phone);
  try {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await browser.context.route("**/game.wasm", async (route) => { await held; await route.continue(); });
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    await page.goto(server.url, { waitUntil: "domcontentloaded" });
    const title = page.locator("#loading");
    await title.waitFor({ state: "visible" });
    assert.equal(await title.textContent(), "Math Quiz");
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("game")).visibility), "hidden");
    assert.equal(await page.evaluate(() => window.mathquiz.firstFrame), null);
    release();
    await page.waitForFunction(() => window.mathquiz.firstFrame !== null, null, { timeout: 20000 });
    // The canvas, shown now, covers the title.
    const covered = await page.evaluate(() => {
      const box = document.getElementById("loading").getBoundingClientRect();
      return document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2).id;
    });
    assert.equal(covered, "game");
  } finally {
    await browser.close();
  }
});
