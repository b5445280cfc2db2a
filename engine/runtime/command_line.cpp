/*
 * Turns the program's arguments into a CommandLine and builds the help text. parseCommandLine()
 * walks the arguments once, writing engine and run settings straight into the result and
 * collecting the game's own options in extras, which the lookup methods search by name. The first
 * bad option ends the walk with a message, and what came before it stays stored. The list of extra
 * options that the parser accepts has the same form as the one commandLineHelp() describes.
 */
#include "engine/runtime/command_line.h"

#include "engine/time/clock.h"

#include <charconv>
#include <cstring>

namespace eng {
namespace {

// Accepts only text that is a number from end to end and fits T: "12" passes, while "12x", " 12",
// "+12" and an empty string fail. For "12x" out already holds 12 when false is returned.
template <typename T>
bool parseInt(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

std::string engineHelp();

bool CommandLine::has(std::string_view name) const {
  for (auto& [n, v] : extras)
    if (n == name) return true;
  return false;
}

// An option that takes no value is stored with an empty one, so asking for it gives an empty
// string and not the fallback.
std::string CommandLine::value(std::string_view name, std::string_view fallback) const {
  std::string out(fallback);
  for (auto& [n, v] : extras)
    if (n == name) out = v;
  return out;
}

std::vector<std::string> CommandLine::values(std::string_view name) const {
  std::vector<std::string> out;
  for (auto& [n, v] : extras)
    if (n == name) out.push_back(v);
  return out;
}

std::string commandLineHelp(const std::vector<ExtraOption>& extras) {
  std::string text = engineHelp();
  for (const auto& e : extras) {
    std::string left = "  " + e.name + (e.takesValue ? " VALUE" : "");
    // Descriptions start at column 22, as in the engine's own text. "  --services VALUE" is 18
    // characters and gets 4 spaces; a name of 22 or more gets a single space, so it doesn't run
    // into its help.
    if (left.size() < 22) left.resize(22, ' ');
    else left += ' ';
    text += left + e.help + "\n";
  }
  return text;
}

std::string engineHelp() {
  // The defaults named here are plain text, so a change to kDefaultHeadlessFrames has to be
  // repeated by hand.
  return "Usage: calmora [options]\n"
         "  --headless          run without a window (the default when no display exists)\n"
         "  --script FILE       run a script of input and checks; exit 1 when it fails\n"
         "  --frames N          stop after N frames in all (headless default without a script: 300)\n"
         "  --fps N             frames per second: the headless frame time (default 60), or the\n"
         "                      windowed target rate (vsync when not given)\n"
         "  --seed N            random seed (headless default 1)\n"
         "  --data-dir DIR      where settings and saves live\n"
         "  --now ISO-8601      starting wall clock for headless runs, e.g. 2024-03-01T23:59:00\n"
         "  --report FILE       write a JSON report at exit\n"
         "  --record FILE       record a windowed session's input as a script\n"
         "  --size WxH          screen size in pixels (default 540x960)\n"
         "  --screenshot PATH   write a PNG of the last frame\n"
         "  --help              this text\n";
}

bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error,
                      const std::vector<ExtraOption>& extras) {
  for (int i = 1; i < argc; ++i) {
    std::string opt = argv[i];
    // Takes the next argument whatever it looks like, even with leading dashes, and moves i past
    // it so the loop doesn't read it as an option.
    auto value = [&](const char*& v) {
      if (i + 1 >= argc) {
        error = opt + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    const char* v = nullptr;
    // Puts v in the message, so it may only be called once value() has set it.
    auto bad = [&](const char* what) {
      error = opt + " needs " + what + ", got '" + v + "'";
      return false;
    };
    if (opt == "--help" || opt == "-h") {
      out.help = true;
    } else if (opt == "--headless") {
      out.headless = true;
    } else if (opt == "--script") {
      if (!value(v)) return false;
      out.run.scriptPath = v;
    } else if (opt == "--frames") {
      if (!value(v)) return false;
      // Zero is a valid count; negative ones are refused because -1 stands for no limit.
      if (!parseInt(v, out.run.frames) || out.run.frames < 0) return bad("a count");
    } else if (opt == "--fps") {
      int fps = 0;
      if (!value(v)) return false;
      if (!parseInt(v, fps) || fps <= 0 || fps > 10000) return bad("a positive rate");
      // One number serves both modes: 50 gives headless frames of 0.02 s and a windowed target of
      // 50. The range check above keeps zero out of the division.
      out.engine.frameDt = 1.0 / fps;
      out.engine.targetFps = fps;
    } else if (opt == "--seed") {
      if (!value(v)) return false;
      // The engine treats a seed of 0 as none given and picks its own.
      if (!parseInt(v, out.engine.seed)) return bad("a whole number");
    } else if (opt == "--data-dir") {
      if (!value(v)) return false;
      // An empty path would quietly mean the user's own data folder.
      if (*v == '\0') return bad("a folder");
      out.engine.dataDir = v;
    } else if (opt == "--now") {
      if (!value(v)) return false;
      // The parsed values are dropped, as this only catches bad text early; a headless engine
      // reads the text again with its configured UTC offset.
      double utc = 0;
      int offset = 0;
      if (!parseIso8601(v, 0, utc, offset)) return bad("an ISO-8601 date-time");
      out.engine.now = v;
    } else if (opt == "--report") {
      if (!value(v)) return false;
      out.run.reportPath = v;
    } else if (opt == "--record") {
      if (!value(v)) return false;
      out.run.recordPath = v;
    } else if (opt == "--size") {
      if (!value(v)) return false;
      if (!parseWindowSize(v, out.engine.width, out.engine.height)) return bad("WxH");
    } else if (opt == "--screenshot") {
      if (!value(v)) return false;
      out.run.screenshotPath = v;
    } else {
      // Reached only when no engine option matched, so an extra can't replace one of those. If two
      // extras share a name, the later one counts.
      const ExtraOption* extra = nullptr;
      for (const auto& e : extras)
        if (e.name == opt) extra = &e;
      if (!extra) {
        error = "unknown option '" + opt + "' (see --help)";
        return false;
      }
      if (extra->takesValue) {
        if (!value(v)) return false;
        out.extras.emplace_back(opt, v);
      } else {
        out.extras.emplace_back(opt, "");
      }
    }
  }
  return true;
}

}  // namespace eng
