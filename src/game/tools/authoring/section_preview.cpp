#include "game/tools/authoring/section_preview.h"

#include "game/data/ktr_resource_manager.h"
#include "game/data/stage_config.h"
#include "game/economy/context.h"
#include "game/stage/stage_load_with_text.h"
#include "game/stage/stage_manager.h"
#include "game/tools/authoring/diy_line_record.h"

namespace game {
namespace {

/// The section goes down the stage road as one of the player's own songs.
constexpr int kStageID = -2;
constexpr char kStageFile[] = "section.txt";
/// A packaged sound that stands in for a missing song. It is set to start long after the end.
constexpr char kStandInSong[] = "Click";
constexpr float kNever = 80'000;

/// Takes away all that would come between an author and the next try.
void PrepareProfile() {
  constexpr int kPlenty = 999;
  Profile().SetGuideLine(1);
  Profile().SetGuideSnake(1);
  Game().SetRemovePopAds(true);
  Game().EnergyUP(kPlenty);
  Game().ReviveUP(kPlenty);
  if (Object* guide = Object::FindActive("pfb_GuidePanel")) guide->SetActive(false);
}

int CountDiamonds(const SectionOrder& order) {
  const auto section = BuildSection(order);
  if (!section) return 0;
  const auto count = section->tool->stageController->diamonds.size();
  section->tool->Owner().DestroyNow();
  return static_cast<int>(count);
}

}  // namespace

SectionPreview::SectionPreview(SectionOrder order, Path song, float songStart)
    : order_(std::move(order)), song_(std::move(song)), songStart_(songStart - order_.start) {
  order_.offset -= order_.start;
  *order_.end -= std::exchange(order_.start, 0);
}

void SectionPreview::OnCreate() {
  Owner().KeepAcrossScenes();
  StageLoadWithText::authoredSection = [order = order_]() -> Handle<StageController> {
    const auto section = BuildSection(order);
    return section ? section->tool->stageController : nullptr;
  };
  StartTask(Run());
}

void SectionPreview::OnDestroy() { StageLoadWithText::authoredSection = nullptr; }

Task SectionPreview::Run() {
  co_await WaitUntil([] { return Facade::Exists() && Game().inited; });
  PrepareProfile();
  if (const Result<> loading = LoadStage(); !loading) {
    Log::Error("{}", loading.Reason());
    co_return Loop::Quit(1);
  }
  while (Game().loadingStageID == kStageID) {
    EndAtWindowEnd();
    co_await NextFrame();
  }
  Loop::Quit();
}

Result<> SectionPreview::LoadStage() {
  // Of this file only the header counts, which says when the song starts.
  const Result<> written =
      WriteFile(KTRResourceManager::diyStagePath() / kStageFile,
                fmt::format("V2\t0\t{}\t1.5\n0\n", song_.empty() ? kNever : songStart_));
  if (!written) return written;
  const std::string song = song_.empty() ? kStandInSong : song_.string();
  if (song_.empty()) Game().resourceManager->AddClipToAssets(song, AudioClip::Load(song), true);

  Game().stageConfig->AddDIYStage(song_.empty() ? "Orvanta" : song_.stem().string(), kStageID,
                                  CountDiamonds(order_), song, kStageFile);
  Game().ClipType = ClipType::DIY;
  Game().Menu2StageScene(kStageID, PushEventButton::ClipRequsetTrigger::PLAY,
                         order_.type == SectionType::Snake ? LoadType::Snake : LoadType::Line,
                         GameMode::Normal, true, false);
  return {};
}

void SectionPreview::EndAtWindowEnd() const {
  const auto manager = Game().stageManager;
  if (!manager) return;
  manager->clipLengh = *order_.end;
  // A last line or snake section ends its stage by itself. No section follows any other here.
  if (order_.last && order_.type != SectionType::Jump) return;
  const auto section = manager->stageController();
  if (!section || manager->waitEndAnim || manager->clipTimeCount < *order_.end) return;
  section->SetTransition(false);
  manager->PlayEndAnim(section->Owner().Position());
}

}  // namespace game
