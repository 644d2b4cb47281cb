// What the page adds to the PC: URL options, the machine keys and list, a
// screenshot to download, the strip of PC keys for touch screens, and the
// browser kept from acting on the PC's keys.
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { crc32 } from 'node:zlib';

import { FpdemoPage } from './fpdemo_page.mjs';
import { expectScreen, headlessSnapshots, openPage, session, sleep } from './session.mjs';

const kXt = 'fpdemo - PC/XT 8088 4.77 MHz with 8087 (modelled speed)';
const kAt = 'fpdemo - PC/AT 80286 8 MHz with 80287 (modelled speed)';
const k386 = 'fpdemo - PC 80386DX 16 MHz with 80387 (modelled speed)';

test('the machine keys and list change the machine, never the screen', async () => {
  const [languages, notice] = headlessSnapshots('snap E snap');
  const page = await openPage('?machine=xt');
  await expectScreen(page, languages, 'the language screen');
  assert.equal(await page.title(), kXt);
  await page.press('Control+F12');
  assert.equal(await page.title(), kAt);
  await page.press(['Control+F12', 'Control+F12']);
  assert.equal(await page.title(), k386, 'past the fastest machine');
  await page.press(['Control+F11', 'Control+F11', 'Control+F11']);
  assert.equal(await page.title(), kXt, 'past the slowest machine');
  await page.evaluate(`(() => {
    const list = document.getElementById('machine');
    list.value = '386';
    list.dispatchEvent(new Event('change'));
  })()`);
  await sleep(100);
  assert.equal(await page.title(), k386);
  assert.equal(await page.evaluate('location.search'), '?machine=386', 'the URL does not keep the machine');
  await expectScreen(page, languages, 'the language screen after the machine keys');
  // The favicon is the emblem the program draws, as the window's icon.
  const icon = await page.evaluate("document.querySelector('link[rel=icon]').href");
  assert.match(icon, /^data:image\/png;base64,/);
  const iconHeader = pngChunks(Buffer.from(icon.slice(icon.indexOf(',') + 1), 'base64'))[0][1];
  assert.deepEqual([iconHeader.readUInt32BE(0), iconHeader.readUInt32BE(4)], [64, 64], 'the icon\'s size');
  await page.press('E');
  await expectScreen(page, notice, 'the coprocessor notice');
  assert.deepEqual(page.problems, []);
});

// The chunks of a PNG file: [type, data].
function pngChunks(png) {
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    assert.equal(png.readUInt32BE(at + 8 + length), crc32(png.subarray(at + 4, at + 8 + length)), `${type}'s CRC`);
    chunks.push([type, data]);
    at += 12 + length;
  }
  return chunks;
}

// The PNG file downloaded into `downloads` after `take` asks for one.
async function downloadedScreenshot(page, downloads, take) {
  const before = new Set(readdirSync(downloads));
  await take();
  const fresh = () => readdirSync(downloads).filter((name) => !before.has(name) && name.endsWith('.png'));
  await page.waitUntil(async () => fresh().length === 1, 10_000, 'the screenshot');
  assert.match(fresh()[0], /^fpdemo-\d{8}-\d{6}( \(\d+\))?\.png$/);
  return readFileSync(join(downloads, fresh()[0]));
}

test('a screenshot, by its button or Ctrl+F5, downloads the picture shown with the monitor\'s pixel shape', async () => {
  const downloads = join(session.work, 'downloads');
  mkdirSync(downloads);
  await session.browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const [mainMenu] = headlessSnapshots('E Enter snap');
  // A browser asks before a page downloads a second file: one page each.
  for (const take of [(page) => page.click('#screenshot'), (page) => page.press('Control+F5')]) {
    const page = await openPage();
    await page.press(['E', 'Enter']);
    await expectScreen(page, mainMenu, 'the main menu');
    const png = await downloadedScreenshot(page, downloads, () => take(page));
    const chunks = pngChunks(png);
    assert.equal(chunks[0][0], 'IHDR');
    assert.deepEqual([chunks[0][1].readUInt32BE(0), chunks[0][1].readUInt32BE(4)], [640, 350]);
    const phys = chunks.filter(([type]) => type === 'pHYs');
    assert.equal(phys.length, 1, 'one pHYs chunk');
    // Pixels 35 wide for 48 high: 48 to the unit across, 35 down, unit unknown.
    assert.deepEqual([phys[0][1].readUInt32BE(0), phys[0][1].readUInt32BE(4), phys[0][1][8]], [48, 35, 0]);
    assert.equal((await page.differenceFrom(png)).pixels, 0, 'the screenshot is not the picture shown');
    assert.equal((await page.differenceFrom(mainMenu)).pixels, 0, 'the screenshot key reached the program');
    assert.deepEqual(page.problems, []);
    await page.close();
  }
});

test('the strip of PC keys and the letter field run the program without a keyboard', async () => {
  const [languages, notice, mainMenu, secondEntry] = headlessSnapshots('snap E snap Enter snap Down snap');
  const page = await openPage();
  await expectScreen(page, languages, 'the language screen');
  await page.tap('#keys');
  assert.equal(await page.evaluate("document.getElementById('key-strip').hidden"), false, 'no key strip');
  await page.tap('#letter');
  await page.send('Input.insertText', { text: 'E' });
  await expectScreen(page, notice, 'the coprocessor notice after typing E');
  await page.tap('#key-strip [data-code="Enter"]');
  await expectScreen(page, mainMenu, 'the main menu after the strip\'s Enter');
  await page.tap('#key-strip [data-code="ArrowDown"]');
  await expectScreen(page, secondEntry, 'the bar on the second entry after the strip\'s Down');
  assert.deepEqual(page.problems, []);
});

test('the page keeps the browser from acting on the PC\'s keys and the host\'s, not on its own shortcuts', async () => {
  const [languages] = headlessSnapshots('snap');
  const page = await openPage();
  await expectScreen(page, languages, 'the language screen');
  // Listening after the page does, the test sees what the page made of each key.
  await page.evaluate(`(() => {
    globalThis.fpdemoTestKeys = [];
    addEventListener('keydown', (event) => fpdemoTestKeys.push([event.code, event.defaultPrevented]));
  })()`);
  const pcKeys = ['F5', 'Alt+Left', 'Backspace', 'Space', 'PgDn', 'Down', 'Tab', 'F1'];
  await page.press([...pcKeys, 'Control+F12', 'Pause', 'Pause', 'Control+r', 'Control+l']);
  const seen = await page.evaluate('fpdemoTestKeys');
  const prevented = (code) => seen.filter(([c]) => c === code).map(([, p]) => p);
  for (const code of ['F5', 'ArrowLeft', 'Backspace', 'Space', 'PageDown', 'ArrowDown', 'Tab', 'F1', 'F12', 'Pause']) {
    assert.ok(prevented(code).length > 0 && prevented(code).every(Boolean), `the browser may act on ${code}`);
  }
  for (const code of ['KeyR', 'KeyL', 'AltLeft', 'ControlLeft']) {
    assert.deepEqual(prevented(code).filter(Boolean), [], `the page took ${code} from the browser`);
  }
  assert.deepEqual(page.problems, []);
});

// The canvas's box in the page and the page's size.
const layout = `(() => {
  const box = document.getElementById('screen').getBoundingClientRect();
  return { left: box.left, top: box.top, width: box.width, height: box.height,
    pageWidth: document.getElementById('stage').clientWidth, pageHeight: document.getElementById('stage').clientHeight };
})()`;

function expectFilledAt4To3(shape, what) {
  const { left, top, width, height, pageWidth, pageHeight } = shape;
  assert.ok(Math.abs(width / height - 4 / 3) < 0.01, `${what}: the picture is ${width} x ${height}, not 4:3`);
  assert.ok(Math.abs(width - pageWidth) < 1 || Math.abs(height - pageHeight) < 1, `${what}: the picture does not fill the page`);
  assert.ok(Math.abs(2 * left + width - pageWidth) < 2 && Math.abs(2 * top + height - pageHeight) < 2,
    `${what}: the picture is not centred`);
}

test('the picture fills the page at 4:3 as it changes size, and Alt+Enter and the button give full screen', async () => {
  const [languages] = headlessSnapshots('snap');
  const page = await openPage();
  await expectScreen(page, languages, 'the language screen');
  expectFilledAt4To3(await page.evaluate(layout), 'a wide window');
  await page.send('Emulation.setDeviceMetricsOverride', { width: 500, height: 900, deviceScaleFactor: 1, mobile: false });
  await sleep(200);
  expectFilledAt4To3(await page.evaluate(layout), 'a tall window');
  await page.send('Emulation.clearDeviceMetricsOverride');
  const fullScreen = () => page.evaluate('document.fullscreenElement !== null');
  await page.press('Alt+Enter');
  await page.waitUntil(fullScreen, 5000, 'full screen after Alt+Enter');
  expectFilledAt4To3(await page.evaluate(layout), 'full screen');
  await page.press('Alt+Enter');
  await page.waitUntil(async () => !(await fullScreen()), 5000, 'the window after a second Alt+Enter');
  await page.tap('#fullscreen');
  await page.waitUntil(fullScreen, 5000, 'full screen after the button');
  await expectScreen(page, languages, 'the language screen after the full screen keys');
  assert.deepEqual(page.problems, []);
});

test('a machine the page cannot run is refused in words, and the usual options start', async () => {
  const [languages] = headlessSnapshots('snap');
  const page = await FpdemoPage.open(session.browser, `${session.server.url}?machine=today`);
  await page.waitUntil(async () => !(await page.evaluate("document.getElementById('ended').hidden")), 10_000,
    'the refusal');
  assert.equal(await page.evaluate("document.getElementById('ended-text').textContent"),
    "fpdemo did not start: ?machine= takes one of xt, at, 386, not 'today'.");
  await page.click('#restart');
  await expectScreen(page, languages, 'the language screen');
  assert.equal(await page.evaluate('location.search'), '');
  assert.deepEqual(page.problems, []);
});
