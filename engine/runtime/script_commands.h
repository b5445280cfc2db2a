#pragma once
// Script commands by name. The runner has the built-in ones; the game adds its own through
// Engine::scriptCommands() or ScriptRunner::registerCommand().
#include "engine/core/math/vec2.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class Engine;

// Thrown by a command to end the run; the runner adds the script name and line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One script line as a command handler sees it.
class ScriptCall {
 public:
  // No single line may keep a run going longer than this: a typo such as "wait 1e308" would
  // otherwise run for ever.
  static constexpr double kMaxSeconds = 3600;
  static constexpr int kMaxFrames = 360000;

  ScriptCall(Engine& engine, std::string command, std::vector<std::string> args, std::string rest,
             std::function<bool(int)> runFrames)
      : engine_(engine), command_(std::move(command)), args_(std::move(args)), rest_(std::move(rest)),
        runFrames_(std::move(runFrames)) {}

  Engine& engine() const { return engine_; }
  const std::string& command() const { return command_; }
  const std::vector<std::string>& args() const { return args_; }
  // Everything after the command name, trimmed (for free text such as expect-log's).
  const std::string& rest() const { return rest_; }

  void expectArgs(std::size_t min, std::size_t max) const;
  double number(std::size_t i) const;
  int integer(std::size_t i) const;
  // Arguments i and i+1 as viewport units (0..1, origin bottom-left), converted to pixels.
  Vec2 point(std::size_t i) const;
  // Runs n frames; false when the application stopped meanwhile.
  bool runFrames(int n) const { return runFrames_(n); }
  // Argument i as a duration, 0..kMaxSeconds; fails the line otherwise.
  double seconds(std::size_t i) const;
  // Frames that cover `seconds` at the configured frame time (at least one, at most kMaxFrames).
  int framesFor(double seconds) const;

  [[noreturn]] void fail(const std::string& message) const { throw ScriptError(message); }

 private:
  Engine& engine_;
  std::string command_;
  std::vector<std::string> args_;
  std::string rest_;
  std::function<bool(int)> runFrames_;
};

class ScriptCommands {
 public:
  using Handler = std::function<void(ScriptCall&)>;
  void registerCommand(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }
  const Handler* find(const std::string& name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Handler> handlers_;
};

}  // namespace eng
