#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

/// A root canvas and a finger, for tests of the UI alone. Points are pixels from the centre, y up.
class UiTest : public testing::Test, public Tracked {
 protected:
  using Kind = InputEvent::Kind;

  UiTest() { root.Add<Canvas>(); }
  ~UiTest() override {
    root.DestroyNow();
    Run();
  }

  /// A child with a rectangle and a component of that class.
  template <class T = RectTransform>
  static T& Make(Object& parent, Vec2 size, Vec2 position = {0, 0}) {
    auto& rect = RectTransform::Of(parent.AddChild("Child"));
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return rect.Owner().GetOrAdd<T>();
  }

  /// At least one step.
  static void Run(float seconds = 0) {
    for (int step = 0; step <= seconds * 60; ++step) Loop::Step(1.0 / 60);
  }

  static void Send(Kind kind, Vec2 position = {0, 0}) {
    UiSystem::HandleInput({.kind = kind, .position = position});
    Run();
  }

  static void Tap(Vec2 position) {
    Send(Kind::Press, position);
    Send(Kind::Release, position);
  }

  /// Presses and moves in ten steps, and leaves the finger down.
  static void Pull(Vec2 from, Vec2 to) {
    Send(Kind::Press, from);
    for (int step = 1; step <= 10; ++step) Send(Kind::Move, Lerp(from, to, step / 10.f));
  }

  /// Has `signal` add `word` to `heard`.
  void Listen(Signal<>& signal, const std::string& word) {
    signal.Add(*this, [this, word] { heard += word; });
  }
  std::string TakeHeard() { return std::exchange(heard, {}); }

  Object& root = Object::Create("Root");
  std::string heard;
};

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.1f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

}  // namespace engine
