#pragma once

#include "Problems.h"

#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
}

namespace live
{
class DependencyIndex;

// What the engine holds for the scene's media, as text that is the same for the same state however it
// was reached: a fresh start on some files and a program that took saves until it had the same files
// describe themselves alike, and a diff of two descriptions says what differs. Every list is sorted, and
// what differs between runs without meaning anything (addresses, handles, how often a resource loaded)
// is left out.
//
// One section a line "== <section>", then one item a line, indented by what it belongs to:
//   materials   each material's techniques (scheme, LOD), passes, the programs each pass runs (a
//               unified program with the delegate that the engine runs), their parameters with their
//               types and values, texture units (frames, cube faces, the sampler's settings or name)
//   programs    each program's language, source, settings and delegates
//   samplers    the named samplers, shared parameters: the shared parameter sets
//   entities    each part of each entity and the material it shows
//   problems    what live editing knows to be wrong, as said
//   index       what the dependency index holds, by file (DependencyIndex::describe)
std::string engineSnapshot(Ogre::SceneManager& scene, const std::vector<Problem>& problems,
                           DependencyIndex& index);
} // namespace live
