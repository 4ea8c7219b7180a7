#pragma once

#include "game/prelude.h"

namespace game {

class LocalizationOverrideExpandText;
class LocalizationTextV2;
struct GroupScrollElement;

/// The frame around a group of stages, which says how many crowns unlock them.
class StageGroupUI final : public Component {
 public:
  Handle<LocalizationTextV2> requiredText;
  Handle<LocalizationOverrideExpandText> expandText;
  Handle<Text> unlocktext;
  /// The pill that holds the text and the crown.
  Handle<RectTransform> crownui;
  int requiredCrownNum = 0;

  void OnSpawn();
  void Init(GroupScrollElement& group);
  void OnRecyle();
  std::string GetRequiredString(const std::string& x) const;
  /// How much wider than its text the pill is.
  static float ChanggeValue();

 private:
  void Update() override { PlaceCrown(); }
  void PlaceCrown();

  Handle<RectTransform> rectTransform;
  GroupScrollElement* element = nullptr;
};

}  // namespace game
