/*
 * Accepts driver images by their number and reports a fixed adapter and mode.
 */
#include "platform/graph/graphics_driver.h"

#include "platform/graph/graph.h"

namespace graph {

const GraphicsDriverImage EGAVGA_driver{"EGAVGA", VGA};

int registergraphdriver(const GraphicsDriverImage& image) {
  // The name is not consulted; success returns 3 or 9, failure -4.
  if (image.driver != EGA && image.driver != VGA) return grInvalidDriver;
  return image.driver;
}

void detectgraph(int* graphdriver, int* graphmode) {
  *graphdriver = VGA;
  *graphmode = VGAHI;
}

}  // namespace graph
