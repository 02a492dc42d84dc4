#pragma once

#include <map>
#include <string>

namespace engine::render {

// A linked vertex + fragment program. The bodies are shared between OpenGL ES 3.0 and desktop 3.3 core:
// only the version line in front differs. Needs a current GL context. In engine_render_sdl.
class GlShaderProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage fails to compile or link.
    GlShaderProgram(const std::string& name, const std::string& versionLine, const std::string& vertexBody,
                    const std::string& fragmentBody);
    ~GlShaderProgram();
    GlShaderProgram(const GlShaderProgram&) = delete;
    GlShaderProgram& operator=(const GlShaderProgram&) = delete;

    unsigned int id() const { return _program; }
    void Use() const;
    // -1 when the program has no such uniform (e.g. optimised away).
    int Uniform(const char* name);

    // "#version 300 es" for ES contexts, "#version 330 core" for desktop ones.
    static std::string VersionLineForCurrentContext();

private:
    unsigned int _program = 0;
    std::map<std::string, int> _uniforms;
};

}  // namespace engine::render
