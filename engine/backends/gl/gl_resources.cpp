/*
 * Keeps GPU copies of meshes and textures in step with the CPU data. Each upload function looks in
 * the object's backend slot under `owner`, returns the copy found there while the source is clean,
 * and otherwise creates or refills it and counts the upload. The slot owns the copy, so callers
 * get a borrowed pointer. When a copy dies it only queues its GL names in the shared Graveyard;
 * drain() deletes them later and needs the GL context current.
 */
#include "engine/backends/gl/gl_resources.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng::glb {
using namespace eng::gl;

// The lists are emptied after deletion because GL may hand the same names out again, and a second
// delete would then destroy a newer object.
void Graveyard::drain() {
  if (!buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
  if (!vertexArrays.empty()) glDeleteVertexArrays(static_cast<GLsizei>(vertexArrays.size()), vertexArrays.data());
  if (!textures.empty()) glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
  buffers.clear();
  vertexArrays.clear();
  textures.clear();
}

// Makes no GL call, so a mesh may die while no context is current. Names still at 0 were never
// generated, as with a mesh that never had valid data.
GlMesh::~GlMesh() {
  if (graveyard_->abandoned) return;
  if (vbo) graveyard_->buffers.push_back(vbo);
  if (ibo) graveyard_->buffers.push_back(ibo);
  if (vao) graveyard_->vertexArrays.push_back(vao);
}

GlTexture::~GlTexture() {
  if (graveyard_->abandoned) return;
  if (tex) graveyard_->textures.push_back(tex);
}

namespace {

// Interleaved layout: position 3, normal 3, uv 2, colour 4, tangent 4 (floats); attributes the
// mesh lacks are left out and read the constant defaults set at start-up.
void setAttrib(GLuint index, int size, GLsizei stride, std::size_t offsetFloats, bool enabled) {
  // The enable flag is stored in the bound vertex array, so a mesh that loses its colours on a
  // later upload must have that attribute switched off explicitly. The pointer call also records
  // the buffer then bound to GL_ARRAY_BUFFER.
  if (enabled) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetFloats * sizeof(float)));
  } else {
    glDisableVertexAttribArray(index);
  }
}

}  // namespace

GlMesh* uploadMesh(const Mesh& mesh, const void* owner, const std::shared_ptr<Graveyard>& g,
                   std::vector<float>& staging, std::uint32_t& uploads) {
  auto* gm = static_cast<GlMesh*>(mesh.backendSlot().get(owner));
  if (gm && !mesh.dirty()) return gm;
  if (!gm) {
    auto fresh = std::make_unique<GlMesh>(g);
    gm = fresh.get();
    mesh.backendSlot().set(owner, std::move(fresh));
  }
  // Cleared before the validity test, so a bad mesh is not examined again until it changes.
  // Callers still get a non-null copy and must check `valid`.
  mesh.clearDirty();
  gm->valid = mesh.isValid() && mesh.vertexCount() > 0 && mesh.indexCount() > 0;
  if (!gm->valid) {
    if (!gm->warned) log::warn("GL: mesh '{}' has bad or no data, not drawn", mesh.name);
    gm->warned = true;
    return gm;
  }
  ++uploads;
  const auto& pos = mesh.renderPositions();
  const auto& nrm = mesh.renderNormals();
  const bool hasN = nrm.size() == pos.size(), hasUv = !mesh.uvs().empty(), hasC = !mesh.colors().empty(),
             hasT = !mesh.tangents().empty();
  // Counted in floats: position, normal and uv give 3 + 3 + 2 = 8, or 32 bytes per vertex; all
  // five attributes give 16, or 64 bytes.
  const std::size_t stride = 3 + (hasN ? 3 : 0) + (hasUv ? 2 : 0) + (hasC ? 4 : 0) + (hasT ? 4 : 0);
  staging.resize(stride * pos.size());
  float* o = staging.data();
  for (std::size_t i = 0; i < pos.size(); ++i) {
    *o++ = pos[i].x; *o++ = pos[i].y; *o++ = pos[i].z;
    if (hasN) { *o++ = nrm[i].x; *o++ = nrm[i].y; *o++ = nrm[i].z; }
    if (hasUv) { *o++ = mesh.uvs()[i].x; *o++ = mesh.uvs()[i].y; }
    if (hasC) { const Color& c = mesh.colors()[i]; *o++ = c.r; *o++ = c.g; *o++ = c.b; *o++ = c.a; }
    if (hasT) { const Vec4& t = mesh.tangents()[i]; *o++ = t.x; *o++ = t.y; *o++ = t.z; *o++ = t.w; }
  }
  if (!gm->vao) {
    glGenVertexArrays(1, &gm->vao);
    glGenBuffers(1, &gm->vbo);
    glGenBuffers(1, &gm->ibo);
  }
  glBindVertexArray(gm->vao);
  glBindBuffer(GL_ARRAY_BUFFER, gm->vbo);
  std::size_t vbytes = staging.size() * sizeof(float);
  // vboBytes is the allocated size, not the size in use: a smaller mesh overwrites the front of
  // the buffer and the storage never shrinks. iboBytes works the same way.
  if (vbytes > gm->vboBytes) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), staging.data(), GL_DYNAMIC_DRAW);
    gm->vboBytes = vbytes;
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), staging.data());
  }
  GLsizei s = static_cast<GLsizei>(stride * sizeof(float));
  // `off` moves only past attributes that are present, in the order the loop above wrote them.
  // Without normals, uv starts at float 3 instead of 6.
  std::size_t off = 3;
  setAttrib(0, 3, s, 0, true);
  setAttrib(1, 3, s, off, hasN);
  off += hasN ? 3 : 0;
  setAttrib(2, 2, s, off, hasUv);
  off += hasUv ? 2 : 0;
  setAttrib(3, 4, s, off, hasC);
  off += hasC ? 4 : 0;
  setAttrib(4, 4, s, off, hasT);
  // The index buffer binding belongs to the vertex array, so it must be bound before the array is
  // unbound below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm->ibo);
  std::size_t ibytes = mesh.indexCount() * sizeof(std::uint32_t);
  if (ibytes > gm->iboBytes) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), mesh.indices().data(), GL_DYNAMIC_DRAW);
    gm->iboBytes = ibytes;
  } else {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), mesh.indices().data());
  }
  glBindVertexArray(0);
  return gm;
}

GlTexture* uploadTexture(const Texture2D& tex, const void* owner, const std::shared_ptr<Graveyard>& g,
                         std::uint32_t& uploads, std::uint64_t& pixels) {
  auto* gt = static_cast<GlTexture*>(tex.backendSlot().get(owner));
  if (gt && !tex.dirty()) return gt;
  // An emptied texture yields null and stays dirty, even if an older GPU copy is still in the
  // slot.
  if (tex.empty()) return nullptr;
  if (!gt) {
    auto fresh = std::make_unique<GlTexture>(g);
    gt = fresh.get();
    tex.backendSlot().set(owner, std::move(fresh));
    glGenTextures(1, &gt->tex);
  }
  // Read before clearDirty(), while the texture still reports its changes.
  const PixelBlock block = tex.dirtyBlock();
  tex.clearDirty();
  ++uploads;
  glBindTexture(GL_TEXTURE_2D, gt->tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A new copy is 0 by 0, so its first upload takes this branch and allocates storage before any
  // partial update.
  if (gt->width != tex.width() || gt->height != tex.height()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, tex.pixels().data());
    gt->width = tex.width();
    gt->height = tex.height();
    pixels += static_cast<std::uint64_t>(tex.width()) * tex.height();
  } else {
    // Only the painted block travels: a stroke sends a few rows, not the whole canvas.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, tex.width());
    // First texel of the block: in a 1024 wide texture, a block at x 10, y 20 starts at 20 * 1024
    // + 10 = 20490. The row length set above makes GL step a full texture row between block rows;
    // it is global state, hence the reset to 0.
    const Rgba8* first = tex.pixels().data() + static_cast<std::size_t>(block.y) * tex.width() + block.x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.w, block.h, GL_RGBA, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    pixels += static_cast<std::uint64_t>(block.w) * block.h;
  }
  GLint minF = GL_LINEAR, magF = GL_LINEAR;
  if (tex.filter() == FilterMode::Point) minF = magF = GL_NEAREST;
  if (tex.filter() == FilterMode::Trilinear) {
    minF = GL_LINEAR_MIPMAP_LINEAR;
    // Rebuilt after each upload, since the calls above write only level 0.
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  GLint wrap = tex.wrap() == WrapMode::Repeat ? GL_REPEAT : tex.wrap() == WrapMode::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
  // GL's default minifying filter expects mipmaps, so a texture without them must be given a plain
  // one to be complete. These settings are applied only during an upload.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minF);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magF);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return gt;
}

}  // namespace eng::glb
