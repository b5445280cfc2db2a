// Contacts reach whoever listens on either side, including a listener on the body's object when
// the collider is on a child, and one added while the bodies already touch; bodies nobody listens
// to cost nothing. A 3D body of one collider keeps colliding when that collider is swapped.
#include "physics_fixture.h"

#include <algorithm>

using namespace eng;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

// Counts the contact points of each stay it hears.
struct StayPoints : Component {
  ENG_COMPONENT(StayPoints)
 public:
  int stays = 0;
  size_t lastPoints = 0;
  void onCollisionStay2D(const Collision2D& c) override {
    ++stays;
    lastPoints = c.contacts.size();
  }
  void onCollisionStay(const Collision3D& c) override {
    ++stays;
    lastPoints = c.contacts.size();
  }
};

// A listener inherited from a listening base still counts as one.
struct DerivedLog : ContactLog {
  ENG_COMPONENT(DerivedLog)
};

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

}  // namespace

TEST_F(PhysicsTest, ContactsReachListenersOnEitherSideOnly) {
  for (bool threeD : {false, true}) {
    SCOPED_TRACE(threeD ? "3D" : "2D");
    if (threeD) {
      TearDown();
      SetUp();
    }
    events.clear();
    auto make = [&](const std::string& name, Vec3 pos, bool body) -> GameObject& {
      return threeD ? box3d(name, pos, {1, 1, 1}, body) : box2d(name, pos, {1, 1}, body);
    };
    auto& floor = threeD ? box3d("floor", {0, -0.5f, 0}, {20, 1, 20}, false) : box2d("floor", {0, -0.5f, 0}, {20, 1}, false);
    floor.addComponent<DerivedLog>().out = &events;
    make("plainA", {-3, 1, 0}, true);
    make("plainB", {3, 1, 0}, true);
    // A pair nobody hears: a box on a slab of its own, far off.
    auto& slab = threeD ? box3d("slab", {40, -0.5f, 0}, {6, 1, 6}, false) : box2d("slab", {40, -0.5f, 0}, {6, 1}, false);
    (void)slab;
    make("plainC", {40, 1, 0}, true);
    // The collider on a child, the listener on the body's own object.
    auto& parent = object("parent", {0, 1, 0});
    if (threeD) parent.addComponent<Rigidbody>();
    else parent.addComponent<Rigidbody2D>();
    auto& shape = object("shape", {0, 1, 0});
    shape.transform().setParent(&parent.transform());
    if (threeD) shape.addComponent<BoxCollider>().setSize({1, 1, 1});
    else shape.addComponent<BoxCollider2D>().setSize({1, 1});
    parent.addComponent<ContactLog>().out = &events;
    frames(60);
    EXPECT_TRUE(has(events, "floor:hit:plainA"));
    EXPECT_TRUE(has(events, "floor:hit:plainB"));
    EXPECT_TRUE(has(events, "floor:hit:shape"));
    EXPECT_TRUE(has(events, "parent:hit:floor"));
    for (const auto& e : events) {
      EXPECT_EQ(e.rfind("plain", 0), std::string::npos) << e;
      EXPECT_EQ(e.find("slab"), std::string::npos) << e;
    }

    // Heard from the moment it is there: the pair nobody heard starts with a hit, its points with
    // it, and parts when the body is lifted away.
    auto& plainC = *world().find("plainC");
    auto& stays = plainC.addComponent<StayPoints>();
    plainC.addComponent<ContactLog>().out = &events;
    events.clear();
    frames(3);
    EXPECT_TRUE(has(events, "plainC:hit:slab"));
    EXPECT_GE(stays.stays, 1);
    EXPECT_GE(stays.lastPoints, 1u);
    plainC.transform().setPosition({40, 5, 0});
    frames(2);
    EXPECT_TRUE(has(events, "plainC:part:slab"));
  }
}

TEST_F(PhysicsTest, ABodyOfOneColliderKeepsCollidingWhenTheColliderIsSwapped) {
  box3d("floor", {0, -0.5f, 0}, {20, 1, 20}, false);
  auto& ball = object("ball", {0, 2, 0});
  auto& first = ball.addComponent<SphereCollider>();
  first.setRadius(0.5f);
  auto& body = ball.addComponent<Rigidbody>();
  frames(80);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
  // The old shape goes while the body lives; a box of another size takes its place.
  world().destroy(first);
  ball.addComponent<BoxCollider>().setSize({2, 2, 2});
  ball.transform().setPosition({0, 3, 0});
  body.setVelocity({});
  frames(100);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);
}
