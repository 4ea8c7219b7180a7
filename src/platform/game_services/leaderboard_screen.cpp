/*
 * Builds the leaderboard page and fills it once the request for the boards is answered. Open
 * creates the object and starts Load, which waits, copies the boards and chooses the first to
 * show. ShowBoard then builds the part of the page below the header from boards_[shown_], and Turn
 * moves shown_ and calls it again. The index must point into boards_ by then, so the arrows stay
 * hidden until Load has filled the list.
 */
#include "platform/game_services/leaderboard_screen.h"

#include "kit/kit.h"

namespace platform {

using namespace engine;

namespace {

constexpr const char* kObjectName = "Leaderboards";
constexpr const char* kCrownBoard = "crowns";
constexpr std::string_view kStagePrefix = "stage/";
constexpr float kHeaderHeight = 330;
constexpr std::array kMedals{kit::kGold, Color::Hex(0xd5dcf2), Color::Hex(0xf0a06a)};

/// How a board is presented.
struct Look {
  kit::Words title;
  std::string_view icon;
  Color light;
};

// Takes the id by value because it cuts the prefix off its own copy: "stage/7" is titled "7". An
// id that is neither known nor prefixed is its own title, with the cup.
Look LookOf(std::string id) {
  if (id == kCrownBoard) return {"board_crowns", kit::icon::kCrown, kit::kGold};
  if (id == "snowflakes") return {"board_snowflakes", kit::icon::kSnowflake, kit::kIce};
  if (id.starts_with(kStagePrefix)) id.erase(0, kStagePrefix.size());
  return {kit::Literal(id), kit::icon::kCup, kit::kGold};
}

void BuildRow(kit::Node list, size_t place, const Score& score, bool lit) {
  const auto row = kit::Panel(list, lit ? kit::kLitCardStyle : kit::kCardStyle)
                       .Named(fmt::format("Row{}", place + 1))
                       .Size(kit::kContentWidth, 148);
  // Places count from 0 here and from 1 on screen, so places 0, 1 and 2 get a medal. kMedals may
  // be indexed only where this is true.
  const bool medal = place < kMedals.size();
  const auto disc =
      kit::Panel(row, {.fill = medal ? kMedals[place] : kit::kWell, .radius = kit::kRound})
          .Size(88)
          .At(kit::kLeft, 30);
  kit::Label(disc, kit::Literal(std::to_string(place + 1)), kit::kBody,
             medal ? kit::kOnGold : kit::kMuted)
      .Named("Place")
      .At(0, 0);
  kit::Label(row, kit::Literal(score.player))
      .Named("Player")
      .AlignLeft()
      .OneLine()
      .Size(460, 60)
      .At(kit::kLeft, 148, 24);
  const std::string day = Split(score.date.ToString(), " ").front();
  kit::Note(row, kit::Literal(day))
      .Named("Date")
      .AlignLeft()
      .OneLine()
      .Size(460, 48)
      .At(kit::kLeft, 148, -28);
  kit::Label(row, kit::Literal(std::to_string(score.value)), kit::kTitle,
             medal ? kMedals[place] : kit::kText)
      .Named("Score")
      .AlignRight()
      .OneLine()
      .Size(340, 96)
      .At(kit::kRight, -44);
}

void BuildScores(kit::Node parent, const std::vector<Score>& scores, const std::string& player) {
  if (scores.empty()) {
    const auto empty = kit::Column(parent).Width(800).At(0, -40);
    kit::Icon(empty, kit::icon::kRank, 200, kit::kUnearned);
    kit::Label(empty, "board_empty", kit::kBody, kit::kMuted);
    return;
  }
  const auto list = kit::ScrollList(parent, 20).Fill({0, kHeaderHeight, 0, 0});
  const auto content = list.Content().Padding({kit::kMargin, 30, kit::kMargin, 60});
  // Finds the first row under the player's name, so at most one row is lit even if the player has
  // several. Without such a row this is end(), which no row in the loop equals.
  const auto personalBest = std::ranges::find(scores, player, &Score::player);
  for (auto row = scores.begin(); row != scores.end(); ++row) {
    BuildRow(content, row - scores.begin(), *row, row == personalBest);
  }
}

}  // namespace

void LeaderboardScreen::Open(Request<Boards> boards, std::string board, std::string player) {
  // The object's name marks the screen as open, so the object built below must carry the same one.
  if (Object::FindActive(kObjectName)) return;
  Object& root = Object::Build(
      kObjectName, nullptr, [](Object& object) { object.Add<LeaderboardScreen>().Build(object); });
  LeaderboardScreen& screen = *root.Get<LeaderboardScreen>();
  // Set before the task starts, because Load leads to ShowBoard, which reads the name to light the
  // player's row.
  screen.player_ = std::move(player);
  screen.StartTask(screen.Load(std::move(boards), board.empty() ? kCrownBoard : board));
}

void LeaderboardScreen::Build(Object& root) {
  page_ = kit::Page(root, "board_title", kit::order::kPopUp + 50);
  kit::BackButton(page_).OnClick(*this, [this] { Owner().Destroy(); });
  arrows_ = kit::Child(page_, "Arrows").TopStrip(200, kit::kPageHeader + 20, 150).Hidden();
  kit::IconButton(arrows_, kit::icon::kBack, 104)
      .Named("Previous")
      .At(kit::kLeft)
      .OnClick(*this, [this] { Turn(-1); });
  kit::IconButton(arrows_, kit::icon::kNext, 104)
      .Named("Next")
      .At(kit::kRight)
      .OnClick(*this, [this] { Turn(1); });
}

Task LeaderboardScreen::Load(Request<Boards> request, std::string first) {
  // Takes at least one frame even if the answer is already there, so the page is first seen
  // without a board.
  co_await request.Wait();
  if (!request.Outcome()) {
    Log::Warning("The leaderboards cannot be read: {}", request.Outcome().Reason());
    kit::Label(page_, "board_unreadable", kit::kBody, kit::kMuted).Width(800).At(0, 0);
    co_return;
  }
  Boards& boards = *request.Outcome();
  // try_emplace adds an empty board only where none exists and leaves existing scores alone. The
  // crowns and the requested board can therefore be shown before anyone has a score, with the
  // empty notice in place of the list.
  boards.try_emplace(kCrownBoard);
  const auto opening = boards.try_emplace(first).first;
  // Counted after both insertions, since a board added in front would shift the position. If the
  // order is crowns, snowflakes, stage/7 and snowflakes was asked for, shown_ becomes 1.
  shown_ = static_cast<int>(std::distance(boards.begin(), opening));
  boards_.assign(boards.begin(), boards.end());
  arrows_->SetActive(boards_.size() > 1);
  ShowBoard();
}

void LeaderboardScreen::Turn(int step) {
  const int count = static_cast<int>(boards_.size());
  // Adding count keeps the left side from going negative, where % would give a negative index.
  // With 3 boards, back from 0 gives (0 - 1 + 3) % 3 = 2, and on from 2 gives (2 + 1 + 3) % 3 = 0.
  shown_ = (shown_ + step + count) % count;
  ShowBoard();
}

void LeaderboardScreen::ShowBoard() {
  // There is no board yet on the first call, which comes from Load.
  if (board_) board_->Destroy();
  const auto& [id, scores] = boards_[shown_];
  board_ = Object::Build("Board", page_.Get(), [&](Object& root) {
    const auto board = kit::Place(root).Fill({0, kit::kPageHeader, 0, 0});
    root.Add<kit::Appear>(0.97f);
    const Look look = LookOf(id);
    kit::Hero(board, look.icon, 170, look.light).CentreAt(kit::kTop, 0, -120);
    kit::Label(board, look.title, kit::kHeading)
        .Named("Name")
        .OneLine()
        .TopStrip(80, 236, kit::kMargin);
    BuildScores(board, scores, player_);
  });
}

}  // namespace platform
