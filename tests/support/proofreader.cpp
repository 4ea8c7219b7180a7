#include "support/proofreader.h"

#include "game/localization/text_table.h"

namespace support {
namespace {

using namespace game;

/// In pixels of the 1080×1920 screen, which is about twice the size of the window.
constexpr float kSmallestType = 28;
/// A line's box has air above and below its letters, where a neighbour may reach.
constexpr float kAir = 14;

TextTable TableOf(SystemLanguage language) {
  const Path file = Assets::Folder() / "Localization" / (LanguageName(language) + ".xml");
  return *ParseTextTable(*ReadFile(file));
}

/// Whether the text covers at least what it would in the smallest type.
bool Legible(const Text& text) {
  TextStyle smallest = text.Style();
  smallest.size = kSmallestType;
  const Vec2 drawn = text.DrawnRect().Size() + Vec2(1);
  const Vec2 needed = TextLayout(text.GetText(), smallest, drawn.x).Size();
  return needed.x <= drawn.x && needed.y <= drawn.y;
}

bool Collide(const ShownText& a, const ShownText& b) {
  return a.object->GetInParents<Canvas>() == b.object->GetInParents<Canvas>() &&
         a.rect.Grown(-kAir).Overlaps(b.rect);
}

}  // namespace

Proofreader::Proofreader(SystemLanguage language) {
  for (const auto& [key, english] : TableOf(SystemLanguage::English)) {
    untranslated_.insert({key, english});
  }
  for (const auto& [key, text] : TableOf(language)) untranslated_.erase(text);
}

std::vector<std::string> Proofreader::Faults() const {
  std::vector<std::string> faults;
  const std::vector<ShownText> texts = Ui::Texts();
  for (const ShownText& shown : texts) {
    const auto report = [&](std::string_view fault) {
      faults.push_back(fmt::format("\"{}\" {}: {}", shown.text, fault, shown.object->FullPath()));
    };
    if (shown.clipped) report("is clipped");
    if (shown.missingGlyphs) report("lacks a glyph");
    if (shown.text.find("[ERROR]") != std::string::npos) report("lacks its key");
    if (shown.text.find("{0}") != std::string::npos) report("is not filled in");
    if (untranslated_.contains(shown.text)) report("is not translated");
    if (!Legible(*shown.object->Get<Text>())) report("is too small to read");
    for (const ShownText& other : std::span(texts.data(), &shown)) {
      if (Collide(shown, other)) report(fmt::format("runs into \"{}\"", other.text));
    }
  }
  return faults;
}

}  // namespace support
