#pragma once
// Where an object is: local position, rotation and scale relative to its parent, and the world
// values derived from them. Euler angles are in degrees and follow the engine's convention:
// x pitches the forward axis (+z) downward, y yaws it to the right (+x), z rolls; the rotation
// applies z, then x, then y. Angles are reported in [0, 360). Every object has exactly one
// transform (UI objects have the RectTransform subclass); the hierarchy itself lives on the
// GameObject and the transform forwards to it.
//
// World values are cached: a transform keeps its local-to-world matrix, world position,
// rotation and lossy scale until a change of its own local values, of a parent's, or of its
// parent marks it and its subtree stale; the next read recomputes them from the parent's,
// with the same arithmetic as walking the chain every time. A system that mirrors world poses
// elsewhere (the collision world) watches the objects it cares about and is told about each
// change that may move them or make them take part or not (see SetWatchListener).
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
public:
    const char* TypeName() const override { return "Transform"; }

    // Local values (relative to the parent).
    glm::vec3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const glm::vec3& p);
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World values.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;

    // Axes of the object in world space.
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;

    // Moves by an offset along the object's own axes (Self) or the world axes.
    void Translate(const glm::vec3& offset, Space space = Space::Self);
    // Rotates by Euler angles about the object's own axes (Self) or the world axes.
    void Rotate(const glm::vec3& degrees, Space space = Space::Self);
    // Turns the forward axis toward a world point.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hierarchy, forwarded to the object.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // The descendant at a path of child names ("A/B/C"), active or not; null when none.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;

    // Conversions between Euler degrees (engine convention) and quaternions.
    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

    // Called for a watched transform when its world pose may have changed (it or a parent
    // moved, or it changed parent), when it or a parent was switched on or off or is being
    // destroyed, when its layer changed, and when a component of its object was enabled or
    // disabled. A pose change is told when the transform turns stale; further changes before its
    // world values are read again are not told again.
    using WatchListener = void (*)(Transform& transform);
    // The one listener (the collision world sets it); null stops the calls.
    static void SetWatchListener(WatchListener listener);
    // Asks for the listener's calls about this object from now on.
    void Watch() { watched_ = true; }

protected:
    // Called after the local position, rotation or scale changed (UI layout listens).
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class World;
    friend class Component;

    // Recomputes the cached world values when stale (the parents' first).
    void EnsureWorld() const;
    // Marks the world values of this object and its subtree stale, telling the listener about
    // watched ones; whole: even below parts that are stale already (after a change of parent).
    void InvalidateWorld(bool whole);
    // Tells the listener about this object (when watched).
    void TellWatcher();
    // Tells the listener about every watched object of this subtree.
    void TellWatchersBelow();

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    // World values, valid while worldDirty_ is false (and the inverse while inverseDirty_ is
    // false). A stale transform has only stale descendants.
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
    mutable glm::vec3 position_{0.0f};
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 lossyScale_{1.0f};
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    bool watched_ = false;
};

}  // namespace engine
