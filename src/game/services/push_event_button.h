#pragma once

#include "game/prelude.h"

#include "game/services/event_names.h"
#include "platform/sdk/sdk.h"

namespace game {

using platform::EventParams;

/// The way out for every analytics event; and, on a button, the sender of one event per click.
class PushEventButton final : public Component, public EventNames {
 public:
  /// The number, not the name, is what is reported.
  enum class AdType { ad000 = 0, ad501 = 501, ad502, ad503, ad504_, ad505_, ad520 = 520 };

  /// Where a request for a song came from.
  struct ClipRequsetTrigger {
    static constexpr const char* OTHER = "OTHER";
    static constexpr const char* PLAY = "PLAY";
    static constexpr const char* TP = "TP";
    static constexpr const char* TL = "TL";
    static constexpr const char* NEXT = "NEXT";
    static constexpr const char* PKPreLoad = "PKPreLoad";
    static constexpr const char* PK = "PK";
    static constexpr const char* TL207 = "TL207";
  };

  /// A text, or a member of one of the three enumerations.
  struct EventName {
    EventName(std::string name) : text(std::move(name)) {}
    EventName(std::string_view name) : text(name) {}
    EventName(const char* name) : text(name) {}
    EventName(PushEventType member) : text(Name(member)) {}
    EventName(AdButton member) : text(Name(member)) {}
    EventName(ChristmasEventType member) : text(Name(member)) {}

    std::string text;
  };

  /// `PushEvent(PushEventType::Rank, {{"p", "203"}})`. Adds the user type "u" when it is missing.
  static void PushEvent(const EventName& eventStr, const EventParams& dict = {});
  /// The caller's own map gains "u".
  static void PushEvent(const EventName& eventStr, EventParams& dict);
  static void PushEvent(const std::string& p, const std::string& a, const std::string& ad,
                        const EventName& type);

  /// Reports how a rewarded ad ended.
  static void PushEvent4AD(AdButton button, std::string addStr4Button, const std::string& result);
  static void PushEventClipRequest(int stageID, const std::string& trigger);
  static void PushEventClipRequsetSuccess(int stageID, const std::string& trigger, int time);
  static void PushEventClipRequsetFailed(int stageID, const std::string& trigger,
                                         const std::string& msg, int time);
  static void PushUserLevel(int old, int lv);
  static void PushEvent4TopPlayButton(int stageID);
  static void PushOpenGameEvent(const std::string& opentype);
  static std::string GetNetState();

  /// The click's handler.
  void PushEvent();

  std::string panel;
  AdType ad = AdType::ad000;
  std::string adAdd;
  PushEventType eventType = PushEventType::TryPlay;

 private:
  void OnStart() override;
};

using PushEventType = PushEventButton::PushEventType;

}  // namespace game
