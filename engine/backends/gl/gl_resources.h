#pragma once
// GPU-side objects of the GL backend hung on meshes and textures, and the queue through which
// their names are deleted on the GL thread once the CPU object dies.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backends/gl/gl_api.h"
#include "engine/render/backend_slot.h"
#include "engine/render/mesh.h"
#include "engine/render/texture2d.h"

namespace eng::glb {

struct Graveyard {
  std::vector<GLuint> buffers, vertexArrays, textures;
  bool abandoned = false;  // context gone or backend released: names are no longer ours
  void drain();
};

class GlMesh final : public BackendResource {
 public:
  explicit GlMesh(std::shared_ptr<Graveyard> g) : graveyard_(std::move(g)) {}
  ~GlMesh() override;
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::size_t vboBytes = 0, iboBytes = 0;
  bool valid = false;
  bool warned = false;

 private:
  std::shared_ptr<Graveyard> graveyard_;
};

class GlTexture final : public BackendResource {
 public:
  explicit GlTexture(std::shared_ptr<Graveyard> g) : graveyard_(std::move(g)) {}
  ~GlTexture() override;
  GLuint tex = 0;
  int width = 0, height = 0;

 private:
  std::shared_ptr<Graveyard> graveyard_;
};

// Uploads when dirty (or when this backend has no copy yet); returns the GPU copy.
GlMesh* uploadMesh(const Mesh& mesh, const void* owner, const std::shared_ptr<Graveyard>& g,
                   std::vector<float>& staging, std::uint32_t& uploads);
GlTexture* uploadTexture(const Texture2D& tex, const void* owner, const std::shared_ptr<Graveyard>& g,
                         std::uint32_t& uploads, std::uint64_t& pixels);

}  // namespace eng::glb
