/*
 * Shows the results waiting in resultDataList, and pays and counts each of them on the way. Rows
 * come from a pool: Show allocates one for each result, and Close hands them back.
 */
#include "game/modes/pk/pk_history_panel.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/modes/pk/pk_data.h"

namespace game {

void PlayerPKResultUI::Show(SpriteRef p1Head, SpriteRef p2Head, const std::string& p1Name,
                            const std::string& p2Name, int p1Score, int p2Score, bool vip) {
  const auto showSide = [this](PKSide side, SpriteRef head, const std::string& name, int score,
                               bool won) {
    playerHead[side]->sprite = std::move(head);
    playerName[side]->SetText(name);
    playerScore[side]->SetText(std::to_string(score));
    playerCrown[side]->SetActive(won);
  };
  const bool win = PlayerWins(p1Score, p2Score);
  showSide(kPlayerSide, std::move(p1Head), p1Name, p1Score, win);
  // Whatever is not a win for the player gives the opponent the crown, so exactly one side wears
  // it.
  showSide(kOpponentSide, std::move(p2Head), p2Name, p2Score, !win);
  playerMask[kPlayerSide]->sprite = PlayerFrame(vip);
  Owner().SetActive(true);
}

void PKHistoryPanel::Show() {
  Facade& facade = Game();
  Owner().SetActive(true);
  // The list is emptied before the first result is handled, so that a second Show cannot pay for
  // the same match again.
  for (const ResultData& result : std::exchange(resultDataList, {})) {
    const Handle<PlayerPKResultUI> row = resultPool.Allocate();
    // A reused row may sit anywhere among its siblings; moving it to the end keeps the results in
    // list order.
    row->Owner().SetAsLastSibling();
    row->Show(facade.GetPlayerImage(), result.p2Head, Profile().PlayerName(), result.p2Name,
              result.p1Score, result.p2Score, facade.IsVIP());
    const bool win = PlayerWins(result.p1Score, result.p2Score);
    if (win) facade.DiamondUP(kPKWinDiamonds);
    CountPKResult(win);
  }
}

void PKHistoryPanel::Close() {
  Owner().SetActive(false);
  resultPool.RecycleAll();
}

}  // namespace game
