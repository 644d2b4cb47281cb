// The page at the modelled speed of the PC/AT: the Hilbert curve draws for
// about 1.8 seconds, so that Enter can switch the arithmetic while it draws
// and Pause can freeze it half way.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { expectScreen, headlessSnapshots, openPage, sleep } from './session.mjs';

// The title while the curve draws: machine, mode, perhaps the stopwatch's
// seconds so far, and the pause.
function titlePattern(mode, paused = false) {
  const machine = 'fpdemo - PC/AT 80286 8 MHz with 80287 \\(modelled speed\\)';
  return new RegExp(`^${machine} - ${mode}( - stopwatch 0:0\\d)?${paused ? ' - paused, any key resumes' : ''}$`);
}

// Colours of the end screen, counted in the page: EGA yellow (the curve on
// the coprocessor), white (under emulation), and any ink in the top band,
// where the time line stands.
const curveInk = `(words) => {
  let yellow = 0, white = 0, timeLine = 0;
  for (let i = 0; i < words.length; i++) {
    const word = words[i] >>> 0;
    if (word === 0xff000000) continue;
    if (i < 14 * 640) timeLine++;
    else if (word === 0xff55ffff) yellow++;
    else if (word === 0xffffffff) white++;
  }
  return { yellow, white, timeLine };
}`;

async function startHilbertCurve(page) {
  const [fractalMenu] = headlessSnapshots('E Enter Down Enter snap');
  await page.press(['E', 'Enter', 'Down', 'Enter']);
  await expectScreen(page, fractalMenu, 'the fractal menu');
  await page.press('Enter', 0);
}

test('Enter half a second into the Hilbert curve switches to emulation while it draws', async (t) => {
  const page = await openPage();
  await startHilbertCurve(page);
  await sleep(500);
  await page.press('Enter', 0);
  await sleep(300);
  assert.match(await page.title(), titlePattern('emulation'));
  const [switchedEnd] = headlessSnapshots('E Enter Down Enter Enter poll:20 Enter snap');
  // The prompt at the bottom shows that the curve has ended.
  await page.waitUntil(async () => (await page.differenceFrom(switchedEnd, 336)).pixels === 0, 20_000,
    "the end screen's prompt");
  const ink = await page.evaluate(`(${curveInk})(${page.canvasWordsExpression})`);
  t.diagnostic(`the curve has ${ink.yellow} yellow pixels (coprocessor) and ${ink.white} white (emulation)`);
  assert.equal(ink.timeLine, 0, 'a switched run shows no time, but the end screen has a time line');
  assert.ok(ink.yellow > 200, `only ${ink.yellow} yellow pixels: the switch came before the curve began`);
  assert.ok(ink.white > 200, `only ${ink.white} white pixels: the switch came after the curve was drawn`);
  assert.deepEqual(page.problems, []);
});

test('Pause freezes the curve and says so in the title; a key resumes it and is not typed', async () => {
  const page = await openPage();
  await startHilbertCurve(page);
  await sleep(400);
  await page.press('Pause', 0);
  await sleep(200);
  assert.match(await page.title(), titlePattern('coprocessor', true));
  const paused = await page.screenDigest();
  await sleep(1000);
  assert.equal(await page.screenDigest(), paused, 'the curve went on drawing while paused');
  await page.press('Esc', 0);
  await sleep(300);
  assert.match(await page.title(), titlePattern('coprocessor'));
  assert.notEqual(await page.screenDigest(), paused, 'the curve did not go on after the pause');
  // Escape would have left the curve: the end screen is that of an
  // undisturbed run, its time included, since the pause took no modelled time.
  const [timedEnd] = headlessSnapshots('E Enter Down Enter Enter snap');
  await expectScreen(page, timedEnd, 'the end screen, against the undisturbed run,', 20_000);
  assert.deepEqual(page.problems, []);
});
