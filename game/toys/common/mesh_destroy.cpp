/*
 * Splits the rendered mesh into parts and turns each part that has triangles into a physics
 * object, then removes the source. The source's pose, velocity and materials are read from it
 * while it still exists, so its removal comes last. Each fragment carries a component of the same
 * type, which lets the same call break it further.
 */
#include "game/toys/common/mesh_destroy.h"

#include "engine/core/random.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh_fracture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/toys/common/fragment_ledger.h"

#include <memory>
#include <vector>

namespace calmora {

int MeshDestroy::DestroyMesh() {
  auto* renderer = getComponent<eng::MeshRenderer>();
  // With nothing to break, the object is left as it was.
  if (!renderer || !renderer->sharedMesh) return 0;
  std::vector<eng::Mesh> parts;
  eng::fractureMesh(*renderer->sharedMesh, eng::Random::global(), parts, {.cascades = CutCascades});

  eng::Transform& from = transform();
  eng::Transform* parent = posSet ? posSet.get() : from.parent();
  eng::Vec3 velocity, spin;
  if (auto* body = getComponent<eng::Rigidbody>()) {
    velocity = body->velocity();
    spin = body->angularVelocity();
  }
  eng::World& world = gameObject().world();
  int made = 0;
  for (eng::Mesh& m : parts) {
    // A part without triangles has nothing to draw or collide with, and is not counted.
    if (m.triangleCount() == 0) continue;
    auto& o = world.createObject(gameObject().name(), parent);
    o.setTag(gameObject().tag());
    o.setLayer(gameObject().layer());
    o.transform().setPosition(from.position());
    o.transform().setRotation(from.rotation());
    o.transform().setLocalScale(from.lossyScale());
    // Read before the mesh is moved from on the next line. It is in the mesh's own space, so the
    // push below turns it by the object's rotation: a centre of (0, 0.5, 0) on an unturned object
    // with force 1 gives (0, 0.5, 0), and parts further out are pushed harder.
    const eng::Vec3 centre = m.bounds().center;
    auto mesh = std::make_shared<eng::Mesh>(std::move(m));
    auto& r = o.addComponent<eng::MeshRenderer>(mesh, renderer->sharedMaterial());
    // The constructor takes a single material; the full list lets every submesh keep its own.
    r.sharedMaterials = renderer->sharedMaterials;
    auto& collider = o.addComponent<eng::MeshCollider>();
    collider.setMesh(mesh->positions(), mesh->indices());
    collider.setConvex(true);
    auto& body = o.addComponent<eng::Rigidbody>();
    body.setMass(mass);
    body.setVelocity(velocity);
    body.setAngularVelocity(spin);
    auto& again = o.addComponent<MeshDestroy>();
    again.CutCascades = CutCascades;
    again.ExplodeForce = ExplodeForce;
    again.posSet = posSet;
    again.ledger = ledger;
    // Out from where the object was, each fragment along where it lies in it.
    if (!isNoAddRb) body.addForceAtPosition(from.rotation() * centre * ExplodeForce, from.position());
    if (FragmentLedger* l = ledger.get()) l->add(o);
    ++made;
  }
  gameObject().setActive(false);
  world.destroy(gameObject());
  return made;
}

}  // namespace calmora
