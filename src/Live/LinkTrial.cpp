/*
 * Compiles each given text as a GL shader, attaches them all to one temporary program, links it
 * and turns the log of a failed link into a list of messages. The GL objects live for one call
 * only, and the context must be current throughout.
 */
#include "LinkTrial.h"

#include "Engine/EngineWords.h"

#include <OgreRoot.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <sstream>

namespace live
{
namespace
{
template <class Query, class Read> std::string infoLog(GLuint object, Query query, Read read)
{
    GLint length = 0;
    query(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing null. At least one byte is kept, so a length of 0 still gives
    // a buffer to write to and returns an empty string.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    read(object, static_cast<GLsizei>(log.size()), nullptr, &log[0]);
    return log.c_str();
}

GLenum glShaderType(Ogre::GpuProgramType type)
{
    switch (type)
    {
    case Ogre::GPT_VERTEX_PROGRAM:
        return GL_VERTEX_SHADER;
    case Ogre::GPT_GEOMETRY_PROGRAM:
        return GL_GEOMETRY_SHADER;
    default:
        return GL_FRAGMENT_SHADER;
    }
}

GLuint compiledShader(GLenum type, const std::string& text)
{
    const GLuint shader = glCreateShader(type);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    // The compile status is not read: a shader that failed to compile makes the link fail too.
    glCompileShader(shader);
    return shader;
}

std::vector<std::string> errorLines(const std::string& log)
{
    std::vector<std::string> errors;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        const std::string prefix = engine::LINKER_ERROR_PREFIX;
        if (line.compare(0, prefix.size(), prefix) == 0)
            line.erase(0, prefix.size());
        // Lines without the prefix are kept as well; only blank ones are dropped.
        if (line.find_first_not_of(" \t") != std::string::npos)
            errors.push_back(line);
    }
    return errors;
}
} // namespace

std::vector<std::string> linkErrors(const std::vector<LinkedText>& shaders)
{
    // The texts are linked in the render system's GL context: an engine made without one (no window, as
    // in a tool) has none to link in, and nothing to say.
    if (!Ogre::Root::getSingletonPtr() || !Ogre::Root::getSingleton().getRenderSystem())
        return {};
    const GLuint program = glCreateProgram();
    std::vector<GLuint> compiled;
    for (const LinkedText& shader : shaders)
    {
        compiled.push_back(compiledShader(glShaderType(shader.type), shader.text));
        glAttachShader(program, compiled.back());
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    std::vector<std::string> errors;
    if (linked != GL_TRUE)
    {
        errors = errorLines(infoLog(program, glGetProgramiv, glGetProgramInfoLog));
        // An empty result means success to the caller, so a failure with a blank log needs words.
        if (errors.empty())
            errors.push_back("they do not link");
    }
    // Deleting the program detaches its shaders, so each is freed as soon as it is deleted.
    glDeleteProgram(program);
    for (const GLuint shader : compiled)
        glDeleteShader(shader);
    return errors;
}
} // namespace live
