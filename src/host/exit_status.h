#pragma once
// The exit statuses fpdemo ends with besides the program's own.

namespace host {

// Exit statuses of the host itself; the program's own are 0, 1, 254 and 255.
inline constexpr int kUsageStatus = 2;
inline constexpr int kScriptExhaustedStatus = 3;
inline constexpr int kBenchFailedStatus = 4;
inline constexpr int kOutputFailedStatus = 5;  // standard output or a snapshot could not be written
inline constexpr int kOutOfMemoryStatus = 6;   // this computer gave fpdemo too little memory
inline constexpr int kTimeoutStatus = 124;

}  // namespace host
