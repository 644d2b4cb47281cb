#pragma once
// The host of scripted runs: keys come from the key script, delays only move
// the virtual clock, and snapshots are written when the script asks.
#include <cstdint>
#include <optional>
#include <vector>

#include "host/headless/key_script.h"
#include "host/headless/snapshot.h"
#include "platform/pc/host_hooks.h"

namespace host {

// Once the script is used up, a program that goes on polling is ended after
// this much virtual time or this many polls, whichever comes first (a frozen
// clock may not move while the program polls).
inline constexpr int64_t kPollingAfterScriptNs = 5'000'000'000;
inline constexpr uint64_t kPollsAfterScript = 100'000;

class HeadlessHost : public pc::HostHooks {
 public:
  HeadlessHost(std::vector<ScriptToken> script, SnapshotWriter snapshots)
      : script_(std::move(script)), snapshots_(std::move(snapshots)) {}

  // Ends the program with kScriptExhaustedStatus once it has polled through
  // the bounds above since the script was used up.
  void KeyboardPolled() override;
  // Ends the program with kScriptExhaustedStatus once no key is left.
  void WaitForKey() override;
  void Delay(uint32_t milliseconds) override;
  // Counts the pages shown; a page token that is due lets the script go on.
  void PageShown() override;

 private:
  enum class Event { kPoll, kBlock, kPage };
  // Takes script tokens in order until one must wait: hands over at most one
  // key, and only into an empty keyboard queue.
  void Advance(Event event);
  // Whether a snap token met at a poll is due: the program has been idle,
  // through a delay or a page shown with no key waiting, since it came up.
  bool SnapDueAtPoll();
  void NoteIdle();
  // Writes a snapshot; one that cannot be written ends the program.
  void Snapshot();
  void EndWhenPollingOutlastsScript();

  std::vector<ScriptToken> script_;
  std::size_t next_token_ = 0;
  SnapshotWriter snapshots_;
  uint64_t held_polls_ = 0;
  uint64_t held_delay_ms_ = 0;
  uint64_t pages_shown_ = 0;
  bool snap_up_ = false;  // a snap met at a poll with no key waiting
  bool idle_since_snap_up_ = false;
  std::optional<int64_t> script_used_up_at_ns_;
  uint64_t polls_after_script_ = 0;
};

}  // namespace host
