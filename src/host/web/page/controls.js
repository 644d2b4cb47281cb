// The page's buttons for what the window does with its own keys: the
// machine, pause, full screen and a screenshot, and the strip of PC keys.
// They rest out of sight while the pointer does and come back when it moves
// or a finger touches the page.
const kRestAfterMs = 3000;

export class Controls {
  constructor(elements) {
    this.elements = elements;
    this.program = null;
    const { bar, machine, pause, fullScreen, screenshot, keys, strip } = elements;
    machine.addEventListener('change', () => this.program?.chooseMachine(machine.value));
    pause.addEventListener('click', () => this.program?.togglePause());
    fullScreen.addEventListener('click', () => toggleFullScreen());
    screenshot.addEventListener('click', () => this.program?.screenshot());
    keys.addEventListener('click', () => this.showStrip(strip.hidden));
    // Buttons do not keep the focus, so that keys go on reaching the program.
    for (const control of bar.querySelectorAll('button')) {
      control.addEventListener('pointerup', () => control.blur());
    }
    this.showStrip(matchMedia('(pointer: coarse)').matches);
    for (const event of ['pointermove', 'pointerdown']) addEventListener(event, () => this.wake());
    this.wake();
  }

  showStrip(shown) {
    this.elements.strip.hidden = !shown;
    this.elements.keys.setAttribute('aria-pressed', String(shown));
  }

  wake() {
    this.elements.bar.classList.remove('resting');
    clearTimeout(this.restTimer);
    this.restTimer = setTimeout(() => this.elements.bar.classList.add('resting'), kRestAfterMs);
  }

  offerMachine(name, computer) {
    const option = document.createElement('option');
    option.value = name;
    option.textContent = computer;
    this.elements.machine.append(option);
  }

  showState(machine, paused) {
    this.elements.machine.value = machine;
    this.elements.pause.textContent = paused ? 'Resume' : 'Pause';
    this.elements.pause.setAttribute('aria-pressed', String(paused));
  }

  // While no program runs, only full screen and the key strip's switch work.
  enable(running) {
    const { machine, pause, screenshot } = this.elements;
    for (const control of [machine, pause, screenshot]) control.disabled = !running;
  }

  // A new program offers its machines afresh.
  forgetMachines() {
    this.elements.machine.replaceChildren();
  }
}

export function toggleFullScreen() {
  if (!document.fullscreenEnabled) return;
  const request = document.fullscreenElement
    ? document.exitFullscreen()
    : document.documentElement.requestFullscreen({ navigationUI: 'hide' });
  // Refused without a user's gesture.
  request.catch(() => {});
}
