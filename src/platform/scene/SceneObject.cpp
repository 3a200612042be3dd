/*
 * Builds, rearranges and takes down the tree of scene objects. Each change first brings links and
 * flags into their final state and then tells the components, since their callbacks may look at
 * the tree or change it again. Destruction only moves objects and components to the stage's dead
 * lists, which are emptied later, so references held by code still on the call stack stay valid.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Stage.h"
#include "platform/scene/TaskRunner.h"

namespace twofold {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent && parent->leaving_) throw std::logic_error("Added a child to the destroyed " + parent->name);
    std::list<SceneObject>& objects = Stage::Get().objects_;
    SceneObject& object = objects.emplace_back(Key{});
    // List iterators survive changes to other nodes, so Destroy can later move this node out
    // without a search.
    object.place_ = std::prev(objects.end());
    object.name = std::move(name);
    if (parent) {
        object.parent_ = parent;
        object.layer = parent->layer;
        object.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(&object);
        parent->NotifyChildrenChanged();
    }
    return object;
}

void SceneObject::Destroy() {
    if (leaving_) return;
    std::vector<SceneObject*> subtree;
    // Marks the whole subtree before any callback runs, so a farewell can no longer add children
    // or components to it, and a nested Destroy returns at once.
    MarkLeaving(subtree);

    // Every farewell runs while the whole subtree can still be used.
    std::vector<Component*> parts;
    for (SceneObject* object : subtree) object->Collect(parts);
    for (Component* component : parts) component->SayFarewell();
    for (Component* component : parts) component->Bury();

    // Only the top object is unlinked; the descendants keep their links to each other.
    LeaveParent();
    Stage& stage = Stage::Get();
    for (SceneObject* object : subtree) {
        object->Retire();
        object->activeInHierarchy_ = false;
        // Splicing relinks the list node without moving the object, so plain references to it hold
        // until the stage frees the dead.
        stage.deadObjects_.splice(stage.deadObjects_.end(), stage.objects_, object->place_);
    }
}

void SceneObject::MarkLeaving(std::vector<SceneObject*>& subtree) {
    if (leaving_) return;
    leaving_ = true;
    subtree.push_back(this);
    for (SceneObject* child : children_) child->MarkLeaving(subtree);
}

void SceneObject::DestroyChildren() {
    // A copy, because each Destroy edits children_. In reverse, each child is the last of its row
    // when its turn comes, which LeaveParent handles without a search.
    const std::vector<SceneObject*> doomed(children_.rbegin(), children_.rend());
    for (SceneObject* child : doomed) child->Destroy();
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    UpdateActivity();
}

// The flags of the whole subtree are right before the first callback looks at them.
void SceneObject::UpdateActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // Tasks stop before the components hear of it, and only if some component was affected by the
    // switch.
    if (!activeInHierarchy_ && !affected.empty()) Stage::Get().tasks().StopAllOf(*this);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Where the flag stays as it was, nothing below can change either, so the descent ends. A
    // child switched off by itself stays off when its parent comes on, and so does all below it.
    if (leaving_ || shouldBeActive == activeInHierarchy_) return;
    activeInHierarchy_ = shouldBeActive;
    Collect(affected);
    for (SceneObject* child : children_) child->PropagateActivity(affected);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent_ || leaving_) return;
    // IsWithin is also true for the object itself, so this refuses both self-parenting and cycles.
    if (newParent && (newParent->leaving_ || newParent->IsWithin(*this))) {
        throw std::logic_error("Cannot put " + name + " under " + newParent->name);
    }
    // Read before the links change, because afterwards they would be worked out from the new
    // parent.
    const Vec3 worldPosition = position();
    const Vec3 worldAngles = angles();
    const Vec3 worldScale = scale();

    LeaveParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    MarkDirty();

    if (keep == Keep::World) {
        SetPosition(worldPosition);
        SetAngles(worldAngles);
        const Vec3 inherited = parent_ ? parent_->scale() : Vec3(1);
        // A world scale of 6 under an inherited 2 becomes a local 3. If the parent is flat on some
        // axis the division has no answer, and the local scale stays as it is.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(worldScale / inherited);
    }
    if (parent_) parent_->NotifyChildrenChanged();
    NotifyHierarchyChanged();
    UpdateActivity();
}

void SceneObject::LeaveParent() {
    if (!parent_) return;
    std::vector<SceneObject*>& siblings = parent_->children_;
    // Long rows of children are taken apart from one end or the other.
    siblings.erase(siblings.back() == this ? siblings.end() - 1 : std::ranges::find(siblings, this));
    // parent_ is already null when the old parent's components are told.
    std::exchange(parent_, nullptr)->NotifyChildrenChanged();
}

int SceneObject::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::vector<SceneObject*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // The clamp comes after the erase, so it counts the other siblings only: among three children,
    // index 9 becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent_->NotifyChildrenChanged();
    NotifyHierarchyChanged();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child with a matching name decides: for "Panel/Title", a second "Panel" is not
        // tried if the first has no "Title".
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    if (leaving_) throw std::logic_error("Added a component to the destroyed " + name);
    // Ownership, back pointer and index entry are all in place before Refresh, because OnWake may
    // run inside it and use any of them.
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    Stage::Get().components().Insert(added);
    added.Refresh();
}

void SceneObject::Release(Component& component) {
    const auto owner = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Ownership moves to the stage instead of ending here, since the component may be removing
    // itself from one of its own callbacks.
    Stage::Get().deadComponents_.push_back(std::move(*owner));
    components_.erase(owner);
}

void SceneObject::NotifyMoved() {
    for (const auto& component : components_) {
        if (component->running_) component->OnMoved();
    }
}

void SceneObject::NotifyHierarchyChanged() {
    for (const auto& component : components_) component->OnHierarchyChanged();
    for (SceneObject* child : children_) child->NotifyHierarchyChanged();
}

void SceneObject::NotifyChildrenChanged() {
    // An object on its way out does not hear about children that leave during its farewell.
    if (leaving_) return;
    for (const auto& component : components_) component->OnChildrenChanged();
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    if (!build) throw std::logic_error("Used the empty template \"" + name + "\"");
    const WakeLater untilBuilt;
    SceneObject& object = SceneObject::Create(name, parent);
    build(object);
    return object;
}

SceneObject& Template::Instantiate(Vec3 position, float rotation, SceneObject* parent) const {
    // Holds nest: this one makes the count 1, the inner Instantiate raises it to 2 and drops it
    // back to 1, so nothing wakes until the position and rotation are set.
    const WakeLater untilPlaced;
    SceneObject& object = Instantiate(parent);
    object.SetPosition(position);
    object.SetRotation(rotation);
    return object;
}

}  // namespace twofold
