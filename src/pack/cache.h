#pragma once

#include <functional>
#include <initializer_list>

#include "pack/common.h"

namespace pack {

using Maker = std::function<Result<std::string>()>;

/// A short name for a list of inputs. Put the recipe and its version first, so that a changed
/// recipe makes its products again while a rebuilt `pack` does not.
std::string Digest(std::initializer_list<std::string_view> inputs);

/// Keeps costly products by the digest of their inputs. Any number of builds may share one folder.
class Cache {
 public:
  explicit Cache(Path folder);

  /// The kept product, or else what `make` gives. Whoever asks for it meanwhile waits.
  Result<std::string> Get(const std::string& digest, const Maker& make) const;

 private:
  Path folder_;
};

}  // namespace pack
