// Chromium, headless, driven over the DevTools protocol on a pipe: pages to
// open, commands to send and the events they raise.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

// The browser named by FPDEMO_CHROMIUM, else the first chromium on PATH.
export function findChromium() {
  if (process.env.FPDEMO_CHROMIUM) return process.env.FPDEMO_CHROMIUM;
  for (const directory of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(directory, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  return null;
}

export class Browser {
  static async launch({ width = 1280, height = 800 } = {}) {
    const executable = findChromium();
    if (!executable) throw new Error('no chromium on PATH (apt-get install chromium, or set FPDEMO_CHROMIUM)');
    const profile = mkdtempSync(join(tmpdir(), 'fpdemo-chromium-'));
    const flags = [
      '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
      '--disable-gpu', '--disable-quic', '--no-first-run', '--no-default-browser-check',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding', '--mute-audio',
      'about:blank',
    ];
    // Chromium's sandbox refuses to start as root; as any other user it stays on.
    if (process.getuid?.() === 0) flags.unshift('--no-sandbox');
    const child = spawn(executable, flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.stderr = '';
    this.exited = new Promise((done) => child.once('exit', done));
    child.stderr.on('data', (chunk) => {
      this.stderr = (this.stderr + chunk).slice(-4000);
    });
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk;
      for (let end = buffered.indexOf('\0'); end >= 0; end = buffered.indexOf('\0')) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
    this.exited.then(() => {
      for (const { failed } of this.pending.values()) failed(new Error(`chromium ended: ${this.stderr}`));
      this.pending.clear();
    });
  }

  receive(message) {
    const waiting = this.pending.get(message.id);
    if (waiting) {
      this.pending.delete(message.id);
      if (message.error) waiting.failed(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.done(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  // Sends a command, to a page when `sessionId` is given; resolves to its result.
  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) });
    return new Promise((done, failed) => {
      this.pending.set(id, { done, failed, method });
      this.child.stdio[3].write(message + '\0');
    });
  }

  // Calls `listener(method, params, sessionId)` for every event; returns a function that stops it.
  onEvent(listener) {
    const wrapped = (message) => listener(message.method, message.params, message.sessionId);
    this.listeners.add(wrapped);
    return () => this.listeners.delete(wrapped);
  }

  async version() {
    return (await this.send('Browser.getVersion')).product;
  }

  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return { targetId, sessionId };
  }

  closePage(targetId) {
    return this.send('Target.closeTarget', { targetId });
  }

  async close() {
    if (this.child.exitCode === null) {
      this.send('Browser.close').catch(() => {});
      const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
      await this.exited;
      clearTimeout(timer);
    }
    rmSync(this.profile, { recursive: true, force: true });
  }
}
