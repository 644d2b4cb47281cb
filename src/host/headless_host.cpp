#include "host/headless_host.h"

#include <algorithm>
#include <cstdio>

#include "host/options.h"
#include "platform/pc/machine.h"

namespace host {

namespace {
constexpr int64_t kNanosecondsPerMillisecond = 1'000'000;
}

void HeadlessHost::KeyboardPolled() { Advance(Event::kPoll); }

void HeadlessHost::WaitForKey() {
  Advance(Event::kBlock);
  // A blocking Advance passes everything except a key, so an empty queue here means the script has
  // no key left and the wait could not end.
  if (pc::TheMachine().keyboard.Empty()) throw pc::ProgramExit{kScriptExhaustedStatus};
}

void HeadlessHost::Delay(uint32_t milliseconds) {
  pc::TheMachine().clock.AdvanceVirtual(static_cast<int64_t>(milliseconds) * kNanosecondsPerMillisecond);
  held_delay_ms_ -= std::min<uint64_t>(held_delay_ms_, milliseconds);
}

void HeadlessHost::PageShown() {
  ++pages_shown_;
  if (next_token_ < script_.size() && script_[next_token_].kind == ScriptToken::Kind::kPage) Advance(Event::kPage);
}

void HeadlessHost::Snapshot() {
  if (!snapshots_.Write()) std::fprintf(stderr, "fpdemo: a snapshot could not be written\n");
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
        if (!blocking) return;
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
