/*
 * Plays a section through with on-time taps to learn where the figure will meet the line.
 * SimulateLinePath picks the points inside the section's window and, for each one, advances the
 * figure, taps, then notes the items, in that order, since the notes read what the tap has
 * changed. Heights follow from time, so the points must come in rising time.
 */
#include "game/stage/line/line_path.h"

namespace game {
namespace {

/// The least time between a section's last tap and the next section.
constexpr float tranisitionOffsetTime = 0.4f;

/// The next tap after `index`, or `index` itself.
size_t GetNextInputTimeIndex(const TimePoints& list, size_t index) {
  for (size_t i = index + 1; i < list.size(); ++i) {
    if (list[i].input) return i;
  }
  return index;
}

size_t GetPreInputTimeIndex(const TimePoints& list, size_t index) {
  for (size_t i = index; i-- > 0;) {
    if (list[i].input) return i;
  }
  return index;
}

std::optional<float> WindowEnd(const SectionPlan& plan, const TimePoints& list, size_t first) {
  if (plan.finalController) return list.back().time + 1;
  float lastTap = list.back().time;
  for (const auto& point : std::span(list).subspan(first + 1)) {
    if (!point.input) continue;
    if (point.time > plan.endTime) break;
    lastTap = point.time;
  }
  // With endTime 30, a last tap at 29.5 leaves 0.5 s and the window closes at 29.6; a last tap at
  // 29.7 gives nothing.
  if (plan.endTime - lastTap <= tranisitionOffsetTime) {
    Log::Error("小于最小转换距离");
    return {};
  }
  return plan.endTime - tranisitionOffsetTime;
}

/// Walks a figure through a section's points and notes what it meets.
class Simulation {
 public:
  Simulation(const SectionPlan& plan, float startX, const LineStageMoveParams& params)
      : plan_(plan), params_(params), figure_{{startX, plan.y}}, cursor_(plan.startTime) {}

  void AdvanceTo(float time) {
    float deltaTime = time - cursor_;
    // Move hands back the time left when a phase ends. Sprint leads to Turn and Turn to Up, which
    // takes all the rest, so this ends within three rounds.
    while (figure_.Move(deltaTime, params_)) {
    }
    // As in play, the height comes from the clock, so rounding never adds up.
    figure_.position.y = (time - plan_.startTime) * params_.upSpeed + plan_.y;
    path.endY = figure_.position.y;
    cursor_ = time;
  }

  void Tap(bool bounces) {
    // Predicts the hit before l_r flips, hence the negated l_r. From x -1.2 at a sideways speed of
    // 10 the line is 0.12 s away, which puts the target 0.6 higher at an upSpeed of 5.
    const float sprintSeconds =
        -figure_.position.x / (params_.sprintSpeed * params_.SprintDirection().x * -figure_.l_r);
    path.hitPoints.emplace_back(0, figure_.position.y + params_.upSpeed * sprintSeconds);
    path.inputTimes.push_back(cursor_);
    if (bounces) figure_.hitDir4HitLine = -1;
    // A tap can cut a turn short, and its leftover time would start the next turn partway along
    // the curve.
    figure_.pathTimeCount = 0;
    figure_.l_r = -figure_.l_r;
    figure_.moveType = LineMoveType::Sprint;
  }

  void NoteItems(const LineRecord::TimePointConfig& point) {
    if (point.revive) NoteRevive();
    if (point.crown) path.crowns.push_back(figure_.position);
    if (point.diamond) {
      // With a tap on this point, it is the target just added: size 3 gives index 2. Without one
      // it is 3, the target still to come.
      path.diamonds.push_back({figure_.position, path.inputTimes.size() - point.input});
    }
  }

  LinePath path;

 private:
  void NoteRevive() {
    LinePath::RevivePoint revive{cursor_, figure_, figure_.position, cursor_, -1};
    // Before the first target, the figure's own place and time serve as the trigger. Otherwise the
    // time comes from the height: a target 20 above plan_.y at upSpeed 5 is reached 4 s after
    // startTime.
    if (!path.hitPoints.empty()) {
      revive.trigger = path.hitPoints.back();
      revive.triggerTime = (revive.trigger.y - plan_.y) / params_.upSpeed + plan_.startTime;
      revive.beatIndex = static_cast<int>(path.hitPoints.size()) - 1;
    }
    path.revives.push_back(revive);
  }

  const SectionPlan& plan_;
  const LineStageMoveParams& params_;
  LineFigure figure_;
  float cursor_;
};

}  // namespace

bool LineFigure::Move(float& deltaTime, const LineStageMoveParams& params) {
  float spent = deltaTime;
  bool phaseEnded = false;
  if (moveType == LineMoveType::Sprint) {
    const float speedX = params.SprintDirection().x * params.sprintSpeed * l_r;
    const float x = position.x + speedX * deltaTime;
    phaseEnded = x * l_r > 0;
    if (phaseEnded) {
      spent = -position.x / speedX;
      l_r *= std::exchange(hitDir4HitLine, 1);
      moveType = LineMoveType::Turn;
    }
    position.x = phaseEnded ? 0 : x;
  } else if (moveType == LineMoveType::Turn) {
    pathTimeCount += deltaTime;
    position.x =
        params.turnXPath.Evaluate(pathTimeCount / params.pathRunTime) * l_r * params.pathLenX;
    phaseEnded = pathTimeCount > params.pathRunTime;
    if (phaseEnded) {
      // From 0.48 s into a turn of 0.5 s, a step of 0.05 s spends 0.02 s and leaves 0.03 s.
      spent -= std::exchange(pathTimeCount, 0) - params.pathRunTime;
      moveType = LineMoveType::Up;
    }
  }
  position.y += params.upSpeed * spent;
  if (phaseEnded) deltaTime -= spent;
  return phaseEnded;
}

// Dividing by upSpeed turns the distance into time: 1.5 at speed 5 means taps within 0.3 s. A
// search that finds no tap returns i itself, which isClose rejects.
bool CheckMerge(const TimePoints& list, size_t i, float upSpeed, float mergeDis) {
  const auto isClose = [&](size_t other) {
    return other != i && std::abs(list[other].time - list[i].time) <= mergeDis / upSpeed;
  };
  return isClose(GetNextInputTimeIndex(list, i)) || isClose(GetPreInputTimeIndex(list, i));
}

std::optional<LinePath> SimulateLinePath(const SectionPlan& plan, TimePoints& list, float startX,
                                         float mergeDis, const LineStageMoveParams& params,
                                         float inputOffset) {
  const size_t first =
      std::ranges::find_if(list, [&](const auto& point) { return point.time >= plan.startTime; }) -
      list.begin();
  if (first == list.size()) return {};
  const auto end = WindowEnd(plan, list, first);
  if (!end) return {};
  // Shifted before the walk starts, because CheckMerge looks ahead to taps not yet reached.
  for (size_t i = first; i < list.size() && list[i].time < *end; ++i) {
    if (list[i].input) list[i].time += inputOffset;
  }

  Simulation simulation(plan, startX, params);
  for (size_t i = first; i < list.size() && (i == first || list[i].time <= *end); ++i) {
    simulation.AdvanceTo(list[i].time);
    if (list[i].input) simulation.Tap(CheckMerge(list, i, params.upSpeed, mergeDis));
    simulation.NoteItems(list[i]);
  }
  simulation.AdvanceTo(*end);
  if (simulation.path.hitPoints.empty()) return {};
  return std::move(simulation.path);
}

}  // namespace game
