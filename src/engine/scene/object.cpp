/*
 * Keeps the tree of objects, in which a parent owns its children and `World` the roots. Two facts
 * pass down the tree and are stored in each object. Whether it is active is spread at once by
 * `RefreshActive`, which then refreshes the components concerned. Its world transform is only
 * marked as stale by `MarkMoved`, and worked out when `ToWorld` is next called. `SetParent`
 * touches both, so its steps have a strict order.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Object* FindActiveAmong(Object& object, std::string_view name) {
  // An inactive object hides its whole branch, so the search goes no deeper. Otherwise an object
  // is found before its children, and those in sibling order.
  if (!object.ActiveInHierarchy()) return nullptr;
  if (object.Name() == name) return &object;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Object* found = FindActiveAmong(*object.Child(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

Object::Object(Key, std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

Object& Object::Make(std::string name, Object* parent, bool held) {
  auto made = std::make_unique<Object>(Key(), std::move(name));
  Object& object = *made;
  object.parent_ = parent;
  object.held_ = held;
  if (parent) object.layer_ = parent->layer_;
  object.Siblings().push_back(std::move(made));
  if (!held) World::Release(object);
  return object;
}

Object& Object::Create(std::string name) { return Make(std::move(name), nullptr, false); }
Object& Object::AddChild(std::string name) { return Make(std::move(name), this, false); }

Object& Object::Build(std::string name, Object* parent, const Builder& build) {
  // A held object counts as inactive, so components that `build` attaches get no `OnCreate` while
  // it is still putting the object together.
  Object& object = Make(std::move(name), parent, true);
  Guarded([&] { build(object); });
  World::Release(object);
  return object;
}

Object* Object::FindActive(std::string_view name) {
  for (const auto& root : World::Roots()) {
    if (Object* found = FindActiveAmong(*root, name)) return found;
  }
  return nullptr;
}

std::string Object::FullPath() const { return parent_ ? parent_->FullPath() + "/" + name_ : name_; }

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

/// Room for the components of most branches that are turned on or off together.
constexpr size_t kChangesAtOnce = 256;

void Object::RefreshActive() {
  // Lists kept from earlier changes make turning a branch on or off cost no allocation; a hook
  // that turns another branch takes a list of its own.
  thread_local std::vector<std::vector<Handle<Component>>> spare;
  std::vector<Handle<Component>> changed;
  if (spare.empty()) {
    changed.reserve(kChangesAtOnce);
  } else {
    changed = std::move(spare.back());
    // Taken off the list before any hook runs, so a nested change cannot pick the same one.
    spare.pop_back();
  }
  // The whole branch changes before any hook runs, so every hook sees a settled hierarchy.
  SpreadActive(changed);
  for (const auto& component : changed) {
    // An earlier hook may have destroyed this component, which its handle then shows.
    if (component) component->Refresh();
  }
  // Clearing keeps the capacity, which is what makes the list worth handing back.
  changed.clear();
  spare.push_back(std::move(changed));
}

void Object::SpreadActive(std::vector<Handle<Component>>& changed) {
  const bool active = activeSelf_ && !held_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
  // Where nothing changes the descent ends: a child that was itself switched off stays inactive
  // when its parent is turned on, and so does all below it.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) changed.emplace_back(*component);
  for (const auto& child : children_) child->SpreadActive(changed);
}

void Object::Destroy() { World::Doom(*this); }
void Object::DestroyNow() { World::DestroyNow(*this); }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Must precede `Refresh`, which asks the owner whether it is active and may call `OnCreate`.
  attached.owner_ = this;
  attached.Refresh();
  return attached;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
  return parent_ ? parent_->children_ : World::MutableRoots();
}

// Hands over ownership: unless the caller stores the result in another list, the object dies with
// it.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object* parent, bool keepWorld) {
  // Moving an object below itself would cut the branch off in a loop.
  if (parent == parent_ || dying_ || (parent && parent->IsWithin(*this))) return;
  // World values are read while the old parent is still in place; afterwards they would come from
  // the new one.
  const Vec3 position = Position();
  const float angle = Angle();
  const auto worldScale = [](const Object* object) {
    const Affine world = object ? object->ToWorld() : Affine();
    return Vec3(glm::length(world.x), glm::length(world.y), 1);
  };
  const Vec3 oldScale = worldScale(parent_), newScale = worldScale(parent);

  auto self = Detach();
  parent_ = parent;
  Siblings().push_back(std::move(self));
  // Counted before `MarkMoved`, whose `OnMoved` leads a running renderer to `Loosen`, where the
  // new count makes it look for a canvas above again.
  World::NoteReparenting();
  // Forced, because an object already marked as moved would otherwise not pass on the news.
  MarkMoved(true);
  if (keepWorld) {
    SetPosition(position);
    SetAngle(angle);
    // A local scale of 1 that leaves a parent of scale 2 for one of scale 4 becomes 0.5. A new
    // parent flattened to 0 cannot be made up for, so the local scale then stays.
    if (newScale.x != 0 && newScale.y != 0) SetLocalScale(scale_ * oldScale / newScale);
  }
  // By index: a hook may add a component.
  for (size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    components_[i]->OnReparented(keepWorld);
  }
  // The new parent may be active where the old one was not, or the reverse. It comes last, so
  // hooks that it sets off see the final place.
  RefreshActive();
}

Object* Object::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

// Looks one name down for each part of the path, inactive objects included. If several children
// share a name, the next is tried when the rest of the path is not found below the first.
Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// An object counts as within itself.
bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
  // From the back: what is moved or destroyed is mostly what was made last.
  const auto& siblings = Siblings();
  // The search ends at 0 without a comparison, so the object must be in the list.
  int index = static_cast<int>(siblings.size()) - 1;
  while (index > 0 && siblings[index].get() != this) --index;
  return index;
}

void Object::SetSiblingIndex(int index) {
  if (dying_) return;
  auto& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Shifts those between by one place: in a, b, c, d, moving a to 2 gives b, c, a, d, and moving d
  // to 1 gives a, d, b, c.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  // By index: a hook may add a component.
  for (size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    components_[i]->OnReparented(true);
  }
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void Object::Visit(const std::function<void(Object&)>& visit) {
  visit(*this);
  for (const auto& child : children_) child->Visit(visit);
}

void Object::MarkMoved(bool evenIfMarked) {
  // A marked object had its branch marked with it, and reading a transform below clears the marks
  // above as well, so there is nothing new to pass on.
  if (std::exchange(moved_, true) && !evenIfMarked) return;
  for (const auto& child : children_) child->MarkMoved(evenIfMarked);
  for (const auto& component : components_) component->OnMoved();
}

const Affine& Object::ToWorld() const {
  if (std::exchange(moved_, false)) {
    toWorld_ = Affine::From(position_, angle_, scale_);
    // Also brings the parent's `worldZ_` up to date, which the next line reads. Depth is only
    // added up, never scaled or turned: 1 below a parent at 3 lies at 4.
    if (parent_) toWorld_ = parent_->ToWorld() * toWorld_;
    worldZ_ = position_.z + (parent_ ? parent_->worldZ_ : 0);
  }
  return toWorld_;
}

Vec3 Object::Position() const {
  // Comes before `worldZ_` is read, since `ToWorld` refreshes that too.
  const Vec2 origin = ToWorld().origin;
  return {origin, worldZ_};
}

void Object::SetPosition(Vec3 position) {
  if (!parent_) return SetLocalPosition(position);
  const Vec2 local = parent_->ToWorld().Inverse().Point(position);
  SetLocalPosition(Vec3(local, position.z - parent_->worldZ_));
}

void Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) MarkMoved();
}

void Object::SetLocalAngle(float degrees) {
  // Wrapped before comparing, so that a full turn more does not count as a move.
  degrees = WrapDegrees(degrees);
  if (std::exchange(angle_, degrees) != degrees) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) MarkMoved();
}

float Object::Angle() const { return parent_ ? WrapDegrees(parent_->Angle() + angle_) : angle_; }

void Object::SetAngle(float degrees) { SetLocalAngle(degrees - (parent_ ? parent_->Angle() : 0)); }

void Object::SetUp(Vec2 up) {
  // The angle is measured from straight up, counter-clockwise: (0, 1) gives 0 and (1, 0) gives
  // -90. A zero vector has no direction and leaves the angle alone.
  if (up != Vec2(0)) SetAngle(std::atan2(-up.x, up.y) * kRadToDeg);
}

}  // namespace engine
