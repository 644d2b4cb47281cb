// Screenshots as the window writes them, downloaded: the 640 x 350 picture
// as fpdemo-YYYYMMDD-HHMMSS.png with the monitor's pixel shape in pHYs.
import { withPixelAspect } from './png_pixel_shape.js';

const twoDigits = (n) => String(n).padStart(2, '0');

function fileName(now) {
  const date = `${now.getFullYear()}${twoDigits(now.getMonth() + 1)}${twoDigits(now.getDate())}`;
  const time = `${twoDigits(now.getHours())}${twoDigits(now.getMinutes())}${twoDigits(now.getSeconds())}`;
  return `fpdemo-${date}-${time}.png`;
}

export async function downloadScreenshot(screen, pixelWidth, pixelHeight) {
  const png = withPixelAspect(await screen.png(), pixelWidth, pixelHeight);
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([png], { type: 'image/png' }));
  link.download = fileName(new Date());
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}
