// Practice in the browser: a "#practice=" link starts its set at once and plays on the
// keyboard's digits and Enter; a refused link opens the setup, which says why; the
// setup's Share gives the page's own link to the set, which plays again.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serveSite, openBrowser, openGame, until, find, click, eventsSoFar, phone } from "./harness.mjs";

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

const link = (document) => "#practice=" + Buffer.from(JSON.stringify(document)).toString("base64url");

test("a practice link plays its set on the keyboard", async () => {
  const browser = await openBrowser({ locale: "en-GB", ...phone });
  try {
    const set = { operations: ["x"], tables: [7], shapes: ["result", "second"], answers: "typed", length: 10 };
    const page = await openGame(browser.context, server.url + "?seed=4" + link(set));
    const s = await until(page, (t) => t.scene === "Practice" && t.practice.asked === 1, "the first question");
    assert.equal(s.practice.choices, null);
    assert.equal(s.practice.entry, "");
    assert.equal(s.practice.clock, null);
    await page.keyboard.type("9");
    await page.keyboard.press("Backspace");
    for (const digit of String(s.practice.answer)) await page.keyboard.press(digit);
    await until(page, (t) => t.practice.entry === String(s.practice.answer), "the answer typed");
    await page.keyboard.press("Enter");
    await until(page, (t) => t.practice.right === 1 && t.practice.wrong === 0, "the answer judged right");
  } finally {
    await browser.close();
  }
});

test("a refused link opens the setup with the field named, and Share gives a link that plays", async () => {
  const browser = await openBrowser({ locale: "en-GB", ...phone });
  try {
    const page = await openGame(browser.context, server.url + link({ tables: [3, 30] }));
    const s = await until(page, (t) => t.scene === "PracticeSetup" && find(t, "Practice Message"), "the setup");
    assert.match(find(s, "Practice Message").text, /could not be opened: "tables"/);

    await click(page, "Tables 9");
    await click(page, "Share Set Button");
    const shared = await until(page, () => eventsSoFar(page).some((e) => e.event === "share"), "the set shared")
      .then(() => eventsSoFar(page).find((e) => e.event === "share").text);
    assert.ok(shared.startsWith(server.url + "#practice="), shared);
    const document = JSON.parse(Buffer.from(shared.split("#practice=")[1], "base64url").toString());
    assert.deepEqual(document.tables, [2, 5, 9, 10]);

    const other = await openBrowser({ locale: "en-GB", ...phone });
    try {
      const again = await openGame(other.context, shared);
      await until(again, (t) => t.scene === "Practice" && t.practice.asked === 1, "the shared set playing");
    } finally {
      await other.close();
    }
  } finally {
    await browser.close();
  }
});
