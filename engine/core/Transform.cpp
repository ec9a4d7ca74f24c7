/*
 * Stores each pose relative to the parent and derives world values on demand by climbing the
 * parent chain, so reads cost more in deep trees. World setters convert into the parent's space
 * and then use the local setters, which notify this transform and its descendants. Parent and
 * child links are raw pointers that must change together; reparenting can also change the object's
 * scene and active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Transform::~Transform() = default;

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    NotifyChanged();
}

// Normalizing here keeps rounding errors from building up when Rotate multiplies turn upon turn.
void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    NotifyChanged();
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    NotifyChanged();
}

glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const glm::vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// World rotation is parent * local, so the parent's part is undone on the left: with yaw only, a
// parent at 90 and a target of 120 store a local 30.
void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldPoint - position();
    if (glm::length(dir) < 1e-6f) return;
    glm::vec3 up = worldUp;
    // Looking along worldUp leaves no sideways axis, so Z stands in; with the default up this
    // happens when the point is straight above or below.
    if (glm::length(glm::cross(glm::normalize(dir), up)) < 1e-5f) up = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

void Transform::Rotate(const glm::vec3& localEulerDegrees) { SetLocalRotation(localRotation_ * Euler(localEulerDegrees)); }

// Scale acts first, then rotation, then translation: with position (5,0,0), scale 2 and no
// rotation, (1,0,0) maps to (7,0,0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const { return parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix(); }
glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }
glm::vec3 Transform::TransformPoint(const glm::vec3& p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f)); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const { return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f)); }
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Refusing itself or a descendant as parent keeps the tree free of cycles, which would make
    // the climbs to the root endless.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    // World pose and active state must be read while the old parent is still linked.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = gameObject()->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    GameObject* go = gameObject();
    if (parent_) go->scene_ = parent_->gameObject()->scene_;
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot;
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Divides per axis, so 6 under a parent of 2 gives 3; where the parent's scale is 0 the
        // world value is kept to avoid dividing by zero.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    NotifyChanged();
    const bool isActive = go->activeInHierarchy();
    if (wasActive != isActive) go->PropagateActivation(isActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts the other siblings: with A, B, C, moving A to
    // 3 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name() != head) continue;
        if (slash == std::string::npos) return child;
        // A failed branch does not end the search: for "a/b", if the first child a has no b, a
        // later sibling named a is tried.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

glm::quat Transform::Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // inverse of Y * X * Z: read the rotation matrix
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry just past 1, where asin would return NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of pitch, Y and Z turn about the same axis, so only their combination
        // can be read. Z is set to 0 and Y takes it all: (90, 50, 20) comes back as (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i)
        if (deg[i] < 0.0f) deg[i] += 360.0f;
    return deg;
}

// Runs parent first, and hooks must leave the children list alone while it is walked.
void Transform::NotifyChanged() {
    OnTransformChanged();
    for (Transform* child : children_) child->NotifyChanged();
}

}  // namespace engine
