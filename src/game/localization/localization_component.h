#pragma once

#include "game/prelude.h"

#include "game/localization/simple_localization.h"

namespace game {

/// A value that holds in one language.
template <class T>
struct LanguageMatch {
  SystemLanguage language;
  T value;
};

/// The first value for `language`, or null.
template <class T>
const T* FindMatch(const std::vector<LanguageMatch<T>>& matches, SystemLanguage language) {
  const auto match = std::ranges::find(matches, language, &LanguageMatch<T>::language);
  return match == matches.end() ? nullptr : &match->value;
}

template <class T>
T MatchOr(const std::vector<LanguageMatch<T>>& matches, SystemLanguage language, T fallback) {
  const T* value = FindMatch(matches, language);
  return value ? *value : fallback;
}

/// A component that takes on the language when it starts, and again at every change.
class LocalizationComponent : public Component {
 public:
  virtual void Initialize() {}
  virtual void OnLanguageChange(SystemLanguage language) = 0;

 protected:
  /// Takes on the language now, without waiting to start.
  void Follow();

 private:
  void OnStart() override { Follow(); }

  bool following_ = false;
};

}  // namespace game
