#pragma once

#include "game/prelude.h"

namespace game {

enum class LoadingType { DIYIMPORT = 0, DIYENTER = 1, NONE = 2 };

/// What the player watches while a song becomes a stage.
class LoadDIYStagePanel final : public Component {
 public:
  Handle<Text> mProcessText;
  Handle<Object> mMusicAnim, mTextTips, mBackBtn;
  LoadingType mOpenType = LoadingType::NONE;
  std::string mTextLoading;

  LoadDIYStagePanel() { instance_ = this; }
  static Handle<LoadDIYStagePanel> Instance() { return instance_; }

  /// Chooses the parts that it shows; the panel itself is switched on by its caller.
  void Show(LoadingType type);
  /// In percent.
  void UpdateProcess(int value);
  void BackMenuPanel();
  void Hide() { Owner().SetActive(false); }

 private:
  static inline Handle<LoadDIYStagePanel> instance_;
};

}  // namespace game
