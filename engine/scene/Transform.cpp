/*
 * Stores a local pose and derives the world pose from it on demand. Local setters store the value,
 * mark the cached world values of the subtree stale and then call OnTransformChanged; world
 * setters convert into the parent's space and go through the local ones. World getters refresh
 * stale ancestors first, so a fresh transform never sits below a stale one, and that rule lets
 * invalidation stop early. Parent and child links are read from the GameObject each time.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
Transform::WatchListener g_watchListener = nullptr;

// Brings a finite angle into [0, 360). fmod keeps the sign of its input, so -450 gives -90 and
// then 270.
float Wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    // Tiny negative values round up to exactly 360; report them as 0.
    if (a >= 360.0f) {
        a = 0.0f;
    }
    return a;
}

// A rotation by degrees about one axis; the engine's own sine and cosine, so that orientations
// (and the aim that follows from them) come out the same on every CPU.
glm::quat AxisTurn(float degrees, const glm::vec3& axis) {
    const float half = glm::radians(degrees) * 0.5f;
    const float s = Mathf::Sin(half);
    return glm::quat(Mathf::Cos(half), axis.x * s, axis.y * s, axis.z * s);
}
}  // namespace

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
    const glm::quat qx = AxisTurn(d.x, glm::vec3(1, 0, 0));
    const glm::quat qy = AxisTurn(d.y, glm::vec3(0, 1, 0));
    const glm::quat qz = AxisTurn(d.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first on a vector. QuatToEuler takes its matrix elements from this
    // exact order, so the two have to change together.
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& qIn) {
    // Inverse of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m[col][row]; R(1,2) = -sin(x).
    const float sinX = -m[2][1];
    float x;
    float y;
    float z;
    // Within about a quarter of a degree of straight up or down, y and z turn about the same line
    // and only their combination can be recovered: (90, 30, 10) reads back as (90, 20, 0). This
    // branch also keeps a sine rounded past 1 away from Asin.
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: put everything into y.
        x = sinX > 0 ? 90.0f : -90.0f;
        y = glm::degrees(Mathf::Atan2(-m[0][2], m[0][0]));
        z = 0.0f;
    } else {
        // Asin gives x between -90 and 90, where cos(x) is positive and cancels out of both Atan2
        // calls. Angles outside that range come back as an equal rotation in other numbers: (100,
        // 0, 0) reads as (80, 180, 180).
        x = glm::degrees(Mathf::Asin(sinX));
        y = glm::degrees(Mathf::Atan2(m[2][0], m[2][2]));
        z = glm::degrees(Mathf::Atan2(m[0][1], m[1][1]));
    }
    return {Wrap360(x), Wrap360(y), Wrap360(z)};
}

void Transform::SetWatchListener(WatchListener listener) { g_watchListener = listener; }

void Transform::TellWatcher() {
    if (watched_ && g_watchListener != nullptr) {
        g_watchListener(*this);
    }
}

// Unlike InvalidateWorld, this leaves the cache flags alone and visits the whole subtree, stale
// parts included.
void Transform::TellWatchersBelow() {
    TellWatcher();
    if (const GameObject* object = GetGameObject()) {
        for (const auto& child : object->Children()) {
            child->GetTransform()->TellWatchersBelow();
        }
    }
}

void Transform::InvalidateWorld(bool whole) {
    if (worldDirty_ && !whole) {
        return;  // stale already, and so is everything below; the listener was told then
    }
    // Set before the listener is told, so a listener that reads the world pose during the call
    // gets recomputed values.
    worldDirty_ = true;
    TellWatcher();
    if (const GameObject* object = GetGameObject()) {
        for (const auto& child : object->Children()) {
            child->GetTransform()->InvalidateWorld(whole);
        }
    }
}

void Transform::EnsureWorld() const {
    if (!worldDirty_) {
        return;
    }
    // The same products as composing the chain from the root on every read.
    if (const Transform* parent = Parent()) {
        // Recursion stops at the first fresh ancestor, so a read costs only as many steps as there
        // are stale levels above.
        parent->EnsureWorld();
        localToWorld_ = parent->localToWorld_ * LocalMatrix();
        position_ = glm::vec3(parent->localToWorld_ * glm::vec4(localPosition_, 1.0f));
        rotation_ = parent->rotation_ * localRotation_;
        // Scales multiply per axis, whatever the rotations: a parent of (2, 1, 1) and a child of
        // (1, 3, 1) give (2, 3, 1).
        lossyScale_ = parent->lossyScale_ * localScale_;
    } else {
        localToWorld_ = LocalMatrix();
        position_ = localPosition_;
        rotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    worldDirty_ = false;
    // The inverse is left until WorldToLocalMatrix asks for it, as many reads need only the
    // forward values.
    inverseDirty_ = true;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    // The new value must be stored before the invalidation, because a listener may read the world
    // pose at once.
    localPosition_ = p;
    InvalidateWorld(false);
    OnTransformChanged();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalizing here stops rounding errors from building up when Rotate multiplies onto the
    // stored rotation again and again.
    localRotation_ = glm::normalize(q);
    InvalidateWorld(false);
    OnTransformChanged();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    InvalidateWorld(false);
    OnTransformChanged();
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

glm::mat4 Transform::LocalMatrix() const {
    // Built as translation × rotation × scale, so a point is scaled first, then turned, then
    // moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    EnsureWorld();
    return localToWorld_;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    EnsureWorld();
    if (inverseDirty_) {
        worldToLocal_ = glm::inverse(localToWorld_);
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

glm::vec3 Transform::Position() const {
    EnsureWorld();
    return position_;
}

void Transform::SetPosition(const glm::vec3& p) {
    const Transform* parent = Parent();
    // With a parent at (10, 0, 0) scaled by 2, world (14, 0, 0) becomes local (2, 0, 0). The call
    // is virtual, so a subclass's own SetLocalPosition handles it too.
    SetLocalPosition(parent ? glm::vec3(parent->WorldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

glm::quat Transform::Rotation() const {
    EnsureWorld();
    return rotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    const Transform* parent = Parent();
    // Taking out the parent's rotation leaves the local part: under a parent yawed by 90, a world
    // yaw of 120 is stored as 30.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::LossyScale() const {
    EnsureWorld();
    return lossyScale_;
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// Only the rotation is applied, so the length of the direction is kept whatever the scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }

void Transform::Translate(const glm::vec3& offset, Space space) {
    // A Self offset is turned but not scaled, so (0, 0, 1) moves an object scaled by 5 one world
    // unit along its forward axis.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const glm::vec3& degrees, Space space) {
    const glm::quat delta = EulerToQuat(degrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case below
        // multiplies on the left.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldPoint - Position();
    // A point at the object's own position gives no direction to normalize, so the rotation stays
    // as it is.
    if (glm::length(dir) < 1e-6f) {
        return;
    }
    // quatLookAtLH points +z at the direction, matching the engine's forward axis.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

Transform* Transform::Parent() const {
    const GameObject* object = GetGameObject();
    // A transform not attached to an object counts as having no parent, and its local values are
    // then its world values.
    GameObject* parent = object ? object->Parent() : nullptr;
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetGameObject()->SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject()->Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject()->Children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return children[static_cast<size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const { return GetGameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { GetGameObject()->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { GetGameObject()->SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { GetGameObject()->SetSiblingIndex(0); }

Transform* Transform::Find(const std::string& path) const {
    GameObject* found = GetGameObject()->FindChildPath(path);
    return found ? found->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as a child of itself; a null argument gives
    // false.
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == other) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
