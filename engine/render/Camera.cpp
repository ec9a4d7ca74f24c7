/*
 * Turns a camera's transform and lens into matrices, and converts points between the world and the
 * target's pixels. Projection to the screen and rays from it use the same projection times view
 * product, so they stay inverse to each other. Enabled cameras register with RenderWorld, whose
 * list serves both the drawing order and the choice of main camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"

namespace engine {

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

// A target without height gives 1, which avoids dividing by zero.
float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    // The scene is left-handed (+X right, +Y up, +Z forward); the graphics card looks down -Z with
    // +X right, so the view mirrors Z. The renderer takes clockwise triangles on screen as fronts.
    const glm::quat rotation = transform()->rotation();
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 back = -(rotation * glm::vec3(0, 0, 1));
    glm::mat4 view(1.0f);
    // The camera's axes become the rows of the rotation part; glm indexes the column first, so
    // view[column][0] runs along the first row.
    for (int column = 0; column < 3; ++column) {
        view[column][0] = right[column];
        view[column][1] = up[column];
        view[column][2] = back[column];
    }
    const glm::vec3 eye = transform()->position();
    // The translation is the eye measured along each axis and negated, so the eye itself maps to
    // the origin.
    view[3] = glm::vec4(-glm::dot(right, eye), -glm::dot(up, eye), -glm::dot(back, eye), 1.0f);
    return view;
}

glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    // With orthographicSize 5 and aspect 2 the view spans -10 to 10 across and -5 to 5 upwards.
    if (orthographic)
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, nearClipPlane,
                          farClipPlane);
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const { return screenProjection()(world); }

// Holds copies of the matrix, pose and pixel size, so a result kept while the camera moves goes on
// using the old view.
Camera::ScreenProjection Camera::screenProjection() const {
    return {projectionMatrix() * viewMatrix(), transform()->position(), transform()->forward(),
            glm::vec2(static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight()))};
}

glm::vec3 Camera::ScreenProjection::operator()(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // Keeps the division finite for points level with the eye in a perspective view. Points behind
    // it keep their negative w, so their x and y come out mirrored; a negative z in the result
    // tells them apart.
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    const glm::vec2 ndc(clip.x / w, clip.y / w);
    // On an 800 by 600 target, ndc (0, 0) lands on pixel (400, 300). The z is measured along
    // forward, not straight to the point.
    return {(ndc.x * 0.5f + 0.5f) * pixels.x, (ndc.y * 0.5f + 0.5f) * pixels.y, glm::dot(world - eye, forward)};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = ScreenPointToRay(glm::vec2(screen));
    // the ray leaves the near plane; walk to the plane `screen.z` in front
    const float along = glm::dot(ray.direction, transform()->forward());
    const glm::vec3 eyeToNear = ray.origin - transform()->position();
    const float nearDistance = glm::dot(eyeToNear, transform()->forward());
    if (along <= 1e-6f) return ray.origin;
    // Dividing by `along` turns depth into length on the slanted ray: with the near plane at 0.3,
    // z = 10.3 and along = 0.8, the walk is 10 / 0.8 = 12.5 units.
    return ray.GetPoint((screen.z - nearDistance) / along);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    const glm::vec2 ndc(screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f,
                        screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f);
    // Unprojects the pixel at both ends of the depth range, -1 near and 1 far. Two points serve
    // perspective and orthographic lenses alike, as the direction comes from their difference.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

void Camera::OnEnable() { RenderWorld::Get().cameras.Add(this); }

void Camera::OnDisable() { RenderWorld::Get().cameras.Remove(this); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = RenderWorld::Get().cameras.Members();
    // Sorts a local list, with ties in depth staying in registration order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if ((a->targetTexture != nullptr) != (b->targetTexture != nullptr)) return a->targetTexture != nullptr;
        return a->depth < b->depth;
    });
    return cameras;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : RenderWorld::Get().cameras.Members()) {
        // The tag wins even for a camera that draws into a texture; only the fallback skips those.
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

}  // namespace engine
