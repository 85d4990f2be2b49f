/*
 * Writes the engine's materials, programs, samplers, shared parameters, entities, known problems
 * and dependency index as one indented text. engineSnapshot calls the describe functions in a
 * fixed order, and each appends to the same Lines object, passing a greater depth to the helpers
 * for what is nested. Resources, entities, settings and problems are sorted before they are
 * written, because the order they arrive in carries no meaning. Techniques, passes and texture
 * units keep the engine's order, because there the order is part of the state.
 */
#include "EngineSnapshot.h"

#include "DependencyIndex.h"
#include "ScriptDefinitions.h"

#include <OgreEntity.h>
#include <OgreGpuProgramManager.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreStringConverter.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreUnifiedHighLevelGpuProgram.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace live
{
namespace
{
// This table and the three below are indexed directly by the engine's enum values with no bounds
// check. Entries must keep the engine's order, and a value added to an enum needs its entry at the
// same position.
const char* const PROGRAM_TYPES[] = {"vertex", "fragment", "geometry", "domain", "hull", "compute"};
const char* const FILTERS[] = {"none", "point", "linear", "anisotropic"};
const char* const ADDRESSING[] = {"wrap", "mirror", "clamp", "border"};
// The engine's texture types count from 1, so slot 0 only fills the place and "2d" sits at index
// 2.
const char* const TEXTURE_TYPES[] = {"", "1d", "2d", "3d", "cubic", "2darray", "2drect", "external"};

// Lines indented by what they belong to.
class Lines
{
public:
    void section(const std::string& name) { mText << "== " << name << "\n"; }
    // Indents by two spaces a level, so depth 2 gives four. The depth must not be negative, since
    // it becomes an unsigned length.
    void add(int depth, const std::string& line) { mText << std::string(2 * depth, ' ') << line << "\n"; }
    std::string text() const { return mText.str(); }

private:
    std::ostringstream mText;
};

// Puts a space before each value but the first, so 1, 0.5, 0 gives "1 0.5 0", and a count of 0
// gives an empty string without touching the pointer. Floats are written with the stream's default
// six significant digits, so smaller differences do not show.
template <class T> std::string joined(const T* values, size_t count)
{
    std::ostringstream out;
    for (size_t i = 0; i < count; ++i)
        out << (i ? " " : "") << values[i];
    return out.str();
}

std::string typeName(Ogre::GpuConstantType type)
{
    static const std::map<Ogre::GpuConstantType, const char*> names{
        {Ogre::GCT_FLOAT1, "float"},
        {Ogre::GCT_FLOAT2, "float2"},
        {Ogre::GCT_FLOAT3, "float3"},
        {Ogre::GCT_FLOAT4, "float4"},
        {Ogre::GCT_MATRIX_4X4, "matrix4x4"},
        {Ogre::GCT_INT1, "int"},
        {Ogre::GCT_INT2, "int2"},
        {Ogre::GCT_INT3, "int3"},
        {Ogre::GCT_INT4, "int4"},
        {Ogre::GCT_SAMPLER2D, "sampler2D"},
        {Ogre::GCT_SAMPLERCUBE, "samplerCube"},
    };
    const auto found = names.find(type);
    // A type outside the table is written by its number, so two unlisted types still read
    // differently.
    return found == names.end() ? "type " + std::to_string(type) : found->second;
}

std::string colour(const Ogre::ColourValue& c)
{
    // The four components lie one after another as red, green, blue and alpha, which lets them be
    // read as an array.
    return joined(c.ptr(), 4);
}

// Resources of a manager, by group and name.
template <class T> std::vector<std::shared_ptr<T>> sortedResources(Ogre::ResourceManager& manager)
{
    std::vector<std::shared_ptr<T>> found;
    auto all = manager.getResourceIterator();
    while (all.hasMoreElements())
        found.push_back(Ogre::static_pointer_cast<T>(all.getNext()));
    // The manager's iteration order is not stable enough to compare. The group comes first, since
    // the same name may exist in two groups, and std::tie compares the strings by reference
    // without copying them.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b)
              { return std::tie(a->getGroup(), a->getName()) < std::tie(b->getGroup(), b->getName()); });
    return found;
}

// The values of one named constant, or the engine's value that it follows.
std::string constantValue(const Ogre::GpuProgramParameters& params, const std::string& name,
                          const Ogre::GpuConstantDefinition& def)
{
    // Must be tested before the values are read: the buffer of an automatic constant holds
    // whatever the engine last wrote for a frame, which would differ from one snapshot to the
    // next. The binding and its extra number are written instead.
    if (const auto* automatic = params.findAutoConstantEntry(name))
    {
        const auto* meaning = Ogre::GpuProgramParameters::getAutoConstantDefinition(automatic->paramType);
        return "auto " + (meaning ? meaning->name : std::string("?")) + " " + std::to_string(automatic->data);
    }
    // Counts single numbers, not elements: an array of two 4x4 matrices gives 16 * 2 = 32.
    const size_t count = def.elementSize * def.arraySize;
    if (def.isFloat())
        return joined(params.getFloatPointer(def.physicalIndex), count);
    // A sampler constant stores the index of its texture unit, so it is read as an integer.
    if (def.isInt() || def.isSampler())
        return joined(params.getIntPointer(def.physicalIndex), count);
    // Other base types, such as doubles, get no values, but the caller's line still gives their
    // name, type and array size.
    return "";
}

void describeParameters(Lines& lines, int depth, const Ogre::GpuProgramParameters& params)
{
    if (params.hasNamedParameters())
    {
        // The engine keeps these definitions in a map ordered by name, so they need no sorting
        // here.
        for (const auto& [name, def] : params.getConstantDefinitions().map)
        {
            // The engine lists each element of an array again under "name[i]".
            if (name.find('[') != std::string::npos)
                continue;
            lines.add(depth, "param " + name + " " + typeName(def.constType) + "[" +
                                 std::to_string(def.arraySize) + "] " + constantValue(params, name, def));
        }
    }
    for (const auto& usage : params.getSharedParameters())
        lines.add(depth, "shared " + usage.getName());
}

// The engine leaves this one uninitialised in programs that are not compute programs.
const char* const UNSET_SETTING = "compute_group_dimensions";

// Reads settings through the engine's generic parameter interface, so it works for any program
// language without knowing the program's class.
void describeSettings(Lines& lines, int depth, const Ogre::GpuProgram& program)
{
    std::vector<std::string> settings;
    for (const Ogre::ParameterDef& setting : program.getParameters())
    {
        if (setting.name == UNSET_SETTING && program.getType() != Ogre::GPT_COMPUTE_PROGRAM)
            continue;
        const std::string value = program.getParameter(setting.name);
        // A setting with an empty value is left out altogether.
        if (!value.empty())
            settings.push_back(setting.name + " " + value);
    }
    // Sorted as whole "name value" lines, so the order in which a program class declares its
    // settings does not matter.
    std::sort(settings.begin(), settings.end());
    for (const std::string& setting : settings)
        lines.add(depth, "set " + setting);
}

// A unified program is run as the delegate that the engine chose, or nothing where none is supported.
const Ogre::GpuProgram* runAs(const Ogre::GpuProgram& program)
{
    const auto* unified = dynamic_cast<const Ogre::UnifiedHighLevelGpuProgram*>(&program);
    if (!unified)
        return &program;
    // The pointer may be null, and it is borrowed: the delegate belongs to the engine, so it must
    // not be kept beyond the description.
    return unified->_getDelegate().get();
}

// Writes one line for the program in this slot and its parameters a level deeper. A unified
// program Lit with delegate LitGLSL gives "vertex_program Lit runs LitGLSL", while an ordinary
// program gives just "vertex_program Lit".
void describePassProgram(Lines& lines, int depth, const Ogre::Pass& pass, Ogre::GpuProgramType type)
{
    const std::string& name = pass.getGpuProgramName(type);
    // Returns before the program and its parameters are asked for, as a pass has neither for a
    // type it does not use.
    if (name.empty())
        return;
    std::string line = std::string(PROGRAM_TYPES[type]) + "_program " + name;
    const Ogre::GpuProgramPtr& program = pass.getGpuProgram(type);
    const Ogre::GpuProgram* run = program ? runAs(*program) : nullptr;
    // runAs gives an ordinary program back unchanged, so a differing pointer means a unified one.
    // Null then means that no delegate was chosen, which is written out rather than dropped.
    if (program && run != program.get())
        line += " runs " + (run ? run->getName() : std::string("no delegate"));
    lines.add(depth, line);
    describeParameters(lines, depth + 1, *pass.getGpuProgramParameters(type));
}

std::string samplerName(const Ogre::SamplerPtr& sampler)
{
    for (const auto& [name, named] : namedSamplers())
    {
        // Compares identity, not settings: a unit whose own sampler merely has the same settings
        // as a named one gets no name.
        if (named == sampler)
            return name;
    }
    return "";
}

void describeSampler(Lines& lines, int depth, const Ogre::TextureUnitState& unit)
{
    const std::string named = samplerName(unit.getSampler());
    const auto& address = unit.getTextureAddressingMode();
    // A sampler without a name is written as "own", since its address would change between runs.
    // The three filters come in the order minification, magnification, mipmap, and the address
    // modes in the order u, v, w.
    lines.add(depth, std::string("sampler ") + (named.empty() ? "own" : named) + " filtering " +
                         FILTERS[unit.getTextureFiltering(Ogre::FT_MIN)] + " " +
                         FILTERS[unit.getTextureFiltering(Ogre::FT_MAG)] + " " +
                         FILTERS[unit.getTextureFiltering(Ogre::FT_MIP)] + " address " +
                         ADDRESSING[address.u] + " " + ADDRESSING[address.v] + " " + ADDRESSING[address.w] +
                         " anisotropy " + std::to_string(unit.getTextureAnisotropy()));
}

// Describes one texture unit: its frames, then the colour operation, then the sampler. The frame
// count and duration are written only for an animated unit, that is, one with more than one frame.
void describeUnit(Lines& lines, int depth, const Ogre::TextureUnitState& unit)
{
    lines.add(depth, "texture_unit " + unit.getName() + " " + TEXTURE_TYPES[unit.getTextureType()] +
                         (unit.getNumFrames() > 1 ? " frames " + std::to_string(unit.getNumFrames()) : ""));
    for (unsigned int frame = 0; frame < unit.getNumFrames(); ++frame)
        lines.add(depth + 1, "texture " + unit.getFrameTextureName(frame));
    if (unit.getNumFrames() > 1)
        lines.add(depth + 1, "duration " + Ogre::StringConverter::toString(unit.getAnimationDuration()));
    const Ogre::LayerBlendModeEx& blend = unit.getColourBlendMode();
    // The operation and its two sources are written as the engine's enum numbers, followed by the
    // two manual colours.
    lines.add(depth + 1, "colour_op " + std::to_string(blend.operation) + " " +
                             std::to_string(blend.source1) + " " + std::to_string(blend.source2) + " " +
                             colour(blend.colourArg1) + " / " + colour(blend.colourArg2));
    describeSampler(lines, depth + 1, unit);
}

void describePass(Lines& lines, int depth, const Ogre::Pass& pass)
{
    lines.add(depth, "pass " + pass.getName());
    lines.add(depth + 1, std::string("lighting ") + (pass.getLightingEnabled() ? "on" : "off") + " ambient " +
                             colour(pass.getAmbient()) + " diffuse " + colour(pass.getDiffuse()));
    // Tries every program type the engine has. Types the pass does not use add no line.
    for (int type = 0; type < Ogre::GPT_COUNT; ++type)
        describePassProgram(lines, depth + 1, pass, Ogre::GpuProgramType(type));
    // Units stay in order because their position is the index by which sampler parameters refer to
    // them.
    for (const Ogre::TextureUnitState* unit : pass.getTextureUnitStates())
        describeUnit(lines, depth + 1, *unit);
}

void describeMaterials(Lines& lines)
{
    lines.section("materials");
    for (const auto& material : sortedResources<Ogre::Material>(Ogre::MaterialManager::getSingleton()))
    {
        lines.add(0, "material " + material->getName() + " in " + material->getGroup() + " from " +
                         material->getOrigin());
        // Not sorted: the order of techniques and passes affects what is drawn, so a change in it
        // has to show up as a difference.
        for (const Ogre::Technique* technique : material->getTechniques())
        {
            lines.add(1, "technique " + technique->getName() + " scheme " + technique->getSchemeName() +
                             " lod " + std::to_string(technique->getLodIndex()));
            for (const Ogre::Pass* pass : technique->getPasses())
                describePass(lines, 2, *pass);
        }
    }
}

// Writes type, name, group, origin and language on one line, with the source file only if there is
// one, then settings and delegate beneath. Parameter values are not repeated here, since they are
// written for each pass that runs the program.
void describeProgram(Lines& lines, const Ogre::GpuProgram& program)
{
    lines.add(0, std::string(PROGRAM_TYPES[program.getType()]) + "_program " + program.getName() + " in " +
                     program.getGroup() + " from " + program.getOrigin() + " " + program.getLanguage() +
                     (program.getSourceFile().empty() ? "" : " source " + program.getSourceFile()));
    describeSettings(lines, 1, program);
    // Only a unified program gets a "runs" line, and it gets one even without a delegate, so
    // losing the last supported delegate is visible.
    if (const auto* unified = dynamic_cast<const Ogre::UnifiedHighLevelGpuProgram*>(&program))
    {
        const Ogre::GpuProgram* run = unified->_getDelegate().get();
        lines.add(1, "runs " + (run ? run->getName() : std::string("no delegate")));
    }
}

void describePrograms(Lines& lines)
{
    lines.section("programs");
    // High-level programs are kept by both managers: each is said once.
    std::map<std::string, const Ogre::GpuProgram*> programs;
    // The casts give both managers one common pointer type, which the braced list needs in order
    // to be looped over.
    for (auto* manager :
         {static_cast<Ogre::ResourceManager*>(Ogre::GpuProgramManager::getSingletonPtr()),
          static_cast<Ogre::ResourceManager*>(Ogre::HighLevelGpuProgramManager::getSingletonPtr())})
    {
        // The key of group and name both removes repeats and sorts: the same key met in the second
        // manager replaces the first entry. The map holds plain pointers, which stay valid because
        // the managers keep the programs alive, so nothing may be removed from them before the
        // loop below ends.
        for (const auto& program : sortedResources<Ogre::GpuProgram>(*manager))
            programs[program->getGroup() + "/" + program->getName()] = program.get();
    }
    for (const auto& entry : programs)
        describeProgram(lines, *entry.second);
}

void describeNamed(Lines& lines)
{
    lines.section("samplers");
    for (const auto& [name, sampler] : namedSamplers())
    {
        lines.add(0, "sampler " + name + " filtering " + FILTERS[sampler->getFiltering(Ogre::FT_MIN)] + " " +
                         FILTERS[sampler->getFiltering(Ogre::FT_MAG)] + " " +
                         FILTERS[sampler->getFiltering(Ogre::FT_MIP)] + " address " +
                         ADDRESSING[sampler->getAddressingMode().u] + " anisotropy " +
                         std::to_string(sampler->getAnisotropy()));
    }
    lines.section("shared parameters");
    for (const auto& [name, set] : sharedParameterSets())
    {
        lines.add(0, "shared_params " + name);
        for (const auto& [constant, def] : set->getConstantDefinitions().map)
        {
            const size_t count = def.elementSize * def.arraySize;
            // A shared set has no automatic constants, so its stored values can be written
            // directly, unlike in constantValue.
            const std::string values = def.isFloat() ? joined(set->getFloatPointer(def.physicalIndex), count)
                                                     : joined(set->getIntPointer(def.physicalIndex), count);
            lines.add(1, "param " + constant + " " + typeName(def.constType) + "[" +
                             std::to_string(def.arraySize) + "] " + values);
        }
    }
}

void describeEntities(Lines& lines, Ogre::SceneManager& scene)
{
    lines.section("entities");
    // Orders the entities by name, since the scene's own container promises no useful order. The
    // pointers are borrowed from the scene.
    std::map<std::string, const Ogre::Entity*> entities;
    // The cast is unchecked and relies on the factory type name, which limits the list to
    // entities.
    for (const auto& object : scene.getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME))
        entities[object.first] = static_cast<const Ogre::Entity*>(object.second);
    for (const auto& [name, entity] : entities)
    {
        lines.add(0, "entity " + name + " mesh " + entity->getMesh()->getName());
        // Parts are numbered by sub-entity index, so the same part keeps its number for the same
        // mesh.
        for (size_t i = 0; i < entity->getNumSubEntities(); ++i)
        {
            const Ogre::MaterialPtr& shown = entity->getSubEntity(i)->getMaterial();
            // The group is written with the material's name, since materials of the same name in
            // two groups would otherwise look alike.
            lines.add(1,
                      "part " + std::to_string(i) + " shows " +
                          (shown ? shown->getName() + " in " + shown->getGroup() : std::string("nothing")));
        }
    }
}

void describeProblems(Lines& lines, const std::vector<Problem>& problems)
{
    lines.section("problems");
    std::vector<std::string> said;
    for (const Problem& problem : problems)
        said.push_back(problem.diagnostic());
    // Sorting must come before the erase, because std::unique removes only equal neighbours: b, a,
    // b becomes a, b, b and then a, b. A problem reported several times is thus written once.
    std::sort(said.begin(), said.end());
    said.erase(std::unique(said.begin(), said.end()), said.end());
    for (const std::string& line : said)
        lines.add(0, line);
}

void describeIndex(Lines& lines, DependencyIndex& index)
{
    lines.section("index");
    // Files and items are written in the order that describe() gives them, with no sorting here.
    for (const auto& [file, items] : index.describe())
    {
        lines.add(0, file);
        for (const std::string& item : items)
            lines.add(1, item);
    }
}
} // namespace

// The order of these calls is part of the format: two snapshots can be compared line by line only
// if both were written with the same order of sections.
std::string engineSnapshot(Ogre::SceneManager& scene, const std::vector<Problem>& problems,
                           DependencyIndex& index)
{
    Lines lines;
    describeMaterials(lines);
    describePrograms(lines);
    describeNamed(lines);
    describeEntities(lines, scene);
    describeProblems(lines, problems);
    describeIndex(lines, index);
    return lines.text();
}
} // namespace live
