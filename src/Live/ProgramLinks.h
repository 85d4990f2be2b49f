#pragma once

#include "Problems.h"

#include <OgreGpuProgram.h>
#include <OgrePass.h>

#include <string>
#include <vector>

// The programs that a pass really links. The render system compiles no `unified` program: it compiles
// the delegate that the program picks, and links with each program the texts of the programs that it
// `attach`es. Whatever is keyed by a program's name (its checks, its dependents, its reloads) is keyed
// by these.
namespace live
{
// The program compiled for `program`: itself, or for a unified program the delegate that the engine
// picks, through unified programs that delegate to unified ones; null where it picks none.
Ogre::GpuProgramPtr compiledProgram(const Ogre::GpuProgramPtr& program);

// Whether `program` is a unified program, which only names others.
bool isUnified(const Ogre::GpuProgram& program);

// The names that a unified program delegates to, in its script's order; none for another program.
std::vector<std::string> delegateNames(const Ogre::GpuProgram& program);

// The names of the programs whose text `program` links with its own (`attach`).
std::vector<std::string> attachedNames(const Ogre::GpuProgram& program);

// What linking `program` compiles: its compiled program first, then the programs that it attaches, at
// any remove, each once; none where there is no compiled program.
std::vector<Ogre::GpuProgramPtr> linkedPrograms(const Ogre::GpuProgramPtr& program);

// The programs that `pass` links together, each once: the vertex program's compiled program and what it
// attaches, then the fragment program's. None for a pass that links no vertex and fragment program
// alone, or whose unified program has none to run.
std::vector<Ogre::GpuProgramPtr> programsLinkedBy(const Ogre::Pass& pass);

// The names that the programs of `pass` stand for: their own, every delegate's (a renamed one too) and
// the names of the programs that their compiled programs attach.
std::vector<std::string> namesLinkedBy(const Ogre::Pass& pass);

// The programs that take one of `programs` into their own: the unified programs that delegate to one and
// the programs that attach one, at any remove.
std::vector<Ogre::GpuProgramPtr> programsLinking(const std::vector<std::string>& programs);

// A unified program keeps the delegate that it picked, that very object, until it is given its delegates
// again: the unified programs that delegate to one of `programs` at any remove choose anew, so that they
// pick the programs defined by those names now.
void chooseDelegatesAgain(const std::vector<std::string>& programs);

// Every unified program that the scripts define.
std::vector<Ogre::GpuProgramPtr> unifiedPrograms();

// Whether a unified program runs none of its delegates only because they fail to compile from their
// files as they are now (through unified delegates at any remove): every one that it names is defined,
// of its type. Its script's text is then as sound as a fresh start would find it.
bool delegatesFailToCompile(const Ogre::GpuProgramPtr& program);

// What is wrong with a unified program whose delegates are all missing or unsupported, at its line of
// its script; none where the engine picks one.
std::vector<Problem> delegateProblems(const Ogre::GpuProgramPtr& program);
} // namespace live
