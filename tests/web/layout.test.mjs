// The page fills every window it is given: at each phone, tablet and screen size the
// view reported by the game is the canvas's own size, every button is at least 48 CSS px
// on its short side, no two buttons of a layer overlap, everything stands inside the
// view, the margin is the screen's own background (no dark bars), and the duel's far half
// is reported turned. A button tapped where the state says it is gets pressed.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serveSite, openBrowser, openGame, until, settled, find, pagePoint, centre, layoutSizes, viewOf } from "./harness.mjs";

let server;
before(async () => { server = await serveSite(); });
after(() => server.close());

const kScreens = ["MainMenu", "AdditionMenu", "Settings", "HowToPlayScreen", "Records", "EasyAddition", "Easy10Seconds", "EasyMathDuel"];

function overlap(a, b) {
  return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

// The top-level layer an object belongs to: the first part of its place in the tree is
// not reported, so buttons are grouped by the panel names they carry.
function layerOf(name) {
  if (/^(Resume|Restart|Pause Menu) Button/.test(name)) return "pause";
  if (/^(Play Again|Game Over Menu|Duel Play Again|Duel Menu) Button/.test(name)) return "over";
  if (/^Clear (Yes|No) Button/.test(name)) return "confirm";
  return "screen";
}

for (const size of layoutSizes) {
  test(`every screen fills ${size.width} x ${size.height} and keeps the layout rules`, async () => {
    const browser = await openBrowser({ viewport: size, deviceScaleFactor: 2, hasTouch: true });
    try {
      for (const screen of kScreens) {
        const page = await openGame(browser.context, `${server.url}?seed=3&scene=${screen}`);
        // Once the screen has come in and stands still: its buttons shown, in the same
        // places in two looks one after the other.
        let before = null;
        const s = await until(page, (x) => {
          const shown = x.objects.filter((o) => o.shown && "interactable" in o);
          const places = JSON.stringify(shown.map((o) => [o.name, o.rect]));
          const still = x.scene === screen && shown.length > 0 && places === before;
          before = places;
          return still;
        }, `${screen} to show and stand still`);
        await page.waitForTimeout(150);
        const want = viewOf(size.width, size.height);
        assert.ok(Math.abs(s.view.width - want.width) < 0.5 && Math.abs(s.view.height - want.height) < 0.5,
          `${screen}: view ${JSON.stringify(s.view)}, not ${JSON.stringify(want)}`);
        assert.ok(Math.abs(s.cssPerUnit - want.cssPerUnit) < 1e-4, `${screen}: ${s.cssPerUnit} CSS px per unit`);
        const buttons = s.objects.filter((o) => o.shown && "interactable" in o);
        assert.ok(buttons.length > 0, `${screen} shows buttons`);
        for (const b of buttons) {
          const [x, y, w, h] = b.rect;
          assert.ok(Math.min(w, h) * s.cssPerUnit >= 48 - 0.01,
            `${screen}: ${b.name} is ${(w * s.cssPerUnit).toFixed(1)} x ${(h * s.cssPerUnit).toFixed(1)} CSS px`);
          assert.ok(x >= -0.5 && y >= -0.5 && x + w <= s.view.width + 0.5 && y + h <= s.view.height + 0.5,
            `${screen}: ${b.name} at ${b.rect} leaves the view`);
        }
        for (let i = 0; i < buttons.length; ++i) {
          for (let j = i + 1; j < buttons.length; ++j) {
            if (layerOf(buttons[i].name) !== layerOf(buttons[j].name)) continue;
            assert.ok(!overlap(buttons[i].rect, buttons[j].rect), `${screen}: ${buttons[i].name} over ${buttons[j].name}`);
          }
        }
        if (screen === "EasyMathDuel") {
          assert.equal(find(s, "Guess 2-1").turn, 180, "the far half reads turned");
          assert.equal(find(s, "Guess 1-1").turn, undefined);
        }
        // The canvas's corners show the screen's pale background, not a dark slab.
        const corners = await page.evaluate(() => {
          const c = document.getElementById("game");
          const g = c.getContext("2d");
          return [[0, 0], [c.width - 1, 0], [0, c.height - 1], [c.width - 1, c.height - 1]]
            .map(([x, y]) => Array.from(g.getImageData(x, y, 1, 1).data));
        });
        for (const [r, g, b] of corners) {
          assert.ok(r + g + b > 3 * 200, `${screen}: a corner is dark (${r}, ${g}, ${b})`);
        }
      }
      // A button is pressed where the state says it is drawn.
      const page = await openGame(browser.context, `${server.url}?seed=3`);
      const s = await settled(page, ["Settings Button"], "the main menu at rest");
      const p = await pagePoint(page, ...centre(find(s, "Settings Button")));
      await page.mouse.click(p.x, p.y);
      await until(page, (x) => x.scene === "Settings", "the settings screen");
    } finally {
      await browser.close();
    }
  });
}

test("the page lays the screen out again when the window turns", async () => {
  const browser = await openBrowser({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true });
  try {
    const page = await openGame(browser.context, `${server.url}?seed=4&scene=EasyAddition`);
    const upright = await settled(page, ["Guess 1", "Question"], "the question");
    assert.ok(find(upright, "Guess 1").rect[1] > find(upright, "Question").rect[1], "the answers under the question");
    await page.setViewportSize({ width: 844, height: 390 });
    const sideways = await until(page, (x) => x.view && x.view.width > x.view.height, "the wide view");
    const guess = find(sideways, "Guess 1");
    assert.ok(guess.rect[0] > sideways.view.width / 2, "the answers beside the question");
  } finally {
    await browser.close();
  }
});
