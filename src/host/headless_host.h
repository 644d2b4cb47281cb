#pragma once
// The host of scripted runs: keys come from the key script, delays only move
// the virtual clock, and snapshots are written when the script asks.
#include <cstdint>
#include <vector>

#include "host/key_script.h"
#include "host/snapshot.h"
#include "platform/pc/host_hooks.h"

namespace host {

class HeadlessHost : public pc::HostHooks {
 public:
  HeadlessHost(std::vector<ScriptToken> script, SnapshotWriter snapshots)
      : script_(std::move(script)), snapshots_(std::move(snapshots)) {}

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
  void Snapshot();

  std::vector<ScriptToken> script_;
  std::size_t next_token_ = 0;
  SnapshotWriter snapshots_;
  uint64_t held_polls_ = 0;
  uint64_t held_delay_ms_ = 0;
  uint64_t pages_shown_ = 0;
};

}  // namespace host
