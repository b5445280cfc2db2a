/*
 * Carries out what a single tile does: taking a press, turning, lifting, jumping and changing its
 * look. Pick asks the controller first, then turns the tile and lifts it, and the landing reports
 * the id back to the controller. Lifts and jumps run through motion_, while the turn is a separate
 * tween targeted at the tile, so both can run together. Tween callbacks hold a Ref and test it,
 * since the tile may be gone by then.
 */
#include "game/toys/chance/tile_match/tile_match.h"

#include "engine/core/check.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_play.h"
#include "game/toys/chance/tile_match/tile_match_controller.h"

namespace calmora {
namespace {

// The picture is the renderer of the tile's third child.
eng::MeshRenderer* faceRenderer(const TileMatch& tile) {
  eng::Transform* face = tile.transform().child(2);
  return face ? face->gameObject().getComponent<eng::MeshRenderer>() : nullptr;
}

}  // namespace

void TileMatch::Pick(const ToyFinger&) {
  TileMatchController* game = controller.get();
  ENG_FAIL_NULL(game);  // the scene wires every tile to the game
  // Has to come before Turn and isWaiting below, which would both make it refuse.
  if (!game->CanSelect(*this)) return;
  game->SelectObj();
  Turn(kFaceUp);
  play->sfx(audioSelect, {.volume = 0.8f, .randomPitch = 0.1f});
  isWaiting = true;
  Lift(true);
}

void TileMatch::update() {
  eng::Transform* zone = restZone.get();
  if (!zone) return;
  const eng::Vec3 p = transform().localPosition();
  zone->setLocalPosition({p.x, 0, p.z});
}

void TileMatch::SetPicture(const std::shared_ptr<eng::Material>& picture) {
  if (auto* r = faceRenderer(*this)) r->setSharedMaterial(picture);
}

const std::shared_ptr<eng::Material>& TileMatch::picture() const {
  // A reference is returned, so the empty result needs an object that outlives the call.
  static const std::shared_ptr<eng::Material> none;
  auto* r = faceRenderer(*this);
  return r ? r->sharedMaterial() : none;
}

void TileMatch::SetAngle(float angle) {
  eng::Tweens::kill(*this);
  // Cleared here because the turn that would have cleared it on completion is gone, and CanSelect
  // refuses a turning tile.
  rotating = false;
  angle_ = angle;
  transform().setLocalEulerAngles({0, 0, angle_});
}

void TileMatch::Turn(float angle) {
  eng::Tweens::kill(*this);
  rotating = true;
  eng::Ref<TileMatch> self(this);
  eng::tween::to([self] { return self ? self->angle_ : 0.0f; },
                 [self](float a) {
                   if (!self) return;
                   self->angle_ = a;
                   self->transform().setLocalEulerAngles({0, 0, a});
                 },
                 angle, lerpDuration)
      .ease(eng::Ease::InOutSine)
      .setTarget(*this)
      .onComplete([self] {
        if (self) self->rotating = false;
      });
}

void TileMatch::Lift(bool report) {
  eng::Transform& t = transform();
  // Replacing a lift that was to report drops its report, so the controller would not hear of that
  // landing.
  motion_.kill();
  eng::Sequence lift = eng::tween::sequence();
  lift.append(eng::tween::moveLocalY(t, kLiftHeight, kLiftHalf).ease(eng::Ease::OutQuad))
      .append(eng::tween::moveLocalY(t, 0, kLiftHalf).ease(eng::Ease::InQuad));
  if (report) {
    eng::Ref<TileMatch> self(this);
    // Runs on landing, 0.2 + 0.2 = 0.4 s in, just as a turn of the default lerpDuration ends.
    lift.appendCallback([self] {
      if (!self) return;
      if (TileMatchController* game = self->controller.get()) game->GetId(self->id);
    });
  }
  motion_ = lift;
}

void TileMatch::JumpTo(eng::Vec3 slot) {
  eng::Transform& t = transform();
  motion_.kill();
  isWaiting = true;
  eng::Ref<TileMatch> self(this);
  eng::Sequence jump = eng::tween::sequence();
  // x and z glide for the full 0.5 s while y rises for 0.25 s; the insert at 0.25 s then brings y
  // down to land together with them.
  jump.append(eng::tween::moveLocalX(t, slot.x, kJumpSeconds).ease(eng::Ease::InOutSine))
      .join(eng::tween::moveLocalZ(t, slot.z, kJumpSeconds).ease(eng::Ease::InOutSine))
      .join(eng::tween::moveLocalY(t, kJumpHeight, kJumpSeconds / 2).ease(eng::Ease::OutQuad))
      .insert(kJumpSeconds / 2, eng::tween::moveLocalY(t, slot.y, kJumpSeconds / 2).ease(eng::Ease::InQuad))
      .appendCallback([self] {
        if (self) self->isWaiting = false;
      });
  motion_ = jump;
}

void TileMatch::SetFound(bool found) {
  isSusses = found;
  eng::Transform* body = transform().child(0);
  auto* r = body ? body->gameObject().getComponent<eng::MeshRenderer>() : nullptr;
  // Without both materials the tile keeps its look; the found flag is set either way.
  if (r && foundLook && bodyLook) r->setSharedMaterial(found ? foundLook : bodyLook);
}

// Touches the scale and not the position, so it can overlap a lift or a jump.
void TileMatch::Bounce() { eng::tween::joltScale(transform(), {0.12f, 0.12f, 0.12f}, 0.5f, 6, 0.45f); }

void TileMatch::StopMotion() {
  motion_.kill();
  eng::Tweens::kill(*this);
  rotating = false;
}

}  // namespace calmora
