#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

struct Item {
    MeshRenderer* renderer;
    std::shared_ptr<const Mesh> mesh;
    Material* material;
    glm::mat4 model;
    float distance;
};

// Whether a mesh's bounding box can be in view: false only when all eight corners lie beyond
// the same clip plane.
bool MayBeVisible(const glm::mat4& clipFromLocal, const Mesh& mesh) {
    const glm::vec3 lo = mesh.BoundsMin();
    const glm::vec3 hi = mesh.BoundsMax();
    std::array<int, 6> outside{};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 p((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const glm::vec4 c = clipFromLocal * glm::vec4(p, 1.0f);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    return std::none_of(outside.begin(), outside.end(), [](int n) { return n == 8; });
}

}  // namespace

SceneRenderer::SceneRenderer() : defaultMaterial_(std::make_shared<Material>()) {}

SceneRenderer::~SceneRenderer() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
}

const SceneRenderer::GpuMesh& SceneRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    if (auto it = meshes_.find(mesh->Id()); it != meshes_.end()) {
        return it->second;
    }
    // Meshes built in code come and go; forget the buffers of the ones that went.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.mesh.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    GpuMesh g;
    g.mesh = mesh;
    g.count = static_cast<GLsizei>(mesh->Indices().size());
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Mesh::Vertex)),
                 mesh->Vertices().data(), GL_STATIC_DRAW);
    glGenBuffers(1, &g.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Mesh::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, uv)));
    glBindVertexArray(0);
    return meshes_[mesh->Id()] = g;
}

void SceneRenderer::SetMaterialInputs(GlProgram& program, const Material& material) {
    for (const auto& [name, type] : program.Uniforms()) {
        if (name.rfind("u_keyword", 0) == 0) {
            program.Set(name, material.IsKeywordEnabled(name.substr(9)) ? 1.0f : 0.0f);
        } else if (!name.empty() && name[0] == '_') {
            if (type == GL_FLOAT) {
                program.Set(name, material.GetFloat(name));
            } else if (type == GL_FLOAT_VEC4) {
                const glm::vec4 fallback = name == "_Color" ? glm::vec4(1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
                program.Set(name, material.GetVector(name, fallback));
            }
        }
    }
}

void SceneRenderer::Draw(const RenderList& list) {
    if (list.camera == nullptr) {
        return;
    }
    const Camera& camera = *list.camera;
    const glm::mat4 viewProjection = camera.ViewProjectionMatrix();
    const glm::vec3 cameraPosition = camera.GetTransform()->Position();
    // Only the main camera's view counts as becoming visible.
    const bool mainView = camera.GetGameObject()->Tag() == "MainCamera";

    std::vector<Item> opaque;
    std::vector<Item> translucent;
    std::vector<Handle<GameObject>> newlySeen;
    for (MeshRenderer* r : list.renderers) {
        std::shared_ptr<const Mesh> mesh = r->DrawnMesh();
        if (!mesh || mesh->Indices().empty()) {
            continue;
        }
        const glm::mat4 model = r->GetTransform()->LocalToWorldMatrix();
        if (!MayBeVisible(viewProjection * model, *mesh)) {
            continue;
        }
        if (!r->WasSeen() && mainView) {
            r->MarkSeen();
            newlySeen.emplace_back(r->GetGameObject());
        }
        Material* material = r->SharedMaterial() ? r->SharedMaterial().get() : defaultMaterial_.get();
        Item item{r, mesh, material, model, glm::distance(cameraPosition, glm::vec3(model[3]))};
        (material->GetColor().a < 0.999f ? translucent : opaque).push_back(std::move(item));
    }
    std::sort(translucent.begin(), translucent.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });

    const RenderEnvironment defaults;
    const RenderEnvironment& env = list.environment ? *list.environment : defaults;
    const glm::vec3 lightColor = list.light ? glm::vec3(list.light->GetColor()) * list.light->Intensity() : glm::vec3(0.0f);
    const glm::vec3 lightDirection = list.light ? glm::normalize(list.light->Direction()) : glm::vec3(0, -1, 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    GlProgram* current = nullptr;
    auto drawItem = [&](const Item& item) {
        GlProgram& program = programs_.Get(item.material->ShaderName());
        if (!program.Ok()) {
            return;
        }
        if (&program != current) {
            current = &program;
            program.Use();
            program.Set("u_viewProjection", viewProjection);
            program.Set("u_lightDirection", lightDirection);
            program.Set("u_lightColor", lightColor);
            program.Set("u_ambient", glm::vec3(env.Ambient()));
            program.Set("u_cameraPosition", cameraPosition);
            program.Set("u_fog", env.Fog() ? 1.0f : 0.0f);
            program.Set("u_fogColor", glm::vec3(env.FogColor()));
            program.Set("u_fogRange", glm::vec2(env.FogStart(), env.FogEnd()));
        }
        program.Set("u_model", item.model);
        const glm::mat3 linear(item.model);
        program.Set("u_normalMatrix", glm::inverseTranspose(linear));
        SetMaterialInputs(program, *item.material);
        // A mirrored object turns its triangles over.
        glFrontFace(glm::determinant(linear) < 0.0f ? GL_CW : GL_CCW);
        const GpuMesh& gpu = Upload(item.mesh);
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr);
    };

    glDepthMask(GL_TRUE);
    for (const Item& item : opaque) {
        drawItem(item);
    }
    glDepthMask(GL_FALSE);
    for (const Item& item : translucent) {
        drawItem(item);
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);

    for (const Handle<GameObject>& seen : newlySeen) {
        if (GameObject* object = seen.Get()) {
            // Copy: a hook may add or remove components.
            std::vector<Handle<Component>> components;
            for (const auto& c : object->Components()) {
                components.emplace_back(c.get());
            }
            for (const Handle<Component>& c : components) {
                if (Component* component = c.Get()) {
                    component->OnBecameVisible();
                }
            }
        }
    }
}

}  // namespace engine
