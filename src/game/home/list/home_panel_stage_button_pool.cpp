/*
 * Builds the home page's list and keeps the parts around it in step with the data and the
 * festival. Build makes the row of the song of the day and one for each stage, creates the button
 * pools, and hands rows, groups and page size to MusicListPanel, which then decides which rows
 * have buttons. The rows stay owned here, and the panel works on them through a pointer. Calls
 * about a changed lock go on to the panel, which calls BindHotButton when the hot row is
 * concerned.
 */
#include "game/home/list/home_panel_stage_button_pool.h"

#include <map>

#include "game/core/shortcuts.h"
#include "game/data/stage_config.h"
#include "game/home/buttons/stage_button_ui.h"
#include "game/home/list/data_update.h"
#include "game/home/list/music_list_panel.h"

namespace game {
namespace {

/// The song of a day that names none.
constexpr int kDefaultHotStageID = 43;
// Added to the depth of the list to get the content's height: a list that ends at -810 makes the
// content 480 + 810 = 1290 high.
constexpr float kRoomBelowList = 480;

/// A long table in a script of thousands of letters would fill the atlas with glyphs of rows that
/// may never be seen: the commonest are readied, and the others drawn as they come.
constexpr size_t kMostReadiedCharacters = 256;

std::string MostUsed(const std::map<char32_t, int>& counts) {
  std::vector<std::pair<char32_t, int>> characters(counts.begin(), counts.end());
  if (characters.size() > kMostReadiedCharacters) {
    // Only the split at the limit matters, so a full sort is not needed. Of 300 characters the 256
    // commonest come to the front in no set order, and the resize drops the other 44.
    std::ranges::nth_element(characters, characters.begin() + kMostReadiedCharacters,
                             std::ranges::greater(), &std::pair<char32_t, int>::second);
    characters.resize(kMostReadiedCharacters);
  }
  std::u32string text;
  for (const auto& [character, count] : characters) text += character;
  return EncodeUtf8(text);
}

/// Empty for a stage that cannot be the song of the day.
std::string_view HotTemplateOf(const Stage& stage) {
  using enum Stage::UnlockType;
  // Tested before the unlocked flag, so that a DIY stage is refused even when it is unlocked.
  if (stage.unlockType == DIY) return {};
  if (stage.unlocked || stage.unlockType == Free) return "pfb_StageButtonUnlockedHot";
  switch (stage.unlockType) {
    case Crown: return "pfb_StageButtonUnlockByCrownHot";
    case AD: return "pfb_StageButtonUnlcokByADHot";
    case Buy: return "pfb_StageButtonUnlcokByDiamondHot";
    default: return {};
  }
}

// Tries the weekday's entry, then stage 43, then the first stage of the list that has a hot
// button, and gives null if none has. An entry that is not a number counts as 43. A locked VIP
// stage is passed over, since HotTemplateOf has no name for it.
Stage* TodaysHotStage(const StageConfig& config) {
  const std::string& today = config.dailyHotStage[DateTime::Now().DayOfWeek()];
  for (const int id : {ParseInt(today).value_or(kDefaultHotStageID), kDefaultHotStageID}) {
    Stage* stage = config.Item(id);
    if (stage && !HotTemplateOf(*stage).empty()) return stage;
  }
  for (const auto& stage : config.stageList) {
    if (!HotTemplateOf(*stage).empty()) return stage.Get();
  }
  return nullptr;
}

}  // namespace

void HomePanelStageButtonPool::Build(StageConfig& config, Object& moreSongs, bool newUnlock) {
  StageButtonUI::InitStaticMember();
  stageConfig = &config;
  if (Stage* hot = TodaysHotStage(config)) {
    hotRow_ = *stageElementList.emplace_back(std::make_unique<StageElement>(*hot));
    hotRow_->PlaceAt(kHotRowTop);
    BindHotButton("201");
  }

  // Laid out from stageList alone, so tops[i] belongs to stageList[i] and not to element i of
  // stageElementList, which may begin with the hot row.
  HomeLayout layout = LayOutHomeList(config.stageList);
  for (size_t i = 0; i < config.stageList.size(); ++i) {
    stageElementList.push_back(std::make_unique<StageElement>(*config.stageList[i]));
    stageElementList.back()->PlaceAt(layout.tops[i]);
  }
  moreSongs.SetLocalPosition(Vec2(536, layout.end - 15));
  contentNode->SetSize({contentNode->Width(), kRoomBelowList - layout.end});
  stageCount = static_cast<int>(stageElementList.size());
  inited = true;

  MusicListPanel& list = *childMusicListPanel;
  list.allPageSize = contentNode->Size();
  list.groupElementList = std::move(layout.groups);
  list.allList = &stageElementList;
  // Has to come before list.Init, which binds the first rows in view and takes their buttons from
  // these pools. The page size, groups and allList set above are needed by then too.
  CreatePools(contentNode->Owner(), newUnlock);
  list.Init(config);
}

// Compares the name of the present button's object with the template that the stage now calls for,
// and replaces the button only if they differ. hotRow_ must be set. The button is made outside the
// pools, so an old one is destroyed instead of being parked.
bool HomePanelStageButtonPool::BindHotButton(const std::string& panelName) {
  const Handle<StageButtonUI> old = hotRow_->stageButtonUI;
  std::string_view name = HotTemplateOf(*hotRow_->stage);
  // A VIP stage that locks again has no hot button, and its ordinary one must do.
  if (name.empty()) name = "pfb_StageButtonUnlcokByVIP";
  if (old && old->Owner().Name() == name) return false;
  if (old) {
    old->OnRecyle();
    old->Owner().Destroy();
  }
  const auto button = Instantiate<StageButtonUI>(name, &contentNode->Owner());
  // Marks the button as not pooled: Release and SwapButtons in MusicListPanel pass over it.
  button->rec = true;
  button->OnSpawn();
  button->InitUI(*hotRow_, contentNode->Owner(), {kRowX, hotRow_->top}, panelName);
  return true;
}

void HomePanelStageButtonPool::ShowUpdate() {
  for (const auto& object : showUpdateList) {
    if (auto* widget = object->Get<IDataUpdate>()) widget->OnDataUpdate();
  }
  SetPos();
}

void HomePanelStageButtonPool::SetPos() {
  if (FestButtons.empty()) return;
  const bool festival = Game().ISFest_Open();
  const std::vector<Vec2>& places = festival ? FestPoss : NoFestposs;
  // Stops at the shorter of the two lists, so a button without a place stays where it is.
  for (size_t i = 0; i < std::min(places.size(), FestButtons.size()); ++i) {
    RectTransform::Of(*FestButtons[i]).SetAnchoredPosition(places[i]);
  }
  FestButtons.back()->SetActive(!festival);
}

void HomePanelStageButtonPool::ShowFestivalLook(bool festival) {
  for (Object* object : {&Fest_CD->Owner(), Fest_Air.Get(), FestInfo.Get()}) {
    object->SetActive(festival);
  }
  for (Object* object : {&CD->Owner(), CD_Air.Get(), Dotline.Get()}) object->SetActive(!festival);
}

void HomePanelStageButtonPool::ReadyForShow() {
  Loop::Prepare(Owner());
  // Before Build there are no stages whose characters could be counted.
  if (!stageConfig) return;
  // The rows that no button shows yet have titles, authors and numbers of their own.
  std::map<char32_t, int> titles, authors;
  for (const auto& stage : stageConfig->stageList) {
    for (const char32_t c : DecodeUtf8(stage->stageName)) ++titles[c];
    for (const char32_t c : DecodeUtf8(stage->author)) ++authors[c];
  }
  const std::string titleCharacters = MostUsed(titles), authorCharacters = MostUsed(authors);
  for (const StageButtonUI* button : Owner().GetAllInChildren<StageButtonUI>()) {
    button->PrepareGlyphs(titleCharacters, authorCharacters);
  }
}

void HomePanelStageButtonPool::ShowTips() { Game().ShowFestTippanel(); }

void HomePanelStageButtonPool::DelayCallOnScrollRectValueChange() {
  StartTask(TaskDelayCallOnScrollRectValueChange());
}

Task HomePanelStageButtonPool::TaskDelayCallOnScrollRectValueChange() {
  // After this frame the panel reads the content's position and the view's height as they are
  // then, not as they were at the call.
  co_await NextFrame();
  childMusicListPanel->OnScrollRectValueChange();
}

void HomePanelStageButtonPool::UnlockStage(int id) { childMusicListPanel->UnlockStage(id); }
void HomePanelStageButtonPool::UnlockVIPStage(int id) { childMusicListPanel->UnlockVIPStage(id); }
void HomePanelStageButtonPool::ResetVIPStage(int id) { childMusicListPanel->ResetVIPStage(id); }
void HomePanelStageButtonPool::ResetADStage(int id) { childMusicListPanel->ResetADStage(id); }

void HomePanelStageButtonPool::ResetDiamondStage(int id) {
  childMusicListPanel->ResetDiamondStage(id);
}

}  // namespace game
