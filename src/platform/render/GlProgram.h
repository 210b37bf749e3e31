#pragma once
// A linked OpenGL shader program built from vertex and fragment source, deleted with the object.
// Throws std::runtime_error with the driver's log when a shader does not compile or link.
#include <string>

namespace platform {

class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    unsigned Id() const { return id; }
    int Uniform(const char* name) const;

private:
    unsigned id = 0;
};

}  // namespace platform
