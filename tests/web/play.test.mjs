// From the main menu to a question to a right answer: with the mouse in a desktop-sized
// window, and with a finger on an emulated phone (390 x 844 at 3x, touch).

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import {
  serveSite, openBrowser, openGame, until, state, find, click, pagePoint, centre, rightAnswer, phone,
} from "./harness.mjs";

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

const kRoute = ["Four Operations Button", "Addition Button", "Easy Button"];

async function playToARightAnswer(page, press) {
  for (const name of kRoute) {
    await press(name);
  }
  const asked = await until(page, (s) => s.scene === "EasyAddition" && s.game && s.game.Guess1.interactable
    && rightAnswer(s), "the first question");
  const answer = rightAnswer(asked);
  await press(answer);
  const answered = await until(page, (s) => s.game.TrueCounter === 1, "the right answer to count");
  assert.equal(answered.game.WrongCounter, 0);
  assert.match(find(answered, "Question").text, /<sprite=1>/, "the question shows its check mark");
}

test("the mouse plays from the main menu to a right answer", async () => {
  const browser = await openBrowser();
  try {
    const page = await openGame(browser.context, server.url + "?seed=11");
    const menu = await until(page, (s) => find(s, "Four Operations Button"), "the main menu");
    assert.equal(menu.scene, "MainMenu");
    assert.equal(find(menu, "Exit Button"), undefined, "a page cannot close its tab: no Exit");
    await playToARightAnswer(page, (name) => click(page, name));
  } finally {
    await browser.close();
  }
});

test("a finger plays the same on a phone, drawn sharp at its pixel ratio", async () => {
  const browser = await openBrowser(phone);
  try {
    const page = await openGame(browser.context, server.url + "?seed=12");
    const size = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
    assert.deepEqual(size, [390 * 3, 844 * 3], "one canvas pixel per device pixel");
    await playToARightAnswer(page, async (name) => {
      const s = await until(page, (st) => find(st, name), `${name} to show`);
      const p = await pagePoint(page, ...centre(find(s, name)));
      await page.touchscreen.tap(p.x, p.y);
    });
  } finally {
    await browser.close();
  }
});

test("keys press the same buttons as on the desktop", async () => {
  const browser = await openBrowser();
  try {
    const page = await openGame(browser.context, server.url + "?seed=13&scene=EasyAddition");
    const asked = await until(page, (s) => s.game && s.game.Guess1.interactable && rightAnswer(s), "the first question");
    await page.keyboard.press(rightAnswer(asked).slice(-1));   // "Guess 3" is key 3
    await until(page, (s) => s.game.TrueCounter === 1, "the key's answer to count");
    await page.keyboard.press("Escape");
    await until(page, (s) => s.timeScale === 0 && find(s, "Resume Button"), "the pause panel");
  } finally {
    await browser.close();
  }
});

test("a held Tab walks the focus ring on, and a held Escape pauses only once", async () => {
  const browser = await openBrowser();
  try {
    const page = await openGame(browser.context, server.url + "?seed=15&scene=EasyAddition");
    const asked = await until(page, (s) => s.game && s.game.Guess1.interactable && rightAnswer(s), "the first question");
    // Held down, Tab comes again with event.repeat: the Pause button, Guess 1, Guess 2.
    for (let i = 0; i < 3; ++i) await page.keyboard.down("Tab");
    await page.keyboard.up("Tab");
    await page.keyboard.press("Enter");
    const answered = await until(page, (s) => s.game.TrueCounter + s.game.WrongCounter === 1, "Guess 2 to be pressed");
    assert.equal(answered.game.TrueCounter, rightAnswer(asked) === "Guess 2" ? 1 : 0, "the answer was Guess 2's");
    assert.equal(answered.timeScale, 1, "the ring went past the Pause button");

    await page.keyboard.down("Escape");
    await until(page, (s) => s.timeScale === 0 && find(s, "Resume Button"), "the pause panel");
    await page.keyboard.down("Escape");   // the key repeat: no resume
    await page.keyboard.up("Escape");
    await page.waitForTimeout(200);
    assert.equal((await state(page)).timeScale, 0, "a held Escape leaves the game paused");
  } finally {
    await browser.close();
  }
});

test("hiding the page pauses a game, as leaving the window does", async () => {
  const browser = await openBrowser();
  try {
    const page = await openGame(browser.context, server.url + "?seed=14&scene=EasyAddition");
    await until(page, (s) => s.game && s.game.Guess1.interactable && rightAnswer(s), "the first question");
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { value: true, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    const paused = await until(page, (s) => s.timeScale === 0 && find(s, "Resume Button"), "the pause panel");
    assert.equal(paused.scene, "EasyAddition");
  } finally {
    await browser.close();
  }
});
