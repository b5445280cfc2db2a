#pragma once
// The bar of soap: a block of small cubes in layers, drawn one mesh per layer. A cube the knife
// cuts leaves its layer's mesh and flies off as one of a pool of loose cubes (the oldest loose
// cube is used again when all are out), so a whole bar cut away creates nothing and the pile on
// the tray never grows past the pool.
#include "engine/core/math/vec3.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "game/toys/common/throw_pool.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class MeshRenderer;
class BoxCollider;
}  // namespace eng

namespace calmora {

class SoapBar : public eng::Component {
  ENG_COMPONENT(SoapBar)
 public:
  int columns = 13, rows = 12, layers = 4;  // along X, Z and down
  float cube = 0.3f;
  float force = 1;  // the push of a cut cube

  // Builds the layer meshes (one material per layer) and the pool of `loose` cubes.
  void build(const std::vector<std::shared_ptr<eng::Material>>& layerLooks, int loose);

  // The bar's local box: x in [-w/2, w/2], z in [-d/2, d/2], layer 0 on top (its top at y = 0).
  float width() const { return cube * static_cast<float>(columns); }
  float depth() const { return cube * static_cast<float>(rows); }
  float layerTop(int layer) const { return -cube * static_cast<float>(layer); }
  eng::Vec3 cubeCentre(int layer, int row, int column) const;

  bool isCut(int layer, int row, int column) const;
  // Cuts the cube: gone from its layer, flying from where it was; false when already cut.
  bool cut(int layer, int row, int column);
  int cutCount(int layer) const;
  int looseInPlay() const { return pool_.inPlayCount(); }

  static constexpr int kLooseLayer = 13;

  void setKnifeLayer(int layer);
  void start() override;
  void postUpdate() override;
  void onDestroy() override;
  // Every cube back in its place, the loose ones put away.
  void restore();

 private:
  int index(int layer, int row, int column) const { return (layer * rows + row) * columns + column; }
  void rebuild(int layer);

  std::vector<bool> cut_;
  std::vector<bool> dirty_;  // layers whose mesh waits for the end of the frame
  std::vector<std::shared_ptr<eng::Mesh>> meshes_;
  std::vector<std::vector<std::uint32_t>> tris_;  // every cube's triangles, per layer
  std::vector<std::uint32_t> shown_;              // scratch for the triangles still drawn
  std::vector<std::shared_ptr<eng::Material>> looks_;
  std::vector<eng::Ref<eng::BoxCollider>> floors_;  // the layers under the knife, as one box each
  ThrowPool pool_;
  std::vector<unsigned> taken_;  // pool order of the loose cubes in play, oldest first
  size_t next_ = 0;
  int trisPerCube_ = 0;
};

}  // namespace calmora
