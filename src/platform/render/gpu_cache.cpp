#include "platform/render/gpu_cache.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// `srgb`: sampled in linear light, for lit 3D surfaces; otherwise the stored sRGB values as they
// are, for the 2D overlay, which blends in sRGB like the colors it is drawn with.
GLuint Upload(const Texture& texture, float anisotropy, bool srgb) {
  // Uploads come in the middle of a pass, which keeps track of what each unit holds: the
  // texture that unit had goes back when this one is made.
  GLint kept = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &kept);
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Every level comes made: the software rasteriser's glGenerateMipmap would cost a frame.
  const int levels = texture.levelCount();
  for (int level = 0; level < levels; ++level) {
    const glm::ivec2 size = texture.levelSize(level);
    glTexImage2D(GL_TEXTURE_2D, level, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, size.x, size.y, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, texture.level(level).data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  texture.ReleasePixels();
  const TextureSampling s = texture.sampling();
  const GLint wrap = s.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  s.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  // A court floor seen at a glancing angle blurs to mush without anisotropic filtering.
  if (s.mipmaps && s.anisotropic && anisotropy > 1)
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(kept));
  return id;
}

GpuMesh Upload(const Mesh& mesh) {
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
               mesh.vertices().data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound here and unbound before another
  // index buffer is.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint16_t)),
               mesh.indices().data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices().size());
  return gpu;
}

}  // namespace

GpuCache::GpuCache() {
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps, and this texture has a single level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (extensions && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic")) {
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
    // A driver offering 16 is held to 8, one offering 4 keeps 4; without the extension the value
    // stays 1 and Upload skips the setting.
    maxAnisotropy_ = std::min(maxAnisotropy_, 8.0f);
  }
}

GpuCache::~GpuCache() {
  for (auto& [key, entry] : meshes_) Free(entry.gpu);
  for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.gpu);
  for (auto& [key, entry] : overlayTextures_) glDeleteTextures(1, &entry.gpu);
  glDeleteTextures(1, &white_);
}

void GpuCache::Free(GpuMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
}

const GpuMesh& GpuCache::MeshFor(const Mesh& mesh) {
  auto [it, added] = meshes_.try_emplace(&mesh);
  // An expired entry under a live mesh's address is an old mesh's: that memory was reused.
  if (!added && it->second.source.expired()) Free(it->second.gpu);
  // The mesh must be owned by a shared_ptr. Otherwise weak_from_this gives an empty pointer, the
  // entry counts as expired and every call uploads again.
  if (added || it->second.source.expired()) it->second = {mesh.weak_from_this(), Upload(mesh)};
  // Later insertions leave this reference valid, as a rehash does not move an unordered_map's
  // elements; a Sweep that erases the entry ends it.
  return it->second.gpu;
}

GLuint GpuCache::Find(Textures& textures, const Texture* texture, bool srgb) {
  if (!texture) return white_;
  auto [it, added] = textures.try_emplace(texture);
  if (!added && it->second.source.expired()) glDeleteTextures(1, &it->second.gpu);
  if (added || it->second.source.expired())
    it->second = {texture->weak_from_this(), Upload(*texture, maxAnisotropy_, srgb)};
  return it->second.gpu;
}

GLuint GpuCache::TextureFor(const Texture* texture) {
  return Find(textures_, texture, true);
}

GLuint GpuCache::OverlayTextureFor(const Texture* texture) {
  return Find(overlayTextures_, texture, false);
}

void GpuCache::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    Free(it->second.gpu);
    it = meshes_.erase(it);
  }
  for (Textures* textures : {&textures_, &overlayTextures_}) {
    for (auto it = textures->begin(); it != textures->end();) {
      if (!it->second.source.expired()) {
        ++it;
        continue;
      }
      glDeleteTextures(1, &it->second.gpu);
      it = textures->erase(it);
    }
  }
}

}  // namespace engine
