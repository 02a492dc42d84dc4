/*
 * Draws a RenderFrame with OpenGL: first the scene cameras, each into the screen or its render
 * texture, then the sorted overlay with the over-UI cameras in between. GPU copies of meshes,
 * targets, depth textures, sprites and texts are made on first use and kept in maps; Render prunes
 * dead ones at its start and old texts at its end. Overlay quads and texts gather in one vertex
 * batch that is flushed when texture, clip or repeat mode changes. All of it shares the GL state
 * of one context, so each pass sets what it needs and puts back depth writes, blending and
 * scissoring.
 */
#include "engine/render/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/FillShape.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlShaderProgram.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteLibrary.h"

namespace engine::render {
namespace {

// The shader sources have no version line; the constructor hands it over separately to suit the
// current context. The layout locations must match the attribute indices set up in MeshFor.
constexpr const char* kMeshVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// The light direction points the way the light travels, hence the minus sign in the dot product.
// uUnlit is 0 or 1 and picks lit or plain colour. Emission is scaled by its own alpha, so the
// default kClear adds nothing.
constexpr const char* kMeshFragment = R"(
precision highp float;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uUnlit;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 lit = uColor.rgb * (uAmbient + uLightColor * diffuse);
    vec3 rgb = mix(lit, uColor.rgb, uUnlit) + uEmission.rgb * uEmission.a;
    fragColor = vec4(rgb, uColor.a);
}
)";

// Positions are in world space already, so there is no model matrix. Colour sits at location 2, as
// in the overlay shader, and the constructor enables that index for both vertex arrays.
constexpr const char* kColorVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kColorFragment = R"(
precision highp float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Maps pixels with the origin at the bottom left to clip space: on a screen 1920 wide, x = 0 gives
// -1, 960 gives 0 and 1920 gives 1.
constexpr const char* kUiVertex = R"(
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Multiplying by the vertex colour lets one shader serve everything: a plain quad samples the
// white pixel, and white text glyphs take on the tint.
constexpr const char* kUiFragment = R"(
precision highp float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUV) * vColor; }
)";

// Text textures not drawn for this many frames are freed.
constexpr int kTextKeepFrames = 120;

struct ColorVertex {
    glm::vec3 position;
    glm::vec4 color;
};

struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// The weak pointer tells whether the mesh that owns this map entry still lives. The maps are keyed
// by raw address, and a new object can get the address of a dead one, so the key alone is not
// enough.
struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei count = 0;
};

// The version is the render texture's version at the time the GL objects were made; TargetFor
// rebuilds them when the two differ.
struct GpuTarget {
    std::weak_ptr<RenderTexture> source;
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int version = -1;
};

struct GpuDepth {
    std::weak_ptr<DepthTextureHandle> source;
    GLuint fbo = 0;
    GLuint texture = 0;
    int width = 0;
    int height = 0;
};

struct GpuTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    int version = 0;
    int lastUsed = 0;
};

// Everything that changes the drawn pixels belongs in the key. Colour is left out because it is
// applied per vertex, so the same words in two colours share one texture. The defaulted comparison
// gives std::map its order.
struct TextKey {
    std::string font;
    int size = 0;
    std::string text;
    int wrap = 0;
    int align = 0;
    auto operator<=>(const TextKey&) const = default;
};

// Makes a new texture that the caller owns and must delete, and leaves it bound to the active
// texture unit. An image without pixels still gets storage of its size, with undefined content.
GLuint UploadTexture(const Image& image) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.empty() ? nullptr : image.rgba.data());
    // The default minifying filter expects mipmaps, and none are made here; without this line the
    // texture would count as incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// Resetting the struct zeroes the ids, so the entry reads as not built and a second delete does
// nothing, since GL ignores the name 0. It also clears source and version, so whoever rebuilds the
// entry must set them after this call.
void DeleteTarget(GpuTarget& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    t = GpuTarget{};
}

void DeleteDepth(GpuDepth& d) {
    glDeleteFramebuffers(1, &d.fbo);
    glDeleteTextures(1, &d.texture);
    d = GpuDepth{};
}

void DeleteMesh(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    m = GpuMesh{};
}

}  // namespace

// Holds all GL objects and the overlay batch. A GL context must be current while it is built, used
// and destroyed, and it must be the same one or one that shares its objects; vertex arrays and
// framebuffers are not shared between contexts.
struct GlRenderBackend::Impl {
    std::unique_ptr<GlShaderProgram> meshProgram;
    std::unique_ptr<GlShaderProgram> colorProgram;
    std::unique_ptr<GlShaderProgram> uiProgram;
    // Uniform locations, looked up once when the programs are made (draws name none of them).
    struct {
        // The constructor fills these by position, so the order here and the order of its
        // initialiser list must change together. All are int, so the compiler would not notice a
        // swap.
        int viewProjection, lightDirection, lightColor, ambient, model, normalMatrix, color, emission, unlit;
    } meshUniforms{};
    int colorViewProjection = -1;
    int uiScreen = -1;
    int uiTextureUnit = -1;
    std::map<const Mesh*, GpuMesh> meshes;
    std::map<const RenderTexture*, GpuTarget> targets;
    std::map<const DepthTextureHandle*, GpuDepth> depths;
    std::map<std::string, GpuTexture> sprites;
    std::map<TextKey, GpuTexture> texts;
    GLuint white = 0;
    GLuint colorVao = 0;
    GLuint colorVbo = 0;
    GLuint uiVao = 0;
    GLuint uiVbo = 0;
    glm::ivec2 screen{1, 1};
    int frame = 0;

    // Overlay batch state.
    std::vector<UiVertex> uiVertices;
    // Texture, clip and repeat describe the vertices waiting in uiVertices. Change them only when
    // that list is empty or just flushed, or the waiting vertices draw with the wrong state.
    GLuint uiTexture = 0;
    std::optional<Rect> uiClip;
    bool uiRepeat = false;

    Impl() {
        const std::string version = GlShaderProgram::VersionLineForCurrentContext();
        meshProgram = std::make_unique<GlShaderProgram>("Mesh", version, kMeshVertex, kMeshFragment);
        colorProgram = std::make_unique<GlShaderProgram>("Color", version, kColorVertex, kColorFragment);
        uiProgram = std::make_unique<GlShaderProgram>("Overlay", version, kUiVertex, kUiFragment);
        meshUniforms = {meshProgram->Uniform("uViewProjection"), meshProgram->Uniform("uLightDirection"),
                        meshProgram->Uniform("uLightColor"),     meshProgram->Uniform("uAmbient"),
                        meshProgram->Uniform("uModel"),          meshProgram->Uniform("uNormalMatrix"),
                        meshProgram->Uniform("uColor"),          meshProgram->Uniform("uEmission"),
                        meshProgram->Uniform("uUnlit")};
        colorViewProjection = colorProgram->Uniform("uViewProjection");
        uiScreen = uiProgram->Uniform("uScreen");
        uiTextureUnit = uiProgram->Uniform("uTexture");

        // One white pixel stands in where a quad has no picture, which leaves the quad's own
        // colour after the multiplication in the shader.
        Image pixel(1, 1);
        pixel.SetPixel(0, 0, {255, 255, 255, 255});
        white = UploadTexture(pixel);

        glGenVertexArrays(1, &colorVao);
        glGenBuffers(1, &colorVbo);
        // A vertex array records the buffer bound at the time of each glVertexAttribPointer call.
        // That is why the buffer is bound first, and why later draws only bind the vertex array
        // and refill the same buffer.
        glBindVertexArray(colorVao);
        glBindBuffer(GL_ARRAY_BUFFER, colorVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                              reinterpret_cast<void*>(offsetof(ColorVertex, position)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                              reinterpret_cast<void*>(offsetof(ColorVertex, color)));

        glGenVertexArrays(1, &uiVao);
        glGenBuffers(1, &uiVbo);
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offsetof(UiVertex, color)));
        glBindVertexArray(0);
    }

    ~Impl() {
        for (auto& [key, m] : meshes) {
            DeleteMesh(m);
        }
        for (auto& [key, t] : targets) {
            DeleteTarget(t);
        }
        for (auto& [key, d] : depths) {
            DeleteDepth(d);
        }
        for (auto& [key, t] : sprites) {
            glDeleteTextures(1, &t.id);
        }
        for (auto& [key, t] : texts) {
            glDeleteTextures(1, &t.id);
        }
        glDeleteTextures(1, &white);
        glDeleteVertexArrays(1, &colorVao);
        glDeleteBuffers(1, &colorVbo);
        glDeleteVertexArrays(1, &uiVao);
        glDeleteBuffers(1, &uiVbo);
    }

    // Frees the GL copies whose source object is gone. Render calls it before drawing, so the maps
    // do not grow as meshes and textures come and go. Sprites and texts have no source pointer and
    // are not handled here.
    void Prune() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.source.expired()) {
                DeleteMesh(it->second);
                // erase returns the next entry, so the iterator moves on by itself and the loop
                // advances it only in the other branch.
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = targets.begin(); it != targets.end();) {
            if (it->second.source.expired()) {
                DeleteTarget(it->second);
                it = targets.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = depths.begin(); it != depths.end();) {
            if (it->second.source.expired()) {
                DeleteDepth(it->second);
                it = depths.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Returns the depth target for this handle and makes it anew when the size changed or the
    // entry belonged to a dead handle at the same address. It leaves framebuffer 0 bound, so the
    // caller must bind the result itself. Throws if the driver rejects the framebuffer.
    GpuDepth& DepthFor(const std::shared_ptr<DepthTextureHandle>& handle, int width, int height) {
        GpuDepth& d = depths[handle.get()];
        if (d.fbo != 0 && !d.source.expired() && d.width == width && d.height == height) {
            return d;
        }
        if (d.fbo != 0) {
            DeleteDepth(d);
        }
        d.source = handle;
        d.width = width;
        d.height = height;
        glGenTextures(1, &d.texture);
        glBindTexture(GL_TEXTURE_2D, d.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Nearest sampling returns depths that were really stored; blending two neighbours would
        // invent a surface between them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &d.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, d.texture, 0);
        // This framebuffer has no colour attachment, so colour output and reading are switched
        // off; some GL versions would otherwise call it incomplete.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            throw std::runtime_error("A camera's depth texture cannot be drawn into");
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return d;
    }

    // The depth of the camera's opaque meshes into its depth texture, the size of its pixel rectangle.
    void DrawDepth(const CameraView& camera, const RenderFrame& frame) {
        const int w = std::max(1, static_cast<int>(std::lround(camera.pixelRect.width)));
        // A rectangle that rounds to zero still gets one pixel, because a framebuffer with an
        // empty attachment is incomplete. The viewport starts at 0, 0 since the texture covers
        // just the camera's rectangle, not the whole target.
        const int h = std::max(1, static_cast<int>(std::lround(camera.pixelRect.height)));
        GpuDepth& d = DepthFor(camera.depthTexture, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
        glViewport(0, 0, w, h);
        // Scissoring and the depth mask also limit glClear. Both are set before the clear, so the
        // whole texture is wiped whatever the last pass left behind.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Reuses the mesh shader, so DrawMesh works unchanged; its colour output goes nowhere. The
        // light uniforms need no values here because they do not affect depth.
        meshProgram->Use();
        const glm::mat4 viewProjection = camera.projection * camera.view;
        glUniformMatrix4fv(meshUniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        for (const DrawItem& item : frame.draws) {
            // The same 0.999 limit as in DrawCamera: a surface blended there writes no depth
            // there, and it is left out here as well.
            if (camera.Sees(item.layer) && item.mesh && item.color.a >= 0.999f) {
                DrawMesh(item);
            }
        }
        glBindVertexArray(0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The handle is shared with the code that asked for depth. Its texture name changes after
        // a rebuild, so it is written again on every draw.
        camera.depthTexture->glTexture = d.texture;
        camera.depthTexture->width = w;
        camera.depthTexture->height = h;
    }

    // Uploads a mesh once and returns the same buffers while the mesh lives. Vertices and indices
    // are read only at that first upload, so later edits to the same Mesh object do not reach the
    // GPU.
    GpuMesh& MeshFor(const MeshPtr& mesh) {
        GpuMesh& m = meshes[mesh.get()];
        // An id with an expired source means that a new mesh took over the address of a dead one;
        // its buffers hold the old shape and must be replaced.
        if (m.vao != 0 && !m.source.expired()) {
            return m;
        }
        if (m.vao != 0) {
            DeleteMesh(m);
        }
        m.source = mesh;
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Mesh::Vertex)),
                     mesh->Vertices().data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                              reinterpret_cast<void*>(offsetof(Mesh::Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                              reinterpret_cast<void*>(offsetof(Mesh::Vertex, normal)));
        // The index buffer binding is part of the vertex array, so it is bound while the array is
        // active. DrawMesh then needs to bind only the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                     mesh->Indices().data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        m.count = static_cast<GLsizei>(mesh->Indices().size());
        return m;
    }

    // Returns the colour and depth buffers behind a render texture, rebuilding them when its
    // version changed, for which the old content is lost. Used both to draw into the texture and
    // to show it in the overlay. Leaves framebuffer 0 bound and throws if the driver rejects the
    // framebuffer.
    GpuTarget& TargetFor(const RenderTexturePtr& texture) {
        GpuTarget& t = targets[texture.get()];
        if (t.fbo != 0 && !t.source.expired() && t.version == texture->version()) {
            return t;
        }
        if (t.fbo != 0) {
            DeleteTarget(t);
        }
        t.source = texture;
        t.version = texture->version();
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, texture->width(), texture->height());
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            throw std::runtime_error("Render texture " + texture->name() + " cannot be drawn into");
        }
        // A new target starts cleared, not with whatever the memory held.
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return t;
    }

    // Keeps one texture per sprite name and uploads again when the library reports another version
    // for the name. The id check comes first because a fresh entry has version 0, which could
    // equal the library's number.
    GLuint SpriteTexture(const SpriteLibrary& library, const std::string& name, const Image& image) {
        GpuTexture& t = sprites[name];
        const int version = library.VersionOf(name);
        if (t.id != 0 && t.version == version) {
            return t.id;
        }
        if (t.id != 0) {
            glDeleteTextures(1, &t.id);
        }
        t.id = UploadTexture(image);
        t.width = image.width;
        t.height = image.height;
        t.version = version;
        return t.id;
    }

    // --- Scene ---

    void DrawCamera(const CameraView& camera, const RenderFrame& frame) {
        GLuint fbo = 0;
        if (camera.target) {
            fbo = TargetFor(camera.target).fbo;
        }
        // The bind comes after TargetFor, which may have left framebuffer 0 bound while building
        // the target.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        const Rect& r = camera.pixelRect;
        const GLint x = static_cast<GLint>(std::lround(r.x));
        const GLint y = static_cast<GLint>(std::lround(r.y));
        const GLsizei w = std::max(1, static_cast<int>(std::lround(r.width)));
        const GLsizei h = std::max(1, static_cast<int>(std::lround(r.height)));
        glViewport(x, y, w, h);
        // The viewport does not limit glClear, but the scissor box does. Without it, a camera that
        // covers part of the screen would wipe the other cameras' pictures.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        // glClear leaves the depth buffer alone while depth writes are off, so they are switched
        // on first.
        glDepthMask(GL_TRUE);
        if (camera.clearFlags == CameraClearFlags::SolidColor) {
            glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (camera.clearFlags == CameraClearFlags::Depth) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }

        const glm::mat4 viewProjection = camera.projection * camera.view;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Triangles show from both sides, so the winding of a mesh does not matter here.
        glDisable(GL_CULL_FACE);

        meshProgram->Use();
        glUniformMatrix4fv(meshUniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        const glm::vec3 lightDir = glm::normalize(frame.light.direction);
        // Without a light the colour is black, which leaves just the ambient part and the emission
        // on lit surfaces.
        const glm::vec3 lightColor =
            frame.light.present ? glm::vec3(frame.light.color) * frame.light.intensity : glm::vec3(0.0f);
        glUniform3fv(meshUniforms.lightDirection, 1, glm::value_ptr(lightDir));
        glUniform3fv(meshUniforms.lightColor, 1, glm::value_ptr(lightColor));
        const glm::vec3 ambient(frame.ambient);
        glUniform3fv(meshUniforms.ambient, 1, glm::value_ptr(ambient));

        // Opaque first, then blended surfaces from far to near without writing depth.
        std::vector<std::pair<float, const DrawItem*>> blended;
        glDisable(GL_BLEND);
        for (const DrawItem& item : frame.draws) {
            if (!camera.Sees(item.layer) || !item.mesh) {
                continue;
            }
            if (item.color.a < 0.999f) {
                // The fourth column of the model matrix is the item's origin, so the whole item is
                // sorted by that one point in view space.
                const float depth = (camera.view * item.model[3]).z;
                blended.emplace_back(depth, &item);
                continue;
            }
            DrawMesh(item);
        }
        if (!blended.empty()) {
            std::stable_sort(blended.begin(), blended.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            glEnable(GL_BLEND);
            // Colour blends by source alpha, while alpha adds up as coverage: 0.5 over 0.5 gives
            // 0.5 + 0.5 * 0.5 = 0.75. With the colour factors it would stay at 0.5, and a render
            // texture shown in the overlay later would look too thin.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            for (const auto& [depth, item] : blended) {
                DrawMesh(*item);
            }
        }
        DrawEffects(camera, frame, viewProjection);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }

    // Draws one sub-mesh with the mesh program, which must be in use with its view-projection set;
    // DrawCamera and DrawDepth both see to that. It leaves the mesh's vertex array bound, and the
    // callers unbind it after their loops.
    void DrawMesh(const DrawItem& item) {
        const GpuMesh& m = MeshFor(item.mesh);
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
        // a model stretched by 2 along x scales the normal's x by 0.5. The shader normalises the
        // length afterwards.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix4fv(meshUniforms.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(meshUniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(meshUniforms.color, 1, glm::value_ptr(item.color));
        glUniform4fv(meshUniforms.emission, 1, glm::value_ptr(item.emission));
        glUniform1f(meshUniforms.unlit, item.unlit ? 1.0f : 0.0f);
        glBindVertexArray(m.vao);
        // With an index buffer bound, the last argument is an offset in bytes and not a pointer:
        // indexStart 36 becomes 36 * 4 = 144.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(item.indexStart) *
                                                     sizeof(std::uint32_t)));
    }

    // Builds billboards, trails, bolts and debug lines as coloured world-space vertices in one
    // buffer and uploads it once. The order matters: triangles come first, then line strips, then
    // debug lines, and the two counts taken in between mark where each part begins. It runs after
    // the meshes, so their depth hides effects behind them.
    void DrawEffects(const CameraView& camera, const RenderFrame& frame, const glm::mat4& viewProjection) {
        std::vector<ColorVertex> vertices;
        for (const BillboardItem& b : frame.billboards) {
            if (!camera.Sees(b.layer)) {
                continue;
            }
            // Spanning the square along the camera's right and up axes turns it to face the view;
            // half the size goes to each side of the position.
            const glm::vec3 r = camera.right * (b.size * 0.5f);
            const glm::vec3 u = camera.up * (b.size * 0.5f);
            const glm::vec3 p0 = b.position - r - u;
            const glm::vec3 p1 = b.position + r - u;
            const glm::vec3 p2 = b.position + r + u;
            const glm::vec3 p3 = b.position - r + u;
            for (const glm::vec3& p : {p0, p1, p2, p0, p2, p3}) {
                vertices.push_back({p, b.color});
            }
        }
        // A trail needs a width and a colour for each of its points, since both lists are read
        // with the point's index. One point alone makes no segment and is skipped.
        for (const TrailItem& t : frame.trails) {
            if (!camera.Sees(t.layer) || t.points.size() < 2) {
                continue;
            }
            const std::size_t n = t.points.size();
            std::vector<glm::vec3> sides(n);
            for (std::size_t i = 0; i < n; ++i) {
                // The last point has no successor, so it takes the direction of the segment before
                // it.
                const glm::vec3 dir =
                    i + 1 < n ? t.points[i + 1] - t.points[i] : t.points[i] - t.points[i - 1];
                // The cross product is at right angles to both the trail and the line to the
                // camera, so the ribbon turns its flat side to the viewer.
                glm::vec3 side = glm::cross(dir, camera.position - t.points[i]);
                const float len = glm::length(side);
                // When the trail runs straight at the camera, or two points coincide, the cross
                // product is close to zero and dividing would blow up; the camera's right axis
                // takes its place.
                side = len > 1e-6f ? side / len : camera.right;
                sides[i] = side * (t.widths[i] * 0.5f);
            }
            for (std::size_t i = 0; i + 1 < n; ++i) {
                // Neighbouring segments use the same side offset at the point they share, so the
                // ribbon has no gaps at bends. Three points make two segments, which is 12
                // vertices.
                const ColorVertex a{t.points[i] - sides[i], t.colors[i]};
                const ColorVertex b{t.points[i] + sides[i], t.colors[i]};
                const ColorVertex c{t.points[i + 1] + sides[i + 1], t.colors[i + 1]};
                const ColorVertex d{t.points[i + 1] - sides[i + 1], t.colors[i + 1]};
                vertices.insert(vertices.end(), {a, b, c, a, c, d});
            }
        }
        // Counts vertices, not triangles: the vertices from 0 up to this number form the triangle
        // part of the buffer.
        const std::size_t triangles = vertices.size();
        // Each bolt is one jagged line strip: its first vertex and count.
        std::vector<std::pair<GLint, GLsizei>> strips;
        for (const BoltItem& bolt : frame.bolts) {
            if (!camera.Sees(bolt.layer) || bolt.points.size() < 2) {
                continue;
            }
            strips.emplace_back(static_cast<GLint>(vertices.size()),
                                static_cast<GLsizei>(bolt.points.size()));
            for (const glm::vec3& p : bolt.points) {
                vertices.push_back({p, bolt.color});
            }
        }
        const std::size_t lines = vertices.size();
        // Debug lines carry no layer test here, so each camera that is drawn shows them.
        for (const LineItem& line : frame.lines) {
            vertices.push_back({line.from, line.color});
            vertices.push_back({line.to, line.color});
        }
        if (vertices.empty()) {
            return;
        }
        colorProgram->Use();
        glUniformMatrix4fv(colorViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        // DrawCamera may come here without blended meshes and so with blending still off. Effects
        // test depth but do not write it, so they do not cut holes into each other.
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glBindVertexArray(colorVao);
        glBindBuffer(GL_ARRAY_BUFFER, colorVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        if (triangles > 0) {
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles));
        }
        for (const auto& [first, count] : strips) {
            glDrawArrays(GL_LINE_STRIP, first, count);
        }
        if (vertices.size() > lines) {
            // Debug lines lie over the scene: no depth test.
            glDisable(GL_DEPTH_TEST);
            glDrawArrays(GL_LINES, static_cast<GLint>(lines), static_cast<GLsizei>(vertices.size() - lines));
            glEnable(GL_DEPTH_TEST);
        }
    }

    // --- Overlay ---

    void FlushUi() {
        if (uiVertices.empty()) {
            return;
        }
        if (uiClip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(uiClip->x)), static_cast<GLint>(std::floor(uiClip->y)),
                      std::max(0, static_cast<int>(std::ceil(uiClip->width))),
                      std::max(0, static_cast<int>(std::ceil(uiClip->height))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Bound here and not in SubmitUi, because uploading a sprite or text while the batch
        // gathers changes the texture binding.
        glBindTexture(GL_TEXTURE_2D, uiTexture);
        if (uiRepeat) {
            // Shifted or tiled coordinates repeat the texture; textures are clamped otherwise.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices.size() * sizeof(UiVertex)),
                     uiVertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices.size()));
        if (uiRepeat) {
            // The wrap mode is stored in the texture itself, so it is put back. Otherwise the next
            // plain quad with this texture would bleed colour from the opposite edge.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        uiVertices.clear();
    }

    // Adds vertices to the batch, flushing first if they need other state. Drawing order is kept
    // because nothing is moved: textures A, A, B, A make three draws, not two.
    void SubmitUi(GLuint texture, const std::optional<Rect>& clip, const std::vector<UiVertex>& vertices,
                  bool repeat = false) {
        if (vertices.empty()) {
            return;
        }
        if (texture != uiTexture || clip != uiClip || repeat != uiRepeat) {
            FlushUi();
            uiTexture = texture;
            uiClip = clip;
            uiRepeat = repeat;
        }
        uiVertices.insert(uiVertices.end(), vertices.begin(), vertices.end());
    }

    // Pixel positions of points given in 0..1 of the rectangle, turned about the pivot.
    static std::vector<UiVertex> PlaceInRect(const std::vector<glm::vec2>& unit, const Rect& rect,
                                             float degrees, const glm::vec2& pivot, const Color& color,
                                             bool flipV) {
        const glm::vec2 origin(rect.x, rect.y);
        const glm::vec2 size(rect.width, rect.height);
        const glm::vec2 centre = origin + pivot * size;
        const float a = glm::radians(degrees);
        const float c = std::cos(a);
        const float s = std::sin(a);
        std::vector<UiVertex> out;
        out.reserve(unit.size());
        for (const glm::vec2& u : unit) {
            glm::vec2 p = origin + u * size - centre;
            // Turns counter-clockwise for positive degrees, as y points up. The point is measured
            // from the pivot before the turn and moved back after it, so the pivot stays in place.
            p = glm::vec2(p.x * c - p.y * s, p.x * s + p.y * c) + centre;
            // The texture coordinate comes from the point before the turn, so the picture rotates
            // with the quad. A partly filled quad shows a cut-off part of its picture, not a
            // squeezed one.
            out.push_back({p, {u.x, flipV ? 1.0f - u.y : u.y}, color});
        }
        return out;
    }

    // Chooses the picture in this order: the quad's render texture, a library sprite, a known
    // render texture whose name matches the sprite, and last the white pixel. An unknown sprite
    // name therefore shows as a plain rectangle in the quad's colour.
    void DrawQuad(const OverlayQuad& q, const RenderFrame& frame) {
        GLuint texture = white;
        bool flipV = true;  // library images store their top row first
        if (q.texture) {
            texture = TargetFor(q.texture).color;
            // GL keeps the bottom row of a rendered picture first, so its coordinates already run
            // upwards.
            flipV = false;
        } else if (!q.sprite.empty()) {
            const Image* image = frame.sprites ? frame.sprites->Find(q.sprite) : nullptr;
            if (image != nullptr && !image->empty()) {
                texture = SpriteTexture(*frame.sprites, q.sprite, *image);
            } else {
                // Searches only targets that already have GL buffers. The lock keeps the render
                // texture alive while its name is compared, and gives null if it is gone.
                for (auto& [key, target] : targets) {
                    auto source = target.source.lock();
                    if (source && source->name() == q.sprite) {
                        texture = target.color;
                        flipV = false;
                        break;
                    }
                }
            }
        }
        std::vector<UiVertex> vertices =
            PlaceInRect(FillShape::Triangles(q), q.rect, q.rotationDegrees, q.pivot, q.color, flipV);
        const bool shifted = q.uvOffset != glm::vec2(0.0f) || q.uvScale != glm::vec2(1.0f);
        if (shifted) {
            for (UiVertex& v : vertices) {
                // Offset and scale are meant with y up, so a flipped coordinate is turned back,
                // moved, and flipped again. With flipV and an offset of 0.25, the bottom edge goes
                // from 1 to 0, then 0.25, then 0.75.
                const float along = flipV ? 1.0f - v.uv.y : v.uv.y;
                const glm::vec2 uv = q.uvOffset + glm::vec2(v.uv.x, along) * q.uvScale;
                v.uv = {uv.x, flipV ? 1.0f - uv.y : uv.y};
            }
        }
        SubmitUi(texture, q.clip, vertices, shifted);
    }

    // Draws a text from its cached texture and renders it through the font library when the key is
    // new. The result is placed in the text's rectangle by its alignment and batched like a quad.
    void DrawText(const OverlayText& t, const RenderFrame& frame) {
        if (frame.fonts == nullptr || t.text.empty()) {
            return;
        }
        // The alignment counts through a grid of three by three, row by row from the top left:
        // value 5 gives column 2 and row 1, which is right and middle.
        const int column = static_cast<int>(t.alignment) % 3;
        const int row = static_cast<int>(t.alignment) / 3;
        // Wrapping stays on even in a very narrow rectangle, since 0 would tell the font library
        // not to wrap.
        const int wrap = t.wrap ? std::max(1, static_cast<int>(t.rect.width)) : 0;
        const TextKey key{t.font, t.fontSize, t.text, wrap, column};
        auto it = texts.find(key);
        if (it == texts.end()) {
            const Image image = frame.fonts->Render(t.text, t.font, t.fontSize, wrap,
                                                    static_cast<FontLibrary::LineAlign>(column));
            GpuTexture gpu;
            if (!image.empty()) {
                gpu.id = UploadTexture(image);
                gpu.width = image.width;
                gpu.height = image.height;
            }
            // An empty result is stored too, with id 0, so a text that cannot be drawn is not
            // rendered again on each frame.
            it = texts.emplace(key, gpu).first;
        }
        it->second.lastUsed = frame.frameIndex;
        if (it->second.id == 0) {
            return;
        }
        // scaleX can only narrow the text. The width is scaled before placing, so centred and
        // right-aligned text still lines up.
        const float w = static_cast<float>(it->second.width) * std::clamp(t.scaleX, 0.0f, 1.0f);
        const float h = static_cast<float>(it->second.height);
        float x = t.rect.x;
        if (column == 1) {
            x = t.rect.x + (t.rect.width - w) * 0.5f;
        } else if (column == 2) {
            x = t.rect.xMax() - w;
        }
        // Row 0 is the top. As y points up, that means the text's upper edge sits at the
        // rectangle's greatest y.
        float y = t.rect.yMax() - h;
        if (row == 1) {
            y = t.rect.y + (t.rect.height - h) * 0.5f;
        } else if (row == 2) {
            y = t.rect.y;
        }
        // Whole pixels keep glyphs sharp.
        const Rect placed{std::round(x), std::round(y), w, h};
        const std::vector<glm::vec2> unit{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
        SubmitUi(it->second.id, t.clip, PlaceInRect(unit, placed, 0.0f, glm::vec2(0.5f), t.color, true));
    }

    // Sets up the screen and the state for overlay drawing and starts an empty batch. It must be
    // called again after anything else has drawn, because DrawCamera changes the framebuffer,
    // program, vertex array and blending.
    void BeginUi() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screen.x, screen.y);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        uiProgram->Use();
        glUniform2f(uiScreen, static_cast<float>(screen.x), static_cast<float>(screen.y));
        glUniform1i(uiTextureUnit, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(uiVao);
        // No submitted picture has texture name 0, so the first SubmitUi sees a change and stores
        // its own texture, clip and repeat mode.
        uiTexture = 0;
        uiClip.reset();
        uiRepeat = false;
    }

    // Flushes before it resets the state, because the waiting vertices still need the overlay's
    // blending and vertex array.
    void EndUi() {
        FlushUi();
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
    }

    // The UI in sorted order, with each over-UI camera drawn (depth cleared, colour kept) before the first
    // screen-space item above its sorting order.
    void DrawOverlay(const RenderFrame& frame) {
        std::vector<const OverlayBatch::Item*> items;
        if (frame.overlay != nullptr) {
            items = frame.overlay->SortedItems();
        }
        std::vector<std::pair<std::size_t, const CameraView*>> overUi;
        for (const CameraView& camera : frame.cameras) {
            // Each over-UI camera gets the index of the item it must be drawn before; an index
            // equal to the number of items puts it on top of them all.
            if (camera.overUiSortingOrder) {
                overUi.emplace_back(OverlayBatch::OverUiIndex(items, *camera.overUiSortingOrder), &camera);
            }
        }
        if (items.empty() && overUi.empty()) {
            return;
        }
        // A stable sort keeps cameras with the same index in the order of the frame's camera list.
        std::stable_sort(overUi.begin(), overUi.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::size_t next = 0;
        BeginUi();
        // Runs one step past the last item so that cameras placed after all items are drawn too.
        // With three items, a camera at index 3 comes up in the step where i is 3.
        for (std::size_t i = 0; i <= items.size(); ++i) {
            while (next < overUi.size() && overUi[next].first == i) {
                // Ending the batch first puts the items below this camera on the screen before it
                // draws over them.
                EndUi();
                DrawCamera(*overUi[next].second, frame);
                BeginUi();
                ++next;
            }
            if (i == items.size()) {
                break;
            }
            if (const auto* q = std::get_if<OverlayQuad>(items[i])) {
                DrawQuad(*q, frame);
            } else if (const auto* t = std::get_if<OverlayText>(items[i])) {
                DrawText(*t, frame);
            }
        }
        EndUi();
    }

    void EvictTexts(int frameIndex) {
        for (auto it = texts.begin(); it != texts.end();) {
            // A text last used in frame 100 stays through frame 220 and is freed in frame 221.
            // Text that changes often would otherwise leave a texture behind for each wording.
            if (frameIndex - it->second.lastUsed > kTextKeepFrames) {
                glDeleteTextures(1, &it->second.id);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

GlRenderBackend::GlRenderBackend() : _impl(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::Render(const RenderFrame& frame) {
    Impl& d = *_impl;
    // A window without area counts as one pixel, which avoids a division by zero in the overlay
    // shader.
    d.screen = {std::max(1, frame.screenSize.x), std::max(1, frame.screenSize.y)};
    d.Prune();
    // Cameras with a render texture and over-UI cameras do not count, since neither clears the
    // screen's colour for the frame.
    if (std::none_of(frame.cameras.begin(), frame.cameras.end(),
                     [](const CameraView& c) { return c.target == nullptr && !c.overUiSortingOrder; })) {
        // Nothing draws to the screen: start from black rather than last frame's leftovers.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, d.screen.x, d.screen.y);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraView& camera : frame.cameras) {
        if (camera.overUiSortingOrder) {
            continue;  // drawn within the overlay
        }
        d.DrawCamera(camera, frame);
        if (camera.depthTexture) {
            // Drawn after the camera's own picture, so the depth texture is ready for whatever
            // comes later in the frame.
            d.DrawDepth(camera, frame);
        }
    }
    d.DrawOverlay(frame);
    d.EvictTexts(frame.frameIndex);
}

// Copies the screen as last drawn into an image with its top row first. It reads the default
// framebuffer, so call it after Render and before the window swaps its buffers, which leaves the
// content undefined.
Image GlRenderBackend::ReadScreen() const {
    const glm::ivec2 size = _impl->screen;
    Image image(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        // GL delivers the bottom row first, so the rows are copied in reverse: with a height of 3,
        // image row 0 comes from row 2.
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(size.y - 1 - y) * rowBytes, rowBytes,
                    image.rgba.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    // Blending leaves varying alpha on the screen, where it is not seen; set to 255, the saved
    // picture is opaque too.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

bool GlRenderBackend::SaveScreenshot(const std::string& path, std::string* error) {
    return PngFile::Write(path, ReadScreen(), error);
}

}  // namespace engine::render
