#pragma once
// The library's display drivers: registering the EGA/VGA driver linked into
// the program, and detecting the adapter with its highest mode.
namespace graph {

// Results of driver registration.
inline constexpr int grInvalidDriver = -4;

// A driver image linked into the program, as handed to registergraphdriver.
struct GraphicsDriverImage {
  const char* name;
  int driver;  // the driver number it serves
};

// The EGA/VGA driver.
extern const GraphicsDriverImage EGAVGA_driver;

// The driver's number (0 or more) once it is known to the library, or a
// negative result when the image is not a driver the library can use.
int registergraphdriver(const GraphicsDriverImage& image);

// The adapter and its highest mode: VGA and VGAHI on the virtual PC, whose
// EGA adapter carries the VGA's colour registers.
void detectgraph(int* graphdriver, int* graphmode);

}  // namespace graph
