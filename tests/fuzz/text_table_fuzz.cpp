/*
 * Parses the input as a text table, then uses it as a format string and passes the outcome to
 * FixArabic.
 */
#include "game/localization/text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)game::ParseTextTable(text);
  game::FixArabic(game::FormatText(text, 1, "two"));
  return 0;
}
