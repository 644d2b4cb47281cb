#include "host/headless/headless_host.h"

#include <algorithm>
#include <cstdio>

#include "host/exit_status.h"
#include "platform/pc/machine.h"

namespace host {

namespace {
constexpr int64_t kNanosecondsPerMillisecond = 1'000'000;
}

void HeadlessHost::KeyboardPolled() {
  Advance(Event::kPoll);
  EndWhenPollingOutlastsScript();
}

void HeadlessHost::WaitForKey() {
  Advance(Event::kBlock);
  if (pc::TheMachine().keyboard.Empty()) throw pc::ProgramExit{kScriptExhaustedStatus};
}

void HeadlessHost::Delay(uint32_t milliseconds) {
  pc::TheMachine().clock.AdvanceVirtual(static_cast<int64_t>(milliseconds) * kNanosecondsPerMillisecond);
  held_delay_ms_ -= std::min<uint64_t>(held_delay_ms_, milliseconds);
  NoteIdle();
}

void HeadlessHost::PageShown() {
  ++pages_shown_;
  NoteIdle();
  if (next_token_ < script_.size() && script_[next_token_].kind == ScriptToken::Kind::kPage) Advance(Event::kPage);
}

void HeadlessHost::NoteIdle() {
  if (snap_up_ && pc::TheMachine().keyboard.Empty()) idle_since_snap_up_ = true;
}

bool HeadlessHost::SnapDueAtPoll() {
  if (!pc::TheMachine().keyboard.Empty()) {
    snap_up_ = idle_since_snap_up_ = false;
    return false;
  }
  if (idle_since_snap_up_) return true;
  snap_up_ = true;
  return false;
}

void HeadlessHost::Snapshot() {
  snap_up_ = idle_since_snap_up_ = false;
  if (const std::optional<SnapshotFailure> failed = snapshots_.Write()) {
    std::fprintf(stderr, "fpdemo: cannot write the snapshot %s: %s\n", failed->file.c_str(), failed->reason.c_str());
    throw pc::ProgramExit{kOutputFailedStatus};
  }
}

void HeadlessHost::EndWhenPollingOutlastsScript() {
  if (next_token_ < script_.size()) return;
  const int64_t now = pc::TheMachine().clock.SteadyNanoseconds();
  if (!script_used_up_at_ns_) script_used_up_at_ns_ = now;
  if (++polls_after_script_ > kPollsAfterScript || now - *script_used_up_at_ns_ >= kPollingAfterScriptNs) {
    throw pc::ProgramExit{kScriptExhaustedStatus};
  }
}

void HeadlessHost::Advance(Event event) {
  const bool blocking = event == Event::kBlock;
  if (blocking) {
    held_polls_ = 0;
    held_delay_ms_ = 0;
  } else if (held_polls_ > 0) {
    // Only polls count a poll hold down.
    if (event == Event::kPage || --held_polls_ > 0) return;
  }
  if (held_delay_ms_ > 0) return;
  pc::Keyboard& keyboard = pc::TheMachine().keyboard;
  while (next_token_ < script_.size()) {
    const ScriptToken& token = script_[next_token_];
    switch (token.kind) {
      case ScriptToken::Kind::kKey:
        if (!keyboard.Empty()) return;
        keyboard.Push(token.key);
        ++next_token_;
        return;
      case ScriptToken::Kind::kSnap:
        if (!blocking && (event == Event::kPage || !SnapDueAtPoll())) return;
        Snapshot();
        ++next_token_;
        break;
      case ScriptToken::Kind::kSnapNow:
        Snapshot();
        ++next_token_;
        break;
      case ScriptToken::Kind::kPoll:
      case ScriptToken::Kind::kDelay:
        ++next_token_;
        if (blocking || token.amount == 0) break;
        (token.kind == ScriptToken::Kind::kPoll ? held_polls_ : held_delay_ms_) = token.amount;
        return;
      case ScriptToken::Kind::kPage:
        if (!blocking && pages_shown_ < token.amount) return;
        ++next_token_;
        break;
    }
  }
}

}  // namespace host
