#pragma once

#include "Includes.h"
#include "ScriptFile.h"

#include <OgreGpuProgram.h>
#include <OgreMaterial.h>

#include <string>
#include <vector>

// Which of the engine's resources a saved file concerns, found by the file's name (the name a script
// or a program gives it).
namespace live
{
// Reads a file as the engine does for a resource of `group`.
ReadFile sourceReader(const std::string& group);

// Whether `source`, or a file that it includes, directly or not, is `file`.
bool pullsIn(const std::string& source, const std::string& group, const std::string& file);

// A material script or a program script: the engine defines materials and programs from it.
bool isScript(const std::string& file);

// The programs built so far (loaded, or failed to compile) whose source is `file` or pulls it in with
// #include, directly or through other included files. Sources are read only here, once a file changed.
std::vector<Ogre::GpuProgramPtr> programsFrom(const std::string& file);

// All the programs built so far.
std::vector<Ogre::GpuProgramPtr> builtPrograms();

// The scripts that define `programs`, each once (a program made in code has none).
std::vector<ScriptFile> scriptsDefining(const std::vector<Ogre::GpuProgramPtr>& programs);

// The scripts that define `programs`, and those whose materials run a program that one of those defines,
// at any remove: what reading the first again reads again.
std::vector<ScriptFile> scriptsBuilding(const std::vector<Ogre::GpuProgramPtr>& programs);

// The scripts whose materials run one of `programs` (by name, through unified programs and attachments):
// they copied the programs' default parameters when they were read; and those that define a program
// taking one of them into its own (ProgramLinks).
std::vector<ScriptFile> scriptsRunning(const std::vector<std::string>& programs);

// The programs built so far that `scripts` define.
std::vector<Ogre::GpuProgramPtr> programsBuiltBy(const std::vector<ScriptFile>& scripts);

// The programs that a script defines in a group, by name.
std::vector<std::string> programsDefinedBy(const std::string& script, const std::string& group);

// The materials with a pass that runs one of `programs` (by name: a redefined program is a new object),
// themselves, as the delegate of a unified program or attached to another.
std::vector<Ogre::MaterialPtr> materialsRunning(const std::vector<std::string>& programs);

// Chooses the material's techniques again from what its programs can do now, and loads it if it was.
void rebuild(Ogre::Material& material);
} // namespace live
