/*
 * Turns a draw list into the steps of a frame plan: texture uploads first, then render passes that
 * either draw the list straight into the window or bring the retained frame up to date and copy it
 * there. `Plan` compares the list with what `drawn_` kept of the frame before and lets
 * `ChooseStrategy` pick the passes. `retainedHolds_`, `retainedSize_` and `baseBatches_` carry
 * what the targets hold from call to call, so plans have to be replayed in order with none
 * skipped. `runs_` is shared as well: it must be cut from the same list that `PlanDraws` is given
 * next.
 */
#include "engine/render/frame_planner.h"

#include <optional>

namespace engine {
namespace {

/// Whether any of the `window` pixels lie outside the screen, which is `size` at `corner`, however
/// few: a window a pixel wider than the screen letterboxes it too.
bool Letterboxed(glm::ivec2 corner, glm::ivec2 size, glm::ivec2 window) {
  return corner != glm::ivec2(0) || size != window;
}

}  // namespace

// The order of the tests matters: a base that holds is of no use while the retained frame is
// behind, so that frame is still drawn whole. `Damage` serves both a base that holds and a list
// not yet settled enough to make one.
FrameStrategy ChooseStrategy(const FrameFacts& facts) {
  if (facts.sentPixels || !facts.comparable) return FrameStrategy::Whole;
  if (!facts.retainedHoldsLast) return FrameStrategy::WholeRetained;
  if (!facts.baseHolds && facts.settled) return FrameStrategy::BaseThenDamage;
  return FrameStrategy::Damage;
}

void FramePlanner::Plan(const DrawList& list, glm::ivec2 corner, glm::ivec2 size, glm::ivec2 window,
                        FramePlan& plan) {
  plan.Reset();
  // Before anything is drawn, so that the frame knows whether a picture that it shows has changed.
  const bool sentPixels = PlanUploads(list, plan);
  // Ahead of `ChangedTiles`, which reads this list's covers from `runs_`.
  CutIntoRuns(list);
  const auto changed = sentPixels ? std::nullopt : ChangedTiles(drawn_, list, size, runs_.covers);
  // The base holds the first batches only while they stay as they were, at the retained frame's
  // size.
  const size_t stayed = sentPixels ? 0 : BatchesAsBefore(drawn_, list);
  // A base of 5 batches survives when 7 stayed, but not when 3 did, nor when pixels were sent,
  // which makes `stayed` 0. Frames that can't be compared skip the size test; they leave
  // `retainedSize_` alone, so the next comparable frame still makes it.
  if (stayed < baseBatches_ || (changed && retainedSize_ != size)) baseBatches_ = 0;
  stillFrames_ = stayed > 0 ? stillFrames_ + 1 : 0;
  // Only after both comparisons, which need the frame before.
  drawn_.Keep(list);

  strategy_ = ChooseStrategy({.sentPixels = sentPixels,
                              .comparable = changed.has_value(),
                              .retainedHoldsLast = retainedHolds_ && retainedSize_ == size,
                              .baseHolds = baseBatches_ > 0,
                              .settled = stillFrames_ >= kSettledFrames});
  switch (strategy_) {
    case FrameStrategy::Whole:
      // This frame bypasses the retained one, which falls behind; the next comparable frame then
      // draws it whole again.
      retainedHolds_ = false;
      PlanWhole(list, corner, size, window, plan);
      return;
    case FrameStrategy::WholeRetained: PlanWholeInto(DrawTarget::Retained, list, size, plan); break;
    case FrameStrategy::BaseThenDamage:
      // Alone, so that nothing that later batches paint over is left out of it.
      PlanWholeInto(DrawTarget::Base, list, size, plan, stayed);
      // Set before `PlanDamage`, which then copies from the base just drawn instead of clearing.
      // `changed` has a value here, as frames without one went to `Whole`.
      baseBatches_ = stayed;
      PlanDamage(list, *changed, size, plan);
      break;
    case FrameStrategy::Damage: PlanDamage(list, *changed, size, plan); break;
  }
  retainedHolds_ = true;
  retainedSize_ = size;
  PlanShow(corner, size, window, plan);
}

bool FramePlanner::PlanUploads(const DrawList& list, FramePlan& plan) {
  textures_.ForgetFreed(plan);
  for (const auto& texture : list.readied) textures_.Ready(texture, plan);
  bool sentPixels = false;
  for (const auto& batch : list.batches) {
    // `|=` runs the upload even once `sentPixels` is true; `||` would skip the textures after the
    // first that sent rows.
    if (!batch.clip.Empty()) sentPixels |= textures_.Upload(batch.texture, plan);
  }
  // Sent once for all passes, so the indices of `partial_` must count into these vertices too.
  plan.vertices.assign(list.vertices.begin(), list.vertices.end());
  plan.steps.push_back(SendVertices{});
  return sentPixels;
}

void FramePlanner::PlanWhole(const DrawList& list, glm::ivec2 corner, glm::ivec2 size,
                             glm::ivec2 window, FramePlan& plan) {
  const bool letterboxed = Letterboxed(corner, size, window);
  plan.steps.push_back(RenderPass{.target = DrawTarget::Window,
                                  .targetSize = window,
                                  .corner = corner,
                                  .size = size,
                                  .flipped = false,
                                  .load = LoadAction::Clear,
                                  .clearColor = letterboxed ? kBlack : list.background});
  if (letterboxed) plan.steps.push_back(ClearArea{corner, corner + size, list.background});
  PlanDraws(list, {.corner = corner}, plan);
}

void FramePlanner::PlanWholeInto(DrawTarget target, const DrawList& list, glm::ivec2 size,
                                 FramePlan& plan, size_t batches) {
  plan.steps.push_back(RenderPass{.target = target,
                                  .targetSize = size,
                                  .corner = glm::ivec2(0),
                                  .size = size,
                                  .flipped = topFirstWindow_,
                                  .load = LoadAction::Clear,
                                  .clearColor = list.background});
  // `Plan` cut `runs_` from the whole list, with covers from batches that this target won't get.
  if (batches < list.batches.size()) CutIntoRuns(list, batches);
  PlanDraws(list, InRetained(size.y), plan, batches);
}

void FramePlanner::PlanDamage(const DrawList& list, const std::vector<Rect>& changed,
                              glm::ivec2 size, FramePlan& plan) {
  const Placement into = InRetained(size.y);
  plan.steps.push_back(RenderPass{.target = DrawTarget::Retained,
                                  .targetSize = size,
                                  .corner = glm::ivec2(0),
                                  .size = size,
                                  .flipped = topFirstWindow_,
                                  .load = LoadAction::Load,
                                  .clearColor = list.background});
  for (const Rect& area : changed) {
    // In a flipped target 600 high, rows 0 to 64 become 536 to 600. The base is laid out alike, so
    // one pair of corners serves both ends of the copy.
    const auto [low, high] = into.InTarget(area.min, area.max);
    // The first batches as they stay, copied: the rasteriser copies rows of the same format. Else
    // every batch is drawn there again, over the background.
    if (baseBatches_ > 0) {
      plan.steps.push_back(Blit{DrawTarget::Base, low, high, low, high});
    } else {
      plan.steps.push_back(ClearArea{low, high, list.background});
    }
  }
  ListOverChanged(list, changed, size, baseBatches_, partial_, changedScratch_);
  // `runs_` still describes another list, whose runs and indices don't match `partial_`.
  CutIntoRuns(partial_);
  PlanDraws(partial_, into, plan);
}

void FramePlanner::PlanShow(glm::ivec2 corner, glm::ivec2 size, glm::ivec2 window,
                            FramePlan& plan) {
  const bool letterboxed = Letterboxed(corner, size, window);
  plan.steps.push_back(RenderPass{.target = DrawTarget::Window,
                                  .targetSize = window,
                                  .corner = corner,
                                  .size = size,
                                  .flipped = false,
                                  .load = letterboxed ? LoadAction::Clear : LoadAction::Load,
                                  .clearColor = kBlack});
  // Turned over into a window stored top first, which the driver does by copying the rows.
  const int top = topFirstWindow_ ? corner.y : corner.y + size.y;
  const int bottom = topFirstWindow_ ? corner.y + size.y : corner.y;
  // With `corner.y` 20 and a height of 600, the copy goes from 20 up to 620, or from 620 down to
  // 20 when the window is stored top first.
  plan.steps.push_back(Blit{
      DrawTarget::Retained, glm::ivec2(0), size, {corner.x, bottom}, {corner.x + size.x, top}});
}

void FramePlanner::PlanDraws(const DrawList& list, const Placement& into, FramePlan& plan,
                             size_t batches) {
  // A frame may send indices twice, for the base and then the damage. Each send starts where the
  // last ended, and its draws count from there.
  const size_t first = plan.indices.size();
  plan.indices.insert(plan.indices.end(), list.indices.begin(), list.indices.end());
  plan.steps.push_back(SendIndices{first, plan.indices.size()});
  engine::PlanDraws(list, runs_, into, commands_, planScratch_, batches);
  // Matches no batch, so the first command binds its texture, whatever an earlier pass left bound.
  size_t batch = SIZE_MAX;
  for (const DrawCommand& command : commands_) {
    if (std::exchange(batch, command.batch) != command.batch) {
      plan.steps.push_back(TextureBind{textures_.Number(*list.batches[batch].texture)});
    }
    plan.steps.push_back(command);
  }
}

void FramePlanner::CutIntoRuns(const DrawList& list, size_t batches) {
  const auto opaque = [this](const Texture& texture) { return textures_.KnownOpaque(texture); };
  engine::CutIntoRuns(list, opaque, runs_, batches);
}

Placement FramePlanner::InRetained(int height) const {
  return {.flippedHeight = topFirstWindow_ ? height : 0};
}

}  // namespace engine
