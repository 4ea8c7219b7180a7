/*
 * Keeps ranked boards of scores and turns them into lines of text and back. ParseBoards puts each
 * row through Rank, just as a new score is, so boards come out sorted, free of repeats and within
 * kBoardRows whatever the order of the lines.
 */
#include "platform/game_services/boards.h"

#include "engine/base/strings.h"

namespace platform {

using namespace engine;

namespace {

// A tab or newline inside a name would break the row apart when it is read back.
std::string Field(std::string_view text) { return Replace(Replace(text, "\t", " "), "\n", " "); }

}  // namespace

void Rank(std::vector<Score>& board, Score score) {
  const bool repeated = std::ranges::any_of(board, [&](const Score& row) {
    return row.player == score.player && row.value == score.value;
  });
  if (score.value <= 0 || repeated) return;
  // Finds the first lower score: with 90, 70, 50 on the board, a new 70 goes to index 2, behind
  // the equal one.
  const auto place = std::ranges::upper_bound(board, score.value, std::greater(), &Score::value);
  board.insert(place, std::move(score));
  // One row came in, so one goes out, which may be the new score itself.
  if (board.size() > kBoardRows) board.pop_back();
}

Boards ParseBoards(std::string_view text) {
  Boards boards;
  for (const std::string& line : Split(text, "\n")) {
    const std::vector<std::string> fields = Split(line, "\t");
    if (fields.size() != 4) continue;
    const std::optional<int64_t> value = ParseInt64(fields[2]);
    const std::optional<DateTime> date = DateTime::ParseTicks(fields[3]);
    // An empty `value` compares as less than 0 and fails too. Testing before `boards[...]` keeps a
    // bad line from creating an empty board.
    if (value > 0 && date) Rank(boards[fields[0]], {fields[1], *value, *date});
  }
  return boards;
}

std::string BoardsText(const Boards& boards) {
  std::string text;
  for (const auto& [id, board] : boards) {
    for (const Score& row : board) {
      text += fmt::format("{}\t{}\t{}\t{}\n", Field(id), Field(row.player), row.value,
                          row.date.Ticks());
    }
  }
  return text;
}

}  // namespace platform
