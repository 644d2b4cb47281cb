#pragma once
// The words of a graphics demonstration's elapsed time.

namespace demoscreen {

// Message 59, the heading of the time.
const char* TimeHeading();
// The name of the arithmetic mode in force: message 60 or 61.
const char* TimedModeName();

}  // namespace demoscreen
