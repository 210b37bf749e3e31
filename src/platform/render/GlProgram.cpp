/*
 * Compiles a vertex and a fragment shader, links them into one program and looks up its uniforms.
 * Construction ends with a linked program or throws. The destructor does not run for an object
 * whose constructor threw, so a failed compile or link deletes its GL objects before the exception
 * leaves.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so a log of length 0 still reads as an empty string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // Shaders still attached are only marked for deletion here; GL frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(id, length, nullptr, text.data());
        glDeleteProgram(id);
        throw std::runtime_error(std::string("shader program does not link: ") + text.data());
    }
}

GlProgram::~GlProgram() { glDeleteProgram(id); }

// Gives -1 when the linked program has no active uniform of that name; glUniform calls ignore that
// location.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id, name); }

}  // namespace platform
