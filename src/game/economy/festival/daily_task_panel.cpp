/*
 * Counts finished ads and shares towards the day's tasks, pays a task's snowflakes when they are
 * claimed, and gives one random prize from the chest when all tasks are done. Progress lives in
 * DayTaskStoreData, and the rows and the panel are redrawn from it. The panel listens for events
 * from its creation on, so counting goes on while the dialog is hidden. The chest takes two steps:
 * a tap requests an ad, and OnRewardAll then opens it.
 */
#include "game/economy/festival/daily_task_panel.h"

#include "game/ads/ads_const.h"
#include "game/ads/ads_manager.h"
#include "game/economy/context.h"
#include "game/economy/festival/festival_store.h"
#include "game/economy/widgets/widgets.h"
#include "game/localization/localization_text_v2.h"

namespace game {
namespace {

using Tasks = DayTaskStoreData;
using AdName = PushEventButton::AdButton;

constexpr ItemGetData kChestPrizes[] = {
    {ItemType::Diamond, 50}, {ItemType::Revive, 3}, {ItemType::SnowFlower, 10}};

void ReportCollected(int taskType) {
  switch (taskType) {
    case TaskData::kVideos: return Report(FestivalEvent::xmas_finish_5videos);
    case TaskData::kShare: return Report(FestivalEvent::xmas_finish_share);
    case TaskData::kThreeCrowns: return Report(FestivalEvent::xmas_finish_3songs);
    default: break;
  }
}

}  // namespace

void UITaskItem::OnCreate() {
  mBtnReward->onClick.Add(*this, &UITaskItem::OnClickReward);
  // One handler serves all three, since OnClickTask goes by the task's type and not by the button.
  for (const auto& button : {mBtnShare, mBtnVideo, mBtnDisable}) {
    button->onClick.Add(*this, &UITaskItem::OnClickTask);
  }
}

void UITaskItem::InitData(const TaskData::Data* data, int complete, bool isRewarded) {
  if (!data) return Log::Error("Task Data Error ... ");
  mData = *data;
  mComplete = complete;
  const bool finished = complete >= mData.taskNum;
  // At most one button shows: an unfinished task gets the one for its type, a finished one gets
  // the claim button until its reward is taken.
  SetShown(mBtnVideo, !finished && mData.taskType == TaskData::kVideos);
  SetShown(mBtnShare, !finished && mData.taskType == TaskData::kShare);
  SetShown(mBtnDisable, !finished && mData.taskType == TaskData::kThreeCrowns);
  SetShown(mBtnReward, finished && !isRewarded);
  mHasRewarded->SetActive(finished && isRewarded);
  SetShown(mProgress, !(finished && isRewarded));

  mRewardNum->SetText(fmt::format("+{}", mData.reward));
  // The count may run past the target, so it is capped here: 7 of 5 reads "5/5".
  mProgress->SetText(fmt::format("{}/{}", std::min(complete, mData.taskNum), mData.taskNum));
  LocalizationTextV2::Bind(
      *mDescription, mData.des,
      [needed = mData.taskNum](const std::string& text) { return FormatText(text, needed); });
}

void UITaskItem::OnClickTask() {
  if (mData.taskType == TaskData::kShare) {
    Game().ShareGame();
    Report(FestivalEvent::xmas_click_gift_share);
  } else if (mData.taskType == TaskData::kVideos) {
    RequestRewardAd(AdsConst::daily_task_video, AdName::daily_task_video);
    Report(FestivalEvent::xmas_click_gift_watch);
  }
}

void UITaskItem::OnClickReward() {
  // The store is asked again, so a second tap on an already claimed task pays nothing.
  if (!Tasks::Finished(mData) || Tasks::GetReward(mData.id) > 0) return;
  Log::Info("on click reward  {}", mData.id);
  Tasks::SetReward(mData.id, 1);
  InitData(&mData, mComplete, true);
  Game().SnowFlowerAdd(mData.reward);
  ReportCollected(mData.taskType);
}

void DailyTaskPanel::OnCreate() {
  Tasks::Init();
  // Reset walks the table that Init loads, so the order matters.
  Tasks::Reset();
  Owner().KeepAcrossScenes();
  EventHandler::RegisterEvent(EventConst::OnShowADFinish, *this, &DailyTaskPanel::OnShowAdFinish);
  EventHandler::RegisterEvent(EventConst::OnShareFinish, *this, &DailyTaskPanel::OnShareFinish);
  EventHandler::RegisterEvent(EventConst::OnDailyTaskRewardAll, *this,
                              &DailyTaskPanel::OnRewardAll);
}

void DailyTaskPanel::Show() {
  Initdatas();
  mShowPanel->SetActive(mIsShow = true);
  Game().ClosePlayerItemPanel();
}

void DailyTaskPanel::Hide() {
  mShowPanel->SetActive(mIsShow = false);
  Game().ShowPlayerItemPanel();
}

void DailyTaskPanel::OnCloseClick() {
  Hide();
  Game().ShowHomePanel();
  HomeList().ShowUpdate();
}

void DailyTaskPanel::Initdatas() { InitData(Tasks::mTaskDatas); }

void DailyTaskPanel::InitData(const TaskData& table) {
  int done = 0;
  for (size_t i = 0; i < std::min(table.list.size(), mTaskItems.size()); ++i) {
    const auto& task = table.list[i];
    mTaskItems[i]->InitData(&task, Tasks::GetData(task.taskType), Tasks::GetReward(task.id) > 0);
    done += Tasks::Finished(task);
  }
  // An empty table counts as one task, which avoids dividing by zero and keeps the chest shut at
  // 0%.
  const int tasks = std::max(static_cast<int>(table.list.size()), 1);
  // Whole-number division drops the fraction: 2 of 3 tasks read "66%", while the ring fills to
  // about 0.67.
  mProgress->SetText(fmt::format("{}%", done * 100 / tasks));
  mImageProgress->fillAmount = static_cast<float>(done) / tasks;

  const bool finishedAll = done >= tasks;
  const bool opened = finishedAll && Tasks::GetTotalReward() > 0;
  // The chest has three states: closed with a hint until all tasks are done, then closed with a
  // button, then open.
  mBoxOpened->SetActive(opened);
  mBoxClosed->SetActive(!opened);
  mProgressBtn->SetActive(finishedAll && !opened);
  mTextProgress->SetActive(!finishedAll);
}

void DailyTaskPanel::ShowRewareVideo() {
  if (Tasks::ChestWaiting()) {
    RequestRewardAd(AdsConst::daily_task_reward_all, AdName::daily_task_reward_all);
  }
}

void DailyTaskPanel::OnRewardAll() {
  Report(FestivalEvent::xmas_click_giftbox);
  if (Tasks::ChestWaiting()) {
    Hide();
    // Marked as opened before the prize is handed out, so a repeated event finds no chest waiting.
    Tasks::SetTotalReward(1);
    Game().GetItem(kChestPrizes[RandomReward()], true);
  }
  RefreshFestivalWidgets();
}

// The remainder keeps each roll inside the table: 50 leaves 2, the snowflakes.
int DailyTaskPanel::RandomReward() { return Random::Range(0, 100) % std::ssize(kChestPrizes); }

void DailyTaskPanel::OnShowAdFinish() {
  // An ad that fails to start is reported as finished too, while it still counts as playing.
  if (AdsManager::Instance().playing) return;
  Log::Info("Daily Task Ad Finish ");
  CountOne(TaskData::kVideos);
}

void DailyTaskPanel::OnShareFinish() { CountOne(TaskData::kShare); }

void DailyTaskPanel::CountOne(int taskType) {
  Tasks::SetData(taskType, Tasks::GetData(taskType) + 1);
  if (mIsShow) Initdatas();
}

}  // namespace game
