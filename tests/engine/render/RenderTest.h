#pragma once

#include "tests/support/FixtureAssetsTest.h"

namespace testing_support {

// An engine test whose assets are the render fixtures.
class RenderTest : public FixtureAssetsTest {
 protected:
  RenderTest() : FixtureAssetsTest("render") {}
};

}  // namespace testing_support
