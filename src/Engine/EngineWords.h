#pragma once

#include <optional>
#include <string>

// The engine's ways that the framework reads and no interface of the engine offers: the words of the log
// lines that it recognises, and the formats of what the engine logs. Each is tried against the installed
// engine by the unit's tests (tests/unit/engine), so that an engine that words a line otherwise is found
// there and adapted here.
namespace engine
{
// Before a warning that the engine logs (LogManager::logWarning): "Warning: material M has no technique".
const char* const WARNING_PREFIX = "Warning: ";

// How the engine names a resource in its lines: between single quotes ("Program 'Demo/SkyFP' ...", a
// texture that fails to load).
std::string quoted(const std::string& name);

// What the engine says of a high-level program that does not build: "Program '<name>' is not supported:
// <the compiler's log>".
const char* const PROGRAM_PREFIX = "Program '";
const char* const NOT_SUPPORTED = "is not supported: ";
// What it says of each parameter that a script gives a program that did not build.
const char* const UNSET_PARAMETERS = "Named constants have not been initialised";

// The script compiler's message for a parameter that its program has no constant of: "Parameter called
// strength does not exist. ..."
const char* const MISSING_CONSTANT_PREFIX = "Parameter called ";
const char* const MISSING_CONSTANT_SUFFIX = " does not exist";
// The words of the reason a technique has no use for a pass's program that did not build: "... vertex
// program <name> cannot be used - compile error".
std::string unusableProgram(const std::string& name);

// The engine's line after it links a pass's GLSL programs: "<programs> GLSL link result : <the linker's
// log>", written for a link that worked too (with the driver's notes, such as samplers of two types on
// one unit).
const char* const LINK_RESULT = " GLSL link result : ";

// A script lexer's error as the engine logs it: "ScriptLexer - <what> at <file>:<line>".
struct LexerError
{
    std::string file;
    int line = 0;
    std::string what;
};
std::optional<LexerError> lexerError(const std::string& logLine);

// The driver's words, which the engine passes on as they are (Mesa's, on which the programs run): the
// compiler's mark before each of its messages, "0:19(18): error: " (source string, line, column, kind),
// and the linker's before each of its errors. The end-to-end tests of live editing compile and link
// programs for real and check what is said of them.
const char* const COMPILER_MARK = R"((\d+):(\d+)\(\d+\): (?:[a-z]+ )?(error|warning): )";
const char* const LINKER_ERROR_PREFIX = "error: ";
} // namespace engine
