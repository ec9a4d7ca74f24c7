/*
 * Draws a model into a texture of its own, either step by step through MakeCamera, PlaceModel, Aim
 * and Release, or in one go with PhotographInto. The model hangs under the camera's object, so
 * switching off or destroying that object takes the model with it.
 */
#include "battle/ModelPortrait.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace ModelPortrait {

engine::Camera* MakeCamera(engine::Transform* parent, const glm::vec3& worldPosition) {
    engine::GameObject* go = engine::GameObject::Create("PortraitCamera", parent);
    go->transform()->SetPosition(worldPosition);
    go->transform()->SetRotation(glm::quat(1, 0, 0, 0));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = 30.0f;
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera->farClipPlane = 30.0f;
    go->SetActive(false);
    return camera;
}

engine::GameObject* PlaceModel(engine::Camera* camera, const engine::Prefab& model, const glm::vec3& offset) {
    engine::GameObject* go = engine::Instantiate(model, camera->transform());
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(offset);
    // As a child of the camera, an unturned model would share the camera's heading, hence the half
    // turn about Y.
    go->transform()->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    return go;
}

std::shared_ptr<engine::RenderTexture> Aim(engine::Camera* camera) {
    auto texture = engine::RenderTexture::Create(kSize, kSize, 0);
    // The texture is set before the object is switched on, so the camera is not active without its
    // target.
    camera->targetTexture = texture;
    camera->gameObject()->SetActive(true);
    return texture;
}

void Release(engine::Camera* camera) {
    if (!camera) return;
    camera->gameObject()->SetActive(false);
    camera->targetTexture.reset();
}

// One factor serves all three axes, so the spots lie on a diagonal: a factor of 2 gives (1998,
// 1998, 1998).
glm::vec3 FarAway() { return glm::vec3(999.0f) * engine::Random::Range(1.0f, 10.0f); }

// Arguments come by value because the routine outlives the call, and references could dangle after
// the wait.
engine::Routine PhotographInto(engine::Transform* parent, glm::vec3 position, engine::Prefab model, glm::vec3 offset,
                               engine::Ref<engine::ui::RawImage> image) {
    engine::Ref<engine::Camera> camera = MakeCamera(parent, position);
    PlaceModel(camera.Get(), model, offset);
    std::shared_ptr<engine::RenderTexture> texture = Aim(camera.Get());
    co_await engine::WaitForSeconds(0.1);
    // Camera and image are tested separately, as either may have been destroyed during the wait.
    if (camera) engine::Destroy(camera->gameObject());
    if (image) image->texture = std::move(texture);
}

}  // namespace ModelPortrait
