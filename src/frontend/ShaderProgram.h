#pragma once

#include "frontend/GlFunctions.h"

#include <string>
#include <unordered_map>

namespace frontend {

// A linked vertex + fragment program. The sources carry no #version line: the prefix for GL 3.3 core or
// GLSL ES 3.00 is chosen when the context is known.
class ShaderProgram {
public:
    explicit ShaderProgram(const GlFunctions& gl) : gl_(gl) {}
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Attribute locations are bound in the order of `attributes` (0, 1, ...). False with the log in `error`.
    bool Build(const std::string& vertexSource, const std::string& fragmentSource, bool es,
               std::initializer_list<const char*> attributes, std::string& error);
    void Use() const;
    GLint Uniform(const char* name);
    static std::string Prefix(bool es);

private:
    GLuint Compile(GLenum stage, const std::string& source, std::string& error);

    const GlFunctions& gl_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace frontend
