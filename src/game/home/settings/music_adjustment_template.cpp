/*
 * Registers the builder of the calibration page and hands its pieces to NewMusicAdjustmentPanel.
 * BuildTrack supplies the track and the three marks that the panel moves; the rest wires up the
 * steps and the closing. The builder does not call Setup, so whoever instantiates the template
 * must do that before showing it, as SettingManager does.
 */
#include "game/home/settings/new_music_adjustment_panel.h"

namespace game {
namespace {

constexpr Vec2 kTrackSize{kit::kContentWidth, 1000};
constexpr float kLaneWidth = 520;
// SnapDelay keeps whole hundredths, so a finer step could be lost: 0.005 added to zero is cut back
// to zero.
constexpr float kDelayStep = 0.01f;
/// The calibration loop lasts 2 s, with its beat in the middle and a soft tick every half second.
constexpr float kBeatSeconds = 1;
// Half a second of the 2 s loop is a quarter of the track, or 250.
constexpr float kTickPitch = kTrackSize.y / 4;
constexpr float kTrackTop = 420;
/// Half a mark's height, and a little more.
constexpr float kMarkRoom = 40;

/// A glowing line across the lane, which code moves down the track.
kit::Place AddMark(kit::Node track, std::string name, Color color, float thickness) {
  auto mark = kit::Child(track, std::move(name)).Size(kTrackSize.x, 60).CentreAt(kit::kTop);
  const BoxStyle style{
      .fill = color, .radius = kit::kRound, .glow = color.WithAlpha(0.55f), .glowSpread = 22};
  // The visible line is narrower than its mark, which leaves the sides free for labels.
  kit::Panel(mark, style).Size(kLaneWidth, thickness);
  return mark;
}

void BuildTrack(NewMusicAdjustmentPanel& panel, kit::Node page) {
  // The window shows a mark at either end of the track whole, with its labels.
  auto window = kit::Child(page, "Window")
                    .Size(kScreenSize.x, kTrackSize.y + 2 * kMarkRoom)
                    .At(kit::kTop, 0, -kTrackTop + kMarkRoom)
                    .Masked();
  // The window starts 40 above the track's place, so moving the track down by 40 within it brings
  // its top back to 420.
  auto track =
      kit::Child(window, "Track").Size(kTrackSize.x, kTrackSize.y).At(kit::kTop, 0, -kMarkRoom);
  // PlaceAt scales clip times to this height: in a clip of 2 s, the time 1 s lies 500 below the
  // top.
  panel.viewport = track;
  BoxStyle lane = kit::kWellStyle;
  lane.radius = kit::kCardRadius;
  kit::Panel(track, lane).Size(kLaneWidth + 40, kTrackSize.y);

  auto beat = AddMark(track, "Beat", kit::kGold, 12);
  panel.content = beat;
  kit::Label(beat, "delay_beat", 36, kit::kGold).AlignRight().Size(200, 60).At(kit::kLeft);
  // These ticks are children of the beat and move with it; with the beat at 500 they lie at 250
  // and 750.
  for (const float side : {-1.f, 1.f}) {
    kit::Panel(beat, {.fill = kit::kUnearned, .radius = kit::kRound})
        .Size(200, 6)
        .At(0, side * kTickPitch);
  }

  auto tap = AddMark(track, "Tap", kit::kMint, 6);
  panel.preLine = tap;
  kit::Label(tap, "delay_your_tap", 36, kit::kMint).AlignLeft().Size(200, 60).At(kit::kRight);

  auto playhead = AddMark(track, "Playhead", kit::kText, 4);
  panel.line = playhead;
  kit::Glow(playhead, kit::kGold.WithAlpha(0.6f), 150);
  kit::Panel(playhead, {.fill = kWhite, .radius = kit::kRound}).Size(44);
}

void BuildMusicAdjustmentPanel(Object& root) {
  auto& panel = root.Add<NewMusicAdjustmentPanel>();
  panel.clip = AudioClip::Load("Calibration");
  // The beat mark is placed at this time less the delay: a delay of 0.05 puts it at 0.95 s, or 475
  // down the track.
  panel.defaultTime = kBeatSeconds;

  auto page = kit::Page(root, "settings_delay").Hidden();
  kit::BackButton(page).OnClick(panel, &NewMusicAdjustmentPanel::Close);
  kit::Label(page, "delay_instructions", 38, kit::kMuted).TopStrip(190, 190, 80);
  BuildTrack(panel, page);

  auto row = kit::Row(page, 40).At(kit::kTop, 0, -1490);
  const auto addStep = [&](std::string name, std::string_view glyph, float step) {
    // The step is captured by value, since the parameter is gone by the time the button is
    // pressed.
    kit::IconButton(row, glyph, 140).Named(std::move(name)).Silent().OnClick(panel, [&panel, step] {
      panel.AddDelay(step);
    });
  };
  addStep("Minus", kit::icon::kMinus, -kDelayStep);
  // It starts empty; Setup fills it through AddDelay(0).
  panel.delayText = kit::Label(row, {}, 96).Named("Delay").OneLine().Size(400, 140);
  addStep("Plus", kit::icon::kPlus, kDelayStep);
  kit::PrimaryButton(page, "OK")
      .At(kit::kBottom, 0, 90)
      .OnClick(panel, &NewMusicAdjustmentPanel::Close);
}

// SettingManager instantiates the panel by this name, so the two must match.
const RegisteredTemplate kCalibration("pfb_NewMusicAdjustmentPanel", BuildMusicAdjustmentPanel);

}  // namespace
}  // namespace game
