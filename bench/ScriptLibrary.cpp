/*
 * Generates the material scripts of a library as text and writes them to a folder. A script's
 * index alone decides its kind, its names and its colours, which is why repeated writes give equal
 * files. The script builder picks one of three kinds of material, and the kinds that define a pass
 * of their own share one wrapper for the nesting around it. The parent script's text can also be
 * had alone, in another colour, so that a caller can save it again.
 */
#include "ScriptLibrary.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace library
{
namespace
{
const char* const SHARED_PROGRAM = "Library/SharedFP";
const char* const SHARED_FILE = "library_shared.program";
const char* const SHARED_SOURCE = "LibraryShared.frag";

// Which scripts import the parent, and which run the shared program: one in ten each, spread out.
bool inherits(int script)
{
    // Script 0 inherits, so even the smallest library has an importer, and INHERITING_MATERIAL
    // counts on it.
    return script % 10 == 0;
}

bool runsShared(int script)
{
    // The remainder must differ from that of inherits: of scripts 0 to 9, 0 inherits, 5 runs the
    // shared program and the other eight are fixed-function.
    return script % 10 == 5;
}

void writeFile(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // A failed open makes the insertion fail as well, so one check covers both.
    if (!(out << text))
        throw std::runtime_error("cannot write " + file.string());
}

std::string scriptName(int script)
{
    std::ostringstream name;
    // The width is a minimum: 7 becomes "0007", while 12345 keeps its five digits.
    name << std::setw(4) << std::setfill('0') << script;
    return name.str();
}

// A colour of the library, different from script to script and never the benchmarks' probe colours.
std::string shade(int script, int material)
{
    std::ostringstream rgb;
    // Red stays within 0.20 to 0.60, green within 0.30 to 0.60 and blue within 0.20 to 0.50, away
    // from pure colours. Script 8, material 2 gives "0.50 0.50 0.25".
    rgb << std::fixed << std::setprecision(2) << 0.2 + 0.1 * (script % 5) << " " << 0.3 + 0.1 * material
        << " " << 0.2 + 0.05 * (script % 7);
    return rgb.str();
}

// Sets no colour of its own, so a change of the parent's colour shows in this material.
std::string inheritingMaterial(const std::string& name)
{
    return "material " + name + " : " + PARENT_MATERIAL +
           "\n"
           "{\n"
           "    receive_shadows off\n"
           "}\n";
}

// A texture unit that gives the colour "r g b", with no texture.
std::string colourUnit(const std::string& rgb)
{
    // source1 puts out the first source, src_manual, whose value is the colour at the end of the
    // line; src_current does not affect the result.
    return "            texture_unit\n"
           "            {\n"
           "                colour_op_ex source1 src_manual src_current " +
           rgb +
           "\n"
           "            }\n";
}

// A material of one technique of one pass, its pass's properties given as lines at the pass's depth.
std::string onePassMaterial(const std::string& name, const std::string& pass)
{
    // The pass text must end with a newline, or the closing brace would land on its last
    // property's line.
    return "material " + name +
           "\n"
           "{\n"
           "    technique\n"
           "    {\n"
           "        pass\n"
           "        {\n" +
           pass +
           "        }\n"
           "    }\n"
           "}\n";
}

std::string sharedProgramMaterial(const std::string& name, const std::string& rgb)
{
    // The tint replaces the default from sharedProgram; the trailing 1 is the fourth component of
    // the float4, as rgb holds three.
    return onePassMaterial(name, std::string("            fragment_program_ref ") + SHARED_PROGRAM +
                                     "\n"
                                     "            {\n"
                                     "                param_named tint float4 " +
                                     rgb +
                                     " 1\n"
                                     "            }\n");
}

std::string fixedFunctionMaterial(const std::string& name, const std::string& rgb)
{
    return onePassMaterial(name, "            ambient 0.2 0.2 0.2\n"
                                 "            diffuse " +
                                     rgb +
                                     "\n"
                                     "            specular 0.1 0.1 0.1 8\n"
                                     "            cull_hardware none\n" +
                                     colourUnit(rgb));
}

std::string script(int index)
{
    std::ostringstream text;
    text << "// Library script " << index << "\n";
    if (inherits(index))
        text << "import " << PARENT_MATERIAL << " from \"" << PARENT_FILE << "\"\n";
    for (int m = 0; m < MATERIALS_PER_SCRIPT; ++m)
    {
        // Script 0's first material becomes "Library/0000/0", which INHERITING_MATERIAL spells
        // out, so the two must change together.
        const std::string name = "Library/" + scriptName(index) + "/" + std::to_string(m);
        text << "\n";
        if (inherits(index))
            text << inheritingMaterial(name);
        else if (runsShared(index))
            text << sharedProgramMaterial(name, shade(index, m));
        else
            text << fixedFunctionMaterial(name, shade(index, m));
    }
    return text.str();
}

std::string sharedProgram()
{
    // The source is a bare file name, which write creates in the same folder as this program
    // script.
    return std::string("fragment_program ") + SHARED_PROGRAM +
           " glsl\n"
           "{\n"
           "    source " +
           SHARED_SOURCE +
           "\n"
           "    default_params\n"
           "    {\n"
           "        param_named tint float4 1 1 1 1\n"
           "    }\n"
           "}\n";
}

// The uniform's name must match the param_named lines in sharedProgram and sharedProgramMaterial.
const char* const SHARED_SHADER = "uniform vec4 tint;\n"
                                  "\n"
                                  "void main()\n"
                                  "{\n"
                                  "    gl_FragColor = tint;\n"
                                  "}\n";
} // namespace

std::string parentScript(const std::string& rgb)
{
    return "// The parent of one script in ten of the library.\n" +
           onePassMaterial(PARENT_MATERIAL, "            lighting off\n" + colourUnit(rgb));
}

void write(const fs::path& folder, int scripts)
{
    fs::create_directories(folder);
    // Returns only after the folder is made, so an empty library still has one.
    if (scripts == 0)
        return;
    // Pure green is the colour that the save benchmark first looks for on the screen and goes back
    // to between saves.
    writeFile(folder / PARENT_FILE, parentScript("0 1 0"));
    writeFile(folder / SHARED_FILE, sharedProgram());
    writeFile(folder / SHARED_SOURCE, SHARED_SHADER);
    for (int i = 0; i < scripts; ++i)
        writeFile(folder / ("library_" + scriptName(i) + ".material"), script(i));
}

int importersOf(int scripts)
{
    // Rounds up because script 0 already imports: 1 and 10 scripts give 1, 11 give 2, and 0 give
    // 0. Must agree with inherits.
    return (scripts + 9) / 10;
}
} // namespace library
