// Frame cost of every registered toy scene, headless with the null renderer: the game boots with
// its loading waits collapsed, opens the toy and plays it for 10 s at 60 fps with a seeded
// pattern of taps, drags, swipes, pinches, tilts and shakes aimed at its colliders. Each toy runs
// in a child process of its own, so its peak memory is its own. The program's start-up times are
// taken from the calmora program itself. Last, every toy is visited in one process, twice, for
// the peak memory of trying everything and whether a second round grows it.
//
//   bench_toys [--seconds S] [--seed N] [--only ID[,ID...]] [--runs N] [--no-startup] [--no-tour]
//              [--tour-seconds S]
#include "bench/toys_driver.h"
#include "engine/render/components/render_system.h"
#include "engine/render/render_backend.h"
#include "game/app/play/toy_figures.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <execinfo.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn so that children inherit this process's environment.
extern char** environ;

namespace {
std::atomic<std::uint64_t> gAllocations{0};
// Only the main thread's allocations inside a frame count; the services and audio threads
// allocate on their own schedule.
thread_local bool tCounting = false;
// CALMORA_ALLOC_TRACE=N prints the call stack of the first N allocations counted in play (and
// CALMORA_ALLOC_TRACE_IDLE=N in the idle frames), to find where a frame allocates.
int gTraceLeft = 0;
thread_local bool tTracing = false;
void traceOne() {
  if (tTracing || gTraceLeft <= 0) return;
  tTracing = true;
  --gTraceLeft;
  void* frames[24];
  int n = backtrace(frames, 24);
  static const char kMark[] = "---- allocation in play\n";
  (void)!write(2, kMark, sizeof kMark - 1);
  backtrace_symbols_fd(frames, n, 2);
  tTracing = false;
}
inline void countOne() {
  if (!tCounting) return;
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (gTraceLeft > 0) traceOne();
}
}  // namespace

// GCC pairs the inlined malloc/free below with new/delete expressions and warns about a
// mismatch that is intended here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  countOne();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  countOne();
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) {
  countOne();
  std::size_t al = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using calmora::toys::Session;
using calmora::toys::SessionOptions;

// CPU time of the calling thread alone, so waiting and being scheduled out do not count. 2 s and
// 500,000 ns give 2000.5.
double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
// Elapsed time from a clock that is not set back. It is used for child processes, whose work does
// not show in this thread's CPU time.
double monoMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
// Picks the value at the nearest rank without interpolating, and gives 0 for an empty list. For
// 600 values, 0.5 takes index 300 and 0.99 takes index 593. The vector is passed by value because
// nth_element reorders it.
double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  size_t k = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v[k];
}
std::filesystem::path freshDir(const std::string& tag) {
  // The process id keeps parent and children apart. Ids are reused, so leftovers under the same
  // name are deleted first.
  auto dir = std::filesystem::temp_directory_path() / ("calmora-bench-" + tag + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// ---- one toy, in the child --------------------------------------------------------------------

int runToy(const std::string& id, double seconds, uint64_t seed) {
  eng::log::init();
  eng::log::setConsoleLevel(eng::log::Level::Warning);
  auto dir = freshDir("toy");
  int status = 0;
  {
    Session s({.fastStart = true, .seed = seed, .dataDir = dir, .consoleLevel = eng::log::Level::Warning});
    const bool menu = s.waitMenu();
    // The menu stays up for three seconds first, so the start's own work (the in-house ads'
    // downloads and their saves) is over before the toy is measured.
    if (menu) s.runUntil([] { return false; }, 180);
    if (!menu) {
      std::fprintf(stderr, "%s: the menu never showed\n", id.c_str());
      status = 3;
    } else if (!s.openToy(id)) {
      std::fprintf(stderr, "%s: the toy did not open\n", id.c_str());
      status = 4;
    } else {
      auto* root = eng::service<calmora::Controller>()->scenaAttiva.get();
      calmora::toys::Monkey monkey(s.engine(), {.seed = seed, .pressButtons = false, .aimRoot = root});
      const int frames = static_cast<int>(seconds * 60 + 0.5);
      const int warm = std::min(60, frames / 2);  // the first second settles the scene
      std::vector<double> cpu;
      cpu.reserve(static_cast<size_t>(frames));
      std::uint64_t steadyAllocs = 0;
      int steady = 0, pausedFrames = 0;
      std::uint64_t drawCalls = 0, triangles = 0, maxDrawCalls = 0;
      auto* figures = root ? root->getComponentInChildren<calmora::ToyFigures>() : nullptr;
      const std::vector<calmora::ToyFigures::Figure> before = figures ? figures->figures() : std::vector<calmora::ToyFigures::Figure>{};
      long menuRss = calmora::toys::rssKb();
      calmora::toys::resetPeakRss();
      for (int f = 0; f < frames && s.alive(); ++f) {
        // A full-screen ad that comes up during play is closed at once, as a player would.
        if (calmora::adOnScreen()) calmora::closeAdOnScreen();
        monkey.beforeFrame();
        // Frames under a popup or an ad, and the frame that opens one, are the hub's, not play.
        auto hubPaused = [] {
          auto* hub = eng::service<calmora::OrvCalmoraController>();
          return (hub && hub->isGamePause) || calmora::adOnScreen();
        };
        bool paused = hubPaused();
        std::uint64_t a0 = gAllocations.load(std::memory_order_relaxed);
        double t0 = threadCpuMs();
        tCounting = true;
        s.step();
        tCounting = false;
        cpu.push_back(threadCpuMs() - t0);
        paused = paused || hubPaused();
        if (f >= warm && paused) ++pausedFrames;
        if (f >= warm && !paused) {
          steadyAllocs += gAllocations.load(std::memory_order_relaxed) - a0;
          ++steady;
          if (const eng::IRenderBackend* rb = s.engine().render().backend()) {
            const eng::RenderStats st = rb->stats();
            drawCalls += st.drawCalls;
            triangles += st.triangles;
            maxDrawCalls = std::max<std::uint64_t>(maxDrawCalls, st.drawCalls);
          }
        }
        if (f + 1 == warm)
          if (const char* t = std::getenv("CALMORA_ALLOC_TRACE")) gTraceLeft = std::atoi(t);
      }
      long peak = calmora::toys::peakRssKb();
      // Then the toy left alone: the last finger lifted, a second to settle, two seconds counted.
      for (int f = 0; f < 60 && s.alive(); ++f) s.step();
      if (const char* t = std::getenv("CALMORA_ALLOC_TRACE_IDLE")) gTraceLeft = std::atoi(t);
      std::uint64_t i0 = gAllocations.load(std::memory_order_relaxed);
      tCounting = true;
      for (int f = 0; f < 120 && s.alive(); ++f) s.step();
      tCounting = false;
      double idleAllocs = static_cast<double>(gAllocations.load(std::memory_order_relaxed) - i0) / 120.0;
      // What the play did, in the toy's own figures (state.toy), to show the input reached it.
      std::string shown;
      bool moved = false;
      if (figures)
        for (const auto& [name, value] : figures->figures()) {
          shown += (shown.empty() ? "" : ",") + name + "=" + std::to_string(value);
          auto was = std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.first == name; });
          // The chosen design is the picker's, not play.
          if (name != "design" && (was == before.end() || was->second != value)) moved = true;
        }
      const double perFrame = steady > 0 ? 1.0 / steady : 0.0;
      std::printf("RESULT %s %zu %.4f %.4f %.2f %.2f %ld %ld %d %d %d %.1f %llu %.0f %s\n", id.c_str(), cpu.size(),
                  percentile(cpu, 0.5), percentile(cpu, 0.99), static_cast<double>(steadyAllocs) * perFrame, idleAllocs, peak,
                  peak - menuRss, monkey.gestures(), pausedFrames, moved ? 1 : 0, static_cast<double>(drawCalls) * perFrame,
                  static_cast<unsigned long long>(maxDrawCalls), static_cast<double>(triangles) * perFrame,
                  shown.empty() ? "-" : shown.c_str());
      std::fflush(stdout);
    }
  }
  std::filesystem::remove_all(dir);
  return status;
}

// ---- every toy in one process, in the child ------------------------------------------------------

// Visits every toy in turn (a short play each, back to the menu between), twice: the peak RSS
// after the first round is what a player who tries everything needs, and the second round shows
// whether closed toys leave memory behind.
int runTour(double seconds, uint64_t seed) {
  eng::log::init();
  eng::log::setConsoleLevel(eng::log::Level::Error);
  auto dir = freshDir("tour");
  int status = 0;
  {
    Session s({.fastStart = true, .seed = seed, .dataDir = dir, .consoleLevel = eng::log::Level::Error});
    if (!s.waitMenu()) {
      std::fprintf(stderr, "tour: the menu never showed\n");
      status = 3;
    }
    const long menuRss = calmora::toys::rssKb();
    const std::vector<std::string> ids = calmora::toys::toyIds();
    const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5));
    long peak[2] = {0, 0}, rss[2] = {0, 0};
    const bool traceHeap = std::getenv("CALMORA_TOUR_HEAP") != nullptr;
    long lastHeap = static_cast<long>(mallinfo2().uordblks / 1024);
    for (int round = 0; round < 2 && status == 0; ++round) {
      int visit = 0;
      for (const std::string& id : ids) {
        if (!s.openToy(id)) {
          std::fprintf(stderr, "tour: %s did not open\n", id.c_str());
          status = 4;
          break;
        }
        calmora::toys::Monkey monkey(s.engine(), {.seed = seed + static_cast<uint64_t>(round * 1000 + ++visit), .pressButtons = false,
                                                  .aimRoot = eng::service<calmora::Controller>()->scenaAttiva.get()});
        for (int f = 0; f < frames && s.alive(); ++f) {
          if (calmora::adOnScreen()) calmora::closeAdOnScreen();
          monkey.beforeFrame();
          s.step();
        }
        if (!s.backToMenu()) {
          std::fprintf(stderr, "tour: no way back to the menu from %s\n", id.c_str());
          status = 5;
          break;
        }
        // CALMORA_TOUR_HEAP=1: what each visit left on the heap once its toy closed.
        if (traceHeap) {
          s.runUntil([] { return false; }, 5);
          const long inUse = static_cast<long>(mallinfo2().uordblks / 1024);
          std::fprintf(stderr, "tour heap %d %-12s %8.1f MB (%+.1f)\n", round, id.c_str(), static_cast<double>(inUse) / 1024.0,
                       static_cast<double>(inUse - lastHeap) / 1024.0);
          lastHeap = inUse;
        }
      }
      s.runUntil([] { return false; }, 30);
      peak[round] = calmora::toys::peakRssKb();
      rss[round] = calmora::toys::rssKb();
    }
    if (status == 0)
      std::printf("TOUR %zu %ld %ld %ld %ld %ld\n", ids.size(), menuRss, peak[0], rss[0], peak[1], rss[1]);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(dir);
  return status;
}

// ---- child processes ----------------------------------------------------------------------------

struct ChildRun {
  // Stays -1 when the child could not be started.
  int exitCode = -1;
  std::string output;
  std::optional<double> markMs;  // when the first line holding the mark appeared, from the spawn
};

// Runs argv with its output read line by line; times the first line that contains `mark`.
ChildRun spawnAndRead(const std::vector<std::string>& argv, const std::string& mark = {}) {
  ChildRun r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Both stdout and stderr go into the one pipe, so log lines and results arrive mixed and callers
  // have to pick out theirs.
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  std::vector<char*> args;
  // The pointers refer to the caller's strings, which stay alive during the call. The cast is
  // there because posix_spawn takes non-const pointers.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  double t0 = monoMs();
  pid_t pid = 0;
  // Does not search PATH, so the first argument has to be a path to the program. Errors come back
  // as the return value, not in errno.
  int rc = posix_spawn(&pid, args[0], &fa, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  // While the parent kept its copy of the write end open, read would never report the end of the
  // output.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    r.output = std::string("cannot start ") + argv[0] + ": " + std::strerror(rc);
    return r;
  }
  std::string pending;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
    // Taken once per read, so lines that arrive in the same chunk share a time.
    double now = monoMs();
    pending.append(buf, static_cast<size_t>(n));
    // Takes out whole lines only. A line cut between two reads, such as "fini" and "shed", waits
    // in pending until its newline arrives, so the mark is found even when it is split.
    for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
      std::string line = pending.substr(0, nl + 1);
      pending.erase(0, nl + 1);
      if (!mark.empty() && !r.markMs && line.find(mark) != std::string::npos) r.markMs = now - t0;
      r.output += line;
    }
  }
  // Keeps a last line without a newline. It is not searched for the mark.
  r.output += pending;
  close(fds[0]);
  int ws = 0;
  // Waits only after the pipe has been drained, so a child with much to print cannot block on a
  // full pipe while the parent waits for it.
  waitpid(pid, &ws, 0);
  // Death by a signal is reported the way shells do it: signal 11 becomes 139.
  r.exitCode = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
  return r;
}

std::string selfPath() {
  // Reads the Linux link to the running executable, which works whatever argv[0] says. On failure
  // the empty path makes the spawn fail, and that shows up as a failed row.
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

std::string tail(const std::string& text, int lines) {
  size_t pos = text.size();
  // Steps back over lines + 1 newlines, the first being the one that ends the text. For
  // "a\nb\nc\n" and 2 lines it stops at the newline after a and returns "b\nc\n". With fewer
  // newlines than that, the whole text is returned.
  for (int i = 0; i <= lines && pos != std::string::npos && pos > 0; ++i) pos = text.rfind('\n', pos - 1);
  return pos == std::string::npos ? text : text.substr(pos + 1);
}

// ---- start-up of the program ------------------------------------------------------------------

struct Startup {
  std::vector<double> firstFrame, menuFast;
  std::vector<double> firstFrameSecond, menuFastSecond;  // again, on a data folder an earlier start left
  int menuFrames = -1;        // frames to the menu with the program's own waits
  double menuGameSeconds = 0;
  std::string failure;
};

Startup measureStartup(int runs) {
  Startup st;
  const std::string program = CALMORA_PROGRAM;
  auto dir = freshDir("startup");
  std::string first = (dir / "first_frame.txt").string(), menu = (dir / "menu.txt").string();
  std::FILE* f = std::fopen(first.c_str(), "w");
  std::fputs("frames 1\n", f);
  std::fclose(f);
  f = std::fopen(menu.c_str(), "w");
  std::fputs("wait-menu 120\n", f);
  std::fclose(f);
  // The runner logs this line as soon as the script's last command returns, before teardown.
  const std::string mark = "finished";
  for (int i = 0; i < runs && st.failure.empty(); ++i) {
    // A fresh data folder each, then both again on the folder the menu run left (its caches).
    struct Run {
      bool fast;
      std::string data;
      std::vector<double>* into;
    };
    const std::string fresh = (dir / ("data-" + std::to_string(i))).string();
    const std::string used = (dir / ("data-" + std::to_string(i) + "-fast")).string();
    for (const Run& run : {Run{false, fresh, &st.firstFrame}, Run{true, used, &st.menuFast}, Run{false, used, &st.firstFrameSecond},
                           Run{true, used, &st.menuFastSecond}}) {
      std::vector<std::string> argv = {program, "--headless", "--data-dir", run.data, "--script", run.fast ? menu : first};
      if (run.fast) argv.push_back("--fast-start");
      ChildRun r = spawnAndRead(argv, mark);
      if (r.exitCode != 0 || !r.markMs) {
        st.failure = fmt::format("{} exited {}:\n{}", run.fast ? "--fast-start to the menu" : "first frame", r.exitCode,
                                 tail(r.output, 15));
        break;
      }
      run.into->push_back(*r.markMs);
    }
  }
  // The default waits, counted in frames in-process (headless frames do not sleep).
  {
    eng::log::init();
    eng::log::setConsoleLevel(eng::log::Level::Warning);
    Session s({.fastStart = false, .seed = 1, .dataDir = dir / "waits", .consoleLevel = eng::log::Level::Warning});
    if (s.waitMenu()) {
      st.menuFrames = static_cast<int>(s.engine().context().time().frameCount);
      st.menuGameSeconds = static_cast<double>(st.menuFrames) * s.engine().config().frameDt;
    }
  }
  std::filesystem::remove_all(dir);
  return st;
}

struct Row {
  std::string id;
  bool ok = false;
  std::string why;
  size_t frames = 0;
  double p50 = 0, p99 = 0, allocs = 0, idleAllocs = 0;
  long peakKb = 0, growthKb = 0;
  int gestures = 0;
  int pausedFrames = 0;
  int moved = 0;
  double drawCalls = 0, triangles = 0;
  long maxDrawCalls = 0;
  std::string figures;
};

Row measureToy(const std::string& id, double seconds, uint64_t seed) {
  Row row;
  row.id = id;
  ChildRun r = spawnAndRead({selfPath(), "--toy", id, "--seconds", std::to_string(seconds), "--seed", std::to_string(seed)});
  std::istringstream lines(r.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("RESULT ", 0) != 0) continue;
    std::istringstream in(line.substr(7));
    std::string name;
    in >> name >> row.frames >> row.p50 >> row.p99 >> row.allocs >> row.idleAllocs >> row.peakKb >> row.growthKb >> row.gestures >> row.pausedFrames >> row.moved >> row.drawCalls >> row.maxDrawCalls >> row.triangles >> row.figures;
    row.ok = static_cast<bool>(in) && r.exitCode == 0;
  }
  if (!row.ok) row.why = fmt::format("exit {}: {}", r.exitCode, tail(r.output, 8));
  return row;
}

// Empty pieces are dropped, so "a,,b," gives a and b.
std::vector<std::string> splitCommas(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string w; std::getline(in, w, ',');)
    if (!w.empty()) out.push_back(w);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10;
  uint64_t seed = 1;
  int runs = 5;
  bool startup = true, tour = true, tourChild = false;
  double tourSeconds = 2;
  std::string toy, only;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "bench_toys: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--toy") toy = next();
    else if (a == "--seconds") seconds = std::atof(next().c_str());
    else if (a == "--seed") seed = std::strtoull(next().c_str(), nullptr, 10);
    else if (a == "--only") only = next();
    else if (a == "--runs") runs = std::max(1, std::atoi(next().c_str()));
    else if (a == "--no-startup") startup = false;
    else if (a == "--no-tour") tour = false;
    else if (a == "--tour") tourChild = true;
    else if (a == "--tour-seconds") tourSeconds = std::atof(next().c_str());
    else {
      std::fprintf(stderr,
                   "usage: bench_toys [--seconds S] [--seed N] [--only ID,...] [--runs N] [--no-startup] [--no-tour] "
                   "[--tour-seconds S]\n");
      return 2;
    }
  }
  if (!toy.empty()) return runToy(toy, seconds, seed);
  if (tourChild) return runTour(tourSeconds, seed);

  std::vector<std::string> ids = only.empty() ? calmora::toys::toyIds() : splitCommas(only);
  std::printf("Toys: %zu registered, %.0f s each at 60 fps, seed %llu (CPU time of the main thread per frame;\n"
              "allocations per frame after the first second (frames under a popup or an ad left out, counted as\n"
              "paused), and per frame left alone afterwards; draw calls (mean and most) and triangles per play frame; peak RSS of the toy's process, and above the menu)\n\n",
              ids.size(), seconds, static_cast<unsigned long long>(seed));
  std::printf("%-12s %7s %8s %8s %12s %11s %8s %9s %9s %7s %6s %6s %8s  %s\n", "toy", "frames", "p50 ms", "p99 ms",
              "allocs/frame", "idle allocs", "peak MB", "+menu MB", "gestures", "paused", "draws", "max", "tris", "toy figures");
  int failures = 0;
  std::vector<std::string> still, heavy, manyDraws;
  for (const std::string& id : ids) {
    Row r = measureToy(id, seconds, seed);
    if (!r.ok) {
      ++failures;
      std::printf("%-12s FAILED %s\n", id.c_str(), r.why.c_str());
      continue;
    }
    std::printf("%-12s %7zu %8.3f %8.3f %12.2f %11.2f %8.1f %9.1f %9d %7d %6.0f %6ld %8.0f  %s\n", r.id.c_str(), r.frames,
                r.p50, r.p99, r.allocs, r.idleAllocs, static_cast<double>(r.peakKb) / 1024.0,
                static_cast<double>(r.growthKb) / 1024.0, r.gestures, r.pausedFrames, r.drawCalls, r.maxDrawCalls, r.triangles,
                r.figures.c_str());
    std::fflush(stdout);
    if (!r.moved) still.push_back(id);
    if (r.allocs > 0.1 || r.idleAllocs > 0) heavy.push_back(id);
    if (r.maxDrawCalls > 100) manyDraws.push_back(id);
  }
  auto list = [](const std::vector<std::string>& v) {
    std::string out;
    for (const auto& id : v) out += (out.empty() ? "" : ", ") + id;
    return out;
  };
  if (!still.empty()) std::printf("\nWARNING: the play moved none of these toys' figures: %s\n", list(still).c_str());
  if (!heavy.empty())
    std::printf("WARNING: above 0.1 allocations per play frame or any in idle frames: %s\n", list(heavy).c_str());
  if (!manyDraws.empty()) std::printf("WARNING: more than 100 draw calls in a frame: %s\n", list(manyDraws).c_str());
  if (ids.empty()) std::printf("(no toy scenes registered yet)\n");

  if (tour) {
    ChildRun r = spawnAndRead({selfPath(), "--tour", "--tour-seconds", std::to_string(tourSeconds), "--seed", std::to_string(seed)});
    std::istringstream lines(r.output);
    size_t count = 0;
    long menuKb = 0, peak1 = 0, rss1 = 0, peak2 = 0, rss2 = 0;
    bool ok = false;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("TOUR ", 0) == 0) {
        std::istringstream in(line.substr(5));
        ok = static_cast<bool>(in >> count >> menuKb >> peak1 >> rss1 >> peak2 >> rss2) && r.exitCode == 0;
      }
    std::printf("\nEvery toy in one process (%.0f s of play each, back to the menu between, two rounds):\n", tourSeconds);
    if (!ok) {
      ++failures;
      std::printf("  FAILED: exit %d: %s\n", r.exitCode, tail(r.output, 8).c_str());
    } else {
      auto mb = [](long kb) { return static_cast<double>(kb) / 1024.0; };
      std::printf("  %zu toys; menu %.1f MB; after the first round peak %.1f MB, RSS %.1f MB; after the second peak %.1f MB "
                  "(%+.1f %%), RSS %.1f MB (%+.1f %%)\n",
                  count, mb(menuKb), mb(peak1), mb(rss1), mb(peak2), 100.0 * static_cast<double>(peak2 - peak1) / static_cast<double>(peak1),
                  mb(rss2), 100.0 * static_cast<double>(rss2 - rss1) / static_cast<double>(rss1));
      if (peak1 > 200 * 1024) std::printf("WARNING: peak RSS over one tour above 200 MB\n");
      // The settled size after a round is the growth measure: the second round's peak also holds
      // the caches the first one filled while its heaviest toy was building.
      if (rss2 > rss1 + rss1 / 20) std::printf("WARNING: the second round grew the resident memory by more than 5 %%\n");
    }
  }

  if (startup) {
    Startup st = measureStartup(runs);
    std::printf("\nProgram start-up (calmora --headless, local services, fresh data folder; %d runs, spawn to the\n"
                "script's end, before teardown):\n", runs);
    if (!st.failure.empty()) {
      ++failures;
      std::printf("  FAILED: %s\n", st.failure.c_str());
    } else {
      auto line = [](const char* what, const std::vector<double>& v) {
        std::printf("  %-36s median %7.1f ms   min %7.1f ms   first run %7.1f ms\n", what, percentile(v, 0.5),
                    *std::min_element(v.begin(), v.end()), v.front());
      };
      line("cold start to the first frame", st.firstFrame);
      line("to the menu with --fast-start", st.menuFast);
      line("second start to the first frame", st.firstFrameSecond);
      line("second start to the menu, fast", st.menuFastSecond);
    }
    if (st.menuFrames >= 0)
      std::printf("  %-36s %d frames (%.1f s at 60 fps)\n", "to the menu with the normal waits", st.menuFrames,
                  st.menuGameSeconds);
    else
      std::printf("  to the menu with the normal waits: the menu never showed\n");
  }
  return failures ? 1 : 0;
}
