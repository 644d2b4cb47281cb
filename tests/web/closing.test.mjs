// The program's end in the page: the exit entry's emblem flies in on the
// PC/AT's modelled time, the closing screen waits for a key, and then the
// page says the program has ended and starts it again on request; a data
// file's error screen stays in view with the same offer.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { serveSite } from '../../scripts/serve-web.mjs';
import { FpdemoPage } from './fpdemo_page.mjs';
import { expectScreen, headlessSnapshots, openPage, session } from './session.mjs';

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
  await expectScreen(page, languages, 'the language screen');
  await page.press(['E', 'Enter']);
  await expectScreen(page, mainMenu, 'the main menu');
  await page.press(['End', 'Enter'], 0);
  // The flight takes about five seconds on the AT.
  const frames = await page.distinctScreens(7000, flightFrame);
  t.diagnostic(`the flight showed ${frames} distinct pictures`);
  assert.ok(frames >= 12, `the flight showed ${frames} distinct pictures, not at least 12`);
  await expectScreen(page, closing, 'the closing screen');
  assert.equal(await page.evaluate(endedText()), null, 'the page says the program ended before it did');

  await page.press('Space');
  await page.waitUntil(async () => (await page.evaluate(endedText())) !== null, 5000, 'the page to say so');
  assert.equal(await page.evaluate(endedText()), 'The demonstration has ended.');
  assert.equal(await page.evaluate("document.getElementById('restart').textContent"), 'Start again');

  await page.click('#restart');
  await expectScreen(page, languages, 'the language screen after the restart');
  assert.equal(await page.evaluate(endedText()), null, 'the end is still announced after the restart');
  await page.press(['E', 'Enter']);
  await expectScreen(page, mainMenu, 'the restarted program takes no keys');
  assert.deepEqual(await page.evaluate("[...document.getElementById('machine').options].map((o) => o.value)"),
    ['xt', 'at', '386'], 'the machine list after the restart');
  assert.deepEqual(page.problems, []);
});

// An expression for whether the canvas, given by `words`, shows ink in its
// first text row and none below it.
const oneLineAtTheTop = (words) => `(() => {
  const screen = ${words};
  const inkIn = (first, last) => screen.subarray(first * 640, last * 640).some((word) => word !== 0xff000000);
  return inkIn(0, 14) && !inkIn(14, 350);
})()`;

test('a missing start-up file leaves its error on the screen, and the page offers to start again', async () => {
  // The site with its data package listing the start-up file under another name.
  const site = join(session.work, 'site-without-startup-file');
  cpSync(process.env.FPDEMO_SITE, site, { recursive: true });
  const script = join(site, 'fpdemo.js');
  const listed = readFileSync(script, 'utf8');
  assert.ok(listed.includes('"/data/QEXSTART.TXT"'), 'the data package does not list QEXSTART.TXT');
  writeFileSync(script, listed.replace('"/data/QEXSTART.TXT"', '"/data/QEXSTART.OLD"'));
  const server = await serveSite(site);
  try {
    const page = await FpdemoPage.open(session.browser, server.url);
    await page.waitUntil(async () => (await page.evaluate(endedText())) !== null, 10_000, 'the end');
    // "ERROR 200 - unable to read startup file", and the status of -1.
    assert.equal(await page.evaluate(endedText()), 'The demonstration has ended with exit status 255.');
    assert.ok(await page.evaluate(oneLineAtTheTop(page.canvasWordsExpression)),
      'the screen does not show one line of text at its top');
    await page.click('#restart');
    await page.waitUntil(async () => (await page.evaluate(endedText())) !== null, 10_000, 'the end again');
    assert.deepEqual(page.problems, []);
  } finally {
    await server.close();
  }
});
