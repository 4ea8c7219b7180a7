#pragma once

#include "game/prelude.h"

#include "game/economy/festival/festival_tables.h"

namespace game {

/// One daily task's row.
class UITaskItem final : public Component {
 public:
  Handle<Text> mRewardNum, mDescription, mProgress;
  Handle<Button> mBtnReward, mBtnShare, mBtnVideo, mBtnDisable;
  Handle<Object> mHasRewarded;

  void InitData(const TaskData::Data* data, int complete, bool isRewarded);
  void OnClickTask();
  void OnClickReward();

 private:
  void OnCreate() override;

  TaskData::Data mData;
  int mComplete = 0;
};

/// The festival's daily tasks, and the chest for finishing them all.
class DailyTaskPanel final : public Component {
 public:
  std::vector<Handle<UITaskItem>> mTaskItems;
  Handle<Text> mProgress;
  Handle<Object> mTextProgress;
  Handle<Image> mImageProgress;
  Handle<Object> mProgressBtn;
  Handle<Object> mBoxOpened, mBoxClosed;
  Handle<Object> mShowPanel;
  bool mIsShow = false;

  void Show();
  void Hide();
  void OnCloseClick();
  void InitData(const TaskData& table);
  void Initdatas();

  /// Asks for the chest's ad.
  void ShowRewareVideo();
  void OnTotalReward() { ShowRewareVideo(); }
  /// Opens the chest, once a day.
  void OnRewardAll();
  static int RandomReward();

  void OnShowAdFinish();
  void OnShareFinish();

 private:
  void OnCreate() override;
  void CountOne(int taskType);
};

}  // namespace game
