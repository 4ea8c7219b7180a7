/*
 * Registers what a break-line section is built from: two object templates, the line's material and
 * the shared move parameters. Each registration pairs a name with the function that makes the
 * thing, and Shared() looks the parameters up under the same constant that registered them.
 */
#include "game/stage/draw_order.h"
#include "game/stage/line/beat_point.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/load/section_plan.h"

namespace game {
namespace {

constexpr char kMoveParamsName[] = "default_line_stage_move_params";

void BuildController(Object& root) {
  root.SetTag(kStageTag);
  auto& section = root.Add<BreakLineStageController>();
  // Starts on the left side of the centre line, at x = -1.38 with the default path length.
  section.position.x = -section.pathLenX;
  section.soundEffectClip = AudioClip::Load("Click");
}

void BuildTarget(Object& root) {
  root.SetLayer("LineStage");
  auto& bar = root.AddChild("Bar").Add<PillRenderer>(PillRenderer::Style::Bar);
  bar.sortingOrder = draw_order::kTarget;
  bar.color = BeatPointConst::defaultColor;
  bar.SetSize({0.2f, 1.6f});
  root.Add<PillRenderer>(PillRenderer::Style::Frame).sortingOrder = draw_order::kItem;
  root.Add<EdgeCollider>();
  root.Add<BeatPoint>();
}

const RegisteredTemplate kController("pfb_BLSC", BuildController);
const RegisteredTemplate kTarget("pfb_LineStage_Point 1.6", BuildTarget);
const RegisteredAsset<Material> kLine("mat_default_lineStage",
                                      [] { return Material{.color = kWhite.WithAlpha(0.4f)}; });
// The mask has to name the layer that BuildTarget sets, or it no longer matches the targets.
const RegisteredAsset<LineStageMoveParams> kMoveParams(kMoveParamsName, [] {
  return LineStageMoveParams{.layerMask = LayerMask::Of({"LineStage"})};
});

}  // namespace

const LineStageMoveParams& LineStageMoveParams::Shared() {
  return *Assets::Load<LineStageMoveParams>(kMoveParamsName);
}

}  // namespace game
