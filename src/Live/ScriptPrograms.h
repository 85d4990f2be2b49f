#pragma once

#include <OgreGpuProgram.h>
#include <OgreScriptCompiler.h>

#include "Problems.h"

#include <string>
#include <vector>

namespace live
{
// A program as a script's abstract nodes or the engine's store define it: enough to find its constants.
struct ProgramSource
{
    std::string language;
    Ogre::GpuProgramType type = Ogre::GPT_FRAGMENT_PROGRAM;
    std::string file;
    // A unified program's delegates, in order.
    std::vector<std::string> delegates;
};

// The program definitions at the top of a script's abstract nodes, by name; abstract ones left out.
std::vector<std::pair<const Ogre::ObjectAbstractNode*, ProgramSource>>
programDefinitions(const Ogre::AbstractNodeList& nodes);

// Whether a block of that class names a program that a pass runs ("fragment_program_ref").
bool isProgramRef(const std::string& cls);

// The property of a program's node that names its source; null where it has none.
const Ogre::PropertyAbstractNode* sourceProperty(const Ogre::ObjectAbstractNode& program);

// Whether the engine builds programs of the language itself (the assembler's, say), which throws out of
// whatever loads one whose source it cannot find.
bool builtByTheEngine(const std::string& language);

// Takes out of the script's abstract nodes, before the engine translates them, each program that the
// engine builds itself whose source no location of `group` holds, and says it at the source's line.
// Returns the names of the programs taken out.
std::vector<std::string> dropProgramsWithoutSource(Ogre::AbstractNodeList& nodes, const std::string& group,
                                                   std::vector<Problem>& problems);
} // namespace live
