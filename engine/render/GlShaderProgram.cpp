/*
 * Builds a GL program from two shader bodies and remembers its uniform locations. The constructor
 * compiles the vertex stage, then the fragment stage, links them and frees the stage objects, so a
 * constructed object holds a linked program. Uniform() then fills its cache lazily, one GL query
 * per name.
 */
#include "engine/render/GlShaderProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine::render {
namespace {

GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so log.data() is a valid empty string even when the driver
        // reports length 0.
        std::vector<char> log(static_cast<std::size_t>(std::max(1, length)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error("Shader " + name +
                                 (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log.data());
    }
    return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(const std::string& name, const std::string& versionLine,
                                 const std::string& vertexBody, const std::string& fragmentBody) {
    // The newline ends the #version directive, which must come before any other code in the
    // source.
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, versionLine + "\n" + vertexBody);
    GLuint fs = 0;
    try {
        fs = Compile(name, GL_FRAGMENT_SHADER, versionLine + "\n" + fragmentBody);
    } catch (...) {
        // The vertex shader is a bare GL handle, so nothing else would free it when the fragment
        // stage throws.
        glDeleteShader(vs);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(1, length)));
        glGetProgramInfoLog(_program, length, nullptr, log.data());
        // A throwing constructor never runs the destructor, so the program is deleted here, after
        // its log is read.
        glDeleteProgram(_program);
        throw std::runtime_error("Shader " + name + " does not link: " + log.data());
    }
}

GlShaderProgram::~GlShaderProgram() {
    if (_program != 0) {
        glDeleteProgram(_program);
    }
}

void GlShaderProgram::Use() const {
    glUseProgram(_program);
}

int GlShaderProgram::Uniform(const char* name) {
    auto it = _uniforms.find(name);
    if (it == _uniforms.end()) {
        // A location of -1 is cached too, so a missing uniform is looked up once. Locations stay
        // valid because the program is never relinked.
        it = _uniforms.emplace(name, glGetUniformLocation(_program, name)).first;
    }
    return it->second;
}

std::string GlShaderProgram::VersionLineForCurrentContext() {
    return epoxy_is_desktop_gl() ? "#version 330 core" : "#version 300 es";
}

}  // namespace engine::render
