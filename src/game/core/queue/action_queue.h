#pragma once

#include "game/prelude.h"

namespace game {

/// Is given the frame time and says whether it has finished.
using ActionStep = std::function<bool(float)>;

/// Runs its nodes one after another. A step may push to, or advance, the queue that runs it.
class ActionQueue {
 public:
  /// Steps that run side by side, then child nodes that run side by side.
  class Node {
   public:
    Node& PushAction(ActionStep step);
    /// The step counts as finished once `owner` is destroyed.
    Node& PushAction(const Tracked& owner, ActionStep step);
    void Attacth2SelfNextNode(Node node) { Attacth2SelfNextNodeReturnNext(std::move(node)); }
    Node& Attacth2SelfNextNodeReturnNext(Node node);

    /// True when the node has finished.
    bool Update(float seconds);

   private:
    struct Step;

    std::vector<std::shared_ptr<Step>> m_FuncList;
    std::vector<std::shared_ptr<Node>> m_NextNodeList;
  };

  bool finished() const { return list.empty(); }

  void Update() { PushTime(Time::Delta()); }
  /// Runs the queue as one frame of that length.
  void PushTime(float seconds);

  /// The node that these give stays valid until it has finished.
  Node& PushNode(Node node);
  Node& PushAction(ActionStep step) { return PushNode({}).PushAction(std::move(step)); }
  Node& PushAction(const Tracked& owner, ActionStep step) {
    return PushNode({}).PushAction(owner, std::move(step));
  }

 private:
  std::deque<std::shared_ptr<Node>> list;
};

/// A step that runs `action` and finishes at once.
ActionStep CallAction(std::function<void()> action);

}  // namespace game
