/*
 * Stores only local values and derives world values by recursing through parent_. World setters
 * convert their argument into the parent's space and then use the same Write helpers as the local
 * setters, which is how the observer hears of it. Changes to the hierarchy edit the sibling lists,
 * keep parent_ in step with them and advance HierarchyVersion. SetParent joins both halves: it
 * moves the transform between lists, then rewrites the local values if the world pose has to stay.
 */
#include "engine/core/Transform.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>

namespace Engine {

namespace {

// A flattened axis has no inverse. Returning 0 keeps infinity and NaN out of the results, and the
// lost coordinate comes back as 0.
float SafeInverse(float value) {
    return value == 0.0f ? 0.0f : 1.0f / value;
}

Vector3 InverseScale(Vector3 v) {
    return {SafeInverse(v.x), SafeInverse(v.y), SafeInverse(v.z)};
}

} // namespace

void Transform::SetObserver(ITransformObserver* observer) {
    if (observer_ != nullptr && observer != nullptr && observer != observer_) {
        PlatformLog::Error("Transform.SetObserver: '" + name() +
                           "' already has an observer, which no longer hears its changes");
    }
    observer_ = observer;
}

Vector3 Transform::position() const {
    return parent_ == nullptr ? localPosition_ : parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vector3 world) {
    WritePosition(parent_ == nullptr ? world : parent_->InverseTransformPoint(world));
}

Quaternion Transform::rotation() const {
    // Normalizing at each level keeps rounding errors from building up along a deep chain.
    return parent_ == nullptr ? localRotation_ : (parent_->rotation() * localRotation_).Normalized();
}

void Transform::SetRotation(Quaternion world) {
    const Quaternion normalized = world.Normalized();
    // Solves parent * local = world for local. The inverse must stand on the left, because
    // quaternion products do not commute.
    WriteRotation(parent_ == nullptr ? normalized
                                     : (parent_->rotation().Inverse() * normalized).Normalized());
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation) {
    SetPosition(world);
    SetRotation(worldRotation);
}

Vector3 Transform::lossyScale() const {
    return parent_ == nullptr ? localScale_ : Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - position();
    // The length is squared, so the limit is a distance of 0.000001.
    if (direction.SqrMagnitude() < 1e-12f) {
        return; // looking at its own position: no direction to turn to
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // TransformDirection leaves scale out, so a step of 1 stays 1 world unit even on an object
        // scaled by 2.
        SetPosition(position() + TransformDirection(delta));
    } else {
        SetPosition(position() + delta);
    }
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // On the right, the turn acts before the present rotation and so follows the object's own
        // axes; on the left, as below, it acts afterwards, about the world axes.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ == nullptr ? inParent : parent_->TransformPoint(inParent);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ == nullptr ? world : parent_->InverseTransformPoint(world);
    // Undoes TransformPoint in reverse order: position, rotation, scale. Unrotated, with position
    // 5 and scale 2, local 3 becomes 11, and (11 - 5) * 0.5 gives 3 again.
    return Vector3::Scale(InverseScale(localScale_), localRotation_.Inverse() * (inParent - localPosition_));
}

Vector3 Transform::TransformVector(Vector3 local) const {
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ == nullptr ? inParent : parent_->TransformVector(inParent);
}

Transform& Transform::root() {
    Transform* current = this;
    while (current->parent_ != nullptr) {
        current = current->parent_;
    }
    return *current;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* current = this; current != nullptr; current = current->parent_) {
        if (current == &ancestor) {
            return true;
        }
    }
    return false;
}

std::vector<Transform*>& Transform::SiblingList() const {
    return parent_ == nullptr ? gameObject().scene().roots() : parent_->children_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    // IsChildOf counts a transform as its own child, so one test covers both cases. A cycle would
    // make every walk up the parents endless.
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        PlatformLog::Error("Transform.SetParent: '" + name() +
                           "' cannot become a child of itself or of its own descendant");
        return;
    }
    // The world pose and the old sibling list both depend on parent_, so they are read before it
    // changes.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    std::vector<Transform*>& oldList = SiblingList();
    oldList.erase(std::find(oldList.begin(), oldList.end(), this));
    Scene& oldScene = gameObject().scene();
    parent_ = newParent;
    if (newParent == nullptr) {
        oldScene.roots().push_back(this);
    } else {
        newParent->children_.push_back(this);
        Scene& newScene = newParent->gameObject().scene();
        if (&newScene != &oldScene) {
            newScene.Adopt(gameObject());
        }
    }
    HierarchyVersion::Advance();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Divides the parent's scale out per axis: a world scale of 6 under a parent scaled by 3
        // gives a local 2. Under a parent scale of 0 the local scale becomes 0.
        WriteScale(newParent == nullptr ? worldScale
                                        : Vector3::Scale(worldScale, InverseScale(newParent->lossyScale())));
    }
    // Told even if no local value changed, since the world pose may have. With worldPositionStays
    // the writes above may already have told the observer.
    if (observer_ != nullptr) {
        observer_->OnTransformChanged(TransformChange::Position); // the same local values, a new parent
    }
    // Comes last, when the parent, the lists and the local values are settled.
    gameObject().SyncHierarchyLifecycle();
}

Transform* Transform::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

std::size_t Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& list = SiblingList();
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    std::vector<Transform*>& list = SiblingList();
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, when the list is one shorter. Moving A in A, B, C to index 3
    // leaves B, C and clamps to 2, so A ends last; SetAsLastSibling relies on this.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
    HierarchyVersion::Advance();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(SiblingList().size());
}

Transform* Transform::Find(std::string_view path) {
    Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) {
            continue; // "a//b" and a trailing '/' name the same objects as "a/b"
        }
        // The first child of that name is final. If two children are called "Panel" and only the
        // second holds "Button", "Panel/Button" finds nothing.
        const auto found = std::find_if(current->children_.begin(), current->children_.end(),
                                        [part](const Transform* child) { return child->name() == part; });
        if (found == current->children_.end()) {
            return nullptr;
        }
        current = *found;
    }
    return current;
}

} // namespace Engine
