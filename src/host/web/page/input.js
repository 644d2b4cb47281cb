// Keys for the program: the keyboard while the page has focus, and the
// strip of PC keys for touch screens with its field for typing a letter.
// The program decides what a key means; a key it takes has the browser's
// own action for it (scrolling, going back, a function key's) prevented.

// Flags of a key event as the program reads them.
const kShift = 1, kCtrl = 2, kAlt = 4, kMeta = 8, kAltGraph = 16, kRepeat = 32, kNumLock = 64;

function flagsOf(event) {
  return (event.shiftKey ? kShift : 0) | (event.ctrlKey ? kCtrl : 0) | (event.altKey ? kAlt : 0) |
    (event.metaKey ? kMeta : 0) | (event.getModifierState('AltGraph') ? kAltGraph : 0) |
    (event.repeat ? kRepeat : 0) | (event.getModifierState('NumLock') ? kNumLock : 0);
}

// The `key` value a keyboard gives for a key of the strip, by its `code`.
function stripKey(code) {
  if (code.startsWith('Digit')) return code.slice('Digit'.length);
  if (code === 'Space') return ' ';
  return code;
}

export class Input {
  // `program` is null while no program runs.
  constructor(strip, letter) {
    this.program = null;
    this.letter = letter;
    addEventListener('keydown', (event) => this.keyEvent(event, true));
    addEventListener('keyup', (event) => this.keyEvent(event, false));
    for (const button of strip.querySelectorAll('button[data-code]')) {
      // Pressed, not clicked: the key goes at once, and focus stays where it was.
      button.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        this.stripKey(button.dataset.code, event.timeStamp);
      });
      button.addEventListener('click', (event) => {
        if (event.detail === 0) this.stripKey(button.dataset.code, event.timeStamp);
      });
    }
    letter.addEventListener('input', () => {
      if (this.program) {
        for (const character of letter.value) this.program.type(character);
      }
      letter.value = '';
    });
  }

  keyEvent(event, down) {
    // In the letter field, characters come as its input; other keys go on.
    if (event.target === this.letter && event.key.length === 1) return;
    if (this.program && this.program.key(event.code, event.key, flagsOf(event), event.timeStamp, down)) {
      event.preventDefault();
    }
  }

  stripKey(code, time) {
    if (!this.program) return;
    this.program.key(code, stripKey(code), 0, time, true);
    this.program.key(code, stripKey(code), 0, time, false);
  }
}
