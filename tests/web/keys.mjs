// The key events a US keyboard sends for the keys the tests press, as the
// DevTools protocol's Input.dispatchKeyEvent takes them. Keys have the
// names of fpdemo's key scripts where those name them (Esc, PgDn).
const named = {
  Enter: { code: 'Enter', key: 'Enter', keyCode: 13, text: '\r' },
  Esc: { code: 'Escape', key: 'Escape', keyCode: 27 },
  Space: { code: 'Space', key: ' ', keyCode: 32, text: ' ' },
  Tab: { code: 'Tab', key: 'Tab', keyCode: 9 },
  Backspace: { code: 'Backspace', key: 'Backspace', keyCode: 8 },
  PgUp: { code: 'PageUp', key: 'PageUp', keyCode: 33 },
  PgDn: { code: 'PageDown', key: 'PageDown', keyCode: 34 },
  End: { code: 'End', key: 'End', keyCode: 35 },
  Home: { code: 'Home', key: 'Home', keyCode: 36 },
  Left: { code: 'ArrowLeft', key: 'ArrowLeft', keyCode: 37 },
  Up: { code: 'ArrowUp', key: 'ArrowUp', keyCode: 38 },
  Right: { code: 'ArrowRight', key: 'ArrowRight', keyCode: 39 },
  Down: { code: 'ArrowDown', key: 'ArrowDown', keyCode: 40 },
  Pause: { code: 'Pause', key: 'Pause', keyCode: 19 },
  Alt: { code: 'AltLeft', key: 'Alt', keyCode: 18, location: 1 },
  Control: { code: 'ControlLeft', key: 'Control', keyCode: 17, location: 1 },
  Shift: { code: 'ShiftLeft', key: 'Shift', keyCode: 16, location: 1 },
};
for (let n = 1; n <= 12; n++) named[`F${n}`] = { code: `F${n}`, key: `F${n}`, keyCode: 111 + n };

// Modifier bits of the protocol.
export const modifierBits = { Alt: 1, Control: 2, Meta: 4, Shift: 8 };

// The definition of a key: a name above, or one letter or digit (a capital
// letter is typed with Shift, as a person would).
export function keyDefinition(name) {
  if (named[name]) return named[name];
  if (/^[a-z]$/.test(name)) return { code: `Key${name.toUpperCase()}`, key: name, keyCode: name.toUpperCase().charCodeAt(0), text: name };
  if (/^[A-Z]$/.test(name)) return { code: `Key${name}`, key: name, keyCode: name.charCodeAt(0), text: name, shifted: true };
  if (/^[0-9]$/.test(name)) return { code: `Digit${name}`, key: name, keyCode: name.charCodeAt(0), text: name };
  throw new Error(`no key named '${name}'`);
}

// The keyDown and keyUp events of one key with `modifiers` (bits) held.
export function keyEvents(definition, modifiers) {
  const common = {
    code: definition.code,
    key: definition.key,
    windowsVirtualKeyCode: definition.keyCode,
    location: definition.location ?? 0,
    modifiers,
  };
  // Text keys are typed as such only when no Ctrl or Alt changes them into a shortcut.
  const typed = definition.text && !(modifiers & (modifierBits.Alt | modifierBits.Control));
  return [
    { type: typed ? 'keyDown' : 'rawKeyDown', ...common, ...(typed ? { text: definition.text } : {}) },
    { type: 'keyUp', ...common },
  ];
}
