#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/files.h"

namespace engine {

/// The packaged data, and the data assets that code registers by name.
class Assets {
 public:
  /// The read-only packaged folder: "data" beside the program, or where it was installed.
  static const Path& Folder();

  /// The one shared instance of a registered asset, made on first use; null when there is none.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Find(typeid(T), name));
  }

 private:
  template <class T>
  friend struct RegisteredAsset;

  static void Register(const std::type_info& type, std::string name,
                       std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<void> Find(const std::type_info& type, std::string_view name);
};

/// At namespace scope: `const RegisteredAsset<SkinConfig> kSkins("SkinConfig", MakeSkins);`
template <class T>
struct RegisteredAsset {
  RegisteredAsset(std::string name, std::function<T()> make) {
    Assets::Register(typeid(T), std::move(name), [make] { return std::make_shared<T>(make()); });
  }
};

}  // namespace engine
