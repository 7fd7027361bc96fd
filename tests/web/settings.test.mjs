// Settings in the browser: the first start speaks the page's language, the switches and
// the language live in localStorage as the settings file's JSON object and survive a
// reload, damaged stored settings are kept aside as they were found while the game starts
// afresh, and two pages of one browser keep and follow each other's changes.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serveSite, openBrowser, openGame, until, find, click, hold, rightAnswer } from "./harness.mjs";

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

const stored = (page) => page.evaluate(() => localStorage.getItem("mathquiz.settings"));

test("a Turkish browser starts in Turkish", async () => {
  const browser = await openBrowser({ locale: "tr-TR" });
  try {
    const page = await openGame(browser.context, server.url);
    const menu = await until(page, (s) => find(s, "Four Operations Button Text"), "the main menu");
    assert.equal(find(menu, "Title").text, "Matematik Oyunu");
    assert.equal(find(menu, "Four Operations Button Text").text, "Dört İşlem");
    assert.equal(find(menu, "How To Play Button Text").text, "Nasıl Oynanır?");
    assert.equal(JSON.parse(await stored(page)).language, "Turkish");
  } finally {
    await browser.close();
  }
});

test("the music and sound switches and the language survive a reload", async () => {
  const browser = await openBrowser({ locale: "en-GB" });
  try {
    const page = await openGame(browser.context, server.url);
    assert.deepEqual(JSON.parse(await stored(page)), { isMusicOn: 1, isSoundOn: 1, language: "English" });
    await click(page, "Settings Button");
    for (const name of ["Music Off Button", "Sound Off Button", "Turkish Button"]) {
      await click(page, name);
    }
    await until(page, (s) => find(s, "Back Button Text") && find(s, "Back Button Text").text === "Geri", "Turkish texts");
    assert.deepEqual(JSON.parse(await stored(page)), { isMusicOn: 0, isSoundOn: 0, language: "Turkish" });

    await page.reload();
    await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
    const menu = await until(page, (s) => find(s, "Settings Button Text"), "the main menu again");
    assert.equal(find(menu, "Settings Button Text").text, "Ayarlar");
    await click(page, "Settings Button");
    // The marks show the stored choices once the screen has started.
    const marks = ["Music Off Button Check", "Sound Off Button Check", "Turkish Button Check"];
    const others = ["Music On Button Check", "Sound On Button Check", "English Button Check"];
    await until(page, (s) => s.scene === "Settings" && marks.every((m) => find(s, m))
      && others.every((m) => !find(s, m)), "the settings to show music and sound off and Turkish");
  } finally {
    await browser.close();
  }
});

test("damaged stored settings are kept aside and the game starts from what is sound in them", async () => {
  const browser = await openBrowser({ locale: "en-US" });
  try {
    const defaults = { isMusicOn: 1, isSoundOn: 1, language: "English" };
    const damaged = [
      ["not JSON", "{\"isMusicOn\": 0,", defaults],
      ["not an object", "[1, 2]", defaults],
      // The values of the right kind are kept, as from the settings file.
      ["a value of the wrong kind", "{\"isMusicOn\": 0, \"language\": [\"Turkish\"]}", { ...defaults, isMusicOn: 0 }],
    ];
    const page = await openGame(browser.context, server.url);
    for (const [what, text, kept] of damaged) {
      await page.evaluate((t) => { localStorage.clear(); localStorage.setItem("mathquiz.settings", t); }, text);
      browser.messages.length = 0;
      await page.reload();
      await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
      await until(page, (s) => find(s, "Four Operations Button"), "the main menu");
      const keys = await page.evaluate(() => Object.keys(localStorage).sort());
      const aside = keys.filter((k) => k.startsWith("mathquiz.settings.damaged-"));
      assert.equal(aside.length, 1, `${what}: one copy kept aside (${keys})`);
      assert.equal(await page.evaluate((k) => localStorage.getItem(k), aside[0]), text, what);
      assert.deepEqual(JSON.parse(await stored(page)), kept, what);
      assert.ok(browser.messages.some((m) => m.includes("damaged") && m.includes(aside[0])),
        `${what}: the console says so (${browser.messages})`);
    }
    // A text no JSON reader takes as it is found: kept aside exactly so, a lone surrogate
    // with the character after it and all that follows a NUL.
    const odd = [
      ["a lone surrogate", () => '{"language":"' + String.fromCharCode(0xD800) + '"}'],
      ["a NUL after the settings", () => '{"isMusicOn": 0}' + String.fromCharCode(0) + "junk"],
    ];
    for (const [what, make] of odd) {
      await page.evaluate((source) => {
        localStorage.clear();
        localStorage.setItem("mathquiz.settings", (0, eval)(source)());
      }, make.toString());
      await page.reload();
      await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
      await until(page, (s) => find(s, "Four Operations Button"), "the main menu");
      const kept = await page.evaluate((source) => {
        const aside = Object.keys(localStorage).filter((k) => k.startsWith("mathquiz.settings.damaged-"));
        return aside.length === 1 && localStorage.getItem(aside[0]) === (0, eval)(source)();
      }, make.toString());
      assert.ok(kept, `${what}: kept aside as it was found`);
      assert.deepEqual(JSON.parse(await stored(page)), defaults, what);
    }
  } finally {
    await browser.close();
  }
});

test("two pages of one browser keep each other's switches and games, and each follows the other", async () => {
  const browser = await openBrowser({ locale: "en-GB" });
  try {
    const first = await openGame(browser.context, server.url);
    const second = await browser.context.newPage();
    await second.goto(server.url);
    await second.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
    await click(first, "Settings Button");
    await click(first, "Sound Off Button");
    await first.waitForFunction(() => window.mathquiz.sound().playing > 0);  // the menu music
    await click(second, "Settings Button");
    await click(second, "Music Off Button");
    await first.waitForFunction(() => JSON.parse(localStorage.getItem("mathquiz.settings")).isMusicOn === 0);
    assert.deepEqual(JSON.parse(await stored(first)), { isMusicOn: 0, isSoundOn: 0, language: "English" });
    // The first page's settings screen shows the second's music switch.
    await until(first, (s) => find(s, "Music Off Button Check") && find(s, "Sound Off Button Check"),
      "the first page to show both switches off");
    await first.waitForFunction(() => window.mathquiz.sound().playing === 0);

    // A game played to its end on each page: both are kept, and both pages hold both.
    for (const page of [first, second]) {
      await page.goto(server.url + "?seed=5&scene=EasyAddition");
      await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
    }
    for (const page of [first, second]) {
      for (let wrong = 1; wrong <= 3; ++wrong) {
        const asked = await until(page, (s) => s.game && s.game.Guess1.interactable && rightAnswer(s)
          && s.game.WrongCounter === wrong - 1, `question ${wrong}`);
        const right = rightAnswer(asked);
        await click(page, ["Guess 1", "Guess 2"].find((g) => g !== right));
      }
      await until(page, (s) => s.game.GameOverUI.shown, "the game-over panel");
    }
    const records = JSON.parse(await first.evaluate(() => localStorage.getItem("mathquiz.records")));
    assert.equal(records.scenes.EasyAddition.played, 2, JSON.stringify(records));
    assert.equal(records.history.length, 2);
    for (const page of [first, second]) {
      await until(page, (s) => s.records && s.records.EasyAddition && s.records.EasyAddition.played === 2,
        "each page to hold both games");
    }
  } finally {
    await browser.close();
  }
});

test("the social links open, past the grown-up's gate, in a new tab that cannot reach the game", async () => {
  const browser = await openBrowser({ locale: "en-GB" });
  try {
    const page = await openGame(browser.context, server.url);
    // The tab itself is not opened here (no network in the tests): the call is recorded.
    await page.evaluate(() => {
      window.opened = [];
      window.open = (...args) => { window.opened.push(args); return null; };
    });
    await click(page, "Settings Button");
    for (const name of ["Instagram Button", "Twitter Button"]) {
      await click(page, name);
      // A tap on the gate opens nothing; its button held down for three seconds does.
      await click(page, "Gate Hold Button");
      await page.waitForTimeout(300);
      assert.ok(find(await until(page, () => true, "a look"), "Grown-up Gate"), "the gate still asks");
      assert.equal(await page.evaluate(() => window.opened.length), name === "Instagram Button" ? 0 : 1);
      await hold(page, "Gate Hold Button", 3300);
      await until(page, (s) => !find(s, "Grown-up Gate"), "the gate to let the link through");
    }
    await page.waitForFunction(() => window.opened.length >= 2, null, { timeout: 5000 }).catch(() => {});
    const opened = await page.evaluate(() => window.opened);
    assert.equal(opened.length, 2, JSON.stringify(opened));
    for (const [url, target, features] of opened) {
      assert.match(url, /^https:\/\//);
      assert.equal(target, "_blank");
      assert.match(features, /noopener/);
    }
  } finally {
    await browser.close();
  }
});

test("the records of a game played to its end survive a reload", async () => {
  const browser = await openBrowser({ locale: "en-GB" });
  try {
    const page = await openGame(browser.context, server.url + "?seed=31&scene=EasyAddition");
    for (let wrong = 1; wrong <= 3; ++wrong) {
      const asked = await until(page, (s) => s.game && s.game.Guess1.interactable && rightAnswer(s)
        && s.game.WrongCounter === wrong - 1, `question ${wrong}`);
      const right = rightAnswer(asked);
      await click(page, ["Guess 1", "Guess 2"].find((g) => g !== right));
    }
    await until(page, (s) => s.game.GameOverUI.shown, "the game-over panel");
    const stored = JSON.parse(await page.evaluate(() => localStorage.getItem("mathquiz.records")));
    assert.equal(stored.scenes.EasyAddition.played, 1, JSON.stringify(stored));
    await page.reload();
    await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
    const again = await until(page, (s) => s.records, "the records");
    assert.equal(again.records.EasyAddition.played, 1);
    assert.equal(again.records.EasyAddition.wrong, 3);
    assert.equal(again.records.history.length, 1);
  } finally {
    await browser.close();
  }
});

test("stored numbers and escaped texts read and write back exactly", async () => {
  const browser = await openBrowser({ locale: "en-GB" });
  try {
    const page = await openGame(browser.context, server.url);
    const settings = { isMusicOn: 1, isSoundOn: 1, language: "English", most: 2147483647,
      least: -2147483648, text: "a\u0001\u001f\"\\ İş ✓" };
    const game = { when: "2026-12-24 17:05", scene: "EasyAddition", right: 4, wrong: 3, passes: 1 };
    const records = `{"scenes":{},"history":[${JSON.stringify({ ...game, seconds: 0 }).replace(/0}$/, "1.23e1}")},`
      + `${JSON.stringify({ ...game, seconds: 0 }).replace(/0}$/, "2500E-2}")}]}`;
    await page.evaluate(([s, r]) => {
      localStorage.setItem("mathquiz.settings", s);
      localStorage.setItem("mathquiz.records", r);
    }, [JSON.stringify(settings), records]);
    await page.reload();
    await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
    const s = await until(page, (st) => st.records && st.records.history.length === 2, "the stored records");
    assert.deepEqual(s.records.history.map((g) => g.seconds), [12.3, 25]);
    // A switch writes the settings again, with every text escaped as JSON escapes it.
    await click(page, "Settings Button");
    await click(page, "Music Off Button");
    await page.waitForFunction(() => JSON.parse(localStorage.getItem("mathquiz.settings")).isMusicOn === 0);
    const text = await stored(page);
    assert.deepEqual(JSON.parse(text), { ...settings, isMusicOn: 0 });
    assert.ok(text.includes("a\\u0001\\u001f\\\"\\\\ İş ✓"), text);
  } finally {
    await browser.close();
  }
});
