/*
 * Checks that an engine can be built and that a new object without a parent is active.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"

TEST(CoreSmoke, Builds) {
  engine::Engine e;
  auto& o = e.CreateObject("a");
  EXPECT_TRUE(o.activeInHierarchy());
}
