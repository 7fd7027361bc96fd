// Installable and offline: Chromium finds no installability errors, and once the
// service worker is in, the game reloads and plays with the network off.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serveSite, openBrowser, openGame, until, find, click, rightAnswer } from "./harness.mjs";

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

test("Chromium reports no installability errors", async () => {
  const browser = await openBrowser();
  try {
    const page = await openGame(browser.context, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await browser.context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.display, "fullscreen");
    assert.equal(parsed.orientation, "portrait");
    const purposes = parsed.icons.map((i) => `${i.sizes} ${i.purpose}`).sort();
    assert.deepEqual(purposes, ["192x192 any", "512x512 any", "512x512 maskable"]);
  } finally {
    await browser.close();
  }
});

test("after one visit the game reloads and plays with the network off", async () => {
  const browser = await openBrowser();
  try {
    const page = await openGame(browser.context, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 })
      .catch(async () => { await page.reload(); });
    server.online = false;
    await browser.context.setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
      assert.equal(await page.evaluate(() => document.fonts.check("20px Comfortaa")), true, "the fonts came from the cache");
      await click(page, "Mixed Button");
      await click(page, "Easy Button");
      const asked = await until(page, (s) => s.game && s.game.Guess1.interactable && rightAnswer(s), "an offline question");
      await click(page, rightAnswer(asked));
      await until(page, (s) => s.game.TrueCounter === 1, "an offline right answer");
    } finally {
      server.online = true;
      await browser.context.setOffline(false);
    }
  } finally {
    await browser.close();
  }
});
