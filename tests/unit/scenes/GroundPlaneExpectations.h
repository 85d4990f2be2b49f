#pragma once

// Checks, as test expectations, that the mesh "plane" of the floor and water scenes exists in the
// default group with its size, height, facing, segments and texture tiling.
void expectGroundPlaneMesh();
