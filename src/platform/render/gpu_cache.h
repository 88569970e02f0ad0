#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/gl.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace engine {

struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

// Uploads meshes and textures on first use and keeps them while they live; a mesh or texture
// that is gone has its GL objects freed at the next sweep.
class GpuCache {
 public:
  GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;
  ~GpuCache();

  const GpuMesh& MeshFor(const Mesh& mesh);
  // A white texel stands in for no texture.
  GLuint TextureFor(const Texture* texture);
  // The same texture for the 2D overlay: its sRGB values sampled as they are stored.
  GLuint OverlayTextureFor(const Texture* texture);
  // Frees what belongs to meshes and textures that no longer exist.
  void Sweep();
  // Whether textures that ask for anisotropic filtering get it here.
  bool filtersAnisotropically() const { return maxAnisotropy_ > 1; }

 private:
  template <class T, class G>
  struct Entry {
    std::weak_ptr<const T> source;
    G gpu;
  };
  using Textures = std::unordered_map<const Texture*, Entry<Texture, GLuint>>;
  static void Free(GpuMesh& mesh);
  GLuint Find(Textures& textures, const Texture* texture, bool srgb);

  std::unordered_map<const Mesh*, Entry<Mesh, GpuMesh>> meshes_;
  Textures textures_;
  Textures overlayTextures_;
  GLuint white_ = 0;
  float maxAnisotropy_ = 1;
};

}  // namespace engine
