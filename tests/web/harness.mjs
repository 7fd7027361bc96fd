// What the browser tests share: a static server for the built site, Debian's Chromium
// driven headless by playwright-core (each page in a new, empty profile), and ways to
// read the game through its test hook and to touch where things are drawn.

import { createServer } from "node:http";
import { readFile, mkdtemp, rm, stat } from "node:fs/promises";
import { existsSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, "../..");
export const siteDir = process.env.MATHQUIZ_SITE || path.join(sourceDir, "build/wasm/web");

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves the site folder on a free port of localhost; `online = false` answers nothing
// but a refusal, as a server that is gone, and `root` may change between requests. With
// `lastModified` (a date, which may change as well) the server is a plain static one, as
// python3 -m http.server is with a release unpacked: every file says it was last changed
// then, no Cache-Control is sent, and a request that asks whether a file changed since
// then is told it did not.
export async function serveSite(root = siteDir, { lastModified = null } = {}) {
  const server = createServer(async (request, response) => {
    if (!server.online) {
      request.socket.destroy();
      return;
    }
    const url = new URL(request.url, "http://localhost");
    let file = path.join(server.root, decodeURIComponent(url.pathname));
    if (!file.startsWith(server.root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if ((await stat(file)).isDirectory()) file = path.join(file, "index.html");
      const body = await readFile(file);
      const since = request.headers["if-modified-since"];
      const stamp = server.lastModified;
      if (stamp && since && Date.parse(since) >= stamp.getTime()) {
        response.writeHead(304).end();
        return;
      }
      const type = kTypes[path.extname(file)] || "application/octet-stream";
      response.writeHead(200, stamp ? { "Content-Type": type, "Last-Modified": stamp.toUTCString() }
        : { "Content-Type": type, "Cache-Control": "no-cache" });
      response.end(body);
    } catch {
      response.writeHead(404).end("not found");
    }
  });
  server.online = true;
  server.root = root;
  server.lastModified = lastModified;
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  server.url = `http://localhost:${server.address().port}/`;
  return server;
}

// Debian's chromium: from MATHQUIZ_CHROMIUM, else the first on PATH.
export function chromiumPath() {
  if (process.env.MATHQUIZ_CHROMIUM) return process.env.MATHQUIZ_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH (install Debian's chromium, or set MATHQUIZ_CHROMIUM)");
}

const kFlags = [
  "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
// The portrait view of 1080 x 1920 units at one device pixel per unit.
export const fullCanvas = { viewport: { width: 1080, height: 1920 }, deviceScaleFactor: 1 };
// The sizes the screens are laid out for: phones upright and sideways, a tablet, a large
// screen, in CSS px.
export const layoutSizes = [
  { width: 320, height: 568 }, { width: 390, height: 844 }, { width: 820, height: 1180 },
  { width: 844, height: 390 }, { width: 2560, height: 1600 },
];

// A browser with a new empty profile, and its one context; close() removes the profile.
export async function openBrowser(options = {}) {
  const profile = await mkdtemp(path.join(tmpdir(), "mathquiz-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: kFlags,
    viewport: { width: 540, height: 960 },
    ...options,
  });
  const messages = [];
  context.on("console", (message) => messages.push(message.text()));
  return {
    context,
    messages,
    async close() {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// Opens the game and waits for its first drawn frame.
export async function openGame(context, url) {
  const page = context.pages()[0] || (await context.newPage());
  await page.goto(url);
  await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null);
  return page;
}

// Every event each page's game reported, oldest first: a state query hands over only
// the events since the last one.
const eventLogs = new WeakMap();

export async function state(page) {
  const s = await page.evaluate(() => window.mathquiz.state());
  if (!eventLogs.has(page)) eventLogs.set(page, []);
  eventLogs.get(page).push(...s.events);
  return s;
}

export function eventsSoFar(page) {
  return eventLogs.get(page) || [];
}

export function find(s, name) {
  return s.objects.find((o) => o.name === name && o.shown);
}

// Waits until the game's state passes the check; returns that state.
export async function until(page, check, what, timeout = 10000) {
  const start = Date.now();
  let last;
  while (Date.now() - start < timeout) {
    last = await state(page);
    if (check(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last state on ${last && last.scene}`);
}

// The view the page lays its screens out in, as the game works it out from the canvas's
// size in CSS px: the short side two units per CSS px, kept between 640 and 1080 units.
export function viewOf(cssWidth, cssHeight) {
  const short = Math.min(cssWidth, cssHeight);
  const units = Math.min(Math.max(short * 2, 640), 1080);
  const cssPerUnit = short / units;
  return { width: cssWidth / cssPerUnit, height: cssHeight / cssPerUnit, cssPerUnit };
}

// The page point where a point of the view is drawn (the view fills the canvas, which
// fills the viewport).
export async function pagePoint(page, x, y) {
  return page.evaluate(([cx, cy]) => {
    const canvas = document.getElementById("game");
    const r = canvas.getBoundingClientRect();
    const short = Math.min(r.width, r.height);
    const cssPerUnit = short / Math.min(Math.max(short * 2, 640), 1080);
    return { x: r.left + cx * cssPerUnit, y: r.top + cy * cssPerUnit };
  }, [x, y]);
}

export function centre(object) {
  const [x, y, w, h] = object.rect;
  return [x + w / 2, y + h / 2];
}

// Clicks with the mouse at the middle of where the shown object of that name is drawn,
// once it stands still (a screen's entrance may still be moving it).
export async function click(page, name) {
  const object = find(await settled(page, [name], `${name} to show and stand still`), name);
  const p = await pagePoint(page, ...centre(object));
  await page.mouse.click(p.x, p.y);
}

// Holds the mouse (or, with `touch`, a finger) down at the middle of the shown object for
// `ms` milliseconds, then lets go.
export async function hold(page, name, ms, { touch = false } = {}) {
  const object = find(await settled(page, [name], `${name} to show and stand still`), name);
  const p = await pagePoint(page, ...centre(object));
  if (touch) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: p.x, y: p.y }] });
    await page.waitForTimeout(ms);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
    return;
  }
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await page.waitForTimeout(ms);
  await page.mouse.up();
}

// The name of the answer button whose label holds the right result.
export function rightAnswer(s, prefix = "Guess ") {
  const text = String(s.game.result);
  const label = s.objects.find((o) => o.shown && o.name.startsWith(prefix) && o.name.endsWith(" Text") && o.text === text);
  return label && label.name.slice(0, -" Text".length);
}

export function siteBuilt() {
  return existsSync(path.join(siteDir, "sw.js"));
}

// Waits until the named objects are shown and stand still (no animation moves them
// between two looks a tenth of a second apart); returns the last state.
export async function settled(page, names, what, timeout = 15000) {
  let before = null;
  return until(page, (s) => {
    const rects = names.map((n) => find(s, n)).map((o) => (o ? o.rect.join(",") : null));
    const still = rects.every((r) => r !== null) && before !== null && rects.join(";") === before;
    before = rects.every((r) => r !== null) ? rects.join(";") : null;
    return still;
  }, what, timeout);
}
