#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// A thing in the scene: a place in the hierarchy, a transform and components. It turns about z
/// only; z otherwise just sorts the drawing.
class Object final : public Tracked {
  struct Key {};

 public:
  using Builder = std::function<void(Object&)>;

  /// A new active object at the root of the current scene.
  static Object& Create(std::string name);
  /// A new object whose hooks wait until `build` has set it up. `parent` may be null.
  static Object& Build(std::string name, Object* parent, const Builder& build);
  /// The first active object of that name, or null.
  static Object* FindActive(std::string_view name);

  Object(Key, std::string name);
  Object(const Object&) = delete;
  ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string FullPath() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Layer GetLayer() const { return layer_; }
  /// Sets this object's own layer. A new child starts on its parent's.
  void SetLayer(std::string_view name) { layer_ = Layer(name); }

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }

  /// Destroys this and its children at the end of the step.
  void Destroy();
  /// Destroys them at once; the memory stays valid until the end of the step.
  void DestroyNow();
  /// Lets a root object outlive scene changes.
  void KeepAcrossScenes() { kept_ = true; }
  bool KeptAcrossScenes() const { return kept_; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component of that class, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  /// Looks here and below, inactive objects included.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_) {
      if (T* found = child->template GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> found;
    Visit([&](Object& object) {
      for (const auto& component : object.components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }
  /// Looks here and above.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  Object& AddChild(std::string name);
  Object* Parent() const { return parent_; }
  /// Null makes this a root. With `keepWorld` false the local transform is kept instead.
  void SetParent(Object* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Null when out of range.
  Object* Child(int index) const;
  /// The descendant at a path such as "Bg/Language", active or not; or null.
  Object* Find(std::string_view path) const;
  bool IsWithin(const Object& ancestor) const;
  int SiblingIndex() const;
  /// Clamped to the siblings that there are.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// Calls `visit` for this and all below it, parents first. It must not change the hierarchy.
  void Visit(const std::function<void(Object&)>& visit);

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  /// The 2D setters leave z as it is.
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  /// Degrees counter-clockwise, read as 0 to 360.
  float LocalAngle() const { return angle_; }
  void SetLocalAngle(float degrees);
  float Angle() const;
  void SetAngle(float degrees);
  void Rotate(float degrees) { SetLocalAngle(angle_ + degrees); }
  Vec2 Up() const { return Rotated({0, 1}, Angle()); }
  Vec2 Right() const { return Rotated({1, 0}, Angle()); }
  /// A zero vector changes nothing.
  void SetUp(Vec2 up);
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, 1)); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale, scale, 1)); }
  /// From this object's space into the world's.
  const Affine& ToWorld() const;

 private:
  friend class Component;
  friend class World;

  static Object& Make(std::string name, Object* parent, bool held);
  Component& Attach(std::unique_ptr<Component> component);
  std::vector<std::unique_ptr<Object>>& Siblings() const;
  std::unique_ptr<Object> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Handle<Component>>& changed);
  void MarkMoved(bool evenIfMarked = false);

  std::string name_;
  std::string tag_;
  Layer layer_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool held_ = false;
  bool kept_ = false;
  bool dying_ = false;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_{0};
  Vec3 scale_{1};
  float angle_ = 0;
  mutable bool moved_ = true;
  mutable Affine toWorld_;
  mutable float worldZ_ = 0;
};

}  // namespace engine
