#pragma once
// The flight over the picture: the marker's lead-in, then the model in
// outline flying toward the viewer while the marker keeps moving and a
// growing box zooms toward the time panel.

namespace earthmoon {

void RunFlight();
// One model frame: the picture under the model of two frames ago put back,
// the picture under this pose's box saved, the model drawn.
void DrawModelOverPicture(int frame_count);
// One zoom frame, the same way with the zoom boxes.
void DrawZoomBox(int zoom_step);

}  // namespace earthmoon
