// The page around the program: starts a run of the WebAssembly module with
// the URL's options, gives it the screen, the keys and the buttons, and says
// so when the run ends, offering to start again.
import { Controls, toggleFullScreen } from './controls.js';
import { Input } from './input.js';
import { Screen } from './screen.js';
import { downloadScreenshot } from './screenshot.js';

// The size of the program's buffer for texts from the page (web_main.cpp).
const kTextBufferBytes = 256;
const encoder = new TextEncoder();

const byId = (id) => document.getElementById(id);
const screen = new Screen(byId('screen'));
const input = new Input(byId('key-strip'), byId('letter'));
const controls = new Controls({
  bar: byId('controls'),
  machine: byId('machine'),
  pause: byId('pause'),
  fullScreen: byId('fullscreen'),
  screenshot: byId('screenshot'),
  keys: byId('keys'),
  strip: byId('key-strip'),
});

function setIcon(rgba, size) {
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = size;
  canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), size, size), 0, 0);
  document.querySelector('link[rel="icon"]').href = canvas.toDataURL('image/png');
}

// A machine chosen while the program runs stays in the URL, for a reload
// and for the next start.
function rememberMachine(machine) {
  const url = new URL(location.href);
  url.searchParams.set('machine', machine);
  history.replaceState(null, '', url);
}

let restart = null;

function showEnd(text, button, action = start) {
  restart = action;
  byId('status').hidden = true;
  byId('ended-text').textContent = text;
  byId('restart').textContent = button;
  byId('ended').hidden = false;
  byId('restart').focus();
}

// One run of the program, from loading the module to the program's end.
class Run {
  constructor() {
    this.module = null;
    this.over = false;
    this.wake = null;
    this.machine = null;
    this.refusal = null;
  }

  async start() {
    try {
      this.module = await createFpdemo({
        arguments: [location.search],
        page: this.pageSide(),
        // The last text screen, which DOS leaves on its console: the canvas shows it.
        print: () => {},
        printErr: (line) => console.error(line),
        onExit: (status) => this.end(status),
        onAbort: () => this.fail('it stopped on an internal error'),
      });
    } catch {
      this.fail('it could not be loaded');
      return;
    }
    if (!this.over) {
      input.program = controls.program = this;
      controls.enable(true);
    }
  }

  // What the module's host asks of the page (Module.page).
  pageSide() {
    return {
      waitForInput: (milliseconds) =>
        new Promise((resolve) => {
          const timer = setTimeout(() => this.wakeUp(), milliseconds);
          this.wake = () => {
            clearTimeout(timer);
            resolve();
          };
        }),
      present: (...rectangle) => screen.present(...rectangle),
      setTitle: (title) => {
        document.title = title;
      },
      showState: (machine, paused) => {
        if (this.machine !== null && machine !== this.machine) rememberMachine(machine);
        this.machine = machine;
        controls.showState(machine, paused);
      },
      offerMachine: (name, computer) => controls.offerMachine(name, computer),
      setIcon,
      toggleFullScreen,
      saveScreenshot: (pixelWidth, pixelHeight) => downloadScreenshot(screen, pixelWidth, pixelHeight),
      refuse: (message) => {
        this.refusal = message;
      },
    };
  }

  // Ends a wait of the program: input has come.
  wakeUp() {
    const wake = this.wake;
    this.wake = null;
    if (wake) wake();
  }

  // Calls the program's exported function `name`; input for it ends its wait.
  call(name, ...values) {
    if (this.over) return 0;
    const result = this.module[`_${name}`](...values);
    this.wakeUp();
    return result;
  }

  // Writes `texts` as NUL-terminated UTF-8 into the program's text buffer;
  // their addresses there.
  texts(...texts) {
    const size = Math.floor(kTextBufferBytes / texts.length);
    const start = this.module._fpdemo_text_buffer();
    return texts.map((text, i) => {
      const at = start + i * size;
      const { written } = encoder.encodeInto(text, this.module.HEAPU8.subarray(at, at + size - 1));
      this.module.HEAPU8[at + written] = 0;
      return at;
    });
  }

  // True when the key is the program's or its host's.
  key(code, key, flags, time, down) {
    if (this.over) return false;
    return this.call('fpdemo_key', ...this.texts(code, key), flags, time, down ? 1 : 0) !== 0;
  }

  type(text) {
    if (!this.over) this.call('fpdemo_type', ...this.texts(text), performance.now());
  }

  chooseMachine(name) {
    if (!this.over) this.call('fpdemo_choose_machine', ...this.texts(name));
  }

  togglePause() {
    this.call('fpdemo_toggle_pause');
  }

  screenshot() {
    this.call('fpdemo_screenshot');
  }

  stop() {
    this.over = true;
    this.wake = null;
    input.program = controls.program = null;
    controls.enable(false);
  }

  end(status) {
    this.stop();
    if (this.refusal) showEnd(`fpdemo did not start: ${this.refusal}.`, 'Start with the usual options', startAsUsual);
    else if (status === 0) showEnd('The demonstration has ended.', 'Start again');
    else showEnd(`The demonstration has ended with exit status ${status}.`, 'Start again');
  }

  fail(reason) {
    if (this.over) return;
    this.stop();
    showEnd(`fpdemo could not go on: ${reason}.`, 'Start again');
  }
}

let run = null;

function start() {
  controls.forgetMachines();
  byId('ended').hidden = true;
  byId('status').hidden = false;
  screen.onFirstPicture = () => {
    byId('status').hidden = true;
    performance.mark('fpdemo-first-screen');
  };
  run = new Run();
  run.start();
}

// An error nobody caught stops the run: the page says so instead of
// standing still.
addEventListener('error', () => run.fail('it stopped on an internal error'));
addEventListener('unhandledrejection', () => run.fail('it stopped on an internal error'));

function startAsUsual() {
  history.replaceState(null, '', location.pathname);
  start();
}

byId('restart').addEventListener('click', () => restart());
start();
