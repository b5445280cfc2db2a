#include "game/toys/food/soap/soap_bar.h"

#include "engine/core/random.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/food/soap/surface_soap.h"

#include <string>

namespace calmora {

eng::Vec3 SoapBar::cubeCentre(int layer, int row, int column) const {
  return {(static_cast<float>(column) + 0.5f) * cube - width() / 2, layerTop(layer) - cube / 2,
          (static_cast<float>(row) + 0.5f) * cube - depth() / 2};
}

void SoapBar::build(const std::vector<std::shared_ptr<eng::Material>>& layerLooks, int loose) {
  looks_ = layerLooks;
  cut_.assign(static_cast<size_t>(layers * rows * columns), false);
  dirty_.assign(static_cast<size_t>(layers), false);
  // A cube with softly rounded edges, so the cut faces catch the light.
  const eng::Mesh one = eng::meshes::roundedBox({cube * 0.97f, cube * 0.97f, cube * 0.97f}, cube * 0.12f, 1);
  trisPerCube_ = static_cast<int>(one.indices().size());
  for (int l = 0; l < layers; ++l) {
    std::vector<eng::Vec3> pos, nrm;
    std::vector<eng::Vec2> uv;
    std::vector<std::uint32_t> tris;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        const eng::Vec3 at = cubeCentre(l, r, c);
        const auto base = static_cast<std::uint32_t>(pos.size());
        for (size_t v = 0; v < one.positions().size(); ++v) {
          pos.push_back(one.positions()[v] + at);
          nrm.push_back(one.normals()[v]);
          // Each cube shows its own patch of the grain.
          uv.push_back(one.uvs()[v] * 0.25f + eng::Vec2{0.25f * static_cast<float>(c % 4), 0.25f * static_cast<float>(r % 4)});
        }
        for (std::uint32_t i : one.indices()) tris.push_back(base + i);
      }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->setPositions(pos);
    mesh->setNormals(nrm);
    mesh->setUvs(uv);
    mesh->setTriangles(tris);
    mesh->recalculateBounds();
    meshes_.push_back(mesh);
    tris_.push_back(std::move(tris));
    auto& o = node(transform(), "Layer" + std::to_string(l));
    o.addComponent<eng::MeshRenderer>(mesh, looks_[static_cast<size_t>(l) % looks_.size()]);
    // What the loose cubes land on: the layer as one box (gone once it is cut away).
    auto& floor = o.addComponent<eng::BoxCollider>();
    floor.setSize({width(), cube, depth()});
    floor.setCenter({0, layerTop(l) - cube / 2, 0});
    floors_.emplace_back(&floor);
    floor.setEnabled(l > 0);
  }
  shown_.reserve(tris_.front().size());

  // The loose cubes: one template, copied into the pool.
  auto& proto = node(transform(), "LooseCube");
  proto.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(one), looks_.front());
  proto.addComponent<eng::BoxCollider>().setSize({cube, cube, cube});
  auto& body = proto.addComponent<eng::Rigidbody>();
  body.setMass(0.05f);
  body.setDrag(0.2f);
  body.setAngularDrag(0.5f);
  proto.addComponent<SurfaceSoap>();
  proto.setLayer(kLooseLayer);
  proto.setActive(false);
  pool_.fill(proto, transform(), loose, transform().position() + eng::Vec3{-40, -40, 0});
  taken_.assign(static_cast<size_t>(loose), 0);
}

bool SoapBar::isCut(int layer, int row, int column) const {
  if (layer < 0 || layer >= layers || row < 0 || row >= rows || column < 0 || column >= columns) return true;
  return cut_[static_cast<size_t>(index(layer, row, column))];
}

int SoapBar::cutCount(int layer) const {
  int n = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) n += isCut(layer, r, c);
  return n;
}

void SoapBar::rebuild(int layer) {
  const auto& all = tris_[static_cast<size_t>(layer)];
  shown_.clear();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      if (isCut(layer, r, c)) continue;
      const size_t from = static_cast<size_t>((r * columns + c) * trisPerCube_);
      shown_.insert(shown_.end(), all.begin() + static_cast<std::ptrdiff_t>(from),
                    all.begin() + static_cast<std::ptrdiff_t>(from + static_cast<size_t>(trisPerCube_)));
    }
  meshes_[static_cast<size_t>(layer)]->setTriangles(shown_);
}

void SoapBar::setKnifeLayer(int layer) {
  // Only the layers under the knife hold loose cubes up: a cube cut from the knife's own layer
  // starts inside that layer's box.
  for (int l = 0; l < layers; ++l)
    if (eng::BoxCollider* f = floors_[static_cast<size_t>(l)].get())
      if (f->enabled() != (l > layer)) f->setEnabled(l > layer);
}

bool SoapBar::cut(int layer, int row, int column) {
  if (isCut(layer, row, column)) return false;
  cut_[static_cast<size_t>(index(layer, row, column))] = true;
  dirty_[static_cast<size_t>(layer)] = true;
  const eng::Vec3 at = transform().position() + cubeCentre(layer, row, column);
  eng::GameObject* loose = pool_.take(at, eng::Quat::identity());
  if (!loose) {
    // All out: the one that flew longest ago comes back.
    if (eng::GameObject* oldest = pool_.copies()[next_ % pool_.copies().size()].get()) pool_.park(*oldest);
    loose = pool_.take(at, eng::Quat::identity());
  }
  if (!loose) return true;
  for (size_t i = 0; i < pool_.copies().size(); ++i)
    if (pool_.copies()[i].get() == loose) next_ = i + 1;
  if (auto* r = loose->getComponent<eng::MeshRenderer>())
    r->setSharedMaterial(looks_[static_cast<size_t>(layer) % looks_.size()]);
  if (auto* s = loose->getComponent<SurfaceSoap>()) s->isCut = true;
  if (auto* b = loose->getComponent<eng::Rigidbody>()) {
    eng::Random& rng = eng::Random::global();
    b->addForce(eng::Vec3{rng.range(-2.0f, 2.0f), rng.range(1.0f, 2.0f), rng.range(-2.0f, 2.0f)} * force,
                eng::ForceMode::Impulse);
  }
  return true;
}

void SoapBar::start() {
  // Loose cubes knock against the tray and the bar, not against each other: a pile of sixty
  // boxes solved every step would take the frame.
  eng::Physics::ignoreLayerCollision(kLooseLayer, kLooseLayer, true);
}

void SoapBar::onDestroy() { eng::Physics::ignoreLayerCollision(kLooseLayer, kLooseLayer, false); }

void SoapBar::postUpdate() {
  // However many cubes went this frame, each layer's mesh is rebuilt once.
  for (int l = 0; l < layers; ++l)
    if (dirty_[static_cast<size_t>(l)]) {
      dirty_[static_cast<size_t>(l)] = false;
      rebuild(l);
    }
}

void SoapBar::restore() {
  cut_.assign(cut_.size(), false);
  for (int l = 0; l < layers; ++l) rebuild(l);
  pool_.parkAll();
  setKnifeLayer(0);
}

}  // namespace calmora
