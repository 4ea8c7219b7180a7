/*
 * Loads the text tables, holds the current language, and serves texts, fonts and sprites from one
 * instance made on first use. SetLanguage looks for a table in memory and then in the cache
 * folder. Failing both, LoadText reads the packaged table and calls SetLanguage again, which now
 * finds it in memory. Language listeners are called only once a table is there. A language that
 * cannot be loaded gives way to English.
 */
#include "game/localization/simple_localization.h"

namespace game {
namespace {

using enum SystemLanguage;

constexpr const char* kMissingText = "[ERROR]";

Path PackagedFile(SystemLanguage language) {
  const Path& folder = SimpleLocalization::packagedFolder;
  return (folder.empty() ? Assets::Folder() : folder) / "Localization" /
         (LanguageName(language) + ".xml");
}

/// Quicksand has no Cyrillic, Arabic, Thai or CJK; the text layout takes those from Noto.
const RegisteredTemplate kTemplate("SimpleLocalization", [](Object& root) {
  const Font text{"Quicksand"};
  SimpleLocalization::FontChannel others;
  // English and Thai have channels of their own. Unknown is not among the supported languages, so
  // it has no entry in any channel.
  for (const SystemLanguage language : SupportedLanguages()) {
    if (language != English && language != Thai) others.fontInfoList.push_back({text, language});
  }
  // Display texts are the ones that stay bold in every language, which is all of the kit's.
  const Font thai{"Quicksand,Noto Sans Thai"};
  // The lists stand in the order of the Channel enum, whose values index them. None may be empty,
  // because FirstFont takes the front entry unchecked.
  root.Add<SimpleLocalization>().fontChannelList = {
      {{{text, English}}}, others, {{{text, English}}}, {{{thai, Thai}}}};
});

}  // namespace

SimpleLocalization& SimpleLocalization::Instance() {
  if (!m_instance) {
    // Assigned before Setup runs, so a call to Instance during the loading gets this object and
    // does not make a second one.
    m_instance = kTemplate.Instantiate().Get<SimpleLocalization>();
    m_instance->Owner().KeepAcrossScenes();
    m_instance->Setup();
  }
  return *m_instance;
}

void SimpleLocalization::Setup() {
  // Version 1.2 caches under "v1.2/Localization", so a new version starts with no cached tables.
  // An empty dataFolder leaves fullPath empty, which turns the cache off for both reading and
  // writing.
  if (!dataFolder.empty()) fullPath = dataFolder / ("v" + AppVersion()) / "Localization";
  Log::Info("[Localization] readPath{}", fullPath.string());
  // Some texts are taken from the English table whatever the language.
  if (setupLanguage != English) SetLanguage(English);
  SetLanguage(setupLanguage);
}

Path SimpleLocalization::CacheFile(SystemLanguage language) const {
  return fullPath / (LanguageName(language) + ".xml");
}

void SimpleLocalization::SetLanguage(SystemLanguage language) {
  Log::Info("[Localization] change language to {}", LanguageName(language));
  m_language = language;
  m_isLoad = LoadLanguage(language);
  if (!m_isLoad) {
    // LoadText may call SetLanguage again, and that inner call tells the language listeners. Going
    // on from here would tell them before the table is loaded.
    onLanguageChangeStart(language);
    return LoadText(language);
  }
  TextLayout::SetLanguage(LanguageTag(language));
  m_languageListener(language);
  Log::Info("[Localization] language change finished");
}

// Tries memory, then the cached copy. A missing, outdated or damaged copy returns false, which
// sends SetLanguage on to the packaged table.
bool SimpleLocalization::LoadLanguage(SystemLanguage language) {
  if (m_textDict.contains(language)) return true;
  if (fullPath.empty()) return false;

  // A table that was rebuilt without a change of version must not be hidden by its old copy.
  std::error_code ignored;
  const Path cached = CacheFile(language);
  // With an error code, the time of a missing file is the lowest possible one instead of an
  // exception. A table never cached therefore counts as older than its packaged file.
  if (last_write_time(cached, ignored) < last_write_time(PackagedFile(language), ignored)) {
    return false;
  }
  const auto xml = ReadFile(cached);
  if (!xml) return false;
  auto table = ParseTextTable(*xml);
  if (!table) {
    Log::Warning("[Localization] {} is damaged: {}", cached.string(), table.Reason());
    DeleteFile(cached);
    return false;
  }
  m_textDict[language] = std::move(*table);
  Log::Info("load language xml finish");
  return true;
}

void SimpleLocalization::LoadText(SystemLanguage language) {
  const Path packaged = PackagedFile(language);
  Log::Info("start load path:{}", packaged.string());
  const auto xml = ReadFile(packaged);
  auto table = xml ? ParseTextTable(*xml) : Failure{xml.Reason()};
  if (table) {
    // Stored in memory before the cache is written, so a failed write costs a warning and not the
    // language.
    m_textDict[language] = std::move(*table);
    if (const auto written = fullPath.empty() ? Result<>() : WriteFile(CacheFile(language), *xml);
        !written) {
      Log::Warning("[Localization] cannot cache the table: {}", written.Reason());
    }
  } else if (language == English) {
    // Start-up waits for a table, and an empty one is better than a game that never opens.
    Log::Error("[Localization]load failed :{}", table.Reason());
    // Even an empty table counts as loaded, so the SetLanguage call below succeeds and the two
    // methods do not call each other without end.
    m_textDict[English] = {};
  } else {
    Log::Warning("[Localization]load failed :{}", table.Reason());
  }
  // A start listener may have switched to another language by now; then the table is kept but the
  // switch is left alone. If French fails to load, this goes to English.
  if (m_language == language) SetLanguage(table ? language : English);
}

std::string SimpleLocalization::GetText(std::string_view key) {
  return GetText(key, Instance().m_language);
}

std::string SimpleLocalization::GetText(std::string_view key, SystemLanguage language) {
  auto& self = Instance();
  auto table = self.m_textDict.find(language);
  // English stands in only when the whole table is absent. A key missing from a loaded French
  // table gives kMissingText, not the English text.
  if (table == self.m_textDict.end()) table = self.m_textDict.find(English);
  if (table == self.m_textDict.end()) {
    Log::Warning("这个语言可能没被载入");
    Log::Warning("[Localization]now language{}, no key:{}", LanguageName(language), key);
    return kMissingText;
  }
  const auto text = table->second.find(key);
  if (text != table->second.end()) return text->second;
  Log::Warning("[Localization]now language:{}, no key:{}", LanguageName(language), key);
  return kMissingText;
}

std::string SimpleLocalization::ForDisplay(std::string text) {
  return Instance().m_language == Arabic ? FixArabic(text) : text;
}

std::optional<Font> SimpleLocalization::GetFont(SystemLanguage language, int channel) const {
  if (channel < 0 || channel >= std::ssize(fontChannelList)) return std::nullopt;
  const auto& fonts = fontChannelList[channel].fontInfoList;
  // A language without an entry in the channel gives no font, as Thai does in kOtherFont.
  const auto info = std::ranges::find(fonts, language, &FontInfo::Language);
  return info == fonts.end() ? std::nullopt : std::optional(info->font);
}

const Font& SimpleLocalization::FirstFont(Channel channel) const {
  return fontChannelList[channel].fontInfoList.front().font;
}

SpriteRef SimpleLocalization::GetSpriteByName(std::string_view name) const {
  const auto load = [name](SystemLanguage language) {
    // For the name "logo" in French this asks for "Localization/spr_logo_French", and then for
    // "Localization/spr_logo_English" if that is null.
    return Sprite::Load(fmt::format("Localization/spr_{}_{}", name, LanguageName(language)));
  };
  const SpriteRef sprite = load(m_language);
  return sprite ? sprite : load(English);
}

void SimpleLocalization::RemoveListener(const Tracked& owner) {
  // Goes by m_instance, since Instance would build the component and load tables just to remove a
  // listener.
  if (m_instance) m_instance->m_languageListener.Remove(owner);
}

}  // namespace game
