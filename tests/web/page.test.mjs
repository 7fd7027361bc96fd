// The page's own parts: sound that waits for the first touch and plays the worker's
// clips, and the fonts' fallback when Comfortaa cannot be had.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serveSite, openBrowser, openGame, until, find, click, phone } from "./harness.mjs";

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

test("sound starts with the first touch and plays the clips made in the worker", async () => {
  const browser = await openBrowser(phone);
  try {
    const page = await openGame(browser.context, server.url);
    await page.waitForFunction(() => window.mathquiz.sound().clips.includes("music"), null, { timeout: 15000 });
    const before = await page.evaluate(() => window.mathquiz.sound());
    assert.equal(before.state, null, "no sound before a touch");
    for (const clip of ["click", "countdown", "defeat", "music", "newbest", "right", "victory", "wrong"]) {
      assert.ok(before.clips.includes(clip), `${clip} among ${before.clips}`);
    }
    // A touch anywhere: the menu music, asked for at the start, plays from then on.
    await page.touchscreen.tap(20, 820);
    await page.waitForFunction(() => window.mathquiz.sound().playing >= 1, null, { timeout: 5000 });
    const after = await page.evaluate(() => window.mathquiz.sound());
    assert.equal(after.state, "running");
  } finally {
    await browser.close();
  }
});

test("without Comfortaa the game draws in the fallback font and says so", async () => {
  const browser = await openBrowser();
  try {
    await browser.context.route("**/fonts/*.woff2", (route) => route.abort());
    const page = await openGame(browser.context, server.url);
    assert.equal(await page.evaluate(() => window.mathquiz.fontFamily()), '"DejaVu Sans", Verdana, sans-serif');
    assert.ok(browser.messages.some((m) => m.includes("cannot load the Comfortaa font")), browser.messages.join("\n"));
    await click(page, "Settings Button");
    await until(page, (s) => s.scene === "Settings" && find(s, "Back Button"), "the settings, drawn and playable");
  } finally {
    await browser.close();
  }
});
