#include "game/modes/diy/local_music_manager.h"

namespace game {
namespace {

// TODO: the list, and the panel that shows an import's progress.
const RegisteredTemplate kTemplate("pfb_LocalMusic", [](Object& root) {
  root.Add<LocalMusicManager>();
  root.SetActive(false);
});
const RegisteredTemplate kLoading("pfb_LoadDIYStagePanel",
                                  [](Object& root) { root.SetActive(false); });

}  // namespace

}  // namespace game
