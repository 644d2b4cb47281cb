#include "demoscreen/any_key.h"

#include "platform/runtime/console.h"

namespace demoscreen {

void WaitForAnyKey() {
  if (runtime::GetKey() == 0) runtime::GetKey();
}

}  // namespace demoscreen
