/*
 * Checks the desktop platform and its recording fake, together with the address policy, process
 * launching, the stored device id and the bridge that calls named methods. Tests built on
 * PlatformTest start with an emptied log capture and their own temporary folder, which is removed
 * afterwards. The log capture is shared by the whole process, so a test that asserts on its
 * content has to clear it first. Permission answers are deferred on both platforms: a request
 * leaves a callback waiting, and a later poll() or answerPermissions() runs it.
 */
#include "engine/core/log.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/device_id.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/process_launch.h"
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using namespace eng;

namespace {

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::init(log::Level::Critical);
    log::capture().clear();
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders. Whatever a test writes below dir_ goes when TearDown removes the tree.
    dir_ = fs::temp_directory_path() / ("eng_platform_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST(UrlPolicy, SchemeAndShapeTable) {
  UrlPolicy policy;
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/", true},
      {"market://details?id=com.example.game", false},  // not allowed until asked for
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://x#Intent;end", false},
      {"ftp://example.com/f", false},
      {"-e https://example.com", false},  // would look like an option to the opener
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"https://", false},
      {"https:///path", false},
      {"https:example.com", false},
      {"example.com", false},
      {"", false},
      {"https://ex\xc3\xa4mple.com", false},
      {"https://example.com/" + std::string(5000, 'a'), false},
  };
  // One assertion serves the whole table, so the address is printed to show which row failed.
  for (const auto& [url, ok] : cases) EXPECT_EQ(policy.isAllowed(url), ok) << url;

  // The scheme is allowed in upper case and then matched in lower case, so the policy has to
  // compare without regard to case. Allowing a scheme does not waive the shape check: a bare
  // "market:" is still refused.
  policy.allowScheme("MARKET");
  EXPECT_TRUE(policy.isAllowed("market://details?id=com.example.game"));
  EXPECT_FALSE(policy.isAllowed("market:"));
}

TEST_F(PlatformTest, DesktopRefusedAddressesNeverReachTheOpener) {
  std::vector<std::string> launched;
  DesktopPlatformOptions o;
  o.dataFolder = dir_;
  // Takes the place of the real opener and records what reaches it. It returns true, so a false
  // from openUrl below can only mean that the address was refused before launching.
  o.urlLauncher = [&](const std::string& u) {
    launched.push_back(u);
    return true;
  };
  // The policy travels inside the options, so the extra scheme must be added before the platform
  // is built from them.
  o.urlPolicy.allowScheme("market");
  DesktopPlatform p(o);
  EXPECT_TRUE(p.openUrl("market://details?id=com.example"));
  EXPECT_TRUE(p.openUrl("https://example.com/privacy"));
  EXPECT_FALSE(p.openUrl("file:///home/user/.ssh/id_rsa"));
  EXPECT_FALSE(p.openUrl("--help"));
  // Comparing the whole list shows both that the refused addresses are absent and that the
  // accepted ones arrived once each, in order.
  EXPECT_EQ(launched, (std::vector<std::string>{"market://details?id=com.example", "https://example.com/privacy"}));
  EXPECT_TRUE(log::capture().contains("Refused to open address"));
  EXPECT_FALSE(log::capture().contains("id_rsa"));  // the path part is not logged
}

TEST_F(PlatformTest, LaunchUsesNoShellAndReportsExecFailure) {
  // A name full of shell syntax must arrive as one literal argument.
  fs::path odd = dir_ / "a b;$(touch pwned)`x`|&.txt";
  std::string touch = findProgram("touch");
  // Without the program the launch below would prove nothing, so the test stops here.
  ASSERT_FALSE(touch.empty());
  ASSERT_TRUE(launchDetached({touch, odd.string()}));
  // The launched program runs on its own, so a true result does not mean the file exists yet. The
  // loop waits up to 500 times 10 ms, 5 seconds in all, and leaves as soon as the file appears.
  for (int i = 0; i < 500 && !fs::exists(odd); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(odd));
  // A shell would have run the $(touch pwned) part of the name and left a file called pwned in the
  // working directory. The test folder is checked as well.
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));

  // A missing program must be reported to the caller, not lost in the new process. A relative path
  // and an empty argument list are refused too.
  EXPECT_FALSE(launchDetached({"/nonexistent/program"}));
  EXPECT_FALSE(launchDetached({"relative/program"}));
  EXPECT_FALSE(launchDetached({}));
}

TEST_F(PlatformTest, DeviceIdIsRandomOnceThenStable) {
  std::string first = loadOrCreateDeviceId(dir_);
  EXPECT_EQ(first.size(), 32u);
  // No character outside the set is found, so the id is 32 lower-case hex digits.
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  // The file holds the bare id without a line break or other framing, and the next load has to
  // return the same text.
  EXPECT_EQ(files::readAll(dir_ / kDeviceIdFileName), first);
  EXPECT_EQ(loadOrCreateDeviceId(dir_), first);

  // A second folder gets a different id, so the id cannot be a fixed property of the machine.
  fs::create_directories(dir_ / "other");
  EXPECT_NE(loadOrCreateDeviceId(dir_ / "other"), first);

  // Stored text that does not have the form of an id is replaced, and the replacement has to be
  // saved: the second load must return it instead of drawing another.
  ASSERT_TRUE(files::writeAtomic(dir_ / kDeviceIdFileName, "garbage"));
  std::string replaced = loadOrCreateDeviceId(dir_);
  EXPECT_EQ(replaced.size(), 32u);
  EXPECT_EQ(loadOrCreateDeviceId(dir_), replaced);

  DesktopPlatformOptions o;
  o.dataFolder = dir_;
  // The platform takes its id from the same file in its data folder, so both routes agree.
  EXPECT_EQ(DesktopPlatform(o).deviceUniqueId(), replaced);
  EXPECT_FALSE(log::capture().contains(replaced));  // a device secret never reaches the log
}

TEST_F(PlatformTest, DesktopStateAnswersAndQuit) {
  int quits = 0;
  DesktopPlatformOptions o;
  o.dataFolder = dir_;
  o.appVersion = "2.3.1";
  o.packageName = "com.example.calm";
  o.onQuit = [&] { ++quits; };
  DesktopPlatform p(o);
  EXPECT_EQ(p.kind(), PlatformKind::Desktop);
  EXPECT_EQ(p.appVersion(), "2.3.1");
  EXPECT_EQ(p.packageName(), "com.example.calm");
  // Before a frame rate has been set, the platform reports -1.
  EXPECT_EQ(p.targetFrameRate(), -1);
  p.setTargetFrameRate(240);
  p.setQualityLevel(5, true);
  p.setNeverSleep(true);
  EXPECT_EQ(p.targetFrameRate(), 240);
  EXPECT_EQ(p.qualityLevel(), 5);
  EXPECT_TRUE(p.neverSleep());
  p.setScreen({800, 1600, 300, Orientation::LandscapeRight});
  EXPECT_EQ(p.screen().orientation, Orientation::LandscapeRight);

  int answers = 0;
  // A grant adds 1 and a denial 100, so a total of 1 means exactly one answer and that it was a
  // grant. Two grants would give 2.
  p.requestPermission(Permission::Camera, [&](bool granted) { answers += granted ? 1 : 100; });
  EXPECT_EQ(answers, 0);  // never inline
  p.poll();
  EXPECT_EQ(answers, 1);
  // The first poll used up the waiting answer, so polling again must not run the callback a second
  // time.
  p.poll();
  EXPECT_EQ(answers, 1);

  p.showToast("Saved");
  EXPECT_TRUE(log::capture().contains("Toast: Saved"));
  p.quit();
  // A repeated quit keeps the request set but does not call onQuit again.
  p.quit();
  EXPECT_TRUE(p.quitRequested());
  EXPECT_EQ(quits, 1);
}

TEST(FakePlatform, RecordsEveryCallInOrder) {
  FakePlatform p;
  p.openUrl("https://example.com");
  // The fake applies the address policy as well, and records a refusal under its own name so that
  // tests can tell the two apart.
  p.openUrl("market://details?id=x");  // refused: scheme not allowed
  p.showToast("hi");
  p.hapticPulse(50, 200);
  p.setQualityLevel(0, false);
  p.setTargetFrameRate(60);
  p.setNeverSleep(true);
  p.quit();
  using C = FakePlatform::Call;
  // Arguments are recorded as text, numbers and booleans included, so one comparison covers names,
  // values and order.
  EXPECT_EQ(p.calls(), (std::vector<C>{{"openUrl", {"https://example.com"}},
                                       {"openUrlRefused", {"market://details?id=x"}},
                                       {"toast", {"hi"}},
                                       {"haptic", {"50", "200"}},
                                       {"setQualityLevel", {"0", "false"}},
                                       {"setTargetFrameRate", {"60"}},
                                       {"setNeverSleep", {"true"}},
                                       {"quit", {}}}));
  EXPECT_EQ(p.openedUrls(), std::vector<std::string>{"https://example.com"});
  EXPECT_EQ(p.refusedUrls(), std::vector<std::string>{"market://details?id=x"});
  EXPECT_EQ(p.quitCount(), 1);
}

TEST(FakePlatform, PermissionAnswersComeWhenTheTestSaysSo) {
  FakePlatform p;
  std::vector<bool> answers;
  EXPECT_FALSE(p.hasPermission(Permission::Camera));
  p.requestPermission(Permission::Camera, [&](bool g) { answers.push_back(g); });
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(p.called("requestPermission"));
  // Delivers the answer to the waiting callback and also settles what hasPermission reports from
  // then on.
  p.answerPermissions(false);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(p.hasPermission(Permission::Camera));
  p.requestPermission(Permission::Camera, [&](bool g) { answers.push_back(g); });
  p.answerPermissions(true);
  // The second round adds a single entry. Had the first callback stayed in the queue, the list
  // would end in two trues.
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_TRUE(p.hasPermission(Permission::Camera));
}

TEST(PlatformBridge, LocalHandlersFallbackAndDefaults) {
  log::init(log::Level::Critical);
  log::capture().clear();
  FakePlatform p;
  auto& b = p.bridge();
  b.registerMethod("com.example.Flashlight", "GetApi", [](const BridgeArgs&) { return BridgeValue(2); });
  b.registerMethod("com.example.Toast", "show", [](const BridgeArgs& a) { return BridgeValue(a.at(0) + "!"); });
  b.registerMethod("com.example.Ads", "isReady", [](const BridgeArgs&) { return BridgeValue(std::string("yes")); });
  // The test calls this without arguments, so at(5) is out of range and throws inside the handler.
  b.registerMethod("com.example.Ads", "fail", [](const BridgeArgs& a) { return BridgeValue(a.at(5)); });

  EXPECT_EQ(b.callInt("com.example.Flashlight", "GetApi"), 2);
  EXPECT_EQ(b.callString("com.example.Toast", "show", {"hey"}), "hey!");
  EXPECT_EQ(b.callBool("com.example.Ads", "isReady", {}, true), true);  // wrong type: the default
  EXPECT_EQ(b.callInt("com.example.Ads", "fail", {}, -1), -1);          // handler threw
  EXPECT_TRUE(log::capture().contains("threw"));
  EXPECT_EQ(b.callInt("com.example.Nope", "x", {}, 7), 7);
  EXPECT_TRUE(log::capture().contains("com.example.Nope.x is not available"));

  // Answers calls that have no registered handler. An empty BridgeValue means there is no result,
  // and the caller's default is used.
  b.setFallback([](const BridgeCall& c) -> BridgeValue {
    return c.className == "com.example.Native" ? BridgeValue(true) : BridgeValue{};
  });
  EXPECT_TRUE(b.callBool("com.example.Native", "anything"));
  b.unregisterClass("com.example.Flashlight");
  // With its handler gone the class goes to the fallback, which knows only com.example.Native, so
  // the result is the default 0 and no longer 2.
  EXPECT_EQ(b.callInt("com.example.Flashlight", "GetApi", {}, 0), 0);

  ASSERT_GE(p.calls().size(), 2u);
  // Entry 0 is the Flashlight call and entry 1 the Toast call. A bridge call is recorded as class,
  // method and then its arguments, even when a local handler answers it.
  EXPECT_EQ(p.calls()[1], (FakePlatform::Call{"bridge", {"com.example.Toast", "show", "hey"}}));
}

}  // namespace
