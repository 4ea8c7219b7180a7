/*
 * Checks that a block of translations is read, escaped for an XML string table, and refused when a
 * language is absent, unknown, repeated or has different placeholders. Block writes the same text
 * for fifteen languages, so a test can spoil one line and leave the rest valid.
 */
#include "pack/texts.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

std::string Block(std::string_view key, std::string_view text) {
  std::string block = fmt::format("# A comment\n[{}]\n", key);
  for (const auto& code : Split("en ar de es fr id it ja ko pt ru th vi zh-Hans zh-Hant", " ")) {
    block += fmt::format("{}: {}\n", code, text);
  }
  return block;
}

TEST(PackedTexts, KeepLineBreaksAndMarkupThroughXml) {
  const auto texts = ParseTexts({"text/x.txt", Block("a\\n\"b\"", "<b>R&B</b>:\\u00A0{0}")});
  ASSERT_TRUE(texts) << texts.Reason();
  EXPECT_EQ(TextTable(*texts, 2),
            "<resources>\n  <string name=\"a&#10;&quot;b&quot;\">"
            "&lt;b&gt;R&amp;B&lt;/b&gt;:\u00A0{0}</string>\n</resources>\n");
}

TEST(PackedTexts, AnIncompleteTranslationIsAFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "content/text/x.txt: [Left] has no text for de"},
      {"de: {0} of {2}", "other placeholders in de"},
      {"de: {0} of {1", "other placeholders in de"},
      {"dk: {0} of {1}", "line 5"},
      {"en: {0} of {1}", "en is given twice"},
  };
  for (const auto& [german, reason] : cases) {
    const auto texts =
        ParseTexts({"text/x.txt", Replace(Block("Left", "{0} of {1}"), "de: {0} of {1}", german)});
    ASSERT_FALSE(texts) << german;
    EXPECT_THAT(texts.Reason(), testing::HasSubstr(reason));
  }
}

}  // namespace
}  // namespace pack
