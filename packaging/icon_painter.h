#pragma once

#include <cstdint>
#include <vector>

namespace packaging {

// The program's icon: a basketball with its seams and a dark rim on a clear ground, lit from
// the upper left. size x size RGBA8 pixels (straight alpha), top row first, every edge
// antialiased, so each icon size is painted at its own resolution rather than scaled.
std::vector<uint8_t> PaintIcon(int size);

}  // namespace packaging
