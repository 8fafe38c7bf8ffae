#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace Engine {

/// Whether a translation or rotation is given in the object's own axes or in world axes.
enum class Space { Self, World };

/// What changed in a Transform's local values.
enum class TransformChange { Position, RotationOrScale };

/// Hears the changes of one Transform's local values (a rectangle of the interface learns through it that
/// its layout may be out of date). Only real changes are told: writing the value a Transform already holds
/// says nothing.
class ITransformObserver {
public:
    virtual void OnTransformChanged(TransformChange change) = 0;

protected:
    ~ITransformObserver() = default;
};

/// Position, rotation and scale of a game object relative to its parent, and the hierarchy itself.
/// World values are computed from the chain of parents when asked. Scale is applied per axis before the
/// rotation; the world ("lossy") scale multiplies the local scales and ignores skew.
class Transform final : public Component {
public:
    Transform() = default;

    // Local values.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { WritePosition(value); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value) { WriteRotation(value.Normalized()); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { WriteScale(value); }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { WriteRotation(Quaternion::Euler(degrees)); }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    void SetPositionAndRotation(Vector3 world, Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    /// Turns the object so that its forward axis points at `worldTarget`, keeping `worldUp` up.
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) {
        LookAt(target.position(), worldUp);
    }
    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

    /// Local point to world point (scale, rotation and position of this object and its parents).
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Directions ignore position and scale.
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
    /// Vectors ignore position but follow scale.
    Vector3 TransformVector(Vector3 local) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform& root();
    /// Makes this a child of `newParent` (nullptr: a root of its scene), appended last. With
    /// `worldPositionStays` the world position, rotation and (as far as possible) scale are kept;
    /// otherwise the local values are. Refuses (with an error in the log) to parent to itself or a
    /// descendant. A child of an object of another scene moves to that scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const;
    const std::vector<Transform*>& children() const { return children_; }
    bool IsChildOf(const Transform& ancestor) const;

    /// Position among the siblings (or among the roots of the scene).
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The descendant at `path`, names separated by '/' ("Panel/Button/Label"), first match at each
    /// step; nullptr when absent. An empty path is this transform.
    Transform* Find(std::string_view path);

    /// The one observer of this Transform's changes (nullptr: none). The observer removes itself before it
    /// ends. Replacing another observer logs an error: the one replaced would no longer hear anything.
    void SetObserver(ITransformObserver* observer);
    ITransformObserver* observer() const { return observer_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;

    /// The list this transform sits in: its parent's children or its scene's roots.
    std::vector<Transform*>& SiblingList() const;

    // Every change of the local values goes through these, so the observer hears it.
    template <class Value>
    void Write(Value& field, const Value& value, TransformChange change) {
        if (observer_ == nullptr || std::memcmp(&field, &value, sizeof(Value)) == 0) {
            field = value;
            return;
        }
        field = value;
        observer_->OnTransformChanged(change);
    }
    void WritePosition(Vector3 value) { Write(localPosition_, value, TransformChange::Position); }
    void WriteRotation(Quaternion value) { Write(localRotation_, value, TransformChange::RotationOrScale); }
    void WriteScale(Vector3 value) { Write(localScale_, value, TransformChange::RotationOrScale); }

    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    ITransformObserver* observer_ = nullptr;
};

} // namespace Engine
