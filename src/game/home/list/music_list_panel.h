#pragma once

#include "game/home/list/stage_element.h"
#include "game/prelude.h"

namespace game {

class HomePanelStageButtonPool;
class StageConfig;

/// The tabbed stage list of the home page. Only the rows near the view have buttons.
class MusicListPanel final : public Component {
 public:
  Handle<HomePanelStageButtonPool> homePanel;
  Handle<RectTransform> viewRectNode, contentNode;
  /// The page's content, which `scroll` moves; `sr` moves the list within it.
  Handle<RectTransform> rectTrans;
  Handle<ScrollView> scroll, sr, tabSr;
  /// Each tab's toggle is on its label's object.
  Handle<Text> allText, collectText, vipText, recommendText, diyText, selectedText;
  Handle<Toggle> mySong;
  Color selectedColor, normalColor;
  /// The rows that belong to one tab: favourites, VIP, my songs, and the two of all stages.
  Handle<RectTransform> addMusic, moreSong, diyGO;
  Handle<Object> allPageDIY, allPageMoreSong;
  AudioClipRef changeClip;
  /// The top of the first row, on every tab but that of all stages.
  float _offset = 0;

  StageConfig* stageConfig = nullptr;
  StageRows* allList = nullptr;
  StageRows collectStageList, vipStageList, diyStageList, recommendList;
  StageRows* selected = nullptr;
  std::vector<GroupScrollElement> groupElementList;
  Vec2 allPageSize{0};
  /// The current tab's code, for analytics.
  std::string panelName;

  void Init(StageConfig& config);
  /// Gives buttons to the rows that have come into view, and takes them from those far out of it.
  void OnScrollRectValueChange();

  void Chnage2All(bool on);
  void Change2Collect(bool on);
  void Change2VIP(bool on);
  void Change2DIY(bool on);
  void Change2Recommend(bool on);
  void UpdateTabCount();
  void ToTop();
  /// "x,y".
  std::string GetAllPagePos() const;

  // Each swaps the buttons of a stage whose lock has just changed.
  void UnlockStage(int id);
  void UnlockVIPStage(int id) { SwapButtons(id); }
  void ResetVIPStage(int id) { SwapButtons(id); }
  void ResetADStage(int id) { SwapButtons(id); }
  void ResetDiamondStage(int id) { SwapButtons(id); }

 private:
  void OnEnable() override;

  void ChangeTab(bool on, StageRows& list, Text& label, std::string code);
  void ComputeStageElementPos(StageRows& list, float startPos) const;
  void LayOutTabs();
  void ResetStageElement(StageRows& list);
  void ResetContentSize();
  void UpdateGroup(float contentY, float viewHeight);
  void Bind(StageElement& row);
  /// The hot row keeps its button.
  static void Release(StageElement& row);
  void ShowHotRow(bool shown);

  void SwapButtons(int id);
  void OnAddDIYStage(int id, const std::string& stageName, int diamond, const std::string& path,
                     const std::string& diyFileName);
  void OnDelectDIYStage(int id);
  void OnChangeCollectState(int id, bool collect);
  /// Runs `edit` on a tab's rows, and brings the tab in step.
  void EditList(StageRows& list, const std::function<void()>& edit);

  std::map<const StageRows*, Vec2> posDict;
  bool autoChange2MySong = false;
};

/// Counts each tap on its control as a change of tab.
class MusicListTabUpdateInsCount final : public Component {
  void OnStart() override;
};

}  // namespace game
