#pragma once
// The flight over the picture: the marker's lead-in, then the model in
// outline flying toward the viewer while the marker keeps moving and a
// growing box zooms toward the time panel.
//
// Each frame first puts back the picture under what was drawn on its page
// two frames earlier, in the reverse order of drawing (marker, zoom box,
// model), so that no save holds another thing's pixels when it is put back;
// then it draws the model, the zoom box and the marker.

namespace earthmoon {

void RunFlight();
// The picture under the model of two frames ago put back (from the third
// model frame on), its buffer released.
void PutBackModel(int frame_count);
// The picture under this pose's box saved, the model drawn.
void DrawModelOverPicture();
// The same two steps for the zoom boxes.
void PutBackZoomBox(int zoom_step);
void DrawZoomBox();

}  // namespace earthmoon
