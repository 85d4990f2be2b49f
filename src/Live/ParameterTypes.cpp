/*
 * Decides whether a script's parameter fits a constant by reducing both to a buffer and a number
 * of values. scriptTypeOf reads the script's word, bufferOf the engine's type, and
 * parameterMismatch compares the two; the other functions only put the answer into words. An
 * unknown type on either side yields Buffer::None, which ends the comparison without a complaint.
 */
#include "ParameterTypes.h"

#include <cctype>
#include <map>

namespace live
{
namespace
{
using Ogre::GpuConstantType;

// The buffers of the engine's parameters.
enum class Buffer
{
    Floats,
    Doubles,
    Integers,
    None
};

Buffer bufferOf(GpuConstantType type)
{
    switch (Ogre::GpuConstantDefinition::getBaseType(type))
    {
    case Ogre::BCT_FLOAT:
        return Buffer::Floats;
    case Ogre::BCT_DOUBLE:
        return Buffer::Doubles;
    case Ogre::BCT_INT:
    case Ogre::BCT_UINT:
    case Ogre::BCT_BOOL:
    case Ogre::BCT_SAMPLER:
        return Buffer::Integers;
    // Base types not listed above are never reported as a mismatch.
    default:
        return Buffer::None;
    }
}

// What a type word asks for: the buffer written to and how many values go there. The defaults
// stand for a word that is not recognised.
struct ScriptType
{
    Buffer buffer = Buffer::None;
    size_t count = 0;
};

// "float", "float4", "int3", "uint", "double2", "bool", "matrix4x4".
ScriptType scriptTypeOf(const std::string& word)
{
    // Matched whole, because no base in the table below begins it; 4 by 4 makes 16 values.
    if (word == "matrix4x4")
        return {Buffer::Floats, 16};
    // No base is the beginning of another ("uint" does not start with "int"), so the order in
    // which the map is walked does not matter.
    static const std::map<std::string, Buffer> BASES = {{"float", Buffer::Floats},
                                                        {"double", Buffer::Doubles},
                                                        {"int", Buffer::Integers},
                                                        {"uint", Buffer::Integers},
                                                        {"bool", Buffer::Integers}};
    for (const auto& [base, buffer] : BASES)
    {
        if (word.compare(0, base.size(), base) != 0)
            continue;
        const std::string digits = word.substr(base.size());
        if (digits.empty())
            return {buffer, 1};
        // With at most two characters, testing the first and the last tests them all, so stoi
        // cannot fail. "float4" gives 4 and "float16" gives 16; "float4x4" leaves "4x4", which is
        // too long, and ends as unknown.
        if (digits.size() <= 2 && std::isdigit(static_cast<unsigned char>(digits[0])) &&
            std::isdigit(static_cast<unsigned char>(digits.back())))
            return {buffer, size_t(std::stoi(digits))};
    }
    return {};
}

// The constant's type in the shading language's words.
std::string glslName(GpuConstantType type)
{
    static const std::map<GpuConstantType, const char*> NAMES = {
        {Ogre::GCT_FLOAT1, "float"},
        {Ogre::GCT_FLOAT2, "vec2"},
        {Ogre::GCT_FLOAT3, "vec3"},
        {Ogre::GCT_FLOAT4, "vec4"},
        {Ogre::GCT_MATRIX_2X2, "mat2"},
        {Ogre::GCT_MATRIX_2X3, "mat2x3"},
        {Ogre::GCT_MATRIX_2X4, "mat2x4"},
        {Ogre::GCT_MATRIX_3X2, "mat3x2"},
        {Ogre::GCT_MATRIX_3X3, "mat3"},
        {Ogre::GCT_MATRIX_3X4, "mat3x4"},
        {Ogre::GCT_MATRIX_4X2, "mat4x2"},
        {Ogre::GCT_MATRIX_4X3, "mat4x3"},
        {Ogre::GCT_MATRIX_4X4, "mat4"},
        {Ogre::GCT_INT1, "int"},
        {Ogre::GCT_INT2, "ivec2"},
        {Ogre::GCT_INT3, "ivec3"},
        {Ogre::GCT_INT4, "ivec4"},
        {Ogre::GCT_UINT1, "uint"},
        {Ogre::GCT_UINT2, "uvec2"},
        {Ogre::GCT_UINT3, "uvec3"},
        {Ogre::GCT_UINT4, "uvec4"},
        {Ogre::GCT_BOOL1, "bool"},
        {Ogre::GCT_BOOL2, "bvec2"},
        {Ogre::GCT_BOOL3, "bvec3"},
        {Ogre::GCT_BOOL4, "bvec4"},
        {Ogre::GCT_DOUBLE1, "double"},
        {Ogre::GCT_DOUBLE2, "dvec2"},
        {Ogre::GCT_DOUBLE3, "dvec3"},
        {Ogre::GCT_DOUBLE4, "dvec4"},
        {Ogre::GCT_SAMPLER1D, "sampler1D"},
        {Ogre::GCT_SAMPLER2D, "sampler2D"},
        {Ogre::GCT_SAMPLER3D, "sampler3D"},
        {Ogre::GCT_SAMPLERCUBE, "samplerCube"},
        {Ogre::GCT_SAMPLER1DSHADOW, "sampler1DShadow"},
        {Ogre::GCT_SAMPLER2DSHADOW, "sampler2DShadow"},
        {Ogre::GCT_SAMPLER2DARRAY, "sampler2DArray"},
    };
    const auto found = NAMES.find(type);
    // The fallback is worded to read well after the article: "a constant of another type".
    return found == NAMES.end() ? "constant of another type" : found->second;
}

std::string withArticle(const std::string& word)
{
    // Of the words used here only those like "int" and "ivec3" need "an"; "uint" is spoken with a
    // consonant and takes "a".
    return (word[0] == 'i' ? "an " : "a ") + word;
}

std::string constantWords(const Ogre::GpuConstantDefinition& constant)
{
    std::string words = glslName(constant.constType);
    // A single constant has an array size of 1 and gets no brackets; eight vec4 read "vec4[8]".
    if (constant.arraySize > 1)
        words += "[" + std::to_string(constant.arraySize) + "]";
    return words;
}
} // namespace

std::string parameterMismatch(const std::string& name, const Ogre::GpuConstantDefinition& constant,
                              const std::string& scriptType)
{
    const ScriptType given = scriptTypeOf(scriptType);
    if (given.buffer == Buffer::None)
        return {};
    const Buffer wanted = bufferOf(constant.constType);
    if (wanted == Buffer::None)
        return {};
    // Room is counted in single values over the whole array: an element size of 4 and an array
    // size of 2 give 8, so "float4" fits and "float16" does not. Fewer values than the room are
    // accepted.
    const size_t room = constant.elementSize * constant.arraySize;
    if (given.buffer == wanted && given.count <= room)
        return {};
    return name + " is " + withArticle(constantWords(constant)) + "; the script gives " +
           withArticle(scriptType);
}
} // namespace live
