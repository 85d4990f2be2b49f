#pragma once

#include <OgreMaterial.h>

#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
}

// Why a scene shows black or the engine's default where the user expected a material: said in a few words,
// as a shell suggests a mistyped command.
namespace hints
{

// The names of `candidates` closest to `name` by edit distance, closest first, at most three; none when
// nothing is close enough to be a slip of the keyboard, and none for a name of more than 256 bytes. Each
// candidate costs at most the length of the shorter name times the distance still worth knowing.
std::vector<std::string> closestNames(const std::string& name, const std::vector<std::string>& candidates);

// What to say of a name that no material has: "no material named "X"", then the materials that it may
// stand for ("did you mean ...?"), and a word on a blank at its end.
std::string unknownMaterial(const std::string& name);

// The materials that the scene's entities show which need light (lit passes in the technique the engine
// uses) where the scene has no light and black ambient light: they show black. Each named once.
std::vector<std::string> materialsLeftDark(Ogre::SceneManager& scene);

// Whether `pass` shows black without light: lit by the fixed pipeline, it gives off no light of its own
// (without lights it shows its emissive colour alone) and its texture units show the lit colour, not an
// environment map added to it or in its place; or it runs programs that take the scene's light.
bool needsLight(const Ogre::Pass& pass);

// Whether `material` shows black in `scene` for want of light.
bool leftDarkIn(Ogre::SceneManager& scene, const Ogre::MaterialPtr& material);

// The line that says so of one of them.
std::string leftDark(const std::string& material);

} // namespace hints
