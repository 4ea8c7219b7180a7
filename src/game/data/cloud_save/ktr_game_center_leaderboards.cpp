/*
 * Turns event-bus messages into calls on the platform's game services: posting scores, opening the
 * leaderboard screens and logging top rows. A board is found by name: the name becomes a key, and
 * the key is looked up in stageBoard, which LoadLeaderboardID fills from an XML text. Posting
 * gives up when nobody is authenticated, while the two screens go through SignedIn, which may
 * start a sign-in. Answers from the services are awaited in tasks of their own, so the handlers
 * don't wait for them.
 */
#include "game/core/shortcuts.h"
#include "game/data/cloud_save/ktr_game_center.h"
#include "game/data/player_data.h"
#include "game/services/push_event_button.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr int kRowsToLog = 5;

platform::GameServices& GameServices() { return *platform::Services::Current().gameServices; }

void LogVerbose(std::string_view text) {
  if (Facade::LogEnabled()) KTRGameCenter::Log(text);
}

// The strings are taken by value because the coroutine goes on after its caller has returned. The
// outcome is only logged; a score that fails to arrive is not sent again from here.
Task ReportScore(std::string board, std::string stageName, int score) {
  const auto reported = GameServices().ReportScore(board, score);
  co_await reported.Wait();
  LogVerbose(fmt::format("PostStageScore2Leaderboard {} {}", stageName,
                         reported.Outcome() ? "Success" : "Fail"));
}

Task LogScores(std::string board) {
  const auto loaded = GameServices().LoadScores(board, kRowsToLog);
  co_await loaded.Wait();
  const auto& scores = loaded.Outcome();
  // A failed request and an empty board are logged alike. Returning here also keeps the lines
  // below from dereferencing a failed result.
  if (!scores || scores->empty()) co_return KTRGameCenter::Log("No scores loaded");
  KTRGameCenter::Log(fmt::format("Got {} scores", scores->size()));
  for (const platform::Score& score : *scores) {
    KTRGameCenter::Log(fmt::format("{} {} {}", score.player, score.value, score.date.ToString()));
  }
}

}  // namespace

void KTRGameCenter::RegisterLeaderboardEvents() {
  EventHandler::RegisterEvent(EventConst::ShowRank, *this, &KTRGameCenter::TryShowLeaderboardUI);
  EventHandler::RegisterEvent(EventConst::ShowStageRankByName, *this,
                              &KTRGameCenter::TryShowStageLeaderboardUI);
  EventHandler::RegisterEvent(EventConst::SendStageScore2Rank, *this,
                              &KTRGameCenter::PostStageScore2Leaderboard);
  // Crowns and snowflakes are posted like a stage score under a fixed board name. The 0 is a
  // filler, since the method ignores its stage ID.
  EventHandler::RegisterEvent(EventConst::PostCrown2Rank, *this, [this](int crowns) {
    PostStageScore2Leaderboard(0, "crown", crowns);
  });
  // The number that comes with the event is ignored. The profile's own count is read when the
  // event is handled.
  EventHandler::RegisterEvent(EventConst::PostSnow2Rank, *this, [this](int) {
    PostStageScore2Leaderboard(0, "snowflakes", Profile().SnowFlower());
  });
  EventHandler::RegisterEvent(EventConst::LoadCrownRank, *this, &KTRGameCenter::LoadCrownRank);
  EventHandler::RegisterEvent(EventConst::LoadSnowRank, *this, &KTRGameCenter::LoadSnowRank);
}

void KTRGameCenter::LoadLeaderboardID(const std::string& xml, StageConfig& /*stages*/) {
  LogVerbose("Call LoadLeaderboardID");
  Result<LeaderboardIds> ids = ParseLeaderboardIds(xml);
  // stageBoard is replaced only after a good parse, so an unreadable text leaves the earlier
  // boards in use.
  if (!ids) return engine::Log::Warning("The leaderboard list is unreadable: {}", ids.Reason());
  stageBoard = std::move(*ids);
  for (const auto& [name, id] : stageBoard) LogVerbose(fmt::format("Name : {} ID:{}", name, id));
}

// The result points into stageBoard and may dangle once the map is replaced, so callers copy or
// use it at once. Null means that the name has no board.
const std::string* KTRGameCenter::FindBoard(const std::string& stageName, bool logMissing) const {
  const std::string key = LeaderboardKey(stageName);
  if (const auto board = stageBoard.find(key); board != stageBoard.end()) return &board->second;
  if (logMissing) Log("not find stageboardid :" + key);
  return nullptr;
}

void KTRGameCenter::PostStageScore2Leaderboard(int /*stageID*/, const std::string& stageName,
                                               int score) {
  LogVerbose(fmt::format("PostStageScore2Leaderboard :{}   score:{}", stageName, score));
  if (!GameServices().Authenticated()) return LogVerbose("PostStageScore2Leaderboard failed");
  Log("ReportScore");
  if (const std::string* board = FindBoard(stageName, Facade::LogEnabled())) {
    StartTask(ReportScore(*board, stageName, score));
  }
}

void KTRGameCenter::TryShowLeaderboardUI() {
  // Pushed before the sign-in check, so requests by signed-out players are counted too.
  PushEventButton::PushEvent(PushEventType::Rank, {{"u", Game().GetUserInfo()}, {"p", "203"}});
  if (!SignedIn()) return;
  Log("ShowLeaderboardUI");
  GameServices().ShowLeaderboards();
}

void KTRGameCenter::TryShowStageLeaderboardUI(int /*stageID*/, const std::string& stageName) {
  if (!SignedIn()) return;
  LogVerbose("ShowLeaderboardUI");
  if (const std::string* board = FindBoard(stageName, true)) GameServices().ShowLeaderboard(*board);
}

void KTRGameCenter::LogTopScores(const std::string& name) {
  if (const std::string* board = FindBoard(name, true)) StartTask(LogScores(*board));
}

}  // namespace game
