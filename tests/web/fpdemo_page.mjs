// The site's page in a real browser, as a test sees it: keys typed on the
// keyboard, the canvas's pixels, the title, the buttons, and every console
// error, warning or uncaught exception the page produced.
import { writeFileSync } from 'node:fs';

import { keyDefinition, keyEvents, modifierBits } from './keys.mjs';

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// In the page: the canvas's pixels, 0xAABBGGRR words, read from a copy made
// for reading, so that the page's own canvas is never read back.
const canvasWords = `(() => {
  const copy = (globalThis.fpdemoTestCopy ??=
    new OffscreenCanvas(640, 350).getContext('2d', { willReadFrequently: true }));
  copy.drawImage(document.getElementById('screen'), 0, 0);
  return new Uint32Array(copy.getImageData(0, 0, 640, 350).data.buffer);
})()`;

// In the page: a function of the pixel words giving their FNV-1a digest.
const digestOf = `((words) => {
  let h = 0x811c9dc5;
  for (let i = 0; i < words.length; i++) h = Math.imul(h ^ words[i], 0x01000193);
  return h >>> 0;
})`;

export class FpdemoPage {
  // Opens `url` in a new page of `browser` and waits for it to load.
  static async open(browser, url) {
    const { targetId, sessionId } = await browser.newPage();
    const page = new FpdemoPage(browser, targetId, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.navigate(url);
    return page;
  }

  // Opens `url` as open() does and waits for the program's first screen.
  static async openStarted(browser, url) {
    const page = await FpdemoPage.open(browser, url);
    await page.awaitProgram();
    return page;
  }

  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.problems = [];
    this.loads = 0;
    browser.onEvent((method, params, session) => {
      if (session !== sessionId) return;
      if (method === 'Runtime.consoleAPICalled' && ['error', 'warning', 'assert'].includes(params.type)) {
        this.problems.push(`console.${params.type}: ${params.args.map((a) => a.value ?? a.description).join(' ')}`);
      } else if (method === 'Runtime.exceptionThrown') {
        const details = params.exceptionDetails;
        this.problems.push(`uncaught: ${details.exception?.description ?? details.text}`);
      } else if (method === 'Log.entryAdded' && ['error', 'warning'].includes(params.entry.level)) {
        this.problems.push(`${params.entry.level}: ${params.entry.text} ${params.entry.url ?? ''}`);
      } else if (method === 'Page.loadEventFired') {
        this.loads++;
      }
    });
  }

  close() {
    return this.browser.closePage(this.targetId);
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async navigate(url) {
    const loads = this.loads;
    await this.send('Page.navigate', { url });
    await this.waitUntil(async () => this.loads > loads, 10_000, 'the page to load');
  }

  // The value of `expression` in the page (promises awaited).
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression,
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  async waitUntil(condition, timeoutMs, what) {
    const end = Date.now() + timeoutMs;
    while (!(await condition())) {
      if (Date.now() > end) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
      await sleep(50);
    }
  }

  // Waits for the program's first screen (page.js marks it).
  async awaitProgram(timeoutMs = 20_000) {
    await this.waitUntil(() => this.evaluate("performance.getEntriesByName('fpdemo-first-screen').length > 0"),
      timeoutMs, "the program's first screen");
  }

  // Presses keys one after another, `gapMs` apart, as a person types:
  // "Enter", "Down", "E" (with Shift), "Alt+Enter", "Control+F12".
  async press(keys, gapMs = 150) {
    for (const name of [].concat(keys)) {
      const parts = name.split('+');
      const definition = keyDefinition(parts.pop());
      const held = parts.map((modifier) => keyDefinition(modifier));
      if (definition.shifted) held.push(keyDefinition('Shift'));
      let modifiers = 0;
      for (const modifier of held) {
        await this.send('Input.dispatchKeyEvent', keyEvents(modifier, modifiers)[0]);
        modifiers |= modifierBits[modifier.key];
      }
      for (const event of keyEvents(definition, modifiers)) await this.send('Input.dispatchKeyEvent', event);
      for (const modifier of held.reverse()) {
        modifiers &= ~modifierBits[modifier.key];
        await this.send('Input.dispatchKeyEvent', keyEvents(modifier, modifiers)[1]);
      }
      await sleep(gapMs);
    }
  }

  // A press of the mouse's button at the middle of the element, as a person clicks or taps.
  async tap(selector) {
    const { x, y } = await this.evaluate(`(() => {
      const box = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
    for (const type of ['mousePressed', 'mouseReleased']) {
      await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    }
  }

  async click(selector) {
    await this.evaluate(`document.querySelector(${JSON.stringify(selector)}).click()`);
  }

  title() {
    return this.evaluate('document.title');
  }

  // An expression for the canvas's pixels in the page, 0xAABBGGRR words.
  get canvasWordsExpression() {
    return canvasWords;
  }

  // How the canvas differs from the 640 x 350 PNG file `png`, from row
  // `firstRow` down: the number of pixels that differ and the first of them.
  async differenceFrom(png, firstRow = 0) {
    return this.evaluate(`(async () => {
      const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob('${png.toString('base64')}'),
        (c) => c.charCodeAt(0))], { type: 'image/png' }), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const expected = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      expected.drawImage(bitmap, 0, 0);
      const want = new Uint32Array(expected.getImageData(0, 0, bitmap.width, bitmap.height).data.buffer);
      const have = ${canvasWords};
      if (want.length !== have.length) return { pixels: Math.max(want.length, have.length), first: 'the size' };
      let pixels = 0, first = null;
      for (let i = ${Number(firstRow)} * 640; i < have.length; i++) {
        if (have[i] === want[i]) continue;
        if (pixels++ === 0) first = { x: i % 640, y: Math.floor(i / 640), have: have[i] >>> 0, want: want[i] >>> 0 };
      }
      return { pixels, first };
    })()`);
  }

  // Waits up to `timeoutMs` for the canvas to show exactly `png`; the last difference seen.
  async awaitScreen(png, timeoutMs) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const difference = await this.differenceFrom(png);
      if (difference.pixels === 0 || Date.now() > end) return difference;
      await sleep(100);
    }
  }

  // A digest of the canvas's pixels.
  screenDigest() {
    return this.evaluate(`${digestOf}(${canvasWords})`);
  }

  // The number of distinct pictures the canvas shows, looked at on every
  // frame of the display for `ms`, counting those `accept` (a function of
  // the pixel words, as source text) lets through.
  distinctScreens(ms, accept = '() => true') {
    return this.evaluate(`new Promise((done) => {
      const seen = new Set();
      const accept = ${accept};
      const digest = ${digestOf};
      const end = performance.now() + ${ms};
      const look = () => {
        const words = ${canvasWords};
        if (accept(words)) seen.add(digest(words));
        if (performance.now() < end) requestAnimationFrame(look);
        else done(seen.size);
      };
      requestAnimationFrame(look);
    })`);
  }

  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(file, Buffer.from(data, 'base64'));
  }
}
