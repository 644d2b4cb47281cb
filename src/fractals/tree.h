#pragma once
// The branching tree: a thick trunk and two subtrees ten levels deep, each
// fork turning its children left and right, drawn with turtle geometry.

namespace fractals {

// The whole demonstration, from graphics on to graphics off.
void RunTreeDemonstration();

}  // namespace fractals
