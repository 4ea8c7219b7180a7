/*
 * Builds the song row, the song list and the loading panel in code, and registers each builder
 * under a name. A builder adds the component to the root, lays out the children and hands the
 * component the handles that it drives later. Those handles are the link between layout and
 * behaviour: the components switch parts on and off and set texts through them, so each has to be
 * assigned here.
 */
#include "game/modes/diy/load_diy_stage_panel.h"
#include "game/modes/diy/local_music_manager.h"

namespace game {
namespace {

constexpr float kFooterHeight = 250;

void BuildRow(Object& root) {
  auto& row = root.Add<ClipButton>();
  // Rows are placed kRowHeight apart, so taking the gap off the height leaves that much space
  // between two cards.
  auto place = kit::Place(root).Size(kit::kContentWidth, LocalMusicManager::kRowHeight - kit::kGap);
  kit::Pressable(place).OnClick(row, &ClipButton::loadmusic);
  kit::Card(place).Fill();

  auto mark = kit::Panel(place, kit::kLitCardStyle).Named("Chosen").Fill().Hidden();
  auto tick = kit::Panel(mark, {.fill = kit::kGold, .radius = kit::kRound}).Size(72);
  kit::Icon(tick.At(kit::kRight, -44), kit::icon::kCheck, 44, kit::kOnGold);
  tick.Add<kit::Appear>(0.4f);
  // The mark has to stay a direct child of the row's root, because RefreshMusicList destroys a row
  // through the parent of its mark.
  row.bingo = mark;

  kit::Icon(place, "diy_record", 124).At(kit::kLeft, 28);
  row.clipname = kit::Label(place, {}, 48).Named("Name").AlignLeft().Fill({180, 20, 140, 20});
}

void BuildSongList(Object& root) {
  auto& list = root.Add<LocalMusicManager>();
  auto page = kit::Page(root, "diy_title").Hidden();
  kit::BackButton(page).OnClick(list, &LocalMusicManager::ClosePanel);
  // The bottom inset equals the footer's height, which keeps the songs from ending up behind the
  // generate button. The handle is to the content, whose height RefreshMusicList sets to fit the
  // rows.
  list.clipparent = kit::ScrollArea(page).Fill({0, kit::kPageHeader, 0, kFooterHeight}).Content();

  auto empty = kit::Group(page, "NoSongs").Hidden();
  kit::Hero(empty, "diy_record", 340, kit::kViolet).At(0, 300);
  kit::Label(empty, "diy_no_songs", kit::kTitle).Size(940, 100).At(0, 20);
  kit::Label(empty, "diy_no_songs_hint", kit::kBody, kit::kMuted).Size(900, 130).At(0, -110);
  // Has no text yet; InitLocalMusicList fills in the music folder each time it runs.
  list.folderText = kit::Label(empty, {}, kit::kBody, kit::kMint).Size(900, 170).At(0, -270);
  list.nosongs = empty;

  auto footer = kit::Panel(page, {.fill = kit::kBar}).Named("Footer").BottomStrip(kFooterHeight);
  kit::Panel(footer, {.fill = kit::kHairline}).TopStrip(2);
  kit::PrimaryButton(footer, "diy_generate")
      .Named("Generate")
      .WithIcon(kit::icon::kMusic)
      .Size(760, 150)
      .OnClick(list, &LocalMusicManager::loadmusic);
}

/// Bars that dance like a level meter.
void DrawMeter(Painter& painter, const Rect& area, Color) {
  constexpr int kBars = 15;
  const float pitch = area.Width() / kBars;
  for (int i = 0; i < kBars; ++i) {
    const float place = (static_cast<float>(i) + 0.5f) / kBars;
    // Gives neighbouring bars the speeds 5, 7, 9, 6, 8 and then the same again, so that they do
    // not move in step.
    const float speed = 5 + static_cast<float>(i * 7 % 5);
    const float level = 0.6f + 0.4f * std::sin(Time::Now() * speed + place * 31);
    // The level swings between 0.2 and 1, and the sine of the place makes an arch that is highest
    // in the middle. In an area of 660 by 220 the pitch is 44, so the middle bar moves between
    // about 79 and 220, while the first one stays below 63.
    const Vec2 size{pitch * 0.55f, Lerp(pitch, area.Height(), level * std::sin(place * kPi))};
    painter.FillRounded(Rect::Around({area.min.x + place * area.Width(), area.Centre().y}, size),
                        kit::kRound, Lerp(kit::kPrimaryPaint.from, kit::kPrimaryPaint.to, place));
  }
}

void BuildBuildingPanel(Object& root) {
  auto& panel = root.Add<LoadDIYStagePanel>();
  auto screen = kit::Screen(root, kit::order::kLoading).Hidden();
  // The sky does not fade in, so that it carries on from the song list's.
  kit::Backdrop(screen).Solid();
  auto page = kit::Group(screen, "Body");
  page.Add<kit::Appear>(0.94f);
  panel.mBackBtn = kit::BackButton(page).OnClick(panel, &LoadDIYStagePanel::BackMenuPanel);

  panel.mMusicAnim = kit::Group(page, "Music");
  kit::Glow(panel.mMusicAnim, kit::kViolet, 900).At(0, 380);
  kit::Icon(panel.mMusicAnim, "diy_record", 500).At(0, 380).Add<kit::Spin>(-120);
  kit::Child(panel.mMusicAnim, "Meter").Size(660, 220).At(0, -60).Add<Drawing>(DrawMeter);
  // Sits at the same spot as the title of the tips. Show turns on one of the two, the tips for an
  // import and this text for other loading.
  panel.mProcessText = kit::Label(page, {}, kit::kHeading).Size(940, 80).At(0, -300);

  panel.mTextTips = kit::Group(page, "Tips");
  kit::Label(panel.mTextTips, "diy_building", kit::kTitle).OneLine().Size(940, 100).At(0, -300);
  kit::Label(panel.mTextTips, "diy_building_tip", kit::kBody, kit::kMuted)
      .Size(860, 140)
      .At(0, -440);
}

// RefreshMusicList asks for "ClipB" by this string, so the two have to change together; the
// compiler does not notice a mismatch.
const RegisteredTemplate kRow("ClipB", BuildRow);
const RegisteredTemplate kSongList("pfb_LocalMusic", BuildSongList);
const RegisteredTemplate kBuildingPanel("pfb_LoadDIYStagePanel", BuildBuildingPanel);

}  // namespace
}  // namespace game
