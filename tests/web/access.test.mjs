// The game for a player who cannot see the canvas: the page's mirror of each screen as
// the accessibility tree shows it, an axe-core scan of every kind of screen, whole games
// played by pressing the mirror's buttons alone, the live region, speech through the Web
// Speech API, and calm motion from the browser's media query and from its switch.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { serveSite, openBrowser, openGame, until, state, find, rightAnswer } from "./harness.mjs";

const require = createRequire(import.meta.url);
const kAxe = require.resolve("axe-core/axe.min.js");

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

const stored = async (page) => JSON.parse(await page.evaluate(() => localStorage.getItem("mathquiz.settings")));

// The mirror's elements, in page order: [tag, name, pressed] each.
async function mirrored(page) {
  return page.evaluate(() => [...document.querySelectorAll("#mirror > *")].map((e) =>
    [e.tagName === "BUTTON" ? "button" : "text", e.textContent, e.getAttribute("aria-pressed"),
      e.getAttribute("aria-disabled") === "true"]));
}

// Waits until the mirror holds a button of that name that takes presses.
async function mirrorButton(page, name, what = name) {
  const start = Date.now();
  while (Date.now() - start < 15000) {
    const found = await page.evaluate((n) => [...document.querySelectorAll("#mirror > button")]
      .some((b) => b.textContent === n && b.getAttribute("aria-disabled") !== "true"), name);
    if (found) return;
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for the mirror's "${what}"; it holds ${JSON.stringify(await mirrored(page))}`);
}

// Presses a mirror's button as a screen reader does: the element's own click.
async function pressMirror(page, name) {
  await mirrorButton(page, name);
  await page.evaluate((n) => [...document.querySelectorAll("#mirror > button")]
    .find((b) => b.textContent === n).click(), name);
}

// Focuses a mirror's button and presses Enter on it, as a keyboard on the page does.
async function enterOnMirror(page, name) {
  await mirrorButton(page, name);
  await page.evaluate((n) => [...document.querySelectorAll("#mirror > button")]
    .find((b) => b.textContent === n).focus(), name);
  await page.keyboard.press("Enter");
}

// The accessibility tree's buttons and texts, as the browser gives them to a screen reader.
async function accessibleTree(page) {
  const client = await page.context().newCDPSession(page);
  const { nodes } = await client.send("Accessibility.getFullAXTree");
  await client.detach();
  const shown = nodes.filter((n) => !n.ignored);
  return {
    buttons: shown.filter((n) => n.role && n.role.value === "button").map((n) => n.name.value),
    texts: shown.filter((n) => n.role && n.role.value === "StaticText").map((n) => n.name.value),
    roles: new Set(shown.map((n) => n.role && n.role.value)),
  };
}

async function axeViolations(page) {
  await page.addScriptTag({ path: kAxe });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"] },
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
}

async function question(page) {
  return until(page, (s) => s.game && s.game.Guess1.interactable && rightAnswer(s), "a question");
}

// Each kind of screen: what its mirror holds in the accessibility tree, and a clean scan.
const kScreens = [
  { scene: "MainMenu", buttons: ["Four Operations", "Settings", "Records"], texts: ["Math Quiz"] },
  { scene: "Settings", buttons: ["On", "Off", "Türkçe", "Back"], texts: ["Read aloud", "Calm motion"] },
  { scene: "EasyAddition", buttons: ["Pause", "Pass"], answers: "Answer: ", question: true },
  { scene: "EasyMathDuel", answers: "Player 2, answer: ", question: true },
  { scene: "Records", buttons: ["Back"] },
  { scene: "HowToPlayScreen", buttons: ["Back"] },
];

for (const screen of kScreens) {
  test(`the ${screen.scene} screen reaches a screen reader, and axe-core finds nothing wrong`, async () => {
    const browser = await openBrowser({ locale: "en-GB" });
    try {
      const page = await openGame(browser.context, `${server.url}?seed=31&scene=${screen.scene}`);
      let s;
      if (screen.question) {
        s = await until(page, (st) => st.game && st.game.Guess1.interactable && st.game.RandomQuestion
          && (!st.game.randomQuestion2 || st.game.duelTimeLeft < 60.4), "a question", 15000);
        await page.waitForTimeout(600);   // past the answers' entrance
        s = await state(page);
      } else {
        await page.waitForTimeout(1500);
      }
      const tree = await accessibleTree(page);
      for (const name of screen.buttons || []) {
        assert.ok(tree.buttons.includes(name), `a button "${name}" in ${JSON.stringify(tree.buttons)}`);
      }
      for (const text of screen.texts || []) {
        assert.ok(tree.texts.includes(text), `a text "${text}" in ${JSON.stringify(tree.texts)}`);
      }
      if (screen.answers) {
        const labels = (s.game.randomQuestion2 ? s.game.Guesses2 : s.game.Guesses);
        for (const figure of labels) {
          assert.ok(tree.buttons.includes(screen.answers + figure), `"${screen.answers}${figure}" in ${JSON.stringify(tree.buttons)}`);
        }
        // The operators as a screen reader reads them: "7 − 2 = ?" is "7 minus 2 equals".
        const readable = s.game.RandomQuestion.replace(/ x /, " × ").replace(/ \/ /, " ÷ ").replace(/ - /, " − ")
          .replace(/\s+/g, " ");
        assert.ok(tree.texts.includes(readable),
          `the question "${s.game.RandomQuestion}" in ${JSON.stringify(tree.texts)}`);
      }
      assert.ok(tree.roles.has("main") && tree.roles.has("heading") && tree.roles.has("status"),
        `a main landmark, a heading and a live region: ${[...tree.roles]}`);
      assert.deepEqual(await axeViolations(page), []);
    } finally {
      await browser.close();
    }
  });
}

test("panels reach the screen reader too: the pause panel and the game over, with a clean scan", async () => {
  const browser = await openBrowser({ locale: "en-GB" });
  try {
    const page = await openGame(browser.context, `${server.url}?seed=32&scene=EasyAddition`);
    await question(page);
    await pressMirror(page, "Pause");
    await mirrorButton(page, "Resume");
    let tree = await accessibleTree(page);
    assert.ok(tree.texts.includes("Paused"), JSON.stringify(tree.texts));
    assert.ok(!tree.buttons.includes("Pass"), "the play area is under the panel");
    assert.deepEqual(await axeViolations(page), []);
    await pressMirror(page, "Resume");
    for (let i = 0; i < 3; ++i) {
      const s = await question(page);
      const wrong = s.game.Guesses.find((g) => g !== String(s.game.result));
      await pressMirror(page, `Answer: ${wrong}`);
      await until(page, (st) => st.game.WrongCounter === i + 1, "the wrong answer to count");
    }
    await mirrorButton(page, "Play Again");
    tree = await accessibleTree(page);
    assert.ok(tree.buttons.includes("Main Menu"), JSON.stringify(tree.buttons));
    assert.deepEqual(await axeViolations(page), []);
  } finally {
    await browser.close();
  }
});

test("the page can be zoomed: its viewport tag leaves scaling to the reader", async () => {
  const browser = await openBrowser();
  try {
    const page = await openGame(browser.context, server.url);
    const viewport = await page.evaluate(() => document.querySelector('meta[name="viewport"]').content);
    assert.doesNotMatch(viewport, /user-scalable|maximum-scale/);
    const touchAction = await page.evaluate(() => getComputedStyle(document.getElementById("game")).touchAction);
    assert.equal(touchAction, "none", "gestures on the canvas still play rather than zoom");
  } finally {
    await browser.close();
  }
});

test("a whole game played by the mirror's buttons alone, from the main menu and back", async () => {
  const browser = await openBrowser({ locale: "en-GB" });
  try {
    const page = await openGame(browser.context, `${server.url}?seed=33`);
    // The screen reader's place goes on at the next screen's first button, so Enter alone
    // walks the menus.
    await enterOnMirror(page, "Four Operations");
    for (const name of ["Addition", "Easy"]) {
      await page.waitForFunction((n) => document.activeElement && document.activeElement.closest("#mirror")
        && document.activeElement.textContent === n, name, { timeout: 10000 });
      await page.keyboard.press("Enter");
    }
    let rights = 0;
    // Right answers, a pass, then wrong answers to the game's end.
    for (let i = 0; i < 6; ++i) {
      const s = await question(page);
      if (i === 2) {
        await enterOnMirror(page, "Pass");
        await until(page, (st) => st.game.PassCounter === 1, "the pass");
        continue;
      }
      const right = i < 2;
      const figure = right ? String(s.game.result) : s.game.Guesses.find((g) => g !== String(s.game.result));
      await enterOnMirror(page, `Answer: ${figure}`);
      rights += right ? 1 : 0;
      await until(page, (st) => st.game.TrueCounter === rights && st.game.TrueCounter + st.game.WrongCounter === (i < 2 ? i + 1 : i), "the answer to count");
    }
    const over = await until(page, (st) => st.game.GameOverUI.shown, "the game over");
    assert.equal(over.game.TrueCounter, 2);
    assert.equal(over.game.WrongCounter, 3);
    const said = await page.evaluate(() => window.mathquiz.announced());
    assert.ok(said.some((t) => /^Right: \d+\.$/.test(t)), JSON.stringify(said));
    assert.ok(said.some((t) => /^Wrong\. The right answer is \d+\. 2 lives left\.$/.test(t)), JSON.stringify(said));
    assert.ok(said.includes("Passed. 2 passes left."), JSON.stringify(said));
    assert.ok(said.some((t) => /^Game over\. Right: 2, wrong: 3\./.test(t)), JSON.stringify(said));
    assert.match(await page.evaluate(() => document.getElementById("announcer").textContent), /Game over/);
    await enterOnMirror(page, "Main Menu");
    await until(page, (st) => st.scene === "MainMenu", "the main menu");
  } finally {
    await browser.close();
  }
});

test("a duel played by the mirror's buttons alone, to its winner", async () => {
  const browser = await openBrowser({ locale: "tr-TR" });
  try {
    const page = await openGame(browser.context, `${server.url}?seed=34&scene=EasyMathDuel`);
    assert.equal(await page.evaluate(() => document.documentElement.lang), "tr");
    let asked = null;
    let points = 0;
    // Player two answers every question right until the clock runs out.
    for (;;) {
      const s = await until(page, (st) => st.game.mathDuelWinnerAnim.shown
        || (st.game.guess2to1.interactable && st.game.RandomQuestion !== asked && st.game.duelTimeLeft < 60.4), "a duel question", 70000);
      if (s.game.mathDuelWinnerAnim.shown) break;
      asked = s.game.RandomQuestion;
      await pressMirror(page, `2. Oyuncu, cevap: ${s.game.result}`);
      await until(page, (st) => st.game.trueCounter2 > points || st.game.mathDuelWinnerAnim.shown, "player two's point");
      points += 1;
      if (points >= 3) break;
    }
    // Time the rest of the duel away on the page's own clock, then read the winner.
    await until(page, (st) => st.game.mathDuelWinnerAnim.shown, "the duel's end", 70000);
    const said = await page.evaluate(() => window.mathquiz.announced());
    assert.ok(said.some((t) => t.startsWith("2. Oyuncu: doğru,")), JSON.stringify(said));
    assert.ok(said.some((t) => t.startsWith("Kazanan 2. Oyuncu.")), JSON.stringify(said));
    await mirrorButton(page, "2. Oyuncu, Tekrar Oyna", "the result panel's play again");
  } finally {
    await browser.close();
  }
});

// A speech engine of the test's own, with the voices it is given: what the game asks it
// to say is kept on the page.
function fakeSpeech(voices) {
  return (list) => {
    window.__said = [];
    const synth = {
      getVoices: () => list,
      speak: (u) => window.__said.push([u.text, u.lang]),
      cancel: () => {},
    };
    Object.defineProperty(window, "speechSynthesis", { value: synth, configurable: true });
    window.SpeechSynthesisUtterance = function (text) { this.text = text; };
  };
}

test("Read aloud says each question and its verdict in words, in the game's language", async () => {
  for (const [locale, language, words] of [["en-GB", "English", /^[a-z]+ plus [a-z-]+$/], ["tr-TR", "Turkish", /^[a-zçğıöşü ]+ artı [a-zçğıöşü ]+$/]]) {
    const browser = await openBrowser({ locale });
    try {
      const page = browser.context.pages()[0] || (await browser.context.newPage());
      await page.addInitScript(fakeSpeech(), [{ lang: "en-US", name: "English voice" }, { lang: "tr-TR", name: "Türkçe ses" }]);
      await page.addInitScript(() => localStorage.setItem("mathquiz.settings", JSON.stringify({ readAloud: 1 })));
      await page.goto(`${server.url}?seed=35&scene=EasyAddition`);
      const s = await question(page);
      await pressMirror(page, `${language === "Turkish" ? "Cevap" : "Answer"}: ${s.game.result}`);
      await until(page, (st) => st.game.TrueCounter === 1, "the right answer");
      await page.waitForTimeout(100);
      const said = await page.evaluate(() => window.__said);
      assert.match(said[0][0], words, JSON.stringify(said));
      assert.equal(said[0][1], language === "Turkish" ? "tr-TR" : "en-US");
      assert.match(said[1][0], language === "Turkish" ? /^Doğru: [a-zçğıöşü ]+\.$/ : /^Right: [a-z -]+\.$/, JSON.stringify(said));
    } finally {
      await browser.close();
    }
  }
});

test("Read aloud is silent where the browser has no voice of the language, and off by default", async () => {
  const browser = await openBrowser({ locale: "tr-TR" });
  try {
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    await page.addInitScript(fakeSpeech(), [{ lang: "en-US", name: "English voice" }]);
    await page.goto(`${server.url}?seed=36&scene=EasyAddition`);
    await question(page);
    assert.deepEqual(await page.evaluate(() => window.__said), [], "off until switched on");
    await page.evaluate(() => {
      const settings = JSON.parse(localStorage.getItem("mathquiz.settings"));
      localStorage.setItem("mathquiz.settings", JSON.stringify({ ...settings, readAloud: 1 }));
    });
    await page.reload();
    const s = await question(page);
    await pressMirror(page, `Cevap: ${s.game.result}`);
    await until(page, (st) => st.game.TrueCounter === 1, "the right answer");
    assert.deepEqual(await page.evaluate(() => window.__said), [], "no Turkish voice: nothing said");
    assert.ok((await page.evaluate(() => window.mathquiz.announced())).includes(`Doğru: ${s.game.result}.`),
      "the live region still says it");
  } finally {
    await browser.close();
  }
});

test("calm motion starts on where the browser asks for reduced motion, and the switch decides after", async () => {
  const calm = await openBrowser({ reducedMotion: "reduce", locale: "en-GB" });
  try {
    const page = await openGame(calm.context, `${server.url}?scene=Settings`);
    assert.equal((await stored(page)).calmMotion, 1);
    await mirrorButton(page, "Off");
    const switches = await mirrored(page);
    const calmOn = switches.findIndex((e, i) => e[1] === "On" && i > switches.findIndex((f) => f[1] === "Calm motion"));
    assert.equal(switches[calmOn][2], "true", "the On switch of calm motion is the one in effect");
    await page.evaluate((i) => document.querySelectorAll("#mirror > *")[i + 1].click(), calmOn);
    await until(page, () => true, "a frame");
    await page.waitForTimeout(200);
    assert.equal((await stored(page)).calmMotion, 0, "switched off");
    await page.reload();
    await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
    assert.equal((await stored(page)).calmMotion, 0, "the player's choice outlasts the media query");
  } finally {
    await calm.close();
  }
  const lively = await openBrowser({ reducedMotion: "no-preference" });
  try {
    const page = await openGame(lively.context, server.url);
    assert.equal((await stored(page)).calmMotion, undefined, "no wish for calm: nothing stored, motion as designed");
  } finally {
    await lively.close();
  }
});
