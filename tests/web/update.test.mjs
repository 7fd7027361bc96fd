// A new build on the server reaches a returning player whole: two builds (copies of the
// built site, each with its own marks in its scripts and its own build name) served in
// turn from one port by a plain static server, each with every file stamped with the
// date of its release, as releases unpacked on a static host are.

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { cp, mkdtemp, readFile, readdir, rm, writeFile, appendFile } from "node:fs/promises";
import { createHash } from "node:crypto";
import { tmpdir } from "node:os";
import path from "node:path";
import { serveSite, openBrowser, siteDir } from "./harness.mjs";

let work;
before(async () => { work = await mkdtemp(path.join(tmpdir(), "mathquiz-builds-")); });
after(() => rm(work, { recursive: true, force: true }));

// A copy of the site marked as build `name`: its page script, game script and sound
// script say so, and its service worker's cache has a name of its own.
async function makeBuild(name) {
  const dir = path.join(work, name);
  await cp(siteDir, dir, { recursive: true });
  await appendFile(path.join(dir, "page.js"), `\nwindow.mathquizPageBuild = "${name}";\n`);
  await appendFile(path.join(dir, "game.js"), `\nwindow.mathquizGameBuild = "${name}";\n`);
  await appendFile(path.join(dir, "clips.js"), `\n// mathquiz-test-build ${name}\n`);
  const worker = path.join(dir, "sw.js");
  const text = (await readFile(worker, "utf8")).replace(/const CACHE = "([^"]+)"/, `const CACHE = "$1-${name}"`);
  await writeFile(worker, text);
  return { dir, cache: /const CACHE = "([^"]+)"/.exec(text)[1] };
}

// Every file of the site but the worker (and the compressed copies, which no worker keeps),
// by the address the worker keeps it under, with the digest of its bytes.
async function digests(dir, prefix = "") {
  const found = {};
  for (const entry of await readdir(path.join(dir, prefix), { withFileTypes: true })) {
    const name = prefix + entry.name;
    if (entry.isDirectory()) {
      Object.assign(found, await digests(dir, name + "/"));
    } else if (name !== "sw.js" && !/\.(gz|br)$/.test(name)) {
      const digest = createHash("sha256").update(await readFile(path.join(dir, name))).digest("hex");
      found[name] = digest;
      if (name === "index.html") found[""] = digest;
    }
  }
  return found;
}

// What the page runs and what its worker serves it now, and what each cache holds.
async function look(page) {
  return page.evaluate(async () => {
    const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, "0")).join("");
    const served = async (file) => (await (await fetch(file)).text()).match(/mathquiz-test-build (\w+)|Build = "(\w+)"/);
    const caches_ = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      caches_[name] = {};
      for (const request of await cache.keys()) {
        const body = await (await cache.match(request)).arrayBuffer();
        caches_[name][new URL(request.url).pathname.slice(1)] = hex(await crypto.subtle.digest("SHA-256", body));
      }
    }
    const mark = (m) => m && (m[1] || m[2]);
    return {
      page: window.mathquizPageBuild,
      game: window.mathquizGameBuild,
      servedPage: mark(await served("page.js")),
      servedClips: mark(await served("clips.js")),
      caches: caches_,
    };
  });
}

async function poll(check, what, timeout = 20000) {
  for (const start = Date.now(); Date.now() - start < timeout; await new Promise((r) => setTimeout(r, 100))) {
    if (await check().catch(() => false)) return;
  }
  throw new Error(`timed out waiting for ${what}`);
}

async function visit(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.mathquiz && window.mathquiz.firstFrame !== null, null, { timeout: 20000 });
}

test("a new build's cache holds its own files, the open page keeps its build, the next visit runs the new one", async () => {
  const a = await makeBuild("A");
  const b = await makeBuild("B");
  // A release of long ago, which the browser's HTTP cache takes for fresh for weeks.
  const server = await serveSite(a.dir, { lastModified: new Date(Date.now() - 300 * 86400000) });
  const browser = await openBrowser();
  try {
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    // The first visit, and a second served from build A's cache.
    await visit(page, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await visit(page, server.url);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    let seen = await look(page);
    assert.deepEqual([seen.page, seen.game, seen.servedPage, seen.servedClips], ["A", "A", "A", "A"]);
    assert.deepEqual(seen.caches, { [a.cache]: await digests(a.dir) });

    // The visit that finds build B: B's cache fills from the server with B's files while
    // the page plays on with A's alone.
    server.root = b.dir;
    server.lastModified = new Date(Date.now() - 86400000);
    await visit(page, server.url);
    await poll(() => page.evaluate(async (cache) => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration.installing === null && (await caches.keys()).includes(cache);
    }, b.cache), "build B's cache");
    seen = await look(page);
    assert.deepEqual([seen.page, seen.game, seen.servedPage, seen.servedClips], ["A", "A", "A", "A"],
      "the open page runs build A only");
    assert.deepEqual(seen.caches[b.cache], await digests(b.dir), "build B's cache holds B's files");
    assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null),
      true, "build B waits while a page of build A is open");

    // The next visit runs build B whole, and A's cache is gone.
    await visit(page, server.url);
    await poll(() => page.evaluate(() => window.mathquizPageBuild === "B" && window.mathquiz.firstFrame !== null),
      "build B to run");
    seen = await look(page);
    assert.deepEqual([seen.page, seen.game, seen.servedPage, seen.servedClips], ["B", "B", "B", "B"]);
    assert.deepEqual(seen.caches, { [b.cache]: await digests(b.dir) });
  } finally {
    await browser.close();
    server.close();
  }
});
