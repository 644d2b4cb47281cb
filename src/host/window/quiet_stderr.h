#pragma once
// Sends standard error to /dev/null for as long as it lives, so that the
// libraries a display connection goes through cannot print their own lines.
namespace host {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace host
