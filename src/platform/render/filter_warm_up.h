#pragma once

namespace engine {

class GpuCache;

// The software rasteriser sets up anisotropic filtering when a frame first samples with it,
// and that frame came ~25 ms later (a gameplay scene's first frame, at a start or after the
// menu); set up by this one-pixel draw while the renderer is made, it delays nothing we could
// measure. Leaves the framebuffer, program, vertex array, viewport and texture bindings as it
// found them.
void WarmTextureFiltering(GpuCache& cache);

}  // namespace engine
