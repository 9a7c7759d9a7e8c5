// glTF meshes from content through tinygltf, when the build found it.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

#ifdef STOREGAME_HAS_GLTF
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>
#endif

namespace engine {

#ifdef STOREGAME_HAS_GLTF
namespace {
// Reads accessor element i as up to four floats, whatever its stored component type.
Vec4 ReadElement(const tinygltf::Model& model, const tinygltf::Accessor& acc, size_t i) {
    // Finds the element's bytes by going from accessor to buffer view to buffer. The accessor says
    // what is stored, the view says where and how far apart.
    const auto& view = model.bufferViews[static_cast<size_t>(acc.bufferView)];
    const auto& buf = model.buffers[static_cast<size_t>(view.buffer)];
    const int comps = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(acc.type));
    const int csize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(acc.componentType));
    // A byteStride of 0 means the elements are packed tightly, so the stride is the element's own
    // size: three floats take 3 * 4 = 12 bytes.
    const size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(comps * csize);
    // With a view at 100, an accessor offset of 12 and a stride of 12, element 2 starts at 100 +
    // 12 + 24 = 136.
    const size_t offset = view.byteOffset + acc.byteOffset + stride * i;
    // Components that the accessor lacks keep these defaults, so a three-component position comes
    // back with w = 1 and a scalar index sits in x.
    Vec4 out{0, 0, 0, 1};
    for (int c = 0; c < comps && c < 4; ++c) {
        const size_t at = offset + static_cast<size_t>(c * csize);
        // A component that would reach past the buffer's end stops the read; the components read
        // so far are kept and the rest stay at their defaults.
        if (at + static_cast<size_t>(csize) > buf.data.size()) return out;
        const unsigned char* p = &buf.data[at];
        float v = 0;
        switch (acc.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                // Copied rather than cast, because p need not be aligned for a float. The integer
                // cases below do the same.
                std::memcpy(&f, p, 4);
                v = f;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = acc.normalized ? *p / 255.f : *p; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t s;
                std::memcpy(&s, p, 2);
                v = acc.normalized ? s / 65535.f : s;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                uint32_t u;
                std::memcpy(&u, p, 4);
                v = static_cast<float>(u);
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                int8_t b;
                std::memcpy(&b, p, 1);
                // Signed bytes run from -128 to 127, so -128 / 127 would come out slightly below
                // -1; the clamp keeps the range at -1 to 1. The short case does the same with
                // -32768.
                v = acc.normalized ? std::max(b / 127.f, -1.f) : b;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                int16_t s;
                std::memcpy(&s, p, 2);
                v = acc.normalized ? std::max(s / 32767.f, -1.f) : s;
                break;
            }
            default: break;
        }
        out[c] = v;
    }
    return out;
}

Mat4 NodeMatrix(const tinygltf::Node& n) {
    // A full matrix wins over separate translation, rotation and scale. glTF and glm both store
    // matrices column by column, so the 16 numbers copy straight across.
    if (n.matrix.size() == 16) {
        Mat4 m;
        for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(n.matrix[static_cast<size_t>(i)]);
        return m;
    }
    // Builds translation * rotation * scale, so a vertex is scaled first, then turned, then moved.
    // A part the node leaves out counts as identity.
    Mat4 m{1};
    if (n.translation.size() == 3) m = glm::translate(m, Vec3(n.translation[0], n.translation[1], n.translation[2]));
    // glTF stores a quaternion as x, y, z, w while this constructor takes w first, hence element 3
    // in front.
    if (n.rotation.size() == 4)
        m *= glm::mat4_cast(Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                 static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
    if (n.scale.size() == 3) m = glm::scale(m, Vec3(n.scale[0], n.scale[1], n.scale[2]));
    return m;
}

void AddPrimitive(Mesh& out, const tinygltf::Model& model, const tinygltf::Primitive& prim, const Mat4& world) {
    // Strips, fans, lines and points are skipped, since the index list built below is plain
    // triangles. -1 is taken as triangles too, which is glTF's mode when none is given.
    if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) return;
    auto pos = prim.attributes.find("POSITION");
    if (pos == prim.attributes.end()) return;
    const auto& pa = model.accessors[static_cast<size_t>(pos->second)];
    // Taken before any vertex is added: the primitive counts its indices from 0, but they must
    // point into the merged arrays. After 24 earlier vertices its index 3 becomes 27.
    const auto base = static_cast<uint32_t>(out.positions.size());
    const tinygltf::Accessor* na = nullptr;
    const tinygltf::Accessor* ua = nullptr;
    if (auto it = prim.attributes.find("NORMAL"); it != prim.attributes.end())
        na = &model.accessors[static_cast<size_t>(it->second)];
    if (auto it = prim.attributes.find("TEXCOORD_0"); it != prim.attributes.end())
        ua = &model.accessors[static_cast<size_t>(it->second)];
    // The material's base colour is written into the vertices, so primitives with different
    // materials can share one Mesh and still keep their colours. White is used when there is no
    // valid material.
    Vec4 colour{1};
    if (prim.material >= 0 && static_cast<size_t>(prim.material) < model.materials.size()) {
        const auto& f = model.materials[static_cast<size_t>(prim.material)].pbrMetallicRoughness.baseColorFactor;
        if (f.size() == 4) colour = Vec4(f[0], f[1], f[2], f[3]);
    }
    // glTF is right-handed with a model's front along +z; mirroring x brings it into our
    // left-handed space and keeps that front looking forward.
    const Mat4 mirror = glm::scale(Mat4{1}, Vec3{-1, 1, 1});
    // The mirror is applied last, after the whole node chain was worked out in glTF's own space,
    // so (2, 1, 3) becomes (-2, 1, 3). This also reverses the triangles' winding, and the indices
    // are not reordered to match; Renderer::Render draws with face culling off.
    const Mat4 m = mirror * world;
    // Normals need the inverse transpose to stay perpendicular to the surface when a node is
    // scaled unevenly.
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    // The four vertex arrays grow together, so one index fits them all. Missing normals point up
    // and missing texture coordinates are zero.
    for (size_t i = 0; i < pa.count; ++i) {
        const Vec4 p = ReadElement(model, pa, i);
        out.positions.push_back(Vec3(m * Vec4(Vec3(p), 1)));
        const Vec3 n = na ? Vec3(ReadElement(model, *na, i)) : Vec3{0, 1, 0};
        out.normals.push_back(glm::normalize(nm * n));
        out.uvs.push_back(ua ? Vec2(ReadElement(model, *ua, i)) : Vec2{0});
        out.colors.push_back(colour);
    }
    if (prim.indices >= 0) {
        const auto& ia = model.accessors[static_cast<size_t>(prim.indices)];
        for (size_t i = 0; i < ia.count; ++i) {
            const auto idx = static_cast<uint32_t>(ReadElement(model, ia, i).x);
            // An index beyond this primitive's vertices is replaced by its first vertex rather
            // than dropped, because dropping one would shift the grouping into threes for all the
            // triangles after it.
            if (idx < pa.count) out.indices.push_back(base + idx);
            else out.indices.push_back(base);
        }
    } else {
        // Without an index list the vertices already stand in triangle order, three at a time.
        for (uint32_t i = 0; i < static_cast<uint32_t>(pa.count); ++i) out.indices.push_back(base + i);
    }
}

void AddNode(Mesh& out, const tinygltf::Model& model, int index, const Mat4& parent, int depth) {
    // The depth limit ends the walk when a file's child lists loop back on themselves, and a child
    // index outside the node list is ignored.
    if (index < 0 || static_cast<size_t>(index) >= model.nodes.size() || depth > 64) return;
    const auto& node = model.nodes[static_cast<size_t>(index)];
    const Mat4 world = parent * NodeMatrix(node);
    if (node.mesh >= 0 && static_cast<size_t>(node.mesh) < model.meshes.size())
        for (const auto& prim : model.meshes[static_cast<size_t>(node.mesh)].primitives)
            AddPrimitive(out, model, prim, world);
    // A node without a mesh still passes its transform on to its children.
    for (int child : node.children) AddNode(out, model, child, world, depth + 1);
}
}  // namespace

bool Mesh::GltfAvailable() { return true; }

// Loads a file once and hands the same mesh to later callers. The lock is held while reading, so a
// second thread asking for the same name waits and then finds it in the cache.
std::shared_ptr<const Mesh> Mesh::LoadGltf(std::string_view resourceName) {
    static std::mutex mutex;
    // std::less<> lets find() take the string_view directly without building a std::string.
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> cache;
    const std::lock_guard lock(mutex);
    if (auto it = cache.find(resourceName); it != cache.end()) return it->second;
    std::shared_ptr<const Mesh> result;
    if (auto path = Resources::Locate(resourceName)) {
        tinygltf::TinyGLTF loader;
        tinygltf::Model model;
        std::string err, warn;
        // The extension picks the reader: .glb is the binary container, and anything else is read
        // as JSON text.
        const bool binary = path->extension() == ".glb";
        const bool ok = binary ? loader.LoadBinaryFromFile(&model, &err, &warn, path->string())
                               : loader.LoadASCIIFromFile(&model, &err, &warn, path->string());
        if (!ok) {
            Log::Error("glTF {} cannot be read: {}", resourceName, err);
        } else {
            auto mesh = std::make_shared<Mesh>();
            mesh->name = std::string(resourceName);
            const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
            if (static_cast<size_t>(sceneIndex) < model.scenes.size()) {
                for (int n : model.scenes[static_cast<size_t>(sceneIndex)].nodes) AddNode(*mesh, model, n, Mat4{1}, 0);
            } else {
                for (size_t i = 0; i < model.nodes.size(); ++i) AddNode(*mesh, model, static_cast<int>(i), Mat4{1}, 0);
            }
            if (mesh->positions.empty()) Log::Error("glTF {} holds no triangles", resourceName);
            else result = mesh;
        }
    } else {
        Log::Error("glTF {} not found", resourceName);
    }
    // Failures are stored as null too, so a missing or unreadable file is tried and logged once,
    // and later calls return null at once.
    cache.emplace(std::string(resourceName), result);
    return result;
}
#else
bool Mesh::GltfAvailable() { return false; }

std::shared_ptr<const Mesh> Mesh::LoadGltf(std::string_view resourceName) {
    Log::Error("glTF {} cannot be loaded: this build has no glTF reader", resourceName);
    return nullptr;
}
#endif

}  // namespace engine
