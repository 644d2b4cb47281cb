// Gives a PNG file a pHYs chunk, so that viewers which honour it show the
// picture with pixels `width` : `height` in shape.
const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// pHYs holds pixels per unit across and down: a narrow pixel puts more of
// them across.
function physChunk(width, height) {
  const chunk = new Uint8Array(4 + 4 + 9 + 4);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, 9);
  chunk.set([0x70, 0x48, 0x59, 0x73], 4); // "pHYs"
  view.setUint32(8, height);
  view.setUint32(12, width);
  chunk[16] = 0; // unit unknown: the numbers give only the shape
  view.setUint32(17, crc32(chunk.subarray(4, 17)));
  return chunk;
}

const signatureLength = 8;

// The chunks of `png` as [type, start, end] byte ranges.
function chunks(png) {
  const view = new DataView(png.buffer, png.byteOffset, png.byteLength);
  const found = [];
  for (let at = signatureLength; at + 12 <= png.length; ) {
    const end = at + 12 + view.getUint32(at);
    found.push([String.fromCharCode(...png.subarray(at + 4, at + 8)), at, end]);
    at = end;
  }
  return found;
}

// `png` with its pHYs chunk, if any, replaced by one for `width` : `height`
// pixels, right after the header chunk.
export function withPixelAspect(png, width, height) {
  const parts = [png.subarray(0, signatureLength)];
  for (const [type, start, end] of chunks(png)) {
    if (type === 'pHYs') continue;
    parts.push(png.subarray(start, end));
    if (type === 'IHDR') parts.push(physChunk(width, height));
  }
  const out = new Uint8Array(parts.reduce((size, part) => size + part.length, 0));
  parts.reduce((at, part) => (out.set(part, at), at + part.length), 0);
  return out;
}
