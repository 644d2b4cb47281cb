// The program's end in the page: the exit entry's emblem flies in on the
// PC/AT's modelled time, the closing screen waits for a key, and then the
// page says the program has ended and starts it again on request.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { headlessSnapshots, openPage } from './session.mjs';

// A picture of the flight: wireframes in EGA yellow on black, nothing else.
const flightFrame = `(words) => {
  let yellow = 0;
  for (let i = 0; i < words.length; i++) {
    const word = words[i] >>> 0;
    if (word === 0xff55ffff) yellow++;
    else if (word !== 0xff000000) return false;
  }
  return yellow > 0;
}`;

const endedText = () => `(() => {
  const ended = document.getElementById('ended');
  return ended.hidden ? null : document.getElementById('ended-text').textContent;
})()`;

test('the emblem flies in, the program ends, and the page starts it again', async (t) => {
  const [languages, mainMenu, closing] = headlessSnapshots('snap E Enter snap End Enter snap');
  const page = await openPage();
  assert.equal((await page.awaitScreen(languages, 10_000)).pixels, 0, 'the language screen is not shown');
  await page.press(['E', 'Enter']);
  assert.equal((await page.awaitScreen(mainMenu, 10_000)).pixels, 0, 'the main menu is not shown');
  await page.press(['End', 'Enter'], 0);
  // The flight takes about five seconds on the AT.
  const frames = await page.distinctScreens(7000, flightFrame);
  t.diagnostic(`the flight showed ${frames} distinct pictures`);
  assert.ok(frames >= 12, `the flight showed ${frames} distinct pictures, not at least 12`);
  const difference = await page.awaitScreen(closing, 10_000);
  assert.equal(difference.pixels, 0, `the closing screen differs: ${JSON.stringify(difference.first)}`);
  assert.equal(await page.evaluate(endedText()), null, 'the page says the program ended before it did');

  await page.press('Space');
  await page.waitUntil(async () => (await page.evaluate(endedText())) !== null, 5000, 'the page to say so');
  assert.equal(await page.evaluate(endedText()), 'The demonstration has ended.');
  assert.equal(await page.evaluate("document.getElementById('restart').textContent"), 'Start again');

  await page.click('#restart');
  assert.equal((await page.awaitScreen(languages, 10_000)).pixels, 0, 'the language screen is not shown again');
  assert.equal(await page.evaluate(endedText()), null, 'the end is still announced after the restart');
  await page.press(['E', 'Enter']);
  assert.equal((await page.awaitScreen(mainMenu, 10_000)).pixels, 0, 'the restarted program takes no keys');
  assert.deepEqual(page.problems, []);
});
