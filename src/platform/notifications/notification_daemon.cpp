/*
 * Runs libnotify on a worker thread, so callers never wait for D-Bus. The public calls queue
 * closures through Post, and Run takes them and then lets the GLib context dispatch events, clicks
 * among them. The mutex guards only the queue; shown_ has no lock because only the worker thread
 * touches it. A click travels from the bubble through OnAction to onClick_, still on that thread.
 */
#include "platform/notifications/notification_daemon.h"

#include <libnotify/notify.h>

#include <cstdlib>

#include "platform/device/desktop_device.h"

namespace platform {

class NotificationDaemon::Worker {
 public:
  explicit Worker(std::function<void(std::string)> onClick)
      : onClick_(std::move(onClick)), thread_([this](std::stop_token stop) { Run(stop); }) {}

  void Post(std::function<void()> command) {
    const std::scoped_lock lock(mutex_);
    commands_.push_back(std::move(command));
    // Ends a wait in progress or, if there is none, keeps the next iteration from blocking. A
    // command queued just after TakeCommands is therefore not left until some later event.
    g_main_context_wakeup(context_.get());
  }

  void Show(const Notification& notification) {
    // The old bubble of this id has to leave the map first: emplace would not replace it, and the
    // new one would be released at once.
    Close(notification.id);
    // The body is read as markup, and the festival's texts are downloaded.
    const std::unique_ptr<char, decltype(&g_free)> body(
        g_markup_escape_text(notification.message.c_str(), -1), &g_free);
    Bubble bubble(notify_notification_new(notification.title.c_str(), body.get(), icon_.c_str()),
                  &g_object_unref);
    // The bubble owns this copy of the event id and frees it with g_free; OnAction reads it back
    // by the same key.
    g_object_set_data_full(G_OBJECT(bubble.get()), kEventId, g_strdup(notification.eventId.c_str()),
                           &g_free);
    notify_notification_set_hint(bubble.get(), "desktop-entry", g_variant_new_string("orvanta"));
    notify_notification_set_hint(bubble.get(), "suppress-sound",
                                 g_variant_new_boolean(!notification.alert));
    // "default" is the action for a click on the notification itself. The callback gets a plain
    // pointer to the worker.
    notify_notification_add_action(bubble.get(), "default", kAppName, &OnAction, this, nullptr);
    if (notify_notification_show(bubble.get(), nullptr)) {
      shown_.emplace(notification.id, std::move(bubble));
    }
  }

  // Ends because Close takes its entry out of the map each time, whether or not the daemon
  // answers.
  void CloseAll() {
    while (!shown_.empty()) Close(shown_.begin()->first);
  }

 private:
  using Bubble = std::unique_ptr<NotifyNotification, decltype(&g_object_unref)>;

  static constexpr const char* kAppName = "Orvanta";
  static constexpr const char* kEventId = "event-id";

  static void OnAction(NotifyNotification* bubble, char*, gpointer self) {
    const auto* eventId = static_cast<const char*>(g_object_get_data(G_OBJECT(bubble), kEventId));
    static_cast<Worker*>(self)->onClick_(eventId);
  }

  void Close(int id) {
    if (const auto node = shown_.extract(id)) {
      notify_notification_close(node.mapped().get(), nullptr);
    }
  }

  // Empties the queue under the lock, so that the commands run without it and Post does not wait
  // for D-Bus.
  std::vector<std::function<void()>> TakeCommands() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(commands_, {});
  }

  void Run(const std::stop_token& stop) {
    // Without this wake-up, a stop request would go unnoticed while the iteration below blocks,
    // and the destructor would hang in its join.
    const std::stop_callback wake(stop, [this] { g_main_context_wakeup(context_.get()); });
    // Must precede any libnotify call: D-Bus signals are delivered to the context that is the
    // thread's default when they are subscribed to.
    g_main_context_push_thread_default(context_.get());
    notify_init(kAppName);
    // Commands still queued when a stop is requested are dropped.
    while (!stop.stop_requested()) {
      for (const auto& command : TakeCommands()) command();
      g_main_context_iteration(context_.get(), true);
    }
    // Bubbles are released on this thread while libnotify is still initialised.
    shown_.clear();
    notify_uninit();
    g_main_context_pop_thread_default(context_.get());
  }

  std::function<void(std::string)> onClick_;
  const engine::Path icon_ = AppIcon();
  std::unique_ptr<GMainContext, decltype(&g_main_context_unref)> context_{g_main_context_new(),
                                                                          &g_main_context_unref};
  std::mutex mutex_;
  std::vector<std::function<void()>> commands_;
  std::map<int, Bubble> shown_;
  // Declared last: it starts when all that Run uses exists, and is stopped and joined before any
  // of it is destroyed.
  std::jthread thread_;
};

bool NotificationDaemon::Reachable() { return std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr; }

NotificationDaemon::NotificationDaemon(std::function<void(std::string)> onClick)
    : worker_(std::make_unique<Worker>(std::move(onClick))) {}

NotificationDaemon::~NotificationDaemon() = default;

void NotificationDaemon::Show(Notification notification) {
  // The plain pointer holds because the queue belongs to the worker and dies with it.
  worker_->Post([worker = worker_.get(), notification] { worker->Show(notification); });
}

void NotificationDaemon::CloseAll() {
  worker_->Post([worker = worker_.get()] { worker->CloseAll(); });
}

}  // namespace platform
