#pragma once
// Runs a text script against an engine: one command a line, '#' starts a comment.
//
//   wait SECONDS · frames N · press FINGER X Y · move FINGER X Y · release FINGER · tap X Y
//   swipe X1 Y1 X2 Y2 SECONDS · key NAME [down|up] · tilt X Y Z · shake SECONDS
//   heading DEGREES · click NAME · clock +SECONDS · screenshot PATH · expect-log TEXT · quit
//
// X and Y are viewport units, 0..1 from the bottom-left. press, move, release, tilt, heading,
// clock and `key NAME down|up` only change state: the next frames see it. tap, swipe, key,
// click and shake run the frames their gesture needs; wait and frames run frames. An unknown
// command, a bad argument or a failed expectation ends the run with status 1 and a message
// naming the line.
#include "engine/runtime/script_commands.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace eng {

struct ScriptResult {
  int exitCode = 0;     // 0 finished (or quit), 1 failed
  bool quit = false;    // the script asked to quit
  std::string message;  // "name:line: command: what went wrong" on failure
  int line = 0;         // failing line, 0 when none
};

class ScriptRunner {
 public:
  // `step` runs one frame and returns false when the application has stopped.
  using StepFn = std::function<bool()>;
  ScriptRunner(Engine& engine, StepFn step);

  void registerCommand(std::string name, ScriptCommands::Handler handler);

  // False (message in `error`) when the file cannot be read.
  bool loadFile(const std::filesystem::path& file, std::string& error);
  void loadText(std::string text, std::string name = "script");

  // Runs the loaded script to its end, its quit, or its first error (logged as an error).
  ScriptResult run();

 private:
  struct Line {
    int number;
    std::string command;
    std::vector<std::string> args;
    std::string rest;
  };
  void addBuiltins();
  bool runFrames(int n);
  int freeFinger() const;

  Engine& engine_;
  StepFn step_;
  ScriptCommands commands_;
  std::vector<Line> lines_;
  std::string name_ = "script";
  std::set<int> pressed_;  // fingers the script holds down
  bool stopped_ = false;   // the application ended while frames ran
  bool quit_ = false;
};

}  // namespace eng
