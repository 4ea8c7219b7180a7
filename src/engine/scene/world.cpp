/*
 * Holds the root objects and drives the hooks of their components. An enlisted component waits in
 * `joining` until the start pass sorts it into `updating`, which both update passes walk.
 * Destruction goes in stages: doomed handles are collected, then torn down and detached, and the
 * memory is parked until `FreeDestroyed`. The lists of components hold handles, so one that was
 * destroyed meanwhile reads as null and is skipped.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/task/scheduler.h"

namespace engine {
namespace {

struct Listed {
  Handle<Component> component;
  int order;
};

struct State {
  std::vector<std::unique_ptr<Object>> roots;
  /// Running components whose first step is still to come.
  std::vector<Handle<Component>> joining;
  std::vector<Listed> updating;
  std::vector<Handle<Object>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
  std::vector<std::unique_ptr<Object>> destroyedObjects;
  std::vector<std::unique_ptr<Component>> destroyedComponents;
  // Points at a local list of `BuildTogether` during a build, so it must be cleared before that
  // function returns.
  std::vector<Handle<Object>>* heldRoots = nullptr;
  int reparentings = 0;
};

[[clang::no_destroy]] State state;

std::vector<Handle<Component>> ComponentsWithin(Object& top) {
  std::vector<Handle<Component>> all;
  top.Visit([&](Object& object) {
    for (const auto& component : object.Components()) all.emplace_back(*component);
  });
  return all;
}

}  // namespace

std::vector<std::unique_ptr<Object>>& World::MutableRoots() { return state.roots; }
int World::Reparentings() { return state.reparentings; }
void World::NoteReparenting() { ++state.reparentings; }

int World::ObjectCount() {
  int count = 0;
  for (const auto& root : state.roots) root->Visit([&](Object&) { ++count; });
  return count;
}

// During a build a root is just marked and noted here. An object with a parent goes on to
// `RefreshActive` even then.
void World::Release(Object& object) {
  if (state.heldRoots && !object.Parent()) {
    object.held_ = true;
    state.heldRoots->emplace_back(object);
    return;
  }
  object.held_ = false;
  object.RefreshActive();
}

void World::BuildTogether(const std::function<void()>& build) {
  std::vector<Handle<Object>> held;
  state.heldRoots = &held;
  Guarded(build);
  state.heldRoots = nullptr;

  // Roots that were destroyed during the build read as null by now, and the sort below
  // dereferences what is left.
  std::erase(held, nullptr);
  // A root's key is the lowest order among its components, but at most 0: orders 5 and -20 give
  // -20, while 5 alone gives 0. The sort is stable, so roots with equal keys start in the order in
  // which they were made.
  std::ranges::stable_sort(held, {}, [](const Handle<Object>& root) {
    int order = 0;
    for (const auto& component : root->Components()) order = std::min(order, component->Order());
    return order;
  });
  for (const auto& root : held) {
    // Asked again, since the hooks of a root released earlier can destroy a later one.
    if (root) Release(*root);
  }
}

// `listed_` keeps a component from being entered twice. One that has started and has no update
// hook gains nothing from the lists, but one that has not started must join for the sake of
// `OnStart`.
void World::Enlist(Component& component) {
  const bool idle = component.started_ && !component.updates_ && !component.lateUpdates_;
  if (idle || std::exchange(component.listed_, true)) return;
  state.joining.emplace_back(component);
}

void World::RunStarts() {
  // By index: a start hook may enable more components, and they start in this step too.
  for (size_t i = 0; i < state.joining.size(); ++i) {
    Component* component = state.joining[i].Get();
    if (!component) continue;
    const int order = component->Order();
    // Equal orders keep their order of arrival: with -5, 0 and 10 in the list, another 0 goes
    // between 0 and 10. The order is stored with the entry, so the list stays sorted by what was
    // read here.
    const auto place = std::ranges::upper_bound(state.updating, order, {}, &Listed::order);
    state.updating.insert(place, {component, order});
    // Marked as started before the hook runs, so `OnStart` is not called a second time. A
    // component that is not running now stays unstarted, and the clean-up after the late updates
    // takes it out again.
    if (component->running_ && !std::exchange(component->started_, true)) {
      Guarded([&] { component->OnStart(); });
    }
  }
  state.joining.clear();
}

void World::RunUpdates() {
  for (const Listed& listed : state.updating) {
    Component* component = listed.component.Get();
    if (component && component->running_ && component->started_ && component->updates_) {
      Guarded([&] { component->Update(); });
    }
  }
}

void World::RunLateUpdates() {
  for (const Listed& listed : state.updating) {
    Component* component = listed.component.Get();
    if (component && component->running_ && component->started_ && component->lateUpdates_) {
      Guarded([&] { component->LateUpdate(); });
    }
  }
  // Done after the loop, since erasing would upset the walk above. `listed_` has to be cleared
  // before `Enlist`, which would otherwise return at once. A component that was switched on again
  // after missing its start goes back to `joining` this way; a started one without update hooks is
  // let go.
  std::erase_if(state.updating, [](const Listed& listed) {
    Component* component = listed.component.Get();
    if (!component) return true;
    const bool busy = component->updates_ || component->lateUpdates_;
    if (component->running_ && component->started_ && busy) return false;
    component->listed_ = false;
    if (component->running_) Enlist(*component);
    return true;
  });
}

void World::Doom(Object& object) { state.doomedObjects.emplace_back(object); }
void World::Doom(Component& component) { state.doomedComponents.emplace_back(component); }

void World::DestroyDoomed() {
  // Tear-down may doom more. Each list is emptied before it is walked, so newcomers go into a
  // fresh one and the loop takes another round.
  while (!state.doomedObjects.empty() || !state.doomedComponents.empty()) {
    for (const auto& component : std::exchange(state.doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& object : std::exchange(state.doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

void World::DestroyNow(Object& object) {
  if (object.dying_) return;
  // The whole subtree is marked first, so that a hook that destroys one of these objects again
  // returns at once.
  object.Visit([](Object& each) { each.dying_ = true; });
  object.RefreshActive();
  for (const auto& component : ComponentsWithin(object)) {
    if (component) component->TearDown();
  }
  // Lifetimes end after the tear-downs, so during those hooks the handles to the rest of the
  // subtree still work.
  object.Visit([](Object& each) {
    for (const auto& component : each.components_) component->EndLifetime();
    each.EndLifetime();
  });
  state.destroyedObjects.push_back(object.Detach());
}

void World::DestroyNow(Component& component) {
  component.TearDown();
  component.EndLifetime();
  auto& siblings = component.Owner().components_;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  state.destroyedComponents.push_back(std::move(*place));
  siblings.erase(place);
}

void World::FreeDestroyed() {
  // Ended coroutines go first, while the objects that their locals may refer to still have their
  // memory.
  Scheduler::Sweep();
  std::exchange(state.destroyedComponents, {}).clear();
  std::exchange(state.destroyedObjects, {}).clear();
}

// The components are gathered across the world before the first hook runs, so they can be sorted
// together and a hook may change the hierarchy.
void World::DeliverToAll(const std::function<void(Component&)>& hook) {
  std::vector<Handle<Component>> all;
  for (const auto& root : state.roots) {
    std::ranges::copy(ComponentsWithin(*root), std::back_inserter(all));
  }
  std::ranges::stable_sort(all, {}, [](const auto& component) { return component->Order(); });
  for (const auto& component : all) {
    if (component && component->running_) Guarded([&] { hook(*component); });
  }
}

void World::DeliverFocus(bool focused) {
  DeliverToAll([focused](Component& component) { component.OnFocus(focused); });
}

void World::DeliverQuit() {
  DeliverToAll([](Component& component) { component.OnQuit(); });
}

}  // namespace engine
