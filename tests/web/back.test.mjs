// The browser's Back on each kind of screen: it acts as Escape does (goes back a menu,
// pauses a game, closes a panel) and leaves the page only from the main menu.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serveSite, openBrowser, openGame, until, find, click, hold, phone } from "./harness.mjs";

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

const screens = {
  phone,
  tablet: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  "phone held sideways": { ...phone, viewport: { width: 844, height: 390 } },
  "desktop window": {},
};

for (const [kind, options] of Object.entries(screens)) {
  test(`Back goes back a menu, pauses and resumes a game, and leaves from the main menu (${kind})`, async () => {
    const browser = await openBrowser({ locale: "en-GB", ...options });
    try {
      const page = await openGame(browser.context, server.url + "?seed=3");
      const game = page.url();
      await until(page, (s) => s.scene === "MainMenu" && find(s, "Four Operations Button"), "the main menu");

      await click(page, "Four Operations Button");
      await until(page, (s) => s.scene === "FourOperations", "the four operations");
      await page.goBack();
      await until(page, (s) => s.scene === "MainMenu", "the main menu after Back");
      assert.equal(page.url(), game);

      await click(page, "Mixed Button");
      await click(page, "Easy Button");
      // Even while the game gets ready, with nothing Escape could do, Back keeps the page.
      await until(page, (s) => s.scene === "EasyMixed" && find(s, "Animation Canvas"), "the game getting ready");
      await page.goBack();
      assert.equal(page.url(), game);
      await until(page, (s) => find(s, "Pause Button") && !find(s, "Animation Canvas"), "a question");
      await page.goBack();
      await until(page, (s) => find(s, "Pause Panel"), "the game paused by Back");
      await page.goBack();
      await until(page, (s) => !find(s, "Pause Panel") && find(s, "Original Canvas"), "the game resumed by Back");
      assert.equal(page.url(), game);

      await page.goBack();
      await until(page, (s) => find(s, "Pause Panel"), "paused again");
      await click(page, "Pause Menu Button");
      await until(page, (s) => s.scene === "MainMenu" && find(s, "Four Operations Button"), "the main menu again");
      // Nothing left to go back from: Back leaves the page.
      await page.goBack().catch(() => {});
      await page.waitForURL((url) => url.href !== game, { timeout: 10000 });
    } finally {
      await browser.close();
    }
  });
}

test("Back closes the grown-up's gate and the clearing question, keeping the records", async () => {
  const browser = await openBrowser({ locale: "en-GB", ...phone });
  try {
    const page = await openGame(browser.context, server.url + "?seed=5&scene=Records");
    const game = page.url();
    await click(page, "Clear Records Button");
    await until(page, (s) => find(s, "Grown-up Gate"), "the gate");
    await page.goBack();
    await until(page, (s) => !find(s, "Grown-up Gate") && s.scene === "Records", "the gate closed by Back");

    await click(page, "Clear Records Button");
    await hold(page, "Gate Hold Button", 3300, { touch: true });  // a finger, on the phone
    await until(page, (s) => find(s, "Clear Confirm Panel"), "the question past the gate");
    await page.goBack();
    await until(page, (s) => !find(s, "Clear Confirm Panel") && s.scene === "Records", "the question closed by Back");
    await page.goBack();
    await until(page, (s) => s.scene === "MainMenu", "the main menu");
    assert.equal(page.url(), game);
  } finally {
    await browser.close();
  }
});
