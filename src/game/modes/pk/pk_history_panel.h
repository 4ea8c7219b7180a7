#pragma once

#include "game/prelude.h"

#include "game/core/pool/object_pool.h"
#include "game/modes/pk/pk_rules.h"

namespace game {

/// One match in the history.
class PlayerPKResultUI final : public Component {
 public:
  PKPair<Handle<Image>> playerHead, playerMask;
  PKPair<Handle<Text>> playerName, playerScore;
  PKPair<Handle<Object>> playerCrown;

  void Show(SpriteRef p1Head, SpriteRef p2Head, const std::string& p1Name,
            const std::string& p2Name, int p1Score, int p2Score, bool vip);
  void Close() { Owner().SetActive(false); }
};

/// The results of matches that the player left early. They are paid and counted as they are shown.
class PKHistoryPanel final : public Component {
 public:
  struct ResultData {
    int p1Score;
    int p2Score;
    std::string p2Name;
    SpriteRef p2Head;
  };

  Template pfbResult;
  Handle<Object> contentNode;
  /// Those not yet shown, oldest first.
  std::vector<ResultData> resultDataList;

  void Show();
  void Close();
  void btnClose() { Close(); }

 private:
  using RowPool = PureObjectPool<Handle<PlayerPKResultUI>>;

  RowPool resultPool{
      [this](RowPool&) { return pfbResult.Instantiate(contentNode.Get()).Get<PlayerPKResultUI>(); },
      [](RowPool&, Handle<PlayerPKResultUI> row) { row->Close(); }};
};

}  // namespace game
