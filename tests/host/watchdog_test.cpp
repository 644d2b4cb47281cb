#include "host/watchdog.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/exit_status.h"

namespace host {
namespace {

TEST(WatchdogTest, EndsAHangingRunWithTheTimeoutStatus) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    StartWatchdog(1);
    for (;;) pause();
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kTimeoutStatus);
}

}  // namespace
}  // namespace host
