#pragma once

#include <string>

#include "game/prelude.h"
#include "game/services/event_names.h"

namespace game {

enum class LoadType;

/// Lets the player choose a stage's map type and mode. Switched off, it starts a game stage at
/// once.
class DIYChooseMapPanel final : public Component {
 public:
  void Show(int id, const std::string& trigger, bool showToggleEndless, bool showMix, bool isDiy,
            int heartsTaken, bool difficulty);
  bool IsDisplay() const { return Owner().ActiveSelf(); }

  void SetLine();
  void SetSnake();
  void SetMix();
  void StartDIYPlay();
  /// Going back in the menu, and from a stage.
  void BackToPanel();
  void Stage2Menu();
  void OnEndlessToggleChange(bool on);
  void CloseEndlessDetail();

  Handle<Image> lineSprite, SnakeSprite, mixSprite;
  Handle<Toggle> endlessMode;
  Handle<Object> endlessHintPanel, diyTipsPanel, difficultyNode;
  Handle<Object> menuClose, stageClose;
  Handle<Image> cover;
  Handle<Text> songName;

  LoadType type{};
  /// The type's name in analytics.
  std::string pushtype = "Line";
  int stageID = 0;
  std::string clipRequsetTrigger;
  bool diy = false;
  /// The hearts already taken for this start; going back returns them.
  int useHeart = 0;

 private:
  void OnCreate() override;
  void Select(LoadType chosen, const Image& option);
  void ReportStage(EventNames::PushEventType event) const;
  void ReportType(EventNames::PushEventType event) const;
  void Leave();
};

}  // namespace game
