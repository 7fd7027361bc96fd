// Children in the browser: a name with Turkish letters typed into the page's real text
// field (as a phone's keyboard would), kept in localStorage with the child's own
// documents, the page opening on "Who is playing?" once two children play, and the
// progress screen's Export as a download.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serveSite, openBrowser, openGame, until, find, click, phone } from "./harness.mjs";

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

test("a Turkish name typed into the page's field makes a child, kept for the next visit", async () => {
  const browser = await openBrowser({ locale: "tr-TR", ...phone });
  try {
    const page = await openGame(browser.context, server.url);
    await until(page, (s) => find(s, "Child Button"), "the main menu with its child");
    await click(page, "Child Button");
    await click(page, "Profiles Button");
    await click(page, "Add Profile Button");
    const field = page.locator("#name-field");
    await field.waitFor({ state: "visible" });
    assert.equal(await page.evaluate(() => document.activeElement && document.activeElement.id), "name-field");
    // Typed as a keyboard types, then a word put in at once, as an input method does.
    await field.pressSequentially("Çağ");
    await page.keyboard.insertText("rı Işık");
    await until(page, (s) => find(s, "Name Field Text") && find(s, "Name Field Text").text === "Çağrı Işık|",
      "the typed name on the canvas");
    await field.press("Enter");
    await until(page, (s) => s.profiles && s.profiles.includes("Çağrı Işık"), "the new child");
    await field.waitFor({ state: "hidden" });
    const list = JSON.parse(await page.evaluate(() => localStorage.getItem("mathquiz.profiles")));
    assert.deepEqual(list.profiles.map((p) => p.name), ["Oyuncu", "Çağrı Işık"]);

    await page.reload();
    await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
    const who = await until(page, (s) => s.scene === "WhoIsPlaying" && find(s, "Child 2 Text"), "Who is playing?");
    assert.equal(find(who, "Title").text, "Kim oynuyor?");
    assert.equal(find(who, "Child 2 Text").text, "Çağrı Işık");
    await click(page, "Child 2");
    await until(page, (s) => s.scene === "MainMenu" && s.profile.name === "Çağrı Işık", "the main menu for her");
  } finally {
    await browser.close();
  }
});

test("Export hands the child's progress over as a CSV download", async () => {
  const browser = await openBrowser({ locale: "en-GB" });
  try {
    const page = await openGame(browser.context, server.url);
    await click(page, "Progress Button");
    const downloading = page.waitForEvent("download");
    await click(page, "Export Button");
    const download = await downloading;
    assert.match(download.suggestedFilename(), /^mathquiz-progress-Player-\d{4}-\d{2}-\d{2}\.csv$/);
    const s = await until(page, (t) => find(t, "Exported") && find(t, "Exported").text.startsWith("Saved:"), "the note");
    assert.equal(find(s, "Exported").text, "Saved: " + download.suggestedFilename());
  } finally {
    await browser.close();
  }
});
