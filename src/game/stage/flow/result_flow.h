#pragma once

#include "game/prelude.h"

namespace game {

/// The end of a run: books it into the profile and opens the result screen, or an offer first.
class ResultFlow {
 public:
  void ShowGameOverPanel();
  void UpdateAndSaveTopScore(int stageID, int value, int endlessScore);

  /// The result screen follows as soon as either offer is hidden, taken or not.
  Task Show1HRevivePopPanel(bool firstPlay);
  Task ShowRemovePopPanel(bool firstPlay);
  void CloseInfiniteRevivePopupPanel();
  void CloseRemoveAdPopupPanel();

  /// The day of the last counted failure.
  DateTime ChallengeFailedTime();
  void SetChallengeFailedTime(DateTime time);
  /// Failures today; -1 once the unlimited-revive offer was shown.
  int ChallengeFailed4Day() const;
  void SetChallengeFailed4Day(int count);
  DateTime GameOverPopButtonWhileDate();
  void SetGameOverPopButtonWhileDate(DateTime date);

 private:
  bool BeginsNewDay();
  bool OffersUnlimitedRevives();
  bool OffersAdRemoval(bool interstitialShown);
  Task ShowOfferThenResult(Handle<Object> offer, bool firstPlay);
  void QueueResult(bool firstPlay);

  std::optional<DateTime> challengeFailedTime_;
  std::optional<DateTime> gameOverPopButtonWhileDate_;
};

}  // namespace game
