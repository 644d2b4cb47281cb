/*
 * Keeps the demonstration's one state record and alternates drawing between pages 0 and 1.
 */
#include "earthmoon/earthmoon_state.h"

#include "gkit/pages.h"
#include "platform/graph/graph.h"

namespace earthmoon {

EarthMoonState& Demo() {
  static EarthMoonState state;
  return state;
}

void Activate() {
  graph::setactivepage(Demo().DrawPage);
  gkit::SelectDrawPage(Demo().DrawPage, 0);
}

void Flip() {
  EarthMoonState& demo = Demo();
  graph::setvisualpage(demo.DrawPage);
  gkit::SelectDisplayPage(demo.DrawPage);
  // Comes last, since the calls above need the page just drawn.
  demo.DrawPage = static_cast<int16_t>(1 - demo.DrawPage);
}

}  // namespace earthmoon
