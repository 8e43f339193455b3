/*
 * Compiles two GLSL bodies behind a version prefix, links them and caches uniform locations by
 * name. Build must succeed before Use or Uniform, and the GL context must still be current when
 * the program is destroyed.
 */
#include "frontend/ShaderProgram.h"

#include <vector>

namespace frontend {

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) {
        gl_.DeleteProgram(program_);
    }
}

// #version has to come before any other code, so the prefix goes in front of the body. GLSL ES has
// no default float precision in fragment shaders, hence the precision lines.
std::string ShaderProgram::Prefix(bool es) {
    return es ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
              : "#version 330 core\n";
}

// Returns 0 on failure, with the stage and the compiler's log in `error`; the failed shader is
// already deleted. On success the caller owns the shader.
GLuint ShaderProgram::Compile(GLenum stage, const std::string& source, std::string& error) {
    const GLuint shader = gl_.CreateShader(stage);
    const char* text = source.c_str();
    gl_.ShaderSource(shader, 1, &text, nullptr);
    gl_.CompileShader(shader);
    GLint ok = 0;
    gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        std::vector<char> log(4096);
        gl_.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        gl_.DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool ShaderProgram::Build(const std::string& vertexSource, const std::string& fragmentSource, bool es,
                          std::initializer_list<const char*> attributes, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, Prefix(es) + vertexSource, error);
    // The fragment stage is skipped after a vertex failure, so `error` keeps the vertex log.
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, Prefix(es) + fragmentSource, error) : 0;
    if (fragment == 0) {
        if (vertex != 0) {
            gl_.DeleteShader(vertex);
        }
        return false;
    }
    program_ = gl_.CreateProgram();
    gl_.AttachShader(program_, vertex);
    gl_.AttachShader(program_, fragment);
    GLuint location = 0;
    for (const char* attribute : attributes) {
        // Bound locations take effect at the link, so this has to come before LinkProgram.
        gl_.BindAttribLocation(program_, location++, attribute);
    }
    gl_.LinkProgram(program_);
    // Attached shaders are only marked for deletion here and go with the program.
    gl_.DeleteShader(vertex);
    gl_.DeleteShader(fragment);
    GLint ok = 0;
    gl_.GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        std::vector<char> log(4096);
        gl_.GetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("shader link: ") + log.data();
        return false;
    }
    return true;
}

void ShaderProgram::Use() const {
    gl_.UseProgram(program_);
}

GLint ShaderProgram::Uniform(const char* name) {
    auto found = uniforms_.find(name);
    if (found == uniforms_.end()) {
        // A name the program does not use is cached too, as -1, which GL ignores when a uniform is
        // set.
        found = uniforms_.emplace(name, gl_.GetUniformLocation(program_, name)).first;
    }
    return found->second;
}

} // namespace frontend
