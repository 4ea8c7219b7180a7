#include "engine/window/window_place.h"

#include <gmock/gmock.h>

namespace engine {

static void PrintTo(const WindowPlace& place, std::ostream* out) { *out << WindowPlaceText(place); }

namespace {

using glm::ivec2;

/// A primary display with a panel along its foot, and a smaller one to its right.
constexpr DesktopArea kDisplays[] = {{{0, 0}, {1920, 1040}}, {{1920, 0}, {1280, 1024}}};

TEST(WindowPlace, ARememberedWindowOpensWhereItWasLeftUnlessItNoLongerFits) {
  // The portrait sizes that fit the two displays, short of a title bar.
  const ivec2 fitsFirst(513, 912), fitsSecond(504, 896);
  const std::pair<std::optional<WindowPlace>, WindowPlace> cases[] = {
      {std::nullopt, {std::nullopt, fitsFirst}},
      {{{ivec2(100, 50), {600, 900}}}, {ivec2(100, 50), {600, 900}}},
      {{{ivec2(2000, 40), {600, 900}, true}}, {ivec2(2000, 40), {600, 900}, true}},
      // Taller than its display, or too small to play in: fitted and centred.
      {{{ivec2(100, 50), {600, 1200}}}, {ivec2(703, 64), fitsFirst}},
      {{{ivec2(100, 50), {100, 100}}}, {ivec2(703, 64), fitsFirst}},
      {{{ivec2(2000, 0), {600, 1030}}}, {ivec2(2308, 64), fitsSecond}},
      // Standing out of its display: moved in, whole.
      {{{ivec2(1500, 50), {600, 900}}}, {ivec2(1320, 50), {600, 900}}},
      {{{ivec2(100, -300), {600, 900}}}, {ivec2(100, 0), {600, 900}}},
      {{{ivec2(1800, 100), {600, 900}}}, {ivec2(1920, 100), {600, 900}}},
      // On a display that has gone: centred on the first, still full screen.
      {{{ivec2(3500, 100), {600, 900}, true}}, {std::nullopt, {600, 900}, true}},
      {{{ivec2(-5000, -5000), {2000, 2000}}}, {std::nullopt, fitsFirst}},
  };
  for (const auto& [kept, fitted] : cases) {
    EXPECT_EQ(FittedPlace(kept, kDisplays), fitted) << (kept ? WindowPlaceText(*kept) : "none");
  }
  // With no display known, as before there was anything to keep.
  EXPECT_EQ(FittedPlace(std::nullopt, {}).size, ivec2(540, 960));
}

TEST(WindowPlace, ItsTextReadsBackAndAnyOtherIsPassedOver) {
  for (const WindowPlace& place :
       {WindowPlace{std::nullopt, {540, 960}}, WindowPlace{ivec2(-1280, -20), {600, 900}, true}}) {
    EXPECT_EQ(ParseWindowPlace(WindowPlaceText(place)), place);
  }
  for (const char* text : {"", "corner 1 2\n", "size 600\n", "size 0 900\n", "size 600 900 1\n",
                           "size 600 nine\n", "size 99999999999 900\n", "size 600 900\nfull\n",
                           "[window]\nwidth = 600\nheight = 900\n", "size 600 900\n\x89PNG\r\n"}) {
    EXPECT_EQ(ParseWindowPlace(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace engine
