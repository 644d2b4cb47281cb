// What every browser test starts from: the built site served on loopback,
// Chromium, and the native fpdemo for headless snapshots of the same keys.
// The test's environment names them (tests/web/CMakeLists.txt):
//   FPDEMO_SITE    the site's folder (scripts/build-web.sh)
//   FPDEMO_BINARY  the native fpdemo
//   FPDEMO_DATA    its data folder
// Without a site or a browser the test is skipped (exit status 77).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';

import { serveSite } from '../../scripts/serve-web.mjs';
import { Browser, findChromium } from './browser.mjs';
import { FpdemoPage } from './fpdemo_page.mjs';

export { sleep } from './fpdemo_page.mjs';

export const kSkipStatus = 77;

const site = process.env.FPDEMO_SITE;
if (!site || !existsSync(join(site, 'fpdemo.wasm'))) {
  console.log(`SKIP: no site built in '${site ?? ''}' (scripts/build-web.sh)`);
  process.exit(kSkipStatus);
}
if (!findChromium()) {
  console.log('SKIP: no chromium on PATH (apt-get install chromium)');
  process.exit(kSkipStatus);
}

// The session of one test file: started before its tests, ended after them.
export const session = { server: null, browser: null, work: null };

before(async () => {
  session.work = mkdtempSync(join(tmpdir(), 'fpdemo-web-'));
  session.server = await serveSite(site);
  session.browser = await Browser.launch();
});

after(async () => {
  await session.browser?.close();
  await session.server?.close();
  rmSync(session.work, { recursive: true, force: true });
});

// Opens the page with a URL query ("?machine=386") in a new tab, once its
// program shows its first screen.
export function openPage(query = '') {
  return FpdemoPage.openStarted(session.browser, session.server.url + query);
}

// Asserts that the page shows exactly `png` (`what`, for the message) within `timeoutMs`.
export async function expectScreen(page, png, what, timeoutMs = 10_000) {
  const difference = await page.awaitScreen(png, timeoutMs);
  assert.equal(difference.pixels, 0, `${what}: ${difference.pixels} pixels differ, the first ${JSON.stringify(difference.first)}`);
}

let runs = 0;

// The PNG bytes of the snapshots, in order, of the native headless run of
// `keys` (a key script with "snap" tokens) with fpdemo's `options`.
export function headlessSnapshots(keys, options = []) {
  const directory = join(session.work, `headless-${++runs}`);
  try {
    execFileSync(process.env.FPDEMO_BINARY,
      ['--headless', '--data', process.env.FPDEMO_DATA, '--keys', keys, '--snap-dir', directory, ...options],
      { stdio: 'ignore', timeout: 60_000 });
  } catch (error) {
    // The script runs out after its last snapshot: status 3 is the usual end.
    if (error.status !== 3) throw error;
  }
  return readdirSync(directory).filter((name) => name.endsWith('.png')).sort()
    .map((name) => readFileSync(join(directory, name)));
}
