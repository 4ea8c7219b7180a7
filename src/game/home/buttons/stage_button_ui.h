#pragma once

#include "game/home/buttons/festival_marks.h"
#include "game/home/list/stage_button_pools.h"
#include "game/home/list/stage_element.h"
#include "game/prelude.h"

namespace game {

class AutoRollText;

/// What every row of the stage lists shows and does: cover, title, author and song preview. It is
/// bound to one row after another as the list scrolls.
class StageButtonUI : public Component, public FestivalMarks {
 public:
  static inline SpriteRef playSprite, pauseSprite;
  static inline SpriteRef gotCrownSprite, normalCrownSprite, gotCupSprite, normalCupSprite;
  static inline SpriteRef collectSprite, normalCollectSprite;
  /// Shown until a stage's own cover has loaded.
  static inline SpriteRef defaultStageSprite;
  static void InitStaticMember();

  Handle<Text> nameText, authorText;
  Handle<AutoRollText> autoRollText;
  /// The mark of a hard stage: after the title, or at a fixed place while the title rolls.
  Handle<Image> dymaicDifficultyImage, difficultyImage;
  Handle<Image> musicImage;
  /// None on a button without a preview, and then it has no symbol and no ring either.
  Handle<Button> tryListenButton;
  Handle<Image> playStateImage, loadingImage;
  Handle<Canvas> loadingCanvas;
  /// Degrees a second.
  float rotateSpeed = -20;
  /// The hot row's own button, which is in no pool.
  bool rec = false;

  Handle<StageElement> myStageElement;
  /// The list that shows it, for analytics.
  std::string panelName;
  /// Where it came from and goes back to.
  Handle<StageButtonPools::ButtonPool> pool;

  bool _inited() const { return static_cast<bool>(myStageElement); }

  virtual void OnSpawn();
  virtual void InitUI(StageElement& newStage, Object& parent, Vec2 pos, const std::string& panel);
  void OnRecyle();
  /// The preview of this button's stage started or stopped.
  void ChangePlayStateUI(bool nowPlaying);
  /// Puts in the atlas the glyphs of the rows that it is yet to show: the characters of `titles`
  /// and `authors` in those labels, and digits in the others.
  void PrepareGlyphs(std::string_view titles, std::string_view authors) const;

 protected:
  Stage& BoundStage() const { return *myStageElement->stage; }
  bool Shows(int id) const { return _inited() && myStageElement->id() == id; }
  /// Writes the number, and hides its plate when there is none.
  static void ShowSerialNumber(Text& label, const std::string& number);
  /// Hands the bound stage to `action` on each click; an unbound button does nothing.
  void OnBoundClick(Button& button, std::function<void(Stage&)> action);
  void Update() override;

 private:
  void ShowTitle(const Stage& stage);
  void TryListen(int id);

  static inline bool staticInited = false;
  bool playing = false;
};

/// Reports that a stage was started from a list or a card. `rec` marks the hot row.
void ReportPlay(int stageID, const std::string& panelName, bool rec);

}  // namespace game
