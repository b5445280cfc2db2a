/*
 * Turns script text into numbered lines and runs them in order. loadText() splits a line into its
 * command, its words and the raw rest; run() then finds the handler and gives it a ScriptCall,
 * whose argument readers throw ScriptError to fail the line. Handlers advance the game through
 * runFrames(), which calls the step function given to the constructor. A stop or a quit is kept in
 * stopped_ and quit_, which run() reads after a handler returns.
 */
#include "engine/runtime/script_runner.h"

#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "engine/storage/files.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace eng {
namespace {

constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;

// '\r' counts because std::getline leaves it on lines that end in CRLF.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isSpace(s[b])) ++b;
  while (e > b && isSpace(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

// A '#' at the start of a word begins a comment; inside a word (a#b) it is text.
std::string_view stripComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || isSpace(line[i - 1]))) return line.substr(0, i);
  return line;
}

bool parseDouble(const std::string& text, double& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  // std::from_chars takes no leading '+', so it is skipped. The whole text must be used up, which
  // refuses "5s", and "inf" and "nan" fail the isfinite test.
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e && std::isfinite(out);
}

}  // namespace

// ---- ScriptCall ------------------------------------------------------------------------------

void ScriptCall::expectArgs(std::size_t min, std::size_t max) const {
  if (args_.size() >= min && args_.size() <= max) return;
  if (min == max) fail(fmt::format("expects {} argument{}, got {}", min, min == 1 ? "" : "s", args_.size()));
  fail(fmt::format("expects {} to {} arguments, got {}", min, max, args_.size()));
}

double ScriptCall::number(std::size_t i) const {
  double v = 0;
  if (i >= args_.size()) fail(fmt::format("missing argument {}", i + 1));
  if (!parseDouble(args_[i], v)) fail(fmt::format("'{}' is not a number", args_[i]));
  return v;
}

int ScriptCall::integer(std::size_t i) const {
  double v = number(i);
  // "3.0" and "1e3" pass as whole numbers. The 1e9 limit keeps the cast within int.
  if (v != std::floor(v) || std::abs(v) > 1e9) fail(fmt::format("'{}' is not a whole number", args_[i]));
  return static_cast<int>(v);
}

Vec2 ScriptCall::point(std::size_t i) const {
  double x = number(i), y = number(i + 1);
  if (x < 0 || x > 1 || y < 0 || y > 1)
    fail(fmt::format("the point ({}, {}) is outside the viewport (0..1)", args_[i], args_[i + 1]));
  // On a 540 x 960 screen, "0.5 0.25" becomes (270, 240).
  return {static_cast<float>(x * engine_.width()), static_cast<float>(y * engine_.height())};
}

double ScriptCall::seconds(std::size_t i) const {
  double s = number(i);
  if (s < 0) fail("the time cannot be negative");
  if (s > kMaxSeconds) fail(fmt::format("'{}' is longer than the longest wait, {} s", args_[i], kMaxSeconds));
  return s;
}

int ScriptCall::framesFor(double seconds) const {
  double dt = engine_.config().headless || engine_.config().targetFps <= 0 ? engine_.config().frameDt
                                                                           : 1.0 / engine_.config().targetFps;
  // The 1e-6 keeps rounding in the division from adding a frame: at 1/60 s per frame, 0.1 s is 6
  // frames, while 0.11 s (6.6 frames) is rounded up to 7.
  double n = std::ceil(seconds / dt - 1e-6);
  if (!(n >= 1)) return 1;
  return n >= kMaxFrames ? kMaxFrames : static_cast<int>(n);
}

// ---- ScriptRunner ----------------------------------------------------------------------------

ScriptRunner::ScriptRunner(Engine& engine, StepFn step) : engine_(engine), step_(std::move(step)) { addBuiltins(); }

void ScriptRunner::registerCommand(std::string name, ScriptCommands::Handler handler) {
  commands_.registerCommand(std::move(name), std::move(handler));
}

bool ScriptRunner::loadFile(const std::filesystem::path& file, std::string& error) {
  auto text = files::readAll(file, kMaxScriptBytes);
  if (!text) {
    error = "cannot read the script " + file.string();
    return false;
  }
  loadText(std::move(*text), file.string());
  return true;
}

void ScriptRunner::loadText(std::string text, std::string name) {
  name_ = std::move(name);
  lines_.clear();
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines are counted too, so reported numbers match the file.
    ++number;
    std::string body = trim(stripComment(raw));
    if (body.empty()) continue;
    Line l{number, {}, {}, {}};
    std::istringstream words(body);
    words >> l.command;
    for (std::string w; words >> w;) l.args.push_back(w);
    // The trimmed body starts with the command, so cutting its length leaves the free text:
    // "expect-log Level 2 # note" gives the args "Level" and "2" and the rest "Level 2".
    l.rest = trim(std::string_view(body).substr(l.command.size()));
    lines_.push_back(std::move(l));
  }
}

bool ScriptRunner::runFrames(int n) {
  for (int i = 0; i < n; ++i) {
    // Tested before each step, so no frame runs once the engine is quitting. stopped_ stays set,
    // so a handler may ignore the false: run() ends after its line anyway.
    if (stopped_ || engine_.quitting() || !step_()) {
      stopped_ = true;
      return false;
    }
  }
  return true;
}

int ScriptRunner::freeFinger() const {
  int id = 0;
  while (pressed_.count(id)) ++id;
  return id;
}

ScriptResult ScriptRunner::run() {
  ScriptResult result;
  for (const Line& l : lines_) {
    const ScriptCommands::Handler* h = commands_.find(l.command);
    // The runner's own commands win over the engine's of the same name; registering on the runner
    // replaces a built-in instead.
    if (!h) h = engine_.scriptCommands().find(l.command);
    std::string failure;
    if (!h) {
      failure = fmt::format("{}:{}: unknown command '{}'", name_, l.number, l.command);
    } else {
      ScriptCall call(engine_, l.command, l.args, l.rest, [this](int n) { return runFrames(n); });
      // ScriptError derives from std::exception, so it has to be caught first; other exceptions
      // get "failed:" in the message.
      try {
        (*h)(call);
      } catch (const ScriptError& e) {
        failure = fmt::format("{}:{}: {}: {}", name_, l.number, l.command, e.what());
      } catch (const std::exception& e) {
        failure = fmt::format("{}:{}: {}: failed: {}", name_, l.number, l.command, e.what());
      }
    }
    if (!failure.empty()) {
      log::error("{}", failure);
      result.exitCode = 1;
      result.message = failure;
      result.line = l.number;
      return result;
    }
    if (quit_) {
      result.quit = true;
      return result;
    }
    // A stop from outside the script is not an error: exitCode and message stay as they were
    // created.
    if (stopped_) {
      log::info("{}:{}: the application stopped before the script ended", name_, l.number);
      return result;
    }
  }
  return result;
}

}  // namespace eng
