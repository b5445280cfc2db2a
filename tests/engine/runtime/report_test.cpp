/*
 * Checks the JSON run report of an app stepped for 8 frames, first as a string and then as a file.
 * State providers are registered under a name, and what each one fills in appears under that name
 * in "state" when the report is made.
 */
#include "engine/runtime/report.h"
#include "engine/testing/headless_app.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

TEST(Report, CarriesFramesTimesWarningsAndProviderState) {
  eng::testing::HeadlessApp app({.frameDt = 0.25});
  app.step(8);
  eng::log::info("an ordinary line");
  eng::log::warn("Low on bubbles");
  eng::log::error("Lost the cube");
  app.engine().report().addStateProvider("hub", [](nlohmann::ordered_json& v) { v = {{"toy", "POPIT"}, {"coins", 3}}; });
  app.engine().report().addStateProvider("broken", [](nlohmann::ordered_json&) { throw std::runtime_error("no"); });

  auto j = nlohmann::json::parse(app.engine().report().toJson(app.engine()));
  EXPECT_EQ(j["frames"], 8);
  EXPECT_DOUBLE_EQ(j["gameTime"].get<double>(), 2.0);
  EXPECT_DOUBLE_EQ(j["realTime"].get<double>(), 2.0);
  // Errors are listed together with warnings in the order they were logged, and info lines are
  // left out.
  EXPECT_EQ(j["warnings"], nlohmann::json::array({"Low on bubbles", "Lost the cube"}));
  EXPECT_EQ(j["state"]["hub"]["toy"], "POPIT");
  EXPECT_EQ(j["state"]["hub"]["coins"], 3);
  // A provider that throws loses only its own entry, which becomes null, and the rest of the
  // report is still made.
  EXPECT_TRUE(j["state"]["broken"].is_null());
  EXPECT_TRUE(app.logs().contains("state provider 'broken' failed"));

  auto file = std::filesystem::temp_directory_path() / "calmora_report_test.json";
  std::string error;
  ASSERT_TRUE(app.engine().report().write(file, app.engine(), error)) << error;
  std::ifstream in(file);
  EXPECT_EQ(nlohmann::json::parse(in)["frames"], 8);
  std::filesystem::remove(file);
  // A missing parent folder makes write() return false; it neither creates the folder nor throws.
  EXPECT_FALSE(app.engine().report().write("/nonexistent-dir/x/r.json", app.engine(), error));
}

}  // namespace
