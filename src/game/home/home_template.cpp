/*
 * Builds the home panel as two nested scroll areas and registers it as a template, along with a
 * separate end-of-list note. The outer page holds the header and the music list below it; the list
 * has a scroll area of its own for the rows. ScrollRectGroup joins the two, and the other
 * followers listen to one or the other. BuildHomePanel has to make the header and the list before
 * it links them, because the links use handles that those steps fill.
 */
#include "game/home/home_header.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/list/music_list_panel.h"
#include "game/home/scroll/list_followers.h"
#include "game/home/scroll/scroll_rect_group.h"
#include "game/home/stage_menu_panel.h"
#include "game/modes/diy/diy_with_ad_btn.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

constexpr float kItemBarHeight = 120;
constexpr float kTabStripHeight = 100;
/// The top of the list's content is hidden behind the tabs. That leaves a slim banner's room above
/// the hot row, whose place is fixed.
constexpr float kHiddenTop = 112;

constexpr BoxStyle kBannerStyle{
    .fill = kit::kPanel, .radius = kit::kCardRadius, .line = kit::kHairline};

/// A faint picture in the room that a list without songs leaves.
class EmptyListMark final : public Component {
 public:
  Handle<MusicListPanel> list;
  Handle<Object> picture;

 private:
  // Checked each frame after the updates. A list with no selection yet counts as not empty, so the
  // picture stays hidden.
  void LateUpdate() override { picture->SetActive(list->selected && list->selected->empty()); }
};

// The component sits on the area and not on the picture, so hiding the picture does not switch off
// the check that shows it again.
void AddEmptyListMark(MusicListPanel& list, kit::Node area) {
  auto& mark = area.Add<EmptyListMark>();
  mark.list = list;
  mark.picture =
      kit::Icon(area, kit::icon::kHeadphones, 260, kit::kUnearned).At(kit::kTop, 0, -520).Hidden();
}

/// An empty row of the list, in a stage button's place.
kit::Place AddSlot(kit::Node content, std::string name, float height) {
  // Starts 112 below the content's top, just past the part that lies behind the tabs.
  return kit::Child(content, std::move(name))
      .At(kit::kTopLeft, kRowX, -kHiddenTop)
      .Size(kit::kContentWidth + 24, height);
}

/// A plain card with an icon and two lines, laid out as a row that a button may end.
kit::Widget<Box> AddBanner(kit::Node slot, std::string_view icon, Color tint, const char* title,
                           const char* detail) {
  auto card = kit::Panel(slot, kBannerStyle).Named("Banner").Fill({12, 14, 12, 10});
  card.AsRow(28).Padding({44, 0, 36, 0});
  kit::Icon(card, icon, 68, tint);
  // With a width of 0 and Grow, the texts take the room that the icon and a button leave, which
  // pushes the button to the card's end.
  auto lines = kit::Column(card, 0).Align(kit::kLeft).Width(0).Grow();
  kit::Label(lines, title, 40).AlignLeft().OneLine();
  kit::Label(lines, detail, 30, kit::kMuted).AlignLeft().OneLine();
  return card;
}

// The two rows that use this banner differ in `enter`, the DIYWithADBtn method that a press calls.
void AddOwnMusicBanner(kit::Node slot, void (DIYWithADBtn::*enter)()) {
  auto card = AddBanner(slot, kit::icon::kMusic, kit::kMint, "own_music_title", "own_music_detail");
  auto& entry = card.Add<DIYWithADBtn>();
  kit::AdButton(card, "free_button").Named("AddSong").Size(236, 90).OnClick(entry, enter);
}

void AddListEnd(kit::Node slot) {
  auto note = kit::Column(slot, 16).At(kit::kTop, 0, -70);
  kit::Icon(note, kit::icon::kSparkle, 48, kit::kMuted);
  kit::Note(note, "list_end");
}

/// The rows that are no stage's.
void BuildExtraRows(MusicListPanel& list, kit::Node content) {
  // kHotRowTop is measured downwards as a negative number. Starting at -112 with this height, the
  // slot ends exactly at kHotRowTop, where the hot row begins.
  list.allPageDIY = AddSlot(content, "AllPageDIY", -kHotRowTop - kHiddenTop);
  AddOwnMusicBanner(list.allPageDIY, &DIYWithADBtn::OnClik);

  // This row and the two after it start hidden, unlike the one above.
  list.diyGO = AddSlot(content, "DIY", kStageButtonHeight - 4).Hidden();
  AddOwnMusicBanner(list.diyGO->Owner(), &DIYWithADBtn::MusiclistClick);

  list.addMusic = AddSlot(content, "AddMusic", kStageButtonHeight - 4).Hidden();
  // A press turns on the tab of all songs. `allText` is read at the press and not here, because
  // BuildTabs sets it after this function has run.
  kit::Pressable(AddBanner(list.addMusic->Owner(), kit::icon::kFavourite, kit::kRose,
                           "add_favourites_title", "add_favourites_detail"))
      .Silent()
      .OnClick(list, [&list] { list.allText->Owner().Get<Toggle>()->SetOn(true); });

  list.moreSong = AddSlot(content, "MoreVIP", kStageButtonHeight).Hidden();
  AddListEnd(list.moreSong->Owner());
}

void BuildTabs(MusicListPanel& list, kit::Node area) {
  auto strip = kit::ScrollRow(area).Named("TabStrip").TopStrip(kTabStripHeight);
  strip->elastic = false;
  list.tabSr = strip;
  auto tabs = kit::Tabs(strip.Content());
  // Adds a tab and returns the text on it. The toggle is on the same object, which is why the
  // text's Owner can be asked for it here and in BuildExtraRows.
  const auto add = [&](const char* key, void (MusicListPanel::*change)(bool)) -> Handle<Text> {
    Object& tab = tabs.Tab(key).OnChange(list, change);
    tab.Add<MusicListTabUpdateInsCount>();
    // The tab makes no press sound of its own; the list is given a clip in `changeClip`.
    tab.Get<kit::PressFeedback>()->silent = true;
    return tab.Get<Text>();
  };
  list.allText = add("list_all", &MusicListPanel::Chnage2All);
  list.collectText = add("list_favourites", &MusicListPanel::Change2Collect);
  list.vipText = add("VIP", &MusicListPanel::Change2VIP);
  list.recommendText = add("list_featured", &MusicListPanel::Change2Recommend);
  list.diyText = add("list_my_songs", &MusicListPanel::Change2DIY);
  list.mySong = list.diyText->Owner().Get<Toggle>();
  list.selectedColor = kit::kText;
  list.normalColor = kit::kText.WithAlpha(0.72f);
  list.changeClip = AudioClip::Load("Tab");
}

MusicListPanel& BuildMusicList(kit::ScrollWidget page) {
  auto area = kit::Child(page.Content(), "MusicList").Fill({0, kHomeHeaderHeight, 0, 0});
  auto& list = area.Add<MusicListPanel>();
  list.scroll = page;
  list.rectTrans = page->content;
  // The same 112 by which the viewport is raised below, so the two must change together.
  list._offset = -kHiddenTop;

  auto rows = kit::ScrollArea(area).Named("Rows").Fill({0, kTabStripHeight, 0, 0});
  // The rows start 100 down, under the tabs, and the viewport reaches 112 higher, so it begins 12
  // above the list's own top.
  rows->viewport = kit::Child(rows, "Viewport").Fill({0, -kHiddenTop, 0, 0});
  // The content moves under the new viewport before it is placed, as its position and size are
  // relative to its parent.
  rows.Content().GetObject().SetParent(&rows->viewport->Owner(), false);
  // The height starts at 0, since no stage rows exist yet.
  rows.Content().At(kit::kTopLeft).Size(kScreenSize.x, 0);
  rows.OnChange(list, [&list](Vec2) { list.OnScrollRectValueChange(); });
  list.sr = rows;
  list.viewRectNode = rows->viewport;
  list.contentNode = rows->content;

  BuildExtraRows(list, rows.Content());
  BuildTabs(list, area);
  AddEmptyListMark(list, area);
  return list;
}

/// Lights the record in the colour of its stage.
void PaintLight(Painter& painter, const Rect& rect, Color) {
  // Without a background light nothing is painted.
  if (const auto light = StageManager::backgroundlight) {
    painter.Light(rect.Centre(), rect.Width() / 2, light->color.WithAlpha(0.7f));
  }
}

void BuildHomePanel(Object& root) {
  auto& home = root.Add<HomePanelStageButtonPool>();
  kit::Screen(root).Hidden().Add<kit::Appear>(1.f);
  kit::Child(root, "Light").At(0, 560).Size(1500).Add<Drawing>(PaintLight);

  auto page = kit::ScrollArea(root).Named("Page").Fill({0, kItemBarHeight, 0, kTabBarHeight});
  // The negative inset makes the content taller than the page by the header's height, so the page
  // can scroll by exactly 656, until the header is gone.
  page.Content().Fill({0, 0, 0, -kHomeHeaderHeight});
  BuildHomeHeader(home, page);

  MusicListPanel& list = BuildMusicList(page);
  list.homePanel = home;
  // The panel and the list hold each other, and they share one content node for the rows.
  home.childMusicListPanel = list;
  home.contentNode = list.contentNode;
  page.Add<ScrollRectGroup>().Join(*page, *list.sr);

  // The dots have two followers: DotlineControl listens to the rows' scrolling, and
  // HomePanelManager to the page's.
  auto& dots = home.Dotline->Add<DotlineControl>();
  dots.stageButtonParentNode = list.contentNode;
  list.sr->onValueChanged.Add(dots, &DotlineControl::OnScroll);
  auto& manager = root.Add<HomePanelManager>();
  manager.Dotlines = home.Dotline;
  page.OnChange(manager, &HomePanelManager::OnScroll);
}

// The same note as the list's last row, as an object of its own with the root for its slot.
void BuildMoreSongs(Object& root) {
  AddListEnd(kit::Place(root).At(kit::kTop).Size(kit::kContentWidth, kStageButtonHeight));
}

const RegisteredTemplate kHomePanel("pfb_NewHomePanel", BuildHomePanel);
const RegisteredTemplate kMoreSongs("MoreSongs", BuildMoreSongs);

}  // namespace
}  // namespace game
