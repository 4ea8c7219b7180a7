/*
 * Writes a text log when a fatal signal arrives, and passes log lines on to a callback.
 * CatchCrashes, which needs Start first, fills the global crash state and installs OnFatalSignal.
 * On a signal the handler restores the previous action, writes the log from that prepared state
 * and lets the signal reach the earlier handler. SetLogCallback works independently of this.
 */
#include "platform/sdk/local_crash_reporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>

namespace platform {

using namespace engine;

namespace {

using Frames = std::array<void*, 48>;

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

/// What the signal handler needs, made ready beforehand: it can neither allocate nor lock.
struct {
  // While this is -1, openat fails and no log is written, but the signal still goes on to the
  // previous handler.
  int folder = -1;
  long secondsEastOfUtc = 0;
  std::array<struct sigaction, NSIG> previous;
  std::array<char, 1 << 17> stack;
} crash;

/// Formats into a buffer on the stack.
struct FixedText {
  template <class... Args>
  explicit FixedText(fmt::format_string<Args...> format, Args&&... args) {
    // The buffer starts zeroed and at most 255 characters are written, so longer text is cut and a
    // final zero remains for strlen.
    fmt::format_to_n(text.data(), text.size() - 1, format, std::forward<Args>(args)...);
  }
  bool WriteTo(int file) const { return write(file, text.data(), std::strlen(text.data())) > 0; }

  std::array<char, 256> text{};
};

void WriteCrashLog(int signal) {
  using namespace std::chrono;
  // Local time is made by adding the stored offset, as localtime_r may take a lock. At 23:30 UTC
  // with 3600 seconds this gives 00:30 on the next day, so the date is right too.
  const sys_seconds now{seconds(std::time(nullptr) + crash.secondsEastOfUtc)};
  const year_month_day date(floor<days>(now));
  const hh_mm_ss clock(now - floor<days>(now));
  const auto stamped = [&](fmt::format_string<int, unsigned, unsigned, long, long, long> format) {
    return FixedText(format, int(date.year()), unsigned(date.month()), unsigned(date.day()),
                     long{clock.hours().count()}, long{clock.minutes().count()},
                     long{clock.seconds().count()});
  };

  // A crash at 07:08:09 gets a name ending in "-07_08_09.txt". A second one within the same second
  // is appended to that file.
  const int file = openat(crash.folder, stamped("{}_{:02}_{:02}-{:02}_{:02}_{:02}.txt").text.data(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (file < 0) return;
  stamped("[time]:{}-{:02}-{:02} {:02}:{:02}:{:02}\r\n").WriteTo(file);
  FixedText("[type]:Exception\r\n[exception message]:SIG{}\r\n[stack trace]:", sigabbrev_np(signal))
      .WriteTo(file);
  Frames frames;
  // Writes straight to the file, whereas backtrace_symbols in StackTrace allocates.
  backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
  FixedText("\r\n").WriteTo(file);
  close(file);
}

void OnFatalSignal(int signal, siginfo_t* origin, void*) {
  // Comes first so that the signal's next arrival goes to the previous handler and not back here.
  sigaction(signal, &crash.previous[signal], nullptr);
  WriteCrashLog(signal);
  // A fault happens again on return, and reaches the previous handler with its true origin.
  const bool sent = origin->si_code <= 0;
  if (sent) raise(signal);
}

std::string StackTrace() {
  Frames frames;
  const int count = backtrace(frames.data(), frames.size());
  // The names and their pointers share one allocation, so a single free releases them all.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                           &std::free);
  return names ? fmt::format("{}", fmt::join(names.get(), names.get() + count, " < ")) : "";
}

}  // namespace

void LocalCrashReporter::Start(const std::string& /*key*/) { started_ = true; }

void LocalCrashReporter::CatchCrashes(const Path& folder) {
  if (!started_) return;
  std::error_code ignored;
  create_directories(folder, ignored);
  // On a repeated call the new folder is in place before the old descriptor is closed.
  const int earlier =
      std::exchange(crash.folder, open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (earlier >= 0) close(earlier);

  const std::time_t now = std::time(nullptr);
  std::tm local{};
  crash.secondsEastOfUtc = localtime_r(&now, &local) ? local.tm_gmtoff : 0;
  // The first trace loads the unwinder, which a signal handler must not do.
  StackTrace();

  // An overflowed stack has no room for the handler.
  stack_t stack{};
  // Keeps an alternate stack that is already set. The setting belongs to the calling thread alone.
  if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE)) {
    stack = {.ss_sp = crash.stack.data(), .ss_size = crash.stack.size()};
    sigaltstack(&stack, nullptr);
  }
  struct sigaction action{};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (const int signal : kFatalSignals) {
    struct sigaction previous{};
    sigaction(signal, &action, &previous);
    // On a second call the action found is OnFatalSignal itself. Storing it would make the handler
    // pass the signal back to itself without end.
    if (previous.sa_sigaction != OnFatalSignal) crash.previous[signal] = previous;
  }
}

void LocalCrashReporter::SetLogCallback(LogCallback callback) {
  // The old subscription ends first, so an empty callback just switches forwarding off.
  subscription_.reset();
  if (!callback) return;
  subscription_ = Log::Subscribe([callback](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) {
      callback(std::string(line), StackTrace(), LogType::Error);
    } else {
      callback(std::string(line), "",
               level == Log::Level::Warning ? LogType::Warning : LogType::Log);
    }
  });
}

}  // namespace platform
