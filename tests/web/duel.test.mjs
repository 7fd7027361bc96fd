// A duel with two fingers on the screen at once, one answer for each player: the first
// player holds a wrong answer while the second taps the right one, and both reach the game.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serveSite, openBrowser, openGame, until, settled, find, eventsSoFar, pagePoint, centre, phone } from "./harness.mjs";

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

function answers(s, player) {
  const right = String(s.game.result);
  const labels = [1, 2, 3, 4].map((n) => find(s, `Guess ${player}-${n} Text`));
  return {
    right: `Guess ${player}-${labels.findIndex((l) => l.text === right) + 1}`,
    wrong: `Guess ${player}-${labels.findIndex((l) => l.text !== right) + 1}`,
  };
}

test("two fingers at once answer for both duel players", async () => {
  const browser = await openBrowser(phone);
  try {
    const page = await openGame(browser.context, server.url + "?seed=21&scene=EasyMathDuel");
    await until(page, (s) => s.game && find(s, "Question 2") && find(s, "Question 2").text, "the duel's first question", 15000);
    const asked = await settled(page, ["Guess 1-1", "Guess 1-4", "Guess 2-1", "Guess 2-4"], "the answers at rest");
    const one = answers(asked, 1);
    const two = answers(asked, 2);
    const at = async (name) => pagePoint(page, ...centre(find(asked, name)));
    const a = await at(one.wrong);
    const b = await at(two.right);
    const touch = await page.context().newCDPSession(page);
    const point = (p, id) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1 });
    // Finger A goes down on player one's wrong answer and stays; finger B comes down on
    // player two's right answer; then A lifts and B lifts.
    await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point(a, 1)] });
    await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point(a, 1), point(b, 2)] });
    const held = await until(page, () => true, "a frame");
    assert.equal(held.game.TrueCounter + held.game.trueCounter2, 0, "nothing counts while the fingers are down");
    // A touchEnd names the points that lift.
    await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [point(a, 1)] });
    await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    const done = await until(page, (s) => s.game.trueCounter2 === 1, "player two's point", 5000);
    assert.equal(done.game.TrueCounter, 0, "player one's wrong answer scores nothing");
    const sounds = eventsSoFar(page).filter((e) => e.event === "sound").map((e) => e.clip);
    assert.ok(sounds.includes("wrong"), `player one's press was heard: ${sounds}`);
    assert.ok(sounds.includes("right"), `player two's press was heard: ${sounds}`);
  } finally {
    await browser.close();
  }
});
