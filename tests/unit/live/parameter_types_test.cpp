/*
 * Checks the verdict of live::parameterMismatch on a table of shader constants and script types.
 * Each row becomes an engine constant definition through constantOf, which goes to the check with
 * the script's type name, and the returned text must equal the row's. An empty text means that the
 * parameter fits, so one comparison serves both outcomes.
 */
#include "Live/ParameterTypes.h"

#include <gtest/gtest.h>

namespace
{
// The room of a constant is its element size times its count: a GCT_FLOAT4 of 3 has 4 * 3 = 12
// values, too few for a float16, and one of 4 has exactly 16.
Ogre::GpuConstantDefinition constantOf(Ogre::GpuConstantType type, size_t arraySize = 1)
{
    Ogre::GpuConstantDefinition definition;
    definition.constType = type;
    // False asks for the unpadded size. Padded to a multiple of four, a float would count 4 values
    // and seem to have room for a float4.
    definition.elementSize = Ogre::GpuConstantDefinition::getElementSize(type, false);
    definition.arraySize = arraySize;
    return definition;
}

struct ParameterCase
{
    Ogre::GpuConstantType uniform;
    size_t arraySize;
    const char* scriptType;
    // Empty where the parameter fits.
    const char* said;
};

// Each buffer of the engine against each type a script gives, and counts up to, at and past the room.
const ParameterCase PARAMETER_CASES[] = {
    {Ogre::GCT_FLOAT1, 1, "float", ""},
    {Ogre::GCT_FLOAT1, 1, "int", "waveAmp is a float; the script gives an int"},
    {Ogre::GCT_FLOAT1, 1, "float4", "waveAmp is a float; the script gives a float4"},
    {Ogre::GCT_FLOAT1, 1, "double", "waveAmp is a float; the script gives a double"},
    {Ogre::GCT_FLOAT4, 1, "float4", ""},
    {Ogre::GCT_FLOAT4, 1, "float3", ""},
    {Ogre::GCT_FLOAT4, 1, "int4", "waveAmp is a vec4; the script gives an int4"},
    {Ogre::GCT_FLOAT4, 1, "float16", "waveAmp is a vec4; the script gives a float16"},
    {Ogre::GCT_FLOAT4, 4, "float16", ""},
    {Ogre::GCT_FLOAT4, 3, "float16", "waveAmp is a vec4[3]; the script gives a float16"},
    {Ogre::GCT_MATRIX_4X4, 1, "matrix4x4", ""},
    {Ogre::GCT_MATRIX_3X3, 1, "matrix4x4", "waveAmp is a mat3; the script gives a matrix4x4"},
    {Ogre::GCT_INT1, 1, "int", ""},
    {Ogre::GCT_INT1, 1, "float", "waveAmp is an int; the script gives a float"},
    {Ogre::GCT_INT2, 1, "int3", "waveAmp is an ivec2; the script gives an int3"},
    {Ogre::GCT_UINT1, 1, "uint", ""},
    {Ogre::GCT_BOOL1, 1, "int", ""},
    {Ogre::GCT_BOOL1, 1, "bool", ""},
    {Ogre::GCT_SAMPLER2D, 1, "int", ""},
    {Ogre::GCT_SAMPLER2D, 1, "float", "waveAmp is a sampler2D; the script gives a float"},
    {Ogre::GCT_SAMPLERCUBE, 1, "int2", "waveAmp is a samplerCube; the script gives an int2"},
    {Ogre::GCT_DOUBLE2, 1, "double2", ""},
    {Ogre::GCT_DOUBLE2, 1, "float2", "waveAmp is a dvec2; the script gives a float2"},
    // Types that the check does not know are the engine's to say.
    {Ogre::GCT_FLOAT1, 1, "subroutine", ""},
    {Ogre::GCT_FLOAT1, 1, "colour", ""},
};

TEST(ParameterMismatch, AParameterFitsWhereItsBufferIsTheConstantsAndItsValuesFitTheConstant)
{
    for (const ParameterCase& c : PARAMETER_CASES)
    {
        // EXPECT_EQ lets the loop go on, so a failure names its row here; the constant type shows
        // as its enum number.
        SCOPED_TRACE(std::string(c.scriptType) + " for constant type " + std::to_string(c.uniform));
        EXPECT_EQ(live::parameterMismatch("waveAmp", constantOf(c.uniform, c.arraySize), c.scriptType),
                  c.said);
    }
}
} // namespace
