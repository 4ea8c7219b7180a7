/*
 * Brings an output folder up to date with a list of products. Callers read sources and add
 * products, each with a digest and a maker; nothing is made until `Run`, which compares the
 * digests with the manifest of the last run, deletes leftovers and makes the stale products on
 * several threads. Faults from every stage gather in `faults_`, so one bad source does not stop
 * the rest.
 */
#include "pack/build.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace pack {
namespace {

constexpr std::string_view kManifestName = "pack-manifest.txt";

// Workers claim indices in rising order from one counter, so early items start first. The vector's
// destructor joins the threads, so all work is done on return; `next` is declared before it to
// outlive them.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(
      std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < count; i = next++) work(i);
    });
  }
}

}  // namespace

Build::Build(Path content, Path output, Path cacheFolder)
    : content_(std::move(content)), output_(std::move(output)), cache_(std::move(cacheFolder)) {}

std::vector<Source> Build::Sources(const Path& folder, std::string_view extension) {
  std::vector<Source> sources;
  std::error_code absent;
  // With the error code, a folder that is absent gives an empty list instead of an exception.
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(content_ / folder, absent)) {
    const Path& path = entry.path();
    if (!entry.is_regular_file() || path.filename().string().starts_with('.')) continue;
    if (!extension.empty() && path.extension() != extension) continue;
    if (auto source = Read(path.lexically_relative(content_))) {
      sources.push_back(*std::move(source));
    } else {
      Fail(source.Reason());
    }
  }
  // Directories are listed in no set order, which would otherwise reach whatever is made from the
  // list.
  std::ranges::sort(sources, {}, &Source::path);
  return sources;
}

Result<Source> Build::Read(const Path& path) const {
  auto text = ReadFile(content_ / path);
  if (!text) return Failure{text.Reason()};
  return Source{path, *std::move(text)};
}

void Build::Add(const Path& output, std::string digest, Maker make) {
  if (std::ranges::count(products_, output.string(), &Product::output) > 0) {
    return Fail(fmt::format("two sources both give {}", output.string()));
  }
  products_.push_back({output.string(), std::move(digest), std::move(make)});
}

void Build::AddBytes(const Path& output, std::string bytes) {
  Add(output, Digest({bytes}), [bytes] { return bytes; });
}

// The maker keeps `this`, so the build must stay in place until the maker has run.
Maker Build::Cached(std::string digest, Maker make) const {
  return [this, digest, make] { return cache_.Get(digest, make); };
}

void Build::Fail(std::string reason) { faults_.push_back(std::move(reason)); }

std::vector<std::string> Build::Run() {
  Manifest leftOver = ReadManifest();
  Manifest made;
  // Points into `products_`, so nothing may be added until the makers are done.
  std::vector<const Product*> stale;
  for (const Product& product : products_) {
    if (leftOver[product.output] == product.digest && FileExists(output_ / product.output)) {
      made[product.output] = product.digest;
    } else {
      stale.push_back(&product);
    }
    // What remains after the loop was made by an earlier run and has no product now.
    leftOver.erase(product.output);
  }
  for (const auto& [output, digest] : leftOver) DeleteFile(output_ / output);

  std::mutex mutex;
  InParallel(stale.size(), [&](size_t i) {
    const auto result = Make(*stale[i]);
    // Taken after the making, so that only the notes in `made` and `faults_` wait for one another.
    const std::lock_guard lock(mutex);
    // No result of `Digest` can equal this word, so the product is tried again next time, yet its
    // output stays listed for a later clean-up.
    made[stale[i]->output] = result ? stale[i]->digest : "failed";
    if (!result) Fail(result.Reason());
  });
  if (!stale.empty() || !leftOver.empty()) WriteManifest(made);
  return faults_;
}

Build::Manifest Build::ReadManifest() const {
  Manifest manifest;
  const auto text = ReadFile(output_ / kManifestName);
  for (const std::string& line : Split(text ? *text : "", "\n")) {
    const auto fields = Split(line, "\t");
    if (fields.size() == 2) manifest[fields[1]] = fields[0];
  }
  return manifest;
}

void Build::WriteManifest(const Manifest& manifest) {
  std::string text;
  for (const auto& [output, digest] : manifest) text += fmt::format("{}\t{}\n", digest, output);
  if (const auto written = WriteFile(output_ / kManifestName, text); !written) {
    Fail(written.Reason());
  }
}

Result<> Build::Make(const Product& product) const {
  const auto bytes = product.make();
  if (!bytes) return Failure{bytes.Reason()};
  return WriteFile(output_ / product.output, *bytes);
}

}  // namespace pack
