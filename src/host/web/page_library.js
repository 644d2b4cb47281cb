// What the web host asks of the page, linked into the program's script
// (--js-library). `Module.page` is the page's side (page.js).
mergeInto(LibraryManager.library, {
  // Suspends the program until the page has input for it or `milliseconds`
  // have passed; the page's event loop runs meanwhile.
  fpdemo_page_wait__deps: ['$callUserCallback', '$runtimeKeepalivePush', '$runtimeKeepalivePop'],
  fpdemo_page_wait: function (milliseconds) {
    return Asyncify.handleSleep((wakeUp) => {
      runtimeKeepalivePush();
      Module.page.waitForInput(milliseconds).then(() => {
        runtimeKeepalivePop();
        // The program may end in this turn: its exit is handled, not thrown.
        callUserCallback(wakeUp);
      });
    });
  },

  // The rectangle of the 640 x 350 RGBA picture at `pixels` that changed.
  fpdemo_page_present: function (pixels, x, y, width, height) {
    Module.page.present(HEAPU8.buffer, pixels, x, y, width, height);
  },

  fpdemo_page_set_title: function (title) {
    Module.page.setTitle(UTF8ToString(title));
  },

  // The machine in force (as `?machine=` names it) and whether the PC is paused.
  fpdemo_page_show_state: function (machine, paused) {
    Module.page.showState(UTF8ToString(machine), !!paused);
  },

  // One machine the page may offer: its name for `?machine=` and its description.
  fpdemo_page_offer_machine: function (name, computer) {
    Module.page.offerMachine(UTF8ToString(name), UTF8ToString(computer));
  },

  // The emblem: `size` x `size` RGBA pixels at `pixels`.
  fpdemo_page_set_icon: function (pixels, size) {
    Module.page.setIcon(HEAPU8.slice(pixels, pixels + size * size * 4), size);
  },

  fpdemo_page_toggle_full_screen: function () {
    Module.page.toggleFullScreen();
  },

  // The picture shown, as a PNG file whose pixels are `pixelWidth` : `pixelHeight` in shape.
  fpdemo_page_save_screenshot: function (pixelWidth, pixelHeight) {
    Module.page.saveScreenshot(pixelWidth, pixelHeight);
  },

  // The program will not start: `message` says why.
  fpdemo_page_refuse: function (message) {
    Module.page.refuse(UTF8ToString(message));
  },
});
