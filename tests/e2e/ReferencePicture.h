#pragma once

// GoogleTest before the driver: the driver's sources use Xlib, whose macros break GoogleTest's names.
#include <gtest/gtest.h>

#include "Image.h"
#include "Wait.h"

#include "Pictures/Comparison.h"

#include <functional>
#include <string>

// Reference pictures: what a part of a window must look like, kept as PNGs in the source tree, compared as
// the programs compare their pictures: a picture matches when no more than `pixels` of its pixels differ
// from the reference by more than `channel` in a channel.
using Tolerance = pictures::Tolerance;

// Half the width and height, each pixel the mean of four: scene pictures are kept so, in small files, with
// the rasterizer's small differences along edges averaged.
e2e::Image halfSize(const e2e::Image& picture);

// Whether `picture` matches the reference named `name`. On a mismatch the picture and a picture of the
// difference (differing pixels red, the others the reference in grey) are written beside the test's
// output and named in the message. With DEMO_RENEW_REFERENCES=1 in the environment the picture becomes
// the reference instead (./scripts/gallery --references).
::testing::AssertionResult matchesReference(const e2e::Image& picture, const std::string& name,
                                            Tolerance tolerance);

// Takes pictures with `take` until one matches the reference or `timeout` has passed, and judges the last
// as matchesReference does: on a loaded machine the first frames that a program presents can come before
// its scene is drawn. While renewing, the one picture is taken a little later instead.
::testing::AssertionResult eventuallyMatchesReference(const std::function<e2e::Image()>& take,
                                                      const std::string& name, Tolerance tolerance,
                                                      e2e::milliseconds timeout);
