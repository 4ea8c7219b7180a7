#pragma once

#include "game/prelude.h"

#include "game/localization/system_language.h"
#include "game/localization/text_table.h"

namespace game {

/// Keys that several screens share.
struct LocalizationConst {
  static constexpr const char* Required = "Required";
  static constexpr const char* UnlockedwithCrown = "Unlock With";
};

/// The text tables, the current language, and the fonts and sprites that depend on it.
class SimpleLocalization final : public Component {
 public:
  struct FontInfo {
    Font font;
    SystemLanguage Language;
  };
  struct FontChannel {
    std::vector<FontInfo> fontInfoList;
  };
  /// Places in `fontChannelList`.
  enum Channel { kEnglishFont, kOtherFont, kDisplayFont, kThaiFont };

  /// The language to start in. Set it before the first use of `Instance`.
  static inline SystemLanguage setupLanguage = SystemLanguage::English;
  /// The writable folder that the tables are cached in. Empty caches nothing.
  static inline Path dataFolder;
  /// Where the packaged tables are read from; empty for the game's own data.
  static inline Path packagedFolder;

  std::vector<FontChannel> fontChannelList;

  static SimpleLocalization& Instance();

  void SetLanguage(SystemLanguage language);
  void ResetLanguage() { SetLanguage(SystemLanguage::English); }
  bool IsLoad() const { return m_isLoad; }
  SystemLanguage Language() const { return m_language; }

  /// "[ERROR]" for a key that the table lacks.
  static std::string GetText(std::string_view key);
  static std::string GetText(std::string_view key, SystemLanguage language);
  /// The text as it is shown. Its placeholders take `args`.
  template <class... Args>
  static std::string GetTextFixArabic(std::string_view key, const Args&... args) {
    return ForDisplay(FormatText(GetText(key), args...));
  }
  /// `text` through `FixArabic` while the language is Arabic.
  static std::string ForDisplay(std::string text);

  std::optional<Font> GetFont(int channel) const { return GetFont(m_language, channel); }
  std::optional<Font> GetFont(SystemLanguage language, int channel) const;
  const Font& FirstFont(Channel channel) const;
  /// The current language's sprite, else the English one, else null.
  SpriteRef GetSpriteByName(std::string_view name) const;

  /// Listeners are called first added first, and end with their owner.
  template <class Owner, class Listener>
  void AddListener(Owner& owner, Listener listener) {
    m_languageListener.Add(owner, std::move(listener));
  }
  static void RemoveListener(const Tracked& owner);
  /// Called for a language whose table has to be copied first.
  template <class Owner, class Listener>
  void AddLanguageChangeStartListener(Owner& owner, Listener listener) {
    onLanguageChangeStart.Add(owner, std::move(listener));
  }
  int ListenerCount() const { return m_languageListener.Count(); }

 private:
  void Setup();
  Path CacheFile(SystemLanguage language) const;
  bool LoadLanguage(SystemLanguage language);
  /// Reads the packaged table, caches it, and tries the language again.
  void LoadText(SystemLanguage language);

  static inline Handle<SimpleLocalization> m_instance;

  bool m_isLoad = false;
  std::map<SystemLanguage, TextTable> m_textDict;
  SystemLanguage m_language = SystemLanguage::English;
  Signal<SystemLanguage> m_languageListener;
  Signal<SystemLanguage> onLanguageChangeStart;
  Path fullPath;
};

}  // namespace game
