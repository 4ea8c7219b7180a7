#pragma once

#include "game/prelude.h"

namespace game {

/// The VIP offer.
class VIPPanel final : public Component {
 public:
  /// "Don't show again today", on automatic offers only.
  Handle<Toggle> toggle;

  bool IsDisplay() const { return Owner().ActiveSelf(); }
  void CloseVIPPanel() { Owner().SetActive(false); }
  void NoPopToday();

  /// Remembers which entry opened the panel, and reports the showing.
  void PushShowEvent(int entry, const std::string& button);
  void PushClickButtonCount();

  void SubscMessage();
  void Terms();
  void Privac();

 private:
  int flag = -1;
  std::string btnName;
};

/// Tells the player what VIP has just given them.
class VIPSuccessPanel final : public Component {
 public:
  void ClosePanel();
};

/// Opens the VIP offer from a button.
class VIPHelper final : public Component {
 public:
  void ShowVIPPanel2();
  void ShowVIPPanel201_2();
};

}  // namespace game
