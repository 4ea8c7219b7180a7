#include "game/core/queue/action_queue.h"

namespace game {
namespace {

/// Runs every item, those added meanwhile too, and drops the finished. `run` may change the list.
template <class T, class Run>
void RunSideBySide(std::vector<std::shared_ptr<T>>& items, Run run) {
  for (size_t i = 0; i < items.size();) {
    const std::shared_ptr<T> item = items[i];
    if (run(*item)) {
      std::erase(items, item);
    } else {
      ++i;
    }
  }
}

}  // namespace

struct ActionQueue::Node::Step {
  /// A step that is met again from inside its own call counts as finished, and so does one that
  /// throws: neither may block the queue.
  bool Run(float seconds) {
    if (std::exchange(running, true)) return true;
    bool finished = true;
    Guarded([&] { finished = call(seconds); });
    running = finished;
    return finished;
  }

  ActionStep call;
  bool running = false;
};

ActionQueue::Node& ActionQueue::Node::PushAction(ActionStep step) {
  m_FuncList.push_back(std::make_shared<Step>(std::move(step)));
  return *this;
}

ActionQueue::Node& ActionQueue::Node::PushAction(const Tracked& owner, ActionStep step) {
  return PushAction([life = owner.Life(), step = std::move(step)](float seconds) {
    return !life.Alive() || step(seconds);
  });
}

ActionQueue::Node& ActionQueue::Node::Attacth2SelfNextNodeReturnNext(Node node) {
  return *m_NextNodeList.emplace_back(std::make_shared<Node>(std::move(node)));
}

bool ActionQueue::Node::Update(float seconds) {
  RunSideBySide(m_FuncList, [seconds](Step& step) { return step.Run(seconds); });
  if (!m_FuncList.empty()) return false;
  RunSideBySide(m_NextNodeList, [seconds](Node& child) { return child.Update(seconds); });
  return m_NextNodeList.empty();
}

void ActionQueue::PushTime(float seconds) {
  while (!list.empty()) {
    const std::shared_ptr<Node> node = list.front();
    if (!node->Update(seconds)) return;
    if (!list.empty() && list.front() == node) list.pop_front();
  }
}

ActionQueue::Node& ActionQueue::PushNode(Node node) {
  return *list.emplace_back(std::make_shared<Node>(std::move(node)));
}

ActionStep CallAction(std::function<void()> action) {
  return [action = std::move(action)](float) {
    action();
    return true;
  };
}

}  // namespace game
