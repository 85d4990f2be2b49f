#pragma once

// The saves that the live fuzzer makes: each a file of the corpus rewritten from its original text in one
// of the ways that an editor, a half-done edit or a hostile user leaves a script or a shader. A save is
// written down as one line of text and made again from that line alone, so that a failing sequence can be
// kept in a file, replayed and shrunk.
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace live_fuzz
{
// The corpus: each file's name (its folder within the corpus and its own name) and original text.
using Texts = std::map<std::string, std::string>;

struct Save
{
    std::string kind;
    std::string file;
    // Where in the file (a byte, a line or a brace, by the kind) and a second number the kind may use.
    unsigned long at = 0;
    unsigned long amount = 0;
    // The file that an import or an include names.
    std::string other = "-";
};

// A kind of save: its name and how it rewrites a file's original text.
struct SaveKind
{
    const char* name;
    std::string (*apply)(const std::string& original, const Save& save);
};

// Every kind, in the order of their names in a sequence file.
const std::vector<SaveKind>& saveKinds();
const SaveKind* findKind(const std::string& name);

// The text that `save` writes.
std::string savedText(const Texts& originals, const Save& save);

// What a run saves: its kinds of save, and the corpus's files that it saves (an import or an include
// may name any).
struct Choice
{
    std::vector<std::string> kinds;
    std::vector<std::string> files;
};

// A random save of one of the chosen kinds to one of the chosen files.
Save randomSave(const Texts& originals, const Choice& choice, std::mt19937& random);

std::string describe(const Save& save);
std::optional<Save> parseSave(const std::string& line);

// Scripts take `import`, shaders `#include`.
bool isScript(const std::string& file);
} // namespace live_fuzz
