// How light Zelvane starts and how quickly its dialogs open, side by side with the bare clock
// of bare_clock.cpp in one run, under Wine on the virtual display (tools/bench-start.sh).
//
// Each round starts every program in turn (the order alternates from round to round) and
// measures, of each:
// - the start: from CreateProcess to the first capture of the screen that shows both clock
//   lines in their colours;
// - the peak resident memory before any dialog opens (VmHWM of the program's Linux process,
//   read at a fixed time after the start);
// - the first and the later openings of the About box and of the settings dialog: the wall time
//   from posting the menu command to the first capture of the dialog as it finally stands
//   (unchanged for kSettled), and the program's CPU time over the same span (the sum over its
//   Linux threads of /proc/PID/task/*/schedstat, since GetProcessTimes on another process gives
//   the caller's own times under Wine);
// - the resident memory with the settings dialog open.
// The figures are the medians over the rounds of each round's median, and the ratio of each
// program's to the last program's, the reference.
//
// With --running SECONDS it measures what a running clock costs: the CPU time of the program's
// Linux threads over SECONDS after it has settled, scaled to an hour, and its resident memory,
// for the default clock of each program and at speed 0, at rate 2 and at the busiest speed, and
// for the first program also see-through, at 70 % opacity, both, and see-through with the
// outline; each round takes the programs and the looks in a turned order.
//
// With --soak N it opens and closes the settings dialog of the first program N times and prints
// how its private resident memory (RssAnon) grows, and the growth per opening after the first
// tenth of them.
//
// Usage: start_and_dialogs_bench.exe [--rounds N] [--openings N] [--settle SECONDS]
//                                    [--soak N] [--running SECONDS] PROGRAM... REFERENCE
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/driver.h"
#include "tests/e2e/screen.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using e2e::Capture;

// A dialog counts as fully painted once the screen has shown it unchanged this long.
constexpr auto kSettled = 250ms;
constexpr auto kBetweenOpenings = 100ms;

double Milliseconds(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// ---- The program's Linux process, read through Wine's drive of the Unix root.

std::string ReadWhole(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  CloseHandle(file);
  return text;
}

std::wstring ProcPath(unsigned pid, const wchar_t* rest) {
  return L"Z:\\proc\\" + std::to_wstring(pid) + L"\\" + rest;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// Wine gives a process that another Windows program started the command line it was given, so
// the Linux process whose first argument is the program's Windows path is the one.
std::optional<unsigned> LinuxPidOf(const std::string& windowsPath) {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<unsigned> pid;
  const std::string wanted = Lower(windowsPath);
  do {
    wchar_t* end = nullptr;
    const unsigned long number = std::wcstoul(found.cFileName, &end, 10);
    if (end == found.cFileName || *end != L'\0') continue;
    const std::string commandLine = ReadWhole(ProcPath(static_cast<unsigned>(number), L"cmdline"));
    if (Lower(commandLine.substr(0, commandLine.find('\0'))) == wanted) {
      pid = static_cast<unsigned>(number);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return pid;
}

// A figure of /proc/PID/status in KiB ("VmHWM", "VmRSS", "RssAnon").
long StatusKib(unsigned pid, const char* name) {
  const std::string status = ReadWhole(ProcPath(pid, L"status"));
  const std::string key = std::string("\n") + name + ":";
  const size_t at = status.find(key);
  return at == std::string::npos ? -1 : std::strtol(status.c_str() + at + key.size(), nullptr, 10);
}

// Time on the CPU of all the process's threads, in nanoseconds.
std::uint64_t CpuNanoseconds(unsigned pid) {
  std::uint64_t total = 0;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(ProcPath(pid, L"task\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do {
    if (found.cFileName[0] < L'0' || found.cFileName[0] > L'9') continue;
    const std::wstring file = std::wstring(L"task\\") + found.cFileName + L"\\schedstat";
    total += std::strtoull(ReadWhole(ProcPath(pid, file.c_str())).c_str(), nullptr, 10);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return total;
}

// ---- One started program.

struct WindowSearch {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindClockWindow(HWND window, LPARAM search) {
  auto* wanted = reinterpret_cast<WindowSearch*>(search);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (owner != wanted->process || !IsWindowVisible(window) || std::wstring(name) == L"#32770") {
    return TRUE;
  }
  wanted->found = window;
  return FALSE;
}

bool ShowsBothLines(const Capture& shot) {
  return shot.Count(RGB(255, 255, 255)) > 0 && shot.Count(RGB(255, 255, 0)) > 0;
}

class Started {
 public:
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  explicit Started(const std::string& path) : path_(path) {
    std::string commandLine = "\"" + path + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    startedAt_ = Clock::now();
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info_)) {
      std::fprintf(stderr, "cannot start %s\n", path.c_str());
      std::exit(2);
    }
  }
  ~Started() {
    if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(info_.hProcess, 5000) != WAIT_OBJECT_0) {
      TerminateProcess(info_.hProcess, 1);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }

  // From the start to the first capture that shows both clock lines; nullopt on timeout.
  std::optional<double> WaitFirstPaint() {
    const auto deadline = startedAt_ + 30s;
    while (Clock::now() < deadline) {
      if (window_ == nullptr) {
        WindowSearch search{info_.dwProcessId, nullptr};
        EnumWindows(FindClockWindow, reinterpret_cast<LPARAM>(&search));
        window_ = search.found;
      }
      if (window_ != nullptr && ShowsBothLines(e2e::CaptureClient(window_))) {
        const double span = Milliseconds(Clock::now() - startedAt_);
        linuxPid_ = LinuxPidOf(path_);
        return span;
      }
      Sleep(1);
    }
    return std::nullopt;
  }

  void SleepUntilSinceStart(std::chrono::milliseconds span) const {
    const auto now = Clock::now();
    if (now < startedAt_ + span) {
      Sleep(static_cast<DWORD>(
          std::chrono::duration_cast<std::chrono::milliseconds>(startedAt_ + span - now).count()));
    }
  }

  long Kib(const char* name) const { return linuxPid_ ? StatusKib(*linuxPid_, name) : -1; }
  std::uint64_t Cpu() const { return linuxPid_ ? CpuNanoseconds(*linuxPid_) : 0; }
  bool HasLinuxPid() const { return linuxPid_.has_value(); }
  HWND Window() const { return window_; }

 private:
  std::string path_;
  PROCESS_INFORMATION info_{};
  Clock::time_point startedAt_;
  HWND window_ = nullptr;
  std::optional<unsigned> linuxPid_;
};

struct Opening {
  double wallMs = 0;
  double cpuMs = 0;
};

// Posts the command, waits until the dialog stands painted, measures, and leaves it open.
std::optional<Opening> OpenDialog(Started& program, WORD command, HWND& dialog) {
  const std::uint64_t cpuBefore = program.Cpu();
  const auto postedAt = Clock::now();
  e2e::PostCommand(program.Window(), command);
  const auto deadline = postedAt + 20s;
  dialog = nullptr;
  Capture last;
  Clock::time_point lastChange = postedAt;
  // Read at each change, so the span ends where the wall time's does.
  std::uint64_t cpuAtChange = cpuBefore;
  while (Clock::now() < deadline) {
    if (dialog == nullptr) dialog = e2e::OwnedDialog(program.Window());
    if (dialog != nullptr) {
      Capture shot = e2e::CaptureScreen(e2e::WindowRect(dialog));
      const auto now = Clock::now();
      if (!(shot == last)) {
        last = std::move(shot);
        lastChange = now;
        cpuAtChange = program.Cpu();
      } else if (now - lastChange >= kSettled) {
        return Opening{Milliseconds(lastChange - postedAt),
                       static_cast<double>(cpuAtChange - cpuBefore) / 1e6};
      }
    }
    Sleep(1);
  }
  return std::nullopt;
}

bool CloseDialog(Started& program, HWND dialog) {
  PostMessageW(dialog, WM_CLOSE, 0, 0);
  const bool closed =
      e2e::WaitUntil([&] { return !IsWindow(dialog) && IsWindowEnabled(program.Window()); }, 10s);
  Sleep(static_cast<DWORD>(std::chrono::milliseconds(kBetweenOpenings).count()));
  return closed;
}

// ---- Figures.

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each figure's values, one a round, by program.
using Figures = std::map<std::string, std::vector<std::vector<double>>>;

const char* const kFigureOrder[] = {
    "start to first paint (ms)",
    "peak resident before any dialog (KiB)",
    "About box, first opening (ms)",
    "About box, first opening, CPU (ms)",
    "About box, later openings (ms)",
    "About box, later openings, CPU (ms)",
    "settings dialog, first opening (ms)",
    "settings dialog, first opening, CPU (ms)",
    "settings dialog, later openings (ms)",
    "settings dialog, later openings, CPU (ms)",
    "resident with the settings dialog open (KiB)",
};

struct Options {
  int rounds = 3;
  int openings = 20;
  int settleSeconds = 10;
  int soak = 0;
  int runningSeconds = 0;
  std::vector<std::string> programs;
};

// One program's leg of a round; its per-round value of each figure.
std::map<std::string, double> RunLeg(const std::string& path, const Options& options) {
  e2e::store::Clear();
  std::map<std::string, double> round;
  Started program(path);
  const std::optional<double> firstPaint = program.WaitFirstPaint();
  if (!firstPaint || !program.HasLinuxPid()) {
    std::fprintf(stderr, "%s: no painted window or no Linux process found\n", path.c_str());
    std::exit(1);
  }
  round["start to first paint (ms)"] = *firstPaint;
  program.SleepUntilSinceStart(std::chrono::seconds(options.settleSeconds));
  round["peak resident before any dialog (KiB)"] = static_cast<double>(program.Kib("VmHWM"));

  struct Kind {
    const char* name;
    WORD command;
    std::vector<double> wall, cpu;
  };
  Kind kinds[] = {{"About box", IDM_ABOUT, {}, {}}, {"settings dialog", IDM_SETTINGS, {}, {}}};
  std::vector<double> residentOpen;
  for (int opening = 0; opening < options.openings; ++opening) {
    for (Kind& kind : kinds) {
      HWND dialog = nullptr;
      const std::optional<Opening> measured = OpenDialog(program, kind.command, dialog);
      if (!measured) {
        std::fprintf(stderr, "%s: the %s did not show\n", path.c_str(), kind.name);
        std::exit(1);
      }
      if (kind.command == IDM_SETTINGS) {
        residentOpen.push_back(static_cast<double>(program.Kib("VmRSS")));
      }
      const std::string name = kind.name;
      if (opening == 0) {
        round[name + ", first opening (ms)"] = measured->wallMs;
        round[name + ", first opening, CPU (ms)"] = measured->cpuMs;
      } else {
        kind.wall.push_back(measured->wallMs);
        kind.cpu.push_back(measured->cpuMs);
      }
      if (!CloseDialog(program, dialog)) {
        std::fprintf(stderr, "%s: the %s did not close\n", path.c_str(), kind.name);
        std::exit(1);
      }
    }
  }
  for (const Kind& kind : kinds) {
    const std::string name = kind.name;
    round[name + ", later openings (ms)"] = Median(kind.wall);
    round[name + ", later openings, CPU (ms)"] = Median(kind.cpu);
  }
  round["resident with the settings dialog open (KiB)"] = Median(residentOpen);
  return round;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Compare(const Options& options) {
  const size_t count = options.programs.size();
  std::vector<std::map<std::string, std::vector<double>>> values(count);
  for (int round = 0; round < options.rounds; ++round) {
    for (size_t step = 0; step < count; ++step) {
      // Every program takes every place in the order in turn.
      const size_t which = (step + static_cast<size_t>(round)) % count;
      std::printf("round %d: %s\n", round + 1, BaseName(options.programs[which]).c_str());
      std::fflush(stdout);
      std::map<std::string, double> leg = RunLeg(options.programs[which], options);
      for (const char* figure : kFigureOrder) {
        values[which][figure].push_back(leg[figure]);
        std::printf("  %-46s %10.1f\n", figure, leg[figure]);
      }
      std::fflush(stdout);
    }
  }
  std::printf("\nmedians of %d rounds (%d openings of each dialog per round), ratio to %s\n",
              options.rounds, options.openings, BaseName(options.programs.back()).c_str());
  std::printf("%-46s", "figure");
  for (const std::string& program : options.programs) {
    std::printf(" %14s", BaseName(program).substr(0, 14).c_str());
  }
  for (size_t which = 0; which + 1 < count; ++which) std::printf("  ratio");
  std::printf("\n");
  for (const char* figure : kFigureOrder) {
    std::printf("%-46s", figure);
    std::vector<double> medians;
    for (size_t which = 0; which < count; ++which) {
      medians.push_back(Median(values[which][figure]));
      std::printf(" %14.1f", medians.back());
    }
    for (size_t which = 0; which + 1 < count; ++which) {
      std::printf("  %5.2f", medians.back() > 0 ? medians[which] / medians.back() : 0.0);
    }
    std::printf("\n");
  }
}

// The looks of a running clock: the store each starts from, beyond the defaults. The desktop's
// looks are the first program's alone; the speeds, which set how often each line is drawn, are
// measured for every program, side by side.
struct Look {
  const char* name;
  std::map<std::wstring, DWORD> numbers;
  enum { FirstProgram, EveryProgram } measured;
};
const Look kLooks[] = {
    {"default (opaque)", {}, Look::EveryProgram},
    {"see-through", {{L"SeeThrough", 1}}, Look::FirstProgram},
    {"opacity 70 %", {{L"Opacity", 70}}, Look::FirstProgram},
    {"see-through at 70 %", {{L"SeeThrough", 1}, {L"Opacity", 70}}, Look::FirstProgram},
    {"see-through, outlined", {{L"SeeThrough", 1}, {L"Outline", 1}}, Look::FirstProgram},
    // Both clocks alike, turning their seconds together.
    {"speed 0", {{L"Speed", 0}}, Look::EveryProgram},
    // 86.602540 % of c: Earth's clock twice as fast, a new second every 500 ms.
    {"rate 2", {{L"Speed", 86'602'540}}, Look::EveryProgram},
    // 99.498743 % of c: Earth's clock just under ten times as fast, a new second every 100 ms,
    // the most often that any speed asks for a line to be drawn.
    {"busiest (rate 10)", {{L"Speed", 99'498'743}}, Look::EveryProgram},
};

struct RunningFigures {
  std::vector<double> cpuPerHour, resident, peak;
};

void RunOnce(const std::string& path, const Look& look, const Options& options,
             RunningFigures& figures) {
  e2e::StoredSettings settings;
  settings.numbers = look.numbers;
  settings.Apply();
  Started program(path);
  if (!program.WaitFirstPaint() || !program.HasLinuxPid()) {
    std::fprintf(stderr, "%s: no painted window or no Linux process found\n", path.c_str());
    std::exit(1);
  }
  program.SleepUntilSinceStart(std::chrono::seconds(options.settleSeconds));
  const std::uint64_t before = program.Cpu();
  Sleep(static_cast<DWORD>(options.runningSeconds) * 1000);
  const std::uint64_t spent = program.Cpu() - before;
  const double perHour = static_cast<double>(spent) / 1e6 * 3600.0 / options.runningSeconds;
  figures.cpuPerHour.push_back(perHour);
  figures.resident.push_back(static_cast<double>(program.Kib("VmRSS")));
  figures.peak.push_back(static_cast<double>(program.Kib("VmHWM")));
  std::printf("  %-14s %-22s CPU %8.1f ms per hour, resident %6ld KiB, peak %6ld KiB\n",
              BaseName(path).substr(0, 14).c_str(), look.name, perHour, program.Kib("VmRSS"),
              program.Kib("VmHWM"));
  std::fflush(stdout);
}

void Running(const Options& options) {
  // The legs of a round: every look of the first program, the others' looks of every program.
  std::vector<std::pair<size_t, size_t>> legs;  // (program, look)
  for (size_t look = 0; look < std::size(kLooks); ++look) {
    for (size_t which = 0; which < options.programs.size(); ++which) {
      if (which == 0 || kLooks[look].measured == Look::EveryProgram) legs.emplace_back(which, look);
    }
  }
  std::map<std::pair<size_t, size_t>, RunningFigures> figures;
  for (int round = 0; round < options.rounds; ++round) {
    std::printf("round %d\n", round + 1);
    for (size_t step = 0; step < legs.size(); ++step) {
      const auto leg = legs[(step + static_cast<size_t>(round)) % legs.size()];
      RunOnce(options.programs[leg.first], kLooks[leg.second], options, figures[leg]);
    }
  }
  std::printf(
      "\nmedians of %d rounds of %d s each, after %d s to settle; ratio to the first "
      "program's default clock\n",
      options.rounds, options.runningSeconds, options.settleSeconds);
  const RunningFigures& reference = figures[{0, 0}];
  for (const auto& leg : legs) {
    const RunningFigures& f = figures[leg];
    std::printf(
        "%-14s %-22s CPU %8.1f ms/h (%4.2f)  resident %7.0f KiB (%4.2f)  peak %7.0f KiB "
        "(%4.2f)\n",
        BaseName(options.programs[leg.first]).substr(0, 14).c_str(), kLooks[leg.second].name,
        Median(f.cpuPerHour), Median(f.cpuPerHour) / Median(reference.cpuPerHour),
        Median(f.resident), Median(f.resident) / Median(reference.resident), Median(f.peak),
        Median(f.peak) / Median(reference.peak));
  }
}

void Soak(const Options& options) {
  const std::string& path = options.programs.front();
  e2e::store::Clear();
  Started program(path);
  if (!program.WaitFirstPaint() || !program.HasLinuxPid()) {
    std::fprintf(stderr, "%s: no painted window or no Linux process found\n", path.c_str());
    std::exit(1);
  }
  const int step = std::max(1, options.soak / 10);
  std::printf("%s: private resident memory (RssAnon) over %d openings of the settings dialog\n",
              BaseName(path).c_str(), options.soak);
  long first = -1;
  long warm = -1;  // after the first tenth, once what is made once has been made
  for (int opening = 1; opening <= options.soak; ++opening) {
    e2e::PostCommand(program.Window(), IDM_SETTINGS);
    HWND dialog = nullptr;
    if (!e2e::WaitUntil([&] { return (dialog = e2e::OwnedDialog(program.Window())) != nullptr; },
                        20s) ||
        !CloseDialog(program, dialog)) {
      std::fprintf(stderr, "opening %d: the settings dialog did not open and close\n", opening);
      std::exit(1);
    }
    if (opening == 1 || opening % step == 0) {
      const long anon = program.Kib("RssAnon");
      if (first < 0) first = anon;
      if (opening == step) warm = anon;
      std::printf("  after %5d: %7ld KiB (%+ld KiB since the first)\n", opening, anon,
                  anon - first);
      std::fflush(stdout);
    }
  }
  const long last = program.Kib("RssAnon");
  std::printf("growth per opening after the first %d: %.2f KiB\n", step,
              options.soak > step ? static_cast<double>(last - warm) / (options.soak - step) : 0.0);
}

std::string FullPath(const std::string& path) {
  char full[MAX_PATH] = {};
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  return length > 0 && length < MAX_PATH ? std::string(full, length) : path;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const auto number = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
    if (argument == "--rounds") {
      options.rounds = std::max(1, number());
    } else if (argument == "--openings") {
      options.openings = std::max(2, number());
    } else if (argument == "--settle") {
      options.settleSeconds = std::max(1, number());
    } else if (argument == "--soak") {
      options.soak = std::max(1, number());
    } else if (argument == "--running") {
      options.runningSeconds = std::max(1, number());
    } else {
      options.programs.push_back(FullPath(argument));
    }
  }
  const bool alone = options.soak > 0 || options.runningSeconds > 0;
  if (options.programs.size() < (alone ? 1u : 2u)) {
    std::fprintf(stderr,
                 "usage: start_and_dialogs_bench [--rounds N] [--openings N] [--settle SECONDS] "
                 "[--soak N] [--running SECONDS] PROGRAM... REFERENCE\n");
    return 2;
  }
  if (options.runningSeconds > 0) {
    Running(options);
  } else if (options.soak > 0) {
    Soak(options);
  } else {
    Compare(options);
  }
  return 0;
}
