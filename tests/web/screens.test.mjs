// The page shows what the native program shows: its screens, pixel for
// pixel, are the headless snapshots of the same keys on the same machine.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { expectScreen, headlessSnapshots, openPage } from './session.mjs';

const kScreenTimeoutMs = 20_000;

// Types the keys of each step in the page and, after each, waits for the
// screen of the headless run's snapshot at that step.
async function followSteps(page, steps, options) {
  const script = steps.map((step) => [...step.keys, 'snap'].join(' ')).join(' ');
  const snapshots = headlessSnapshots(script, options);
  assert.equal(snapshots.length, steps.length, 'one headless snapshot a step');
  for (const [i, step] of steps.entries()) {
    await page.press(step.keys);
    await expectScreen(page, snapshots[i], step.screen, kScreenTimeoutMs);
  }
}

test('the main menu and the end screens of the Hilbert curve, the tree and the multiplication table', async () => {
  const page = await openPage('?machine=386');
  await followSteps(page, [
    { screen: 'the language screen', keys: [] },
    { screen: 'the main menu', keys: ['E', 'Enter'] },
    { screen: "the Hilbert curve's end", keys: ['Down', 'Enter', 'Enter'] },
    { screen: "the branching tree's end", keys: ['Esc', 'Down', 'Enter'] },
    { screen: 'the main menu again', keys: ['Esc', 'End', 'Enter'] },
    { screen: "the multiplication table's end", keys: ['Down', 'Down', 'Down', 'Enter', 'Up', 'Up', 'Enter'] },
  ], ['--machine', '386']);
  assert.deepEqual(page.problems, []);
});

test('?no-fpu is a PC without a coprocessor', async () => {
  const page = await openPage('?no-fpu&machine=xt');
  await followSteps(page, [
    { screen: 'the notice of a PC without a coprocessor', keys: ['E'] },
    { screen: 'the main menu', keys: ['Enter'] },
  ], ['--no-fpu', '--machine', 'xt']);
  assert.match(await page.title(), /PC\/XT .* without coprocessor .* - emulation$/);
  assert.deepEqual(page.problems, []);
});
