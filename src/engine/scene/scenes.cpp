/*
 * Keeps a table of scene builders by name and a queue of the loads asked for. Asking for a scene
 * just queues it. `ApplyPendingLoads` walks the queue, and a load that has permission tears down
 * the old roots, runs the builder and then tells the listeners. A load without permission stays
 * queued for a later call.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kHeldProgress = 0.9f;

struct PendingLoad {
  std::string name;
  std::shared_ptr<SceneLoad> load;
};

std::map<std::string, std::function<void()>> builders;
std::vector<PendingLoad> pending;
std::string activeName;

void Enter(const std::string& name) {
  const auto builder = builders.find(name);
  // Checked before the old roots go, so an unknown name leaves the present scene standing.
  if (builder == builders.end()) return Log::Error("There is no scene {}", name);
  // `Roots` gives a list of handles of its own, because `DestroyNow` takes objects out of the
  // world's list.
  for (const auto& root : Scenes::Roots()) {
    if (root) root->DestroyNow();
  }
  // Set before the build, so that the new objects' hooks already see the new name.
  activeName = name;
  World::BuildTogether(builder->second);
  Guarded([&] { Scenes::onLoaded(name); });
}

}  // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
  builders[std::move(name)] = std::move(build);
}

void Scenes::Load(std::string name) { LoadHeld(std::move(name))->allowActivation = true; }

std::shared_ptr<SceneLoad> Scenes::LoadHeld(std::string name) {
  pending.push_back({std::move(name), std::make_shared<SceneLoad>()});
  return pending.back().load;
}

const std::string& Scenes::ActiveName() { return activeName; }

std::vector<Handle<Object>> Scenes::Roots() {
  std::vector<Handle<Object>> roots;
  for (const auto& root : World::Roots()) {
    if (!root->KeptAcrossScenes()) roots.emplace_back(*root);
  }
  return roots;
}

void Scenes::ApplyPendingLoads() {
  // By index, and over those pending now: entering a scene can ask for another load.
  for (size_t i = 0, count = pending.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    pending[i].load->progress = kHeldProgress;
    if (!pending[i].load->allowActivation) continue;
    // A copy, since the list may grow and move meanwhile.
    const PendingLoad entered = pending[i];  // NOLINT(performance-unnecessary-copy-initialization)
    Enter(entered.name);
    entered.load->progress = 1;
    entered.load->done = true;
  }
  // A load that was queued during the loop is not done yet, so it stays.
  std::erase_if(pending, [](const PendingLoad& each) { return each.load->done; });
}

}  // namespace engine
