#include "platform/crash/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <string>
#include <string_view>

#include "platform/host/Host.h"
#include "platform/java/JavaRuntime.h"

namespace tarsel {
namespace {

struct FatalSignal {
  int number;
  std::string_view name;
  struct sigaction previous = {};
};

std::array<FatalSignal, 5> fatalSignals = {{{SIGSEGV, "SIGSEGV"},
                                            {SIGBUS, "SIGBUS"},
                                            {SIGILL, "SIGILL"},
                                            {SIGFPE, "SIGFPE"},
                                            {SIGABRT, "SIGABRT"}}};

// The handler may not allocate, so all it needs is made beforehand and never freed.
struct Report {
  std::string path;
  std::string heading;
  std::array<void*, 128> frames{};
  std::array<char, 128 * 1024> stack{};  // the program's own may be what ran out
};
Report* report = nullptr;

int CaptureFrames() { return backtrace(report->frames.data(), report->frames.size()); }

void WriteReport(std::string_view signalName) {
  const int file = open(report->path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return;
  for (const std::string_view text : {std::string_view(report->heading), signalName, {"\n"}}) {
    if (write(file, text.data(), text.size()) < 0) break;
  }
  backtrace_symbols_fd(report->frames.data(), CaptureFrames(), file);
  close(file);
}

void OnFatalSignal(int number, siginfo_t* info, void*) {
  const FatalSignal& fatal = *std::ranges::find(fatalSignals, number, &FatalSignal::number);
  sigaction(number, &fatal.previous, nullptr);
  WriteReport(fatal.name);
  // A faulting instruction runs again by itself on return; a signal that was sent does not.
  if (info->si_code <= 0) raise(number);
}

void InstallHandlers() {
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  if (stack.ss_flags & SS_DISABLE) {
    stack = {.ss_sp = report->stack.data(), .ss_flags = 0, .ss_size = report->stack.size()};
    sigaltstack(&stack, nullptr);
  }

  struct sigaction action = {};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (FatalSignal& fatal : fatalSignals) {
    // A Java VM faults on purpose and must handle that itself; it aborts on a real crash.
    if (JavaRuntime::IsAvailable() && fatal.number != SIGABRT) continue;
    sigaction(fatal.number, &action, &fatal.previous);
  }
}

}  // namespace

void CrashReporter::Enable(const std::filesystem::path& folder) {
  const bool firstTime = report == nullptr;
  if (firstTime) report = new Report();
  report->path = (folder / kFileName).string();
  report->heading = "Tarsel " + Host::Current().AppVersion() + " crashed with ";
  // The first capture loads the unwinder, which is not safe inside a handler.
  CaptureFrames();
  if (firstTime) InstallHandlers();
}

}  // namespace tarsel
