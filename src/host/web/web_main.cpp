// fpdemo in a web page: the program on its virtual PC, shown by the page.
// The page starts it with the URL's query as its one argument and calls the
// exported functions below with its input while the program is suspended.
#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "host/interactive/emblem_icon.h"
#include "host/interactive/interactive_host.h"
#include "host/exit_status.h"
#include "host/program_run.h"
#include "host/web/page_backend.h"
#include "host/web/page_calls.h"
#include "host/web/page_options.h"
#include "platform/pc/display.h"

namespace {

// Where the site's data files are mounted.
constexpr const char* kDataDirectory = "/data";
constexpr int kIconSize = 64;
// Texts from the page: as large as page.js takes it to be.
constexpr std::size_t kTextBufferBytes = 256;

char text_buffer[kTextBufferBytes];
host::PageBackend* page = nullptr;

double NanosecondsFrom(double milliseconds) { return milliseconds * 1e6; }

void OfferMachines() {
  for (const pc::MachineModelInfo& info : host::PageMachines()) {
    const std::string name(info.name), computer(info.computer);
    fpdemo_page_offer_machine(name.c_str(), computer.c_str());
  }
}

void SetIcon() {
  const std::vector<uint32_t> argb = host::EmblemIcon(kIconSize);
  std::vector<uint8_t> rgba(argb.size() * 4);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    rgba[4 * i] = static_cast<uint8_t>(argb[i] >> 16);
    rgba[4 * i + 1] = static_cast<uint8_t>(argb[i] >> 8);
    rgba[4 * i + 2] = static_cast<uint8_t>(argb[i]);
    rgba[4 * i + 3] = static_cast<uint8_t>(argb[i] >> 24);
  }
  fpdemo_page_set_icon(rgba.data(), kIconSize);
}

// The PC's screen as the program left it, so that an error screen stays in
// view when the program ends.
void ShowLastScreen(host::Backend& backend) {
  pc::Frame frame;
  pc::RenderScreen(pc::TheMachine(), false, frame);
  backend.Show(frame, pc::kWholeScreen);
}

// The page shows why the program will not start; asyncify may have unwound
// main, so the status goes through exit.
[[noreturn]] void Refuse(const std::string& message, int status) {
  fpdemo_page_refuse(message.c_str());
  std::exit(status);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* fpdemo_text_buffer() { return text_buffer; }

EMSCRIPTEN_KEEPALIVE int fpdemo_key(const char* code, const char* key, int flags, double time_ms, int down) {
  if (!page) return 0;
  const host::DomKey dom_key{code, key, static_cast<uint32_t>(flags)};
  const bool taken = down ? page->Input().KeyDown(dom_key, static_cast<int64_t>(NanosecondsFrom(time_ms)))
                          : page->Input().KeyUp(dom_key);
  return taken ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void fpdemo_type(const char* text, double time_ms) {
  if (page) page->Input().Type(text, static_cast<int64_t>(NanosecondsFrom(time_ms)));
}

EMSCRIPTEN_KEEPALIVE void fpdemo_choose_machine(const char* name) {
  const std::optional<pc::MachineModel> model = host::PageMachineNamed(name);
  if (page && model) page->Input().ChooseMachine(*model);
}

EMSCRIPTEN_KEEPALIVE void fpdemo_toggle_pause() {
  if (page) page->Input().TogglePause(page->Paused());
}

EMSCRIPTEN_KEEPALIVE void fpdemo_screenshot() {
  if (page) page->Input().Screenshot();
}

}  // extern "C"

int main(int argc, char** argv) {
  pc::MachineSettings settings;
  std::string error;
  if (!host::ReadPageOptions(argc > 1 ? argv[1] : "", settings, error)) Refuse(error, host::kUsageStatus);
  std::error_code fs_error;
  std::filesystem::current_path(kDataDirectory, fs_error);
  if (fs_error) Refuse("its data files are missing", host::kUsageStatus);
  OfferMachines();
  SetIcon();
  host::PageBackend backend;
  page = &backend;
  host::InteractiveHost host(backend);
  const int status = host::RunProgram(settings, host);
  page = nullptr;
  ShowLastScreen(backend);
  std::exit(status);
}
