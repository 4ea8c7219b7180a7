/*
 * Shows one tab's rows at a time and shares pooled buttons among them as the list scrolls. Each
 * tab is a StageRows list, and selected points to the current one; a row always has a position but
 * a button only while it is near the view. ChangeTab gives back the old tab's buttons, moves
 * selected, sizes and places the content, and calls OnScrollRectValueChange, which binds what is
 * in view. posDict remembers where each tab was scrolled to. Until Init has set selected,
 * scrolling and enabling do nothing.
 */
#include "game/home/list/music_list_panel.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/stage_config.h"
#include "game/home/buttons/stage_button_ui.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/list/stage_group_ui.h"
#include "game/home/scroll/top_tip_helper.h"
#include "game/home/stage_menu_panel.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

StageMenuPanel& Menu() { return *Panels().stageMenuPanel; }

void AddRow(StageRows& list, Stage* stage) {
  // Item can give null for an id, and such an id gets no row.
  if (stage) list.push_back(std::make_unique<StageElement>(*stage));
}

}  // namespace

// Needs allList, groupElementList and the pools of homePanel in place, because its first
// OnScrollRectValueChange already binds rows and groups. A second call would append the rows of
// the other tabs again.
void MusicListPanel::Init(StageConfig& config) {
  stageConfig = &config;
  for (const auto& stage : config.stageList) {
    if (stage->unlockType == Stage::UnlockType::VIP) AddRow(vipStageList, stage.Get());
  }
  for (const int id : config.collectList4Init) AddRow(collectStageList, config.Item(id));
  for (const auto& stage : config.diystageList) AddRow(diyStageList, stage.Get());
  for (const int id : config.hotIDList) AddRow(recommendList, config.Item(id));
  LayOutTabs();

  selected = allList;
  selectedText = allText;
  panelName = "a";
  contentNode->SetAnchoredPosition({0, 0});
  OnScrollRectValueChange();

  EventHandler::RegisterEvent(EventConst::AddDIYStageAndUpdateUI, *this,
                              &MusicListPanel::OnAddDIYStage);
  EventHandler::RegisterEvent(EventConst::DelectDIYStage, *this, &MusicListPanel::OnDelectDIYStage);
  EventHandler::RegisterEvent(EventConst::ChangeCollectState, *this,
                              &MusicListPanel::OnChangeCollectState);
}

void MusicListPanel::OnEnable() {
  if (!selected) return;
  // Set when a DIY stage is added. The exchange clears it, so that the page turns to that tab once
  // and not each time it is enabled.
  if (std::exchange(autoChange2MySong, false)) {
    if (selected != &diyStageList) mySong->SetOn(true);
    tabSr->SetHorizontalPosition(1);
    Menu().musicListRed->SetActive(false);
  }
  OnScrollRectValueChange();
}

void MusicListPanel::ComputeStageElementPos(StageRows& list, float startPos) const {
  float y = _offset + startPos;
  for (const auto& row : list) {
    row->PlaceAt(y);
    y -= kRowPitch;
  }
}

// Places the rows of the tabs other than that of all stages, whose slots come from LayOutHomeList.
// With _offset 0, three favourites have their tops at 0, -270 and -540, and addMusic follows at
// -810; without favourites it goes to 0. The DIY rows start 274 lower, which leaves room above
// them.
void MusicListPanel::LayOutTabs() {
  ComputeStageElementPos(diyStageList, -kStageButtonHeight);
  for (StageRows* list : {&collectStageList, &recommendList, &vipStageList}) {
    ComputeStageElementPos(*list, 0);
  }
  const auto below = [this](const StageRows& list, float distance) {
    return Vec2(kRowX, list.empty() ? _offset : list.back()->top - distance);
  };
  addMusic->SetAnchoredPosition(below(collectStageList, kRowPitch));
  moreSong->SetAnchoredPosition(below(vipStageList, kRowPitch + 10));
}

void MusicListPanel::OnScrollRectValueChange() {
  if (!selected) return;
  // Stored under the current tab, so that ChangeTab can return to this position.
  const float contentY = (posDict[selected] = contentNode->AnchoredPosition()).y;
  const float viewHeight = viewRectNode->Height();
  // Rows that are Near are touched by neither loop below and keep what they have. With the content
  // at 0 and a view 1000 high, a row whose top is at -1000 is InView, one at -1200 is Near and one
  // at -1301 is Far.
  const auto sight = [&](const StageElement& row) {
    return SightOf(row.top, row.buttom, contentY, viewHeight);
  };
  // Giving back first lets a jump reuse the buttons that it leaves behind.
  for (const auto& row : *selected) {
    if (sight(*row) == Sight::Far && row->inited()) Release(*row);
  }
  for (const auto& row : *selected) {
    if (sight(*row) == Sight::InView && !row->inited()) Bind(*row);
  }
  if (selected == allList) UpdateGroup(contentY, viewHeight);
  ShowHotRow(selected == allList);
}

void MusicListPanel::Bind(StageElement& row) {
  // A stage for which PoolOf gives null leaves its row without a button.
  if (auto* pool = homePanel->PoolOf(*row.stage)) {
    pool->Allocate()->InitUI(row, contentNode->Owner(), {kRowX, row.top}, panelName);
  }
}

void MusicListPanel::Release(StageElement& row) {
  const Handle<StageButtonUI> button = row.stageButtonUI;
  // Goes back through the button's own pool pointer, because after a change of lock PoolOf already
  // names a different pool.
  if (button && !button->rec) button->pool->Recycle(button);
}

void MusicListPanel::ShowHotRow(bool shown) {
  if (StageElement* hot = homePanel->HotRow()) hot->stageButtonUI->Owner().SetActive(shown);
}

void MusicListPanel::UpdateGroup(float contentY, float viewHeight) {
  for (GroupScrollElement& group : groupElementList) {
    // Groups have no use for the Near band: a frame goes back as soon as its group is out of view.
    const bool inView = SightOf(group.top, group.buttom, contentY, viewHeight) == Sight::InView;
    if (inView == group.inited()) continue;
    if (inView) {
      homePanel->groupPool->Allocate()->Init(group);
    } else {
      homePanel->groupPool->Recycle(group.ui);
    }
  }
}

void MusicListPanel::ResetStageElement(StageRows& list) {
  for (const auto& row : list) Release(*row);
  // Group frames belong to the tab of all stages alone and must not stay behind on another.
  if (&list == allList) homePanel->groupPool->RecycleAll();
}

void MusicListPanel::ResetContentSize() {
  if (selected == allList) return contentNode->SetSize(allPageSize);
  constexpr float h = kStageButtonHeight;
  // Every other tab has a row of its own to make room for.
  const float added = selected == &recommendList ? h : 2 * h;
  // With the last buttom at -814 this is 137 + 814 = 951, which makes the content 1499 high, or
  // 1225 on the recommended tab. An empty list counts as two button heights, 548.
  const float rows = selected->empty() ? 2 * h : h / 2 - selected->back()->buttom;
  contentNode->SetSize({contentNode->Width(), added + rows});
}

void MusicListPanel::Chnage2All(bool on) {
  allPageDIY->SetActive(on);
  allPageMoreSong->SetActive(on);
  ChangeTab(on, *allList, *allText, "a");
}

void MusicListPanel::Change2Collect(bool on) {
  addMusic->Owner().SetActive(on);
  ChangeTab(on, collectStageList, *collectText, "f");
}

void MusicListPanel::Change2VIP(bool on) {
  moreSong->Owner().SetActive(on);
  ChangeTab(on, vipStageList, *vipText, "v");
}

void MusicListPanel::Change2DIY(bool on) {
  diyGO->Owner().SetActive(on);
  ChangeTab(on, diyStageList, *diyText, "ms");
}

void MusicListPanel::Change2Recommend(bool on) {
  ChangeTab(on, recommendList, *recommendText, "s");
}

void MusicListPanel::ChangeTab(bool on, StageRows& list, Text& label, std::string code) {
  label.color = on ? selectedColor : normalColor;
  // The tab being left only changes its label's colour; the one turned on does the rest.
  if (!on) return;
  sr->StopMovement();
  panelName = std::move(code);
  PushEventButton::PushEvent("Show_209_" + panelName);
  Game().PlaySound(changeClip);

  // Must run before selected moves on, since it gives back the buttons of the tab being left.
  ResetStageElement(*selected);
  selected = &list;
  selectedText = label;
  // A tab not scrolled before starts at 0. On tabs other than that of all stages, a remembered y
  // of -30 is raised to 0.
  Vec2 position = posDict.try_emplace(selected, 0).first->second;
  if (selected != allList) position.y = std::max(position.y, 0.f);
  ResetContentSize();
  contentNode->SetAnchoredPosition(position);
  OnScrollRectValueChange();
}

void MusicListPanel::UpdateTabCount() { Menu().UpdateTabInsCount(); }

void MusicListPanel::ToTop() {
  PushEventButton::PushEvent(PushEventButton::ChristmasEventType::xmas_click_topicon);
  scroll->StopMovement();
  rectTrans->SetAnchoredPosition({0, 0});
  if (selected == allList) {
    sr->StopMovement();
    contentNode->SetAnchoredPosition({0, 0});
  } else {
    // The content is showing another tab, so only the remembered position is reset, and the tab of
    // all stages will open at its top.
    posDict[allList] = {0, 0};
  }
  OnScrollRectValueChange();
  if (TopTipHelper::instance) TopTipHelper::instance->OnorOff(false);
}

std::string MusicListPanel::GetAllPagePos() const {
  // The entry for allList exists once Init has run, because its first OnScrollRectValueChange
  // stores it; at would throw without it.
  const Vec2 position = selected == allList ? contentNode->AnchoredPosition() : posDict.at(allList);
  return fmt::format("{},{}", position.x, position.y);
}

void MusicListTabUpdateInsCount::OnStart() {
  Owner().Get<Control>()->onClick.Add(*this, [] { Menu().UpdateTabInsCount(); });
}

}  // namespace game
