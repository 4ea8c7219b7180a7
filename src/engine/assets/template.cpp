/*
 * Keeps object builders by name in one map, filled by registration. Find copies the builder out,
 * and Instantiate runs that copy through Object::Build.
 */
#include "engine/assets/template.h"

#include <map>

#include "engine/base/log.h"

namespace engine {
namespace {

auto& Builders() {
  static std::map<std::string, Object::Builder, std::less<>> builders;
  return builders;
}

}  // namespace

RegisteredTemplate::RegisteredTemplate(std::string name, Object::Builder build)
    : Template{std::move(name), std::move(build)} {
  // The emplace leaves an existing entry alone, so the first template registered under a name
  // stays the one that Find gives.
  if (!Builders().emplace(this->name, this->build).second) {
    Log::Error("There are two templates named {}", this->name);
  }
}

Template Template::Find(std::string_view name) {
  const auto place = Builders().find(name);
  return {std::string(name), place == Builders().end() ? nullptr : place->second};
}

Object& Template::Instantiate(Object* parent) const {
  if (build) return Object::Build(name, parent, build);
  Log::Error("There is no template {}", name);
  return Object::Build(name, parent, [](Object&) {});
}

Object& Instantiate(std::string_view name, Object* parent) {
  return Template::Find(name).Instantiate(parent);
}

}  // namespace engine
