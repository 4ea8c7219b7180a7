#pragma once

#include <map>

#include "pack/cache.h"
#include "pack/common.h"

namespace pack {

/// The list of everything that the output folder should hold, and the work of getting it there.
class Build {
 public:
  Build(Path content, Path output, Path cacheFolder);

  /// The files below a folder of content/, in order of path. An empty extension takes all.
  std::vector<Source> Sources(const Path& folder, std::string_view extension = "");
  Result<Source> Read(const Path& path) const;

  /// `make` runs, on any thread, unless the output was last made from the same digest.
  void Add(const Path& output, std::string digest, Maker make);
  void AddBytes(const Path& output, std::string bytes);
  /// Wraps a maker so that its product is kept in the cache.
  Maker Cached(std::string digest, Maker make) const;

  void Fail(std::string reason);

  /// Makes what is out of date and deletes what no source gives any more. Returns the faults.
  std::vector<std::string> Run();

 private:
  struct Product {
    std::string output;
    std::string digest;
    Maker make;
  };
  using Manifest = std::map<std::string, std::string>;

  Manifest ReadManifest() const;
  void WriteManifest(const Manifest& manifest);
  Result<> Make(const Product& product) const;

  Path content_;
  Path output_;
  Cache cache_;
  std::vector<Product> products_;
  std::vector<std::string> faults_;
};

}  // namespace pack
