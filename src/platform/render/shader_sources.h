#pragma once

namespace engine::shaders {

// GLSL ES 3.00, so the same shaders run on phones.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// One triangle over the viewport, sampling a texture at a slant.
extern const char* const kFilterWarmUpVertex;
extern const char* const kFilterWarmUpFragment;

}  // namespace engine::shaders
