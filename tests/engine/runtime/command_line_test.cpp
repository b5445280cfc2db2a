/*
 * Runs argument lists through the command line parser and checks the fields it fills, the defaults
 * it leaves, and that bad input is refused with a message.
 */
#include "engine/runtime/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the list by value because it puts a program name in front, where argv[0] belongs.
bool parse(std::vector<const char*> args, eng::CommandLine& cl, std::string& error) {
  args.insert(args.begin(), "calmora");
  return eng::parseCommandLine(static_cast<int>(args.size()), args.data(), cl, error);
}

TEST(CommandLine, ReadsEveryOption) {
  eng::CommandLine cl;
  std::string error;
  ASSERT_TRUE(parse({"--headless", "--script", "s.txt", "--frames", "120", "--fps", "30", "--seed", "9",
                     "--data-dir", "/tmp/d", "--now", "2024-03-01T23:59:00", "--report", "r.json", "--record",
                     "rec.txt", "--size", "720x1280", "--screenshot", "shot.png"},
                    cl, error))
      << error;
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.run.scriptPath, "s.txt");
  EXPECT_EQ(cl.run.frames, 120);
  // The rate is stored as seconds per frame, so 30 fps becomes 1/30.
  EXPECT_DOUBLE_EQ(cl.engine.frameDt, 1.0 / 30);
  EXPECT_EQ(cl.engine.seed, 9u);
  EXPECT_EQ(cl.engine.dataDir, "/tmp/d");
  EXPECT_EQ(cl.engine.now, "2024-03-01T23:59:00");
  EXPECT_EQ(cl.run.reportPath, "r.json");
  EXPECT_EQ(cl.run.recordPath, "rec.txt");
  EXPECT_EQ(cl.engine.width, 720);
  EXPECT_EQ(cl.engine.height, 1280);
  EXPECT_EQ(cl.run.screenshotPath, "shot.png");

  eng::CommandLine defaults;
  ASSERT_TRUE(parse({}, defaults, error));
  EXPECT_EQ(defaults.engine.width, 540);
  EXPECT_EQ(defaults.engine.height, 960);
  EXPECT_DOUBLE_EQ(defaults.engine.frameDt, 1.0 / 60);
}

TEST(CommandLine, RejectsBadInput) {
  // The cases cover a missing value, text for a number, a zero rate, half a size, a zero width, an
  // unreadable time, a negative seed and an unknown option.
  const std::vector<std::vector<const char*>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--fps", "0"}, {"--size", "540"}, {"--size", "0x960"},
      {"--now", "soon"}, {"--seed", "-1"}, {"--wat"},
      {"--data-dir", ""},  // would fall back to the user's real data folder
  };
  for (const auto& args : bad) {
    eng::CommandLine cl;
    std::string error;
    EXPECT_FALSE(parse(args, cl, error)) << args[0];
    // A refusal must also explain itself, so the error text may not be empty.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
