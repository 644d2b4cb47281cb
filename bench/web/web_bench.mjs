// Figures of the web site in headless Chromium, served from loopback; no
// verdicts, only numbers:
//   - the site's size, uncompressed and compressed as a server would send it;
//   - the time from loading the page to its first screen;
//   - the page's share of a CPU while it waits at the main menu and while a
//     figure draws, and the pictures it shows a second while it draws;
//   - the wall-clock time of one Hilbert curve on the PC/AT against the
//     modelled time its end screen gives.
//
//   node bench/web/web_bench.mjs [SITE_DIR] [SECONDS]
// (SITE_DIR: the folder scripts/build-web.sh prints, default build-web/site;
// SECONDS: each span measured, default 10; FPDEMO_BINARY: the native fpdemo
// for the modelled time, default build/fpdemo).
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { serveSite } from '../../scripts/serve-web.mjs';
import { Browser } from '../../tests/web/browser.mjs';
import { FpdemoPage, sleep } from '../../tests/web/fpdemo_page.mjs';

const root = resolve(new URL('../..', import.meta.url).pathname);
const site = resolve(process.argv[2] ?? join(root, 'build-web', 'site'));
const seconds = Number(process.argv[3] ?? 10);
const kLoads = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function siteSize() {
  const names = readdirSync(site);
  let bytes = 0, compressed = 0;
  for (const name of names) {
    const file = join(site, name);
    const stat = statSync(file);
    if (!stat.isFile()) continue;
    bytes += stat.size;
    compressed += gzipSync(readFileSync(file), { level: 9 }).length;
  }
  console.log(`site: ${names.length} files, ${(bytes / 1e6).toFixed(2)} MB, ` +
    `${(compressed / 1e6).toFixed(2)} MB compressed (gzip -9)`);
}

async function firstScreen(browser, url) {
  const times = [];
  for (let i = 0; i < kLoads; i++) {
    const page = await FpdemoPage.openStarted(browser, url);
    times.push(await page.evaluate("performance.getEntriesByName('fpdemo-first-screen')[0].startTime"));
    await page.close();
  }
  console.log(`first screen after loading: median ${median(times).toFixed(0)} ms of ${kLoads} loads ` +
    `(${times.map((t) => t.toFixed(0)).join(', ')})`);
}

// CPU seconds of the browser's processes so far: the renderers, and all.
async function cpuTimes(browser) {
  const { processInfo } = await browser.send('SystemInfo.getProcessInfo');
  const sum = (list) => list.reduce((total, p) => total + p.cpuTime, 0);
  return { renderer: sum(processInfo.filter((p) => p.type === 'renderer')), all: sum(processInfo) };
}

async function cpuShare(browser, label) {
  const before = await cpuTimes(browser);
  await sleep(seconds * 1000);
  const after = await cpuTimes(browser);
  const share = (key) => (100 * (after[key] - before[key]) / seconds).toFixed(2);
  console.log(`${label.padEnd(44)} CPU: page ${share('renderer').padStart(6)} %   browser in all ${share('all').padStart(6)} %`);
}

async function picturesPerSecond(page, label) {
  const pictures = await page.distinctScreens(seconds * 1000);
  console.log(`${label.padEnd(44)} ${(pictures / seconds).toFixed(1)} pictures/s`);
}

// From the first frame showing the curve's yellow ink to the first showing
// the yellow time line above it (the hints there are white, and the fractal
// menu has no yellow), frame by frame of the display.
async function hilbertWallClock(page) {
  await page.press(['Down', 'Enter']);
  await sleep(500);
  const span = page.evaluate(`new Promise((done) => {
    const ink = (words, colour) => words.some((word) => word === colour);
    let start = null;
    const look = (now) => {
      const words = ${page.canvasWordsExpression};
      const band = words.subarray(0, 14 * 640);
      const curve = words.subarray(14 * 640, 336 * 640);
      if (start === null && ink(curve, 0xff55ffff)) start = now;
      if (start !== null && ink(band, 0xff55ffff)) done(now - start);
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  })`);
  await page.press('Enter', 0);
  return span;
}

// The Hilbert curve's modelled time on the AT, from the native program's
// table (the page shows the same time on its end screen); null without the
// native program.
function modelledHilbertMs() {
  const fpdemo = process.env.FPDEMO_BINARY ?? join(root, 'build', 'fpdemo');
  if (!existsSync(fpdemo)) return null;
  const table = JSON.parse(execFileSync(fpdemo, ['--bench', '--machine', 'at', '--json'], { stdio: ['ignore', 'pipe', 'ignore'] }));
  return table.demonstrations.find((row) => row.name === 'Hilbert curve').coprocessor_ms;
}

const server = await serveSite(site);
const browser = await Browser.launch();
try {
  console.log(`fpdemo's site ${site} in ${await browser.version()}, spans of ${seconds} s`);
  siteSize();
  await firstScreen(browser, server.url);

  const menu = await FpdemoPage.openStarted(browser, `${server.url}?machine=at`);
  await menu.press(['E', 'Enter']);
  await sleep(1000);
  await cpuShare(browser, 'waiting at the main menu (at)');
  await menu.close();

  const dragon = await FpdemoPage.openStarted(browser, `${server.url}?machine=at`);
  await dragon.press(['E', 'Enter', 'Down', 'Enter', 'Down', 'Down', 'Enter']);
  await sleep(1000);
  await cpuShare(browser, 'twin dragon drawing (at, coprocessor)');
  await picturesPerSecond(dragon, 'twin dragon drawing (at, coprocessor)');
  await dragon.close();

  const hilbert = await FpdemoPage.openStarted(browser, `${server.url}?machine=at`);
  await hilbert.press(['E', 'Enter']);
  await sleep(500);
  const wallMs = await hilbertWallClock(hilbert);
  const modelledMs = modelledHilbertMs();
  const against = modelledMs === null
    ? ' (scripts/build.sh builds the native fpdemo that gives its modelled time)'
    : ` for ${modelledMs.toFixed(3)} modelled ms: ${(wallMs / modelledMs).toFixed(3)} times`;
  console.log(`Hilbert curve (at, coprocessor): ${wallMs.toFixed(0)} ms of wall-clock time${against}`);
  await hilbert.close();
} finally {
  await browser.close();
  await server.close();
}
