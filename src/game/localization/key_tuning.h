#pragma once

#include "game/prelude.h"

#include "game/localization/system_language.h"

namespace game {

/// What is known of a text when it is tuned for a language.
struct TuningInput {
  std::string_view key;
  SystemLanguage language;
  int baseSize;
  /// The widths of the key and of its translation.
  float keyWidth = 0;
  float textWidth = 0;
  /// The name of the object that is placed beside the text, if there is one.
  std::optional<std::string_view> follower;
  bool thaiSpe = false;

  float WidthRatio() const { return keyWidth > 0 ? textWidth / keyWidth : 1; }
};

/// The hand-tuned layout of a text. What is empty stays as it is.
struct KeyTuning {
  int size;
  float lineSpacing;
  bool forceBold = false;
  std::optional<float> textX, textY;
  std::optional<Vec2> followerPosition;
  /// For the sibling "Icon (1)".
  std::optional<float> iconX;
};

/// Whether the key has a size of its own in some language.
bool HasTunedSize(std::string_view key);

KeyTuning TuneKey(const TuningInput& input);

}  // namespace game
