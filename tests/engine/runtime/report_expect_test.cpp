/*
 * Checks how a value in a run's JSON report is compared with an expected one, first on a fixed
 * document and then through the script command in a headless app. checkReportValue returns nothing
 * when the comparison holds, and otherwise a text that says why it failed.
 */
#include "engine/runtime/engine.h"
#include "engine/runtime/report.h"
#include "engine/runtime/report_expect.h"
#include "engine/testing/headless_app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// frames sits at the top level and the rest under state, so one document exercises both places a
// key is looked for.
const char* kReport = R"({"frames": 120, "state": {"toy": {"popped": 12, "design": 0},
                          "lastToy": {"id": "POPIT", "won": true}, "menu": null}})";

TEST(ReportExpect, ComparesNumbersWordsAndFlagsUnderStateThenTop) {
  struct Case {
    const char* key;
    const char* op;
    const char* value;
    bool holds;
  };
  // Numbers are compared as numbers and may have fractions, so 12 <= 12.5 holds. Words and flags
  // appear here with == and != only.
  const Case cases[] = {
      {"toy.popped", ">=", "10", true},   {"toy.popped", ">=", "13", false}, {"toy.popped", "==", "12", true},
      {"toy.popped", "<", "12", false},   {"toy.design", "!=", "1", true},   {"toy.popped", "<=", "12.5", true},
      {"lastToy.id", "==", "POPIT", true}, {"lastToy.id", "!=", "POPIT", false}, {"lastToy.won", "==", "true", true},
      {"lastToy.won", "!=", "true", false}, {"frames", ">", "100", true},
  };
  for (const Case& c : cases) {
    auto why = eng::checkReportValue(kReport, c.key, c.op, c.value);
    EXPECT_EQ(!why.has_value(), c.holds) << c.key << " " << c.op << " " << c.value << ": " << why.value_or("held");
  }
}

TEST(ReportExpect, AMissingKeyAWrongTypeOrAnUnknownOperatorIsAFailureThatSaysSo) {
  struct Case {
    const char* key;
    const char* op;
    const char* value;
    const char* says;
  };
  const Case cases[] = {
      {"toy.missing", "==", "1", "no 'toy.missing'"},
      {"menu", "==", "1", "no 'menu'"},  // null: the menu's state while a toy runs
      {"toy.popped", "==", "many", "is a number"},
      {"lastToy.won", ">", "true", "only == and !="},
      {"toy.popped", "=>", "1", "unknown comparison"},
      {"toy", "==", "1", "not a single value"},
  };
  for (const Case& c : cases) {
    auto why = eng::checkReportValue(kReport, c.key, c.op, c.value);
    // Asserted, not just expected, because the next line dereferences the result.
    ASSERT_TRUE(why.has_value()) << c.key;
    EXPECT_NE(why->find(c.says), std::string::npos) << *why;
  }
}

TEST(ReportExpect, TheScriptCommandReadsTheLiveReportAndAFailedLineEndsTheRun) {
  eng::testing::HeadlessApp app;
  int count = 0;
  app.engine().report().addStateProvider("probe", [&count](nlohmann::ordered_json& out) { out["count"] = count; });
  // The count changes after the provider is registered, so reading 3 shows that the provider is
  // called when the script line runs.
  count = 3;
  auto ok = app.runScript("expect probe.count == 3\nframes 1\n", "ok.txt");
  EXPECT_EQ(ok.exitCode, 0) << ok.message;
  // The count is still 3, so the second line fails and the message gives both the actual and the
  // expected value.
  auto bad = app.runScript("frames 1\nexpect probe.count >= 4\n", "bad.txt");
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_NE(bad.message.find("probe.count is 3, expected >= 4"), std::string::npos) << bad.message;
  EXPECT_NE(bad.message.find(":2"), std::string::npos) << bad.message;  // names the line
}

}  // namespace
