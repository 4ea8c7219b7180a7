#pragma once

#include "game/home/list/list_layout.h"
#include "game/home/list/stage_button_pools.h"
#include "game/prelude.h"

namespace game {

class MusicListPanel;
class StageConfig;

/// The home page: the record, the buttons around it, and the rows of the list of all stages.
class HomePanelStageButtonPool final : public Component, public StageButtonPools {
 public:
  using StageElement = game::StageElement;

  static constexpr float stageButtonHeight = kStageButtonHeight;

  Handle<Text> LastMusicText;
  Handle<Image> CDMusicImage;
  /// The record's button and decorations, outside a festival and during one.
  Handle<Button> CD, Fest_CD;
  Handle<Object> CD_Air, Dotline, Fest_Air, FestInfo;
  Handle<Text> SnowCount;
  /// Those with an `IDataUpdate` are refreshed by `ShowUpdate`.
  std::vector<Handle<Object>> showUpdateList;
  /// The side buttons that make room for a festival's. The last one gives way altogether.
  std::vector<Handle<Object>> FestButtons;
  std::vector<Vec2> NoFestposs, FestPoss;

  Handle<RectTransform> contentNode;
  Handle<MusicListPanel> childMusicListPanel;
  /// The hot row, if there is one, and then every stage.
  StageRows stageElementList;
  StageConfig* stageConfig = nullptr;
  int stageCount = 0;
  bool inited = false;

  void Init(StageConfig& config, Object& moresongss) { Build(config, moresongss, false); }
  /// Locked crown stages are offered for diamonds or an ad too.
  void Init_NewUnlock(StageConfig& config, Object& moresongss) { Build(config, moresongss, true); }

  void ShowUpdate();
  void SetPos();
  void ShowFestivalLook(bool festival);
  void ShowTips();
  void DelayCallOnScrollRectValueChange();
  /// Readies the page while the menu loads, so that the first fling of the list decodes nothing:
  /// puts the pictures and glyphs of the page and of its parked buttons, shown or hidden, in the
  /// atlas.
  void ReadyForShow();

  /// The row of the song of the day; null when no stage can be that.
  StageElement* HotRow() const { return hotRow_.Get(); }
  /// Gives the hot row the button that its stage now calls for. False when it has that already.
  bool BindHotButton(const std::string& panelName);

  void UnlockStage(int id);
  void UnlockVIPStage(int id);
  void ResetVIPStage(int id);
  void ResetADStage(int id);
  void ResetDiamondStage(int id);

 private:
  void Build(StageConfig& config, Object& moreSongs, bool newUnlock);
  Task TaskDelayCallOnScrollRectValueChange();

  Handle<StageElement> hotRow_;
};

}  // namespace game
