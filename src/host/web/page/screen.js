// The PC's screen on the page: the program's 640 x 350 RGBA picture copied
// into the canvas's backing store, the rows that changed only. The style
// sheet shows the canvas at 4:3, sharply scaled.
export class Screen {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.onFirstPicture = null;
  }

  // The rectangle `x`, `y`, `width` x `height` of the picture at `offset`
  // in `buffer` changed.
  present(buffer, offset, x, y, width, height) {
    const { width: pictureWidth, height: pictureHeight } = this.canvas;
    const bytes = new Uint8ClampedArray(buffer, offset, pictureWidth * pictureHeight * 4);
    this.context.putImageData(new ImageData(bytes, pictureWidth, pictureHeight), 0, 0, x, y, width, height);
    if (this.onFirstPicture) {
      this.onFirstPicture();
      this.onFirstPicture = null;
    }
  }

  // The picture as a PNG file's bytes.
  async png() {
    const blob = await new Promise((done) => this.canvas.toBlob(done, 'image/png'));
    return new Uint8Array(await blob.arrayBuffer());
  }
}
