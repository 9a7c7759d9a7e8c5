/*
 * Draws a scene with OpenGL, one camera after another in order of depth. For each camera Render
 * draws solid meshes, particles, see-through meshes and outlines; debug lines follow for the first
 * camera alone. Impl owns the GL objects and uploads meshes and textures when they are first
 * drawn, so a GL context must be current whenever a Renderer is made, used or destroyed.
 * DrawOverlay comes after Render, because it tests text labels against the depth Render left
 * behind. ReadPixels then fetches the finished picture and WritePng saves it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ClipAnimator.h"

#include <GL/glcorearb.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Screen.h"
#include "engine/render/TextLabel3D.h"

namespace engine {
namespace {

// These limits must equal the array sizes written out in kMeshFs (uDirDir[4], uPointPos[8] and
// their companions); change both together.
constexpr int kMaxDirLights = 4;
constexpr int kMaxPointLights = 8;

// Positions and normals go to the fragment shader in world space, where the lights and the camera
// position are given too. The attribute locations must match the order in which Upload lays out a
// vertex.
const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec2 uTiling;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vUv = aUv * uTiling;
    vColor = aColor;
    gl_Position = uViewProj * w;
}
)";

// A directional light's vector is the way its light travels, so it is negated to point towards the
// light. A point light fades as (1 - d²/r²)²: at half its range that is 0.75² = 0.5625, and at
// full range it reaches zero without a visible edge. Unlit materials return before any of this.
// Vertex colour, material colour and texture are multiplied together.
const char* kMeshFs = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTex;
uniform int uHasTex;
uniform int uUnlit;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform int uDirCount;
uniform vec3 uDirDir[4];
uniform vec3 uDirColor[4];
uniform int uPointCount;
uniform vec3 uPointPos[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
out vec4 frag;
void main() {
    vec4 base = uColor * vColor;
    if (uHasTex == 1) base *= texture(uTex, vUv);
    if (uUnlit == 1) { frag = vec4(base.rgb + uEmission, base.a); return; }
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPos - vWorld);
    // Lit from whichever side faces the viewer, so winding never darkens a face.
    if (dot(n, v) < 0.0) n = -n;
    vec3 diffuse = uAmbient;
    vec3 specular = vec3(0.0);
    for (int i = 0; i < uDirCount; ++i) {
        vec3 l = -uDirDir[i];
        diffuse += uDirColor[i] * max(dot(n, l), 0.0);
        specular += uDirColor[i] * pow(max(dot(n, normalize(l + v)), 0.0), 32.0) * 0.12;
    }
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPos[i] - vWorld;
        float dist = length(d);
        float k = clamp(1.0 - (dist * dist) / (uPointRange[i] * uPointRange[i]), 0.0, 1.0);
        k *= k;
        vec3 l = d / max(dist, 1e-4);
        diffuse += uPointColor[i] * max(dot(n, l), 0.0) * k;
        specular += uPointColor[i] * pow(max(dot(n, normalize(l + v)), 0.0), 32.0) * 0.12 * k;
    }
    frag = vec4(base.rgb * diffuse + specular + uEmission, base.a);
}
)";

// The viewport is 2 units wide after the perspective divide, so a width of 2 pixels in a 1000
// pixel viewport is 2 * 2 / 1000 = 0.004. Multiplying by clip.w cancels the divide that follows,
// which makes the width independent of distance. With uWidth 0 the mesh keeps its exact shape,
// which Render uses for the stencil mask and the silhouette fill.
const char* kOutlineVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec3 aSmooth;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
    vec4 clip = uViewProj * uModel * vec4(aPos, 1.0);
    vec3 wn = normalize(uNormalMat * aSmooth);
    vec4 cn = uViewProj * vec4(wn, 0.0);
    vec2 dir = cn.xy;
    float len = length(dir);
    if (len > 1e-6) dir /= len;
    // Pushed out along the smoothed normal by a fixed number of pixels at any distance.
    clip.xy += dir * uWidth * 2.0 / uViewport * clip.w;
    gl_Position = clip;
}
)";

const char* kFlatFs = R"(#version 330 core
uniform vec4 uColor;
out vec4 frag;
void main() { frag = uColor; }
)";

// Line ends arrive in world space, so no model matrix is needed.
const char* kLineVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() { vColor = aColor; gl_Position = uViewProj * vec4(aPos, 1.0); }
)";

const char* kLineFs = R"(#version 330 core
in vec4 vColor;
out vec4 frag;
void main() { frag = vColor; }
)";

// Render has already turned each particle into corners facing the camera, in world space, so this
// stage just projects them.
const char* kParticleVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() { vUv = aUv; vColor = aColor; gl_Position = uViewProj * vec4(aPos, 1.0); }
)";

// r is 0 at the quad's centre, 1 at the middle of an edge and about 1.41 in a corner. The dot is
// at full strength up to 0.5 and fades out by 1, so the square's corners never show.
const char* kParticleFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 frag;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = vColor.a * (1.0 - smoothstep(0.5, 1.0, r));
    if (a <= 0.003) discard;
    frag = vec4(vColor.rgb, a);
}
)";

// A shader that fails to compile is logged and still returned. Linking then fails and is logged as
// well, and the program carries on.
GLuint Compile(GLenum kind, const char* src) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("shader does not compile: {}", log);
    }
    return s;
}

GLuint Link(const char* vs, const char* fs) {
    const GLuint p = glCreateProgram();
    const GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("shader program does not link: {}", log);
    }
    // The shaders are still attached, so GL just marks them here and frees them together with the
    // program.
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

// The GL copy of one mesh. A vao of 0 means nothing is uploaded. The weak pointer keeps the cache
// from holding a mesh alive, and version tells when the mesh has changed since it was uploaded.
struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    unsigned version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
};

// Normals averaged over vertices that share a position, so an outline pushed out along
// them stays closed at hard edges.
std::vector<Vec3> SmoothNormals(const Mesh& m) {
    // Positions are compared as whole numbers of 1/10000 unit, so corners that differ by a tiny
    // rounding error still meet: 0.5 and 0.50001 both become 5000.
    struct Key {
        int x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const {
            return (static_cast<size_t>(k.x) * 73856093u) ^ (static_cast<size_t>(k.y) * 19349663u) ^
                   (static_cast<size_t>(k.z) * 83492791u);
        }
    };
    std::unordered_map<Key, Vec3, Hash> sums;
    auto key = [](const Vec3& p) {
        return Key{static_cast<int>(std::lround(p.x * 1e4f)), static_cast<int>(std::lround(p.y * 1e4f)),
                   static_cast<int>(std::lround(p.z * 1e4f))};
    };
    // At a cube's corner three vertices with the normals +x, +y and +z add up to (1, 1, 1), which
    // the second loop shortens to about (0.577, 0.577, 0.577) for all three.
    for (size_t i = 0; i < m.positions.size(); ++i)
        sums[key(m.positions[i])] += i < m.normals.size() ? m.normals[i] : Vec3{0};
    std::vector<Vec3> out(m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const Vec3 s = sums[key(m.positions[i])];
        // Opposite normals, as on the two sides of a thin sheet, can cancel to nothing.
        // Normalizing that would divide by zero, so the vertex falls back to its own normal, or to
        // up if it has none.
        out[i] = glm::length(s) > 1e-6f ? glm::normalize(s) : (i < m.normals.size() ? m.normals[i] : Vec3{0, 1, 0});
    }
    return out;
}

// One mesh to draw for one camera. The pointer is not owned and is used just within the Render
// call. The distance serves to sort see-through meshes; outlines set it to 0.
struct DrawItem {
    const MeshRenderer* renderer;
    Mat4 model;
    float distance;
};

}  // namespace

// Holds the GL state that lives as long as the renderer: programs, buffers, and the mesh and
// texture caches.
struct Renderer::Impl {
    GLuint meshProgram = 0, outlineProgram = 0, lineProgram = 0, particleProgram = 0;
    GLuint lineVao = 0, lineVbo = 0, particleVao = 0, particleVbo = 0;
    GLuint whiteTexture = 0;
    std::map<const Mesh*, GpuMesh> meshes;
    // Names that could not be loaded are kept as well and map to whiteTexture, so the file is not
    // searched for again each frame.
    std::map<std::string, GLuint, std::less<>> textures;
    // Vertex buffer shared by particles and debug lines to save allocating every frame. Each user
    // clears it first and must upload it before the next one starts.
    std::vector<float> scratch;
    // The size of the last rendered frame, which DrawOverlay needs to find a label's pixel in the
    // depth buffer.
    int width = 0, height = 0;
    // The camera whose depth the frame's depth buffer holds when the overlay is drawn.
    const Camera* depthCamera = nullptr;

    Impl() {
        meshProgram = Link(kMeshVs, kMeshFs);
        outlineProgram = Link(kOutlineVs, kFlatFs);
        lineProgram = Link(kLineVs, kLineFs);
        particleProgram = Link(kParticleVs, kParticleFs);
        glGenVertexArrays(1, &lineVao);
        glGenBuffers(1, &lineVbo);
        // The vertex array remembers the layout together with the buffer bound at that moment, so
        // the buffer must be bound before the attribute pointers are set.
        glBindVertexArray(lineVao);
        glBindBuffer(GL_ARRAY_BUFFER, lineVbo);
        glEnableVertexAttribArray(0);
        // A line vertex is 7 floats: position, then colour from float 3. Render must fill the
        // buffer in this order and divide by 7 to count vertices.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        glGenVertexArrays(1, &particleVao);
        glGenBuffers(1, &particleVbo);
        glBindVertexArray(particleVao);
        glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
        glEnableVertexAttribArray(0);
        // A particle vertex is 9 floats: position at 0, texture coordinates at 3, colour at 5.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 9 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 9 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 9 * sizeof(float), reinterpret_cast<void*>(5 * sizeof(float)));
        glBindVertexArray(0);
        // A single white pixel is bound when a material has no texture, so the sampler always has
        // a valid one.
        const uint8_t white[4] = {255, 255, 255, 255};
        whiteTexture = MakeTexture(white, 1, 1);
    }

    ~Impl() {
        for (auto& [_, g] : meshes) Release(g);
        // Several failed names can share whiteTexture, so it is skipped here and deleted once
        // below.
        for (auto& [_, t] : textures)
            if (t != whiteTexture) glDeleteTextures(1, &t);
        glDeleteTextures(1, &whiteTexture);
        glDeleteBuffers(1, &lineVbo);
        glDeleteVertexArrays(1, &lineVao);
        glDeleteBuffers(1, &particleVbo);
        glDeleteVertexArrays(1, &particleVao);
        for (GLuint p : {meshProgram, outlineProgram, lineProgram, particleProgram}) glDeleteProgram(p);
    }

    static void Release(GpuMesh& g) {
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
        glDeleteVertexArrays(1, &g.vao);
        // Back to all zeros, so Upload sees the entry as empty and fills it again.
        g = {};
    }

    // Expects w * h * 4 bytes with the bottom row first. The mipmaps are needed by the minifying
    // filter, and repeating lets uTiling go beyond 1. The new texture is left bound to the active
    // unit.
    static GLuint MakeTexture(const uint8_t* rgba, int w, int h) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return t;
    }

    // Returns 0 for an empty name or a picture that failed to load, which drawMesh turns into an
    // untextured mesh. Loaded textures stay until the renderer is destroyed.
    GLuint Texture(const std::string& name) {
        if (name.empty()) return 0;
        if (auto it = textures.find(name); it != textures.end()) return it->second == whiteTexture ? 0 : it->second;
        GLuint tex = whiteTexture;
        if (auto path = Resources::Locate(name)) {
            int w = 0, h = 0, n = 0;
            // The final 4 asks for four channels whatever the file holds, so a row is always w * 4
            // bytes.
            if (stbi_uc* data = stbi_load(path->string().c_str(), &w, &h, &n, 4)) {
                // Images are stored top row first; texture coordinates start at the bottom.
                std::vector<uint8_t> flipped(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
                const size_t row = static_cast<size_t>(w) * 4;
                // In a picture four rows high, row 0 is copied to row 3 and row 1 to row 2.
                for (int y = 0; y < h; ++y)
                    std::memcpy(&flipped[static_cast<size_t>(h - 1 - y) * row], data + static_cast<size_t>(y) * row,
                                row);
                stbi_image_free(data);
                tex = MakeTexture(flipped.data(), w, h);
            } else {
                Log::Error("texture {} cannot be decoded: {}", name, stbi_failure_reason());
            }
        } else {
            Log::Error("texture {} not found", name);
        }
        textures.emplace(name, tex);
        return tex == whiteTexture ? 0 : tex;
    }

    // Returns the mesh's GL copy, making it on first use or again after a change; null when there
    // is nothing to draw. The pointer stays valid while other meshes are added, because a std::map
    // does not move its entries.
    GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh) {
        if (!mesh || mesh->positions.empty()) return nullptr;
        GpuMesh& g = meshes[mesh.get()];
        // The map is keyed by address; a new mesh at a freed address must not reuse old buffers.
        if (g.vao && (g.source.expired() || g.source.lock() != mesh || g.version != mesh->version)) Release(g);
        if (g.vao) return &g;
        g.source = mesh;
        g.version = mesh->version;
        const Mesh& m = *mesh;
        const std::vector<Vec3> smooth = SmoothNormals(m);
        std::vector<float> data;
        // 15 floats per vertex: position 3, normal 3, texture coordinates 2, colour 4 and smoothed
        // normal 3.
        data.reserve(m.positions.size() * 15);
        for (size_t i = 0; i < m.positions.size(); ++i) {
            const Vec3 p = m.positions[i];
            // Arrays shorter than the positions are filled in with an up normal, zero texture
            // coordinates and white, so each vertex always has its full 15 floats.
            const Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3{0, 1, 0};
            const Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2{0};
            const Vec4 c = i < m.colors.size() ? m.colors[i] : Vec4{1};
            data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a, smooth[i].x,
                                     smooth[i].y, smooth[i].z});
        }
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        // Must be bound before the index buffer, because a vertex array also remembers which index
        // buffer is bound to it; drawing later needs the vertex array alone.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                     m.indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = 15 * sizeof(float);
        // Component counts for locations 0 to 4. The running offset gives 0, 3, 6, 8 and 12
        // floats, the order in which the data was written above.
        const int sizes[5] = {3, 3, 2, 4, 3};
        size_t offset = 0;
        for (GLuint a = 0; a < 5; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offset * sizeof(float)));
            offset += static_cast<size_t>(sizes[a]);
        }
        // Unbound so that later buffer bindings cannot change this mesh's recorded index buffer.
        glBindVertexArray(0);
        g.count = static_cast<GLsizei>(m.indices.size());
        return &g;
    }

    // Frees the GL copies of meshes that no longer have an owner. Without it the cache would grow
    // with each mesh that is made and dropped.
    void PurgeDeadMeshes() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.source.expired()) {
                Release(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
    }

    // A name the program does not use gives -1, and GL silently ignores values set there.
    static GLint U(GLuint p, const char* name) { return glGetUniformLocation(p, name); }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the full Impl type to delete it.
Renderer::~Renderer() = default;

void Renderer::Render(Scene& scene, int width, int height) {
    Impl& g = *impl_;
    // The counters start over with each frame; DrawOverlay adds its labels to them afterwards.
    stats_ = {};
    g.width = width;
    g.height = height;
    glViewport(0, 0, width, height);
    // Both sides of a triangle are drawn. Mirrored glTF meshes depend on this, as their winding is
    // reversed, and the mesh shader turns the normal towards the viewer.
    glDisable(GL_CULL_FACE);
    // glClear obeys the write masks, so depth and stencil writes must be on before the clear
    // below.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);

    std::vector<Camera*> cameras;
    for (Camera* c : Registry<Camera>::Of(scene))
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Lower depth draws first and higher depth lands on top. The stable sort keeps cameras with
    // equal depth in registry order, so they do not swap between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The colour is cleared once for the frame, so the background comes from the first camera and
    // the others' background colours are not used.
    const Color bg = cameras.empty() ? Color{0.1f, 0.1f, 0.12f, 1} : cameras.front()->backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Each later camera clears the depth buffer, so what remains at the end belongs to the last
    // one.
    g.depthCamera = cameras.empty() ? nullptr : cameras.back();
    if (cameras.empty()) return;
    // The models that waited for a picture take their pose, by their distance from the
    // camera that draws last (the player's).
    ClipAnimator::PoseForPicture(scene, cameras.back()->transform()->position());

    // Lights.
    std::vector<float> dirDir, dirColor, pointPos, pointColor, pointRange;
    // Lights are collected once and used for all cameras. They go into flat float lists because
    // glUniform3fv reads tightly packed triples.
    for (Light* l : Registry<Light>::Of(scene)) {
        if (!l->isActiveAndEnabled()) continue;
        const Vec3 c = Vec3{l->color.r, l->color.g, l->color.b} * l->intensity;
        // Three floats per light: with 9 stored a fourth directional light still fits, and at 12
        // further ones are left out. The first enabled lights in registry order win.
        if (l->type == LightType::Directional && dirDir.size() < kMaxDirLights * 3) {
            const Vec3 d = glm::normalize(l->transform()->forward());
            dirDir.insert(dirDir.end(), {d.x, d.y, d.z});
            dirColor.insert(dirColor.end(), {c.x, c.y, c.z});
        } else if (l->type == LightType::Point && pointPos.size() < kMaxPointLights * 3) {
            const Vec3 p = l->transform()->position();
            pointPos.insert(pointPos.end(), {p.x, p.y, p.z});
            pointColor.insert(pointColor.end(), {c.x, c.y, c.z});
            // The shader divides by the squared range, so it must not be zero.
            pointRange.push_back(std::max(l->range, 0.01f));
        }
    }

    const auto& renderers = Registry<MeshRenderer>::Of(scene);
    const auto& systems = Registry<ParticleSystem>::Of(scene);
    const auto& outlines = Registry<Outline>::Of(scene);

    for (size_t ci = 0; ci < cameras.size(); ++ci) {
        Camera* cam = cameras[ci];
        // Later cameras keep the picture so far and forget its depth, so their meshes draw over it
        // instead of being hidden by it. The first camera uses the clear done above.
        if (ci > 0) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        ++stats_.cameras;
        const Mat4 vp = cam->viewProjectionMatrix();
        const Vec3 camPos = cam->transform()->position();
        const LayerMask mask = cam->cullingMask;
        auto visible = [&](const GameObject* go) { return (mask & Layers::Bit(go->layer())) != 0; };

        std::vector<DrawItem> opaque, transparent;
        for (MeshRenderer* r : renderers) {
            if (!r->isActiveAndEnabled() || !r->mesh() || !visible(r->gameObject())) continue;
            const Mat4 model = r->transform()->localToWorldMatrix();
            // model[3] is the matrix's translation column, so the distance runs to the object's
            // origin, not to its nearest surface. The material colour's alpha alone decides
            // between the two lists.
            const float d = glm::length(Vec3(model[3]) - camPos);
            (r->sharedMaterial()->color.a < 0.999f ? transparent : opaque).push_back({r, model, d});
        }
        // Farthest first, because blending mixes each surface with what is already behind it.
        std::sort(transparent.begin(), transparent.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

        // Meshes.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_STENCIL_TEST);
        glUseProgram(g.meshProgram);
        const GLuint mp = g.meshProgram;
        // Uniforms go to the program in use, so glUseProgram has to come first. The program keeps
        // them, and the see-through pass later relies on that.
        glUniformMatrix4fv(Impl::U(mp, "uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
        glUniform3f(Impl::U(mp, "uAmbient"), RenderSettings::ambientLight.r, RenderSettings::ambientLight.g,
                    RenderSettings::ambientLight.b);
        glUniform3f(Impl::U(mp, "uCameraPos"), camPos.x, camPos.y, camPos.z);
        glUniform1i(Impl::U(mp, "uDirCount"), static_cast<GLint>(dirDir.size() / 3));
        if (!dirDir.empty()) {
            glUniform3fv(Impl::U(mp, "uDirDir"), static_cast<GLsizei>(dirDir.size() / 3), dirDir.data());
            glUniform3fv(Impl::U(mp, "uDirColor"), static_cast<GLsizei>(dirColor.size() / 3), dirColor.data());
        }
        glUniform1i(Impl::U(mp, "uPointCount"), static_cast<GLint>(pointRange.size()));
        if (!pointRange.empty()) {
            glUniform3fv(Impl::U(mp, "uPointPos"), static_cast<GLsizei>(pointRange.size()), pointPos.data());
            glUniform3fv(Impl::U(mp, "uPointColor"), static_cast<GLsizei>(pointRange.size()), pointColor.data());
            glUniform1fv(Impl::U(mp, "uPointRange"), static_cast<GLsizei>(pointRange.size()), pointRange.data());
        }
        glUniform1i(Impl::U(mp, "uTex"), 0);
        glActiveTexture(GL_TEXTURE0);
        auto drawMesh = [&](const DrawItem& item) {
            // A mesh is uploaded the first time it is drawn; one without vertices is skipped and
            // not counted.
            GpuMesh* gm = g.Upload(item.renderer->mesh());
            if (!gm) return;
            const Material& mat = *item.renderer->sharedMaterial();
            // The inverse transpose keeps normals right under uneven scale: a model stretched by 2
            // along x has its normals' x multiplied by 0.5. The shader normalizes the result.
            const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(item.model)));
            glUniformMatrix4fv(Impl::U(mp, "uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
            glUniformMatrix3fv(Impl::U(mp, "uNormalMat"), 1, GL_FALSE, glm::value_ptr(nm));
            glUniform4f(Impl::U(mp, "uColor"), mat.color.r, mat.color.g, mat.color.b, mat.color.a);
            glUniform2f(Impl::U(mp, "uTiling"), mat.tiling.x, mat.tiling.y);
            glUniform1i(Impl::U(mp, "uUnlit"), mat.unlit ? 1 : 0);
            glUniform3f(Impl::U(mp, "uEmission"), mat.emission.r, mat.emission.g, mat.emission.b);
            // Must come before the bind below, since loading a new picture leaves that one bound.
            const GLuint tex = g.Texture(mat.texture);
            glUniform1i(Impl::U(mp, "uHasTex"), tex ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, tex ? tex : g.whiteTexture);
            glBindVertexArray(gm->vao);
            glDrawElements(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr);
            ++stats_.meshes;
        };
        glDisable(GL_BLEND);
        // Solid meshes need no sorting, as the depth test sorts out what is in front.
        for (const DrawItem& item : opaque) drawMesh(item);

        // Particles, then the see-through meshes, blended over what is solid.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through things are still tested against the solid depth but write none themselves,
        // so they cannot cut holes into each other.
        glDepthMask(GL_FALSE);
        {
            const Mat4 view = cam->worldToCameraMatrix();
            // The rows of the view matrix's rotation are the camera's right and up axes in world
            // space. glm indexes by column first, so a row is read across view[0], view[1] and
            // view[2].
            const Vec3 right{view[0][0], view[1][0], view[2][0]};
            const Vec3 up{view[0][1], view[1][1], view[2][1]};
            std::vector<float>& buf = g.scratch;
            buf.clear();
            for (ParticleSystem* ps : systems) {
                if (!ps->isActiveAndEnabled() || !visible(ps->gameObject())) continue;
                for (const auto& p : ps->particles()) {
                    // Half the size, because the corners go out from the centre in both
                    // directions.
                    const float s = ps->SizeAt(p) * 0.5f;
                    const Color c = ps->ColorAt(p);
                    const Vec3 corner[4] = {p.position + (-right - up) * s, p.position + (right - up) * s,
                                            p.position + (right + up) * s, p.position + (-right + up) * s};
                    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                    // Two triangles, 0-1-2 and 0-2-3, make the quad, so a particle takes 6
                    // vertices or 54 floats.
                    for (int k : {0, 1, 2, 0, 2, 3})
                        buf.insert(buf.end(),
                                   {corner[k].x, corner[k].y, corner[k].z, uv[k].x, uv[k].y, c.r, c.g, c.b, c.a});
                    ++stats_.particles;
                }
            }
            if (!buf.empty()) {
                glUseProgram(g.particleProgram);
                glUniformMatrix4fv(Impl::U(g.particleProgram, "uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
                glBindVertexArray(g.particleVao);
                // The vertex array does not bring back the GL_ARRAY_BUFFER binding, and
                // glBufferData writes to whatever is bound there, so the buffer is bound
                // explicitly.
                glBindBuffer(GL_ARRAY_BUFFER, g.particleVbo);
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buf.size() * sizeof(float)), buf.data(),
                             GL_STREAM_DRAW);
                glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(buf.size() / 9));
            }
        }
        if (!transparent.empty()) {
            // The particle pass may have switched programs. The camera and light values set
            // earlier are still stored in this one.
            glUseProgram(g.meshProgram);
            for (const DrawItem& item : transparent) drawMesh(item);
        }
        // Needed before the next camera's glClear, which would otherwise leave the depth buffer
        // untouched.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);

        // Outlines: the object's own shape is masked in the stencil, then its meshes pushed
        // out by the width are drawn where the mask is not.
        const GLuint op = g.outlineProgram;
        // Outlines come after all meshes of this camera, so that the covered and visible modes
        // compare with the finished depth.
        for (Outline* o : outlines) {
            if (!o->isActiveAndEnabled() || !visible(o->gameObject())) continue;
            std::vector<DrawItem> items;
            for (MeshRenderer* r : o->gameObject()->GetComponentsInChildren<MeshRenderer>())
                if (r->enabled() && r->mesh()) items.push_back({r, r->transform()->localToWorldMatrix(), 0});
            if (items.empty()) continue;
            ++stats_.outlines;
            glUseProgram(op);
            glUniformMatrix4fv(Impl::U(op, "uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
            glUniform2f(Impl::U(op, "uViewport"), static_cast<float>(width), static_cast<float>(height));
            // Draws all the object's meshes pushed out by widthPx pixels. The colour, stencil and
            // depth settings in force at the call decide what the pass does.
            auto pass = [&](float widthPx) {
                glUniform1f(Impl::U(op, "uWidth"), widthPx);
                for (const DrawItem& item : items) {
                    GpuMesh* gm = g.Upload(item.renderer->mesh());
                    if (!gm) continue;
                    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(item.model)));
                    glUniformMatrix4fv(Impl::U(op, "uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
                    glUniformMatrix3fv(Impl::U(op, "uNormalMat"), 1, GL_FALSE, glm::value_ptr(nm));
                    glBindVertexArray(gm->vao);
                    glDrawElements(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr);
                }
            };
            const Color c = o->OutlineColor;
            glUniform4f(Impl::U(op, "uColor"), c.r, c.g, c.b, c.a);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Outlines leave the depth alone, so the debug lines and DrawOverlay still meet the
            // scene's own.
            glDepthMask(GL_FALSE);
            glEnable(GL_STENCIL_TEST);
            // Cleared for each outline, or one object's mask would cut into the next one's
            // outline.
            glClear(GL_STENCIL_BUFFER_BIT);
            // Mask: the whole silhouette, covered or not.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glDisable(GL_DEPTH_TEST);
            // Writes 1 wherever any of the object's meshes cover a pixel. Colour writes are off,
            // so the picture itself does not change.
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            pass(0);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            const auto mode = o->OutlineMode;
            if (mode == Outline::Mode::OutlineAndSilhouette || mode == Outline::Mode::SilhouetteOnly) {
                // The covered parts of the object, filled.
                glEnable(GL_DEPTH_TEST);
                // Passes just where something nearer is already in the depth buffer. Where the
                // object itself is in front, the stored depth is its own, and the test fails.
                glDepthFunc(GL_GREATER);
                glStencilFunc(GL_EQUAL, 1, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                pass(0);
            }
            if (mode != Outline::Mode::SilhouetteOnly && o->OutlineWidth > 0) {
                // Keeps the widened shape out of the masked area, which leaves just the ring
                // around the object. Marking all the meshes together first means no lines appear
                // between the parts of one object.
                glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                if (mode == Outline::Mode::OutlineVisible) {
                    glEnable(GL_DEPTH_TEST);
                    glDepthFunc(GL_LEQUAL);
                } else if (mode == Outline::Mode::OutlineHidden) {
                    glEnable(GL_DEPTH_TEST);
                    glDepthFunc(GL_GREATER);
                } else {
                    // OutlineAll and OutlineAndSilhouette show the ring through everything.
                    glDisable(GL_DEPTH_TEST);
                }
                pass(o->OutlineWidth);
            }
            // Back to the state the next camera's meshes and the debug lines expect, with depth
            // writes on for the next clear.
            glDisable(GL_STENCIL_TEST);
            glDepthMask(GL_TRUE);
            glDepthFunc(GL_LEQUAL);
            glEnable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
        }

        // Debug lines: world lines meet the scene's depth, overlay lines draw on top.
        if (ci == 0 && !Debug::Lines().empty()) {
            // Two rounds, so overlay lines come last and lie above the world lines.
            for (const bool overlay : {false, true}) {
                std::vector<float>& buf = g.scratch;
                buf.clear();
                for (const auto& l : Debug::Lines()) {
                    if (l.overlay != overlay) continue;
                    // Two vertices of 7 floats each, in the layout that Impl's constructor set up.
                    buf.insert(buf.end(), {l.from.x, l.from.y, l.from.z, l.color.r, l.color.g, l.color.b, l.color.a,
                                           l.to.x, l.to.y, l.to.z, l.color.r, l.color.g, l.color.b, l.color.a});
                    ++stats_.lines;
                }
                if (buf.empty()) continue;
                if (overlay) glDisable(GL_DEPTH_TEST);
                else glEnable(GL_DEPTH_TEST);
                glEnable(GL_BLEND);
                glUseProgram(g.lineProgram);
                glUniformMatrix4fv(Impl::U(g.lineProgram, "uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
                glBindVertexArray(g.lineVao);
                glBindBuffer(GL_ARRAY_BUFFER, g.lineVbo);
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buf.size() * sizeof(float)), buf.data(),
                             GL_STREAM_DRAW);
                glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(buf.size() / 7));
            }
            glEnable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
        }
    }
    glBindVertexArray(0);
    glUseProgram(0);
    // Runs after the last camera, when no pointer returned by Upload is in use any more.
    g.PurgeDeadMeshes();
}

// Draws text labels through ImGui, so it must run within an ImGui frame. It does nothing without a
// main camera or an ImGui context.
void Renderer::DrawOverlay(Scene& scene) {
    Camera* cam = Camera::main();
    if (!cam || !ImGui::GetCurrentContext()) return;
    // Under the interface: a screen opened over the store hides the labels behind it.
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    ImFont* font = ImGui::GetFont();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Converts screen pixels to ImGui's display units, which can differ on high-density displays.
    // The max avoids dividing by zero.
    const float sx = display.x / static_cast<float>(std::max(1, Screen::width()));
    const float sy = display.y / static_cast<float>(std::max(1, Screen::height()));
    // At distance z the view is 2 * z * tanHalf units high; the text size below is worked out from
    // this.
    const float tanHalf = std::tan(cam->verticalFieldOfView() * math::Deg2Rad * 0.5f);
    const Vec3 camPos = cam->transform()->position();
    std::vector<std::pair<float, TextLabel3D*>> labels;
    for (TextLabel3D* l : Registry<TextLabel3D>::Of(scene))
        if (l->isActiveAndEnabled() && !l->text.empty() && (cam->cullingMask & Layers::Bit(l->gameObject()->layer())))
            labels.emplace_back(glm::length(l->anchor() - camPos), l);
    // Far labels first, so near ones cover them.
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // A label behind a wall or a shelf stays hidden: the depth the scene left at the
    // label's point is compared with the label's own. Only the last camera's depth is
    // there, so labels seen through another camera are not tested.
    const bool depthTest = impl_->depthCamera == cam && impl_->width > 0 && impl_->height > 0;
    const float n = cam->nearClipPlane, f = cam->farClipPlane;
    // Tells whether the scene covers a label's point. It answers no whenever it cannot know: no
    // usable depth, a point outside the frame, or a pixel where nothing was drawn.
    auto hidden = [&](const Vec3& s) {
        if (!depthTest) return false;
        // The camera's pixel size may differ from that of the frame Render drew, so the point is
        // scaled from one to the other.
        const int x = static_cast<int>(s.x * static_cast<float>(impl_->width) /
                                       static_cast<float>(std::max(1, cam->pixelWidth())));
        const int y = static_cast<int>(s.y * static_cast<float>(impl_->height) /
                                       static_cast<float>(std::max(1, cam->pixelHeight())));
        if (x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return false;
        float depth = 1.f;
        // Reads one pixel straight from the GPU, which makes the CPU wait for the drawing to
        // finish. This happens once for each label that gets this far.
        glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        // 1 is the value the depth was cleared to, so there is no surface here.
        if (depth >= 1.f) return false;
        const float ndc = depth * 2.f - 1.f;
        // Turns the stored, non-linear depth back into a distance. With n = 0.1 and f = 100, depth
        // 0 gives 20 / 200 = 0.1, and depth 0.5 gives 20 / 100.1, about 0.2. The slack below is
        // 0.08 up to 4 units away and then grows, to 0.2 at 10.
        const float sceneZ = 2.f * n * f / (f + n - ndc * (f - n));
        // Labels stand on their plates and displays; a little slack keeps them on them.
        return sceneZ < s.z - std::max(0.08f, 0.02f * s.z);
    };
    for (const auto& [dist, l] : labels) {
        const Vec3 s = cam->WorldToScreenPoint(l->anchor());
        // Drops labels behind the camera or beyond its range. It must come before the size
        // calculation, which divides by s.z.
        if (s.z <= cam->nearClipPlane || s.z >= cam->farClipPlane) continue;
        if (hidden(s)) continue;
        // The label's size is in world units. For size 0.2 at distance 5 with a 60 degree view and
        // a display 1080 high, this is 0.2 * 1080 / (2 * 5 * 0.577), about 37.
        const float px = l->size * display.y / (2.f * s.z * tanHalf);
        // Text this small could not be read, so it is left out; very near labels stop growing at
        // 160.
        if (px < 3.f) continue;
        const float fontPx = std::min(px, 160.f);
        const auto runs = l->Runs();
        const std::string plain = l->PlainText();
        // Measures the whole text as one line; the huge width limit and the wrap width of 0 keep
        // it from breaking.
        const ImVec2 size = font->CalcTextSizeA(fontPx, 1e9f, 0.f, plain.c_str());
        // Screen points count y from the bottom and ImGui from the top, so y is flipped.
        const ImVec2 centre{s.x * sx, display.y - s.y * sy};
        const ImVec2 at{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f};
        if (l->background) {
            const Color b = l->backgroundColor;
            const float pad = fontPx * 0.25f;
            list->AddRectFilled({at.x - pad, at.y - pad * 0.5f}, {at.x + size.x + pad, at.y + size.y + pad * 0.5f},
                                ImGui::ColorConvertFloat4ToU32({b.r, b.g, b.b, b.a}), pad);
        }
        // Runs differ in colour, so they are drawn one by one, and the pen moves right by each
        // run's measured width.
        ImVec2 pen = at;
        for (const auto& run : runs) {
            const Color c = run.color;
            list->AddText(font, fontPx, pen, ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}), run.text.c_str());
            pen.x += font->CalcTextSizeA(fontPx, 1e9f, 0.f, run.text.c_str()).x;
        }
        ++stats_.labels;
    }
}

// Call it after drawing and before the buffers are swapped, since the back buffer's contents are
// undefined after a swap. The result has 4 bytes per pixel with the top row first, as WritePng
// needs it.
std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom; image files start at the top.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends towards the middle. With a height of 5, rows 0 and 4 and rows 1
    // and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = &pixels[static_cast<size_t>(y) * row];
        uint8_t* b = &pixels[static_cast<size_t>(height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    // The window has no use for alpha; a picture of it should be opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Checked first because the PNG writer takes a bare pointer and would read past the end of a
    // buffer that is too short.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("screenshot {}: no picture to write", path.string());
        return false;
    }
    // The last argument is the length of a row in bytes; rows follow one another without padding.
    if (!stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("screenshot {} cannot be written", path.string());
        return false;
    }
    return true;
}

}  // namespace engine
