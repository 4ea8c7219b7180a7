#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {

/// A named recipe for an object. The builder makes children, sets fields and binds buttons; no
/// hook runs until it returns. It may deactivate the root, to start hidden.
struct Template {
  std::string name;
  Object::Builder build;

  /// The registered template, or an empty one.
  static Template Find(std::string_view name);

  explicit operator bool() const { return static_cast<bool>(build); }
  /// The instance has the template's name. An empty template logs an error and gives a bare object.
  Object& Instantiate(Object* parent = nullptr) const;
};

/// At namespace scope: `const RegisteredTemplate kPause("pfb_PausePanel", BuildPausePanel);`
struct RegisteredTemplate : Template {
  RegisteredTemplate(std::string name, Object::Builder build);
};

Object& Instantiate(std::string_view name, Object* parent = nullptr);

/// Instantiates, and gives the instance's first component of that class.
template <class T>
Handle<T> Instantiate(std::string_view name, Object* parent = nullptr) {
  return Instantiate(name, parent).GetInChildren<T>();
}

}  // namespace engine
