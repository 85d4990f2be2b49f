#pragma once

// GoogleTest before the driver: the driver's sources use Xlib, whose macros break GoogleTest's names.
#include <gtest/gtest.h>

#include "DemoRun.h"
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

// Tuned on Mesa's software rasterizer, which draws the same scene alike from run to run; a changed
// material, camera or light changes thousands of pixels.
const Tolerance SCENE_TOLERANCE{16, 200};
// Materials that move with the engine's clock have drifted by an amount that depends on the machine's
// load when the shot is taken: they are compared in blocks of 32 by 32 pixels of the window, where the
// drift averages out and their colours and where they show remain.
const Tolerance MOVING_TOLERANCE{24, 24};

// The scene's part of a picture of the window (clear of the overlay) as its reference keeps it: at half
// size, or where the material is `moving` with the engine's clock, in blocks of 32 by 32 pixels.
e2e::Image keptScene(const e2e::Image& window, bool moving);

// Whether the references are being made afresh (DEMO_RENEW_REFERENCES=1, ./scripts/gallery --references).
bool renewing();

// The run's program's window as its companion draws it at the shipped size, 1024 x 768, from the start
// camera: with the overlay and the details panel where `overlay`, at the panel's filtering `filtering`.
// References are made from these: the one way the programs make a picture.
e2e::Image drawnByCompanion(e2e::DemoRun& run, bool overlay, const std::string& filtering = "Bilinear");

// Whether `picture` matches the reference named `name`. On a mismatch the picture and a picture of the
// difference (differing pixels red, the others the reference in grey) are written beside the test's
// output and named in the message. While renewing the picture becomes the reference instead.
::testing::AssertionResult matchesReference(const e2e::Image& picture, const std::string& name,
                                            Tolerance tolerance);

// Takes pictures with `take` until one matches the reference or `timeout` has passed, and judges the last
// as matchesReference does: on a loaded machine the first frames that a program presents can come before
// its scene is drawn.
::testing::AssertionResult eventuallyMatchesReference(const std::function<e2e::Image()>& take,
                                                      const std::string& name, Tolerance tolerance,
                                                      e2e::milliseconds timeout);
