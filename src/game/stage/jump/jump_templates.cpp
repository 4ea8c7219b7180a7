#include "game/stage/draw_order.h"
#include "game/stage/jump/jump_stage_controller.h"
#include "game/stage/load/section_plan.h"
#include "game/stage/snake/snake_stage_creater.h"

// In these shapes gravity points to +x, so the player sees -x as up and +y as ahead.

namespace game {
namespace {

constexpr float kGroundX = 1.5f;
constexpr float kEdgeWidth = 8 / kPixelsPerUnit;
constexpr Color kRock = Color::Hex(0x0a0418);
/// No more of the ground than this is ever in view, ahead of the camera or behind it.
constexpr float kViewReach = 6;

/// Follows the stage's theme, like the border of a road.
Color EdgeColor() { return SnakeStageCreater::matPath()->outlineColor; }

void DrawFace(Painter& painter, float x, float fromY, float toY) {
  const Color edge = EdgeColor();
  painter.FillRect({{x, fromY}, {x + 0.4f, toY}}, Paint(edge.Faded(0.24f), edge.Faded(0)));
  painter.Line({x, fromY}, {x, toY}, kEdgeWidth, edge);
}

/// A range of hills that falls behind by `parallax` of the camera's way.
void DrawHills(Painter& painter, float cameraY, float parallax, float height, float alpha) {
  constexpr float kSlice = 0.2f;
  const auto crest = [&](float y) {
    const float along = (y - cameraY * (1 - parallax)) / height;
    const float swell = 0.62f + 0.26f * std::sin(1.9f * along) + 0.12f * std::sin(4.3f * along + 1);
    return ColoredPoint{{kGroundX - height * swell, y}, kRock.WithAlpha(alpha)};
  };
  for (float ahead = -kViewReach; ahead < kViewReach; ahead += kSlice) {
    const float y = cameraY + ahead, nextY = cameraY + (ahead + kSlice);
    const ColoredPoint foot{{kGroundX, y}, kClear}, nextFoot{{kGroundX, nextY}, kClear};
    painter.Triangle(foot, crest(y), crest(nextY));
    painter.Triangle(foot, crest(nextY), nextFoot);
    painter.Line(crest(y).position, crest(nextY).position, 0.012f, EdgeColor().Faded(alpha * 0.5f));
  }
}

/// Only the stretch in view, with slanted seams that show the speed.
void DrawGround(Painter& painter, Color) {
  constexpr float kSeamSpacing = 2 * JumpArc::halfJumpDis;
  const float y = Camera::Main()->Owner().Position().y;
  DrawHills(painter, y, 0.15f, 2.9f, 0.2f);
  DrawHills(painter, y, 0.4f, 1.7f, 0.3f);
  painter.FillRect({{kGroundX, y - kViewReach}, {kGroundX + 8, y + kViewReach}},
                   kRock.WithAlpha(0.78f));
  for (float seam = std::floor((y - kViewReach) / kSeamSpacing) * kSeamSpacing;
       seam < y + kViewReach; seam += kSeamSpacing) {
    const StrokePoint ends[] = {{{kGroundX, seam}, 0.02f, EdgeColor().Faded(0.3f)},
                                {{kGroundX + 2.6f, seam - 1.5f}, 0.02f, EdgeColor().Faded(0)}};
    painter.Stroke(ends);
  }
  DrawFace(painter, kGroundX, y - kViewReach, y + kViewReach);
}

void BuildGround(Object& root) {
  const Rect endless{{kGroundX, -100}, {kGroundX + 8, 20'000}};
  root.SetLayer(kJumpWallLayer);
  root.Add<JumpSurface>(endless);
  root.Add<ShapeRenderer>(endless.Grown(3), DrawGround).sortingOrder = draw_order::kRoad;
}

/// A pillar, whose object is stretched in x to reach the ground.
void BuildWall(Object& root) {
  root.SetLayer(kJumpWallLayer);
  const auto& surface = root.Add<JumpSurface>(Rect{{0, -0.16f}, {0.32f, 0.45f}});
  const auto draw = [&surface](Painter& painter, Color) {
    // In the world's units, so that the stretch leaves the outlines alone.
    painter.SetTransform({});
    const Rect box = surface.WorldBounds();
    const Color edge = EdgeColor();
    painter.FillRect(box, Paint(Lerp(kRock, edge, 0.2f).WithAlpha(0.9f), kRock.WithAlpha(0.78f)));
    for (const float y : {box.min.y, box.max.y}) {
      const StrokePoint side[] = {{{box.min.x, y}, kEdgeWidth / 2, edge},
                                  {{box.max.x, y}, kEdgeWidth / 2, edge.Faded(0.25f)}};
      painter.Stroke(side);
    }
    painter.Glow({{box.min.x - 0.06f, box.min.y}, {box.min.x + 0.06f, box.max.y}}, 1, 0.1f, edge);
    painter.Line(box.min, {box.min.x, box.max.y}, kEdgeWidth, kWhite);
  };
  root.Add<ShapeRenderer>(Rect{{-0.32f, -1}, {0.64f, 1.2f}}, draw).sortingOrder = draw_order::kLine;
}

/// A thorn `ahead` of the take-off. It hurts a little less widely than it looks.
void AddThorn(Object& root, float ahead, float height) {
  const auto outline = [](float tall) {
    return std::vector<Vec2>{{0, -0.45f * tall}, {-tall, 0}, {0, 0.45f * tall}};
  };
  Object& thorn = root.AddChild("Thorn");
  thorn.SetLayer(kJumpDeathLayer);
  thorn.SetLocalPosition(Vec2(0, ahead));
  thorn.Add<EdgeCollider>(outline(height * 0.72f));
  const auto draw = [height, shape = outline(height)](Painter& painter, Color) {
    painter.Light({-height / 3, 0}, 1.5f * height, kit::kRose.Faded(0.8f));
    painter.FillConvex(shape, Paint(Color::Hex(0xffd0de), kit::kRose));
  };
  thorn.Add<ShapeRenderer>(Rect::Around({}, Vec2(4 * height)), draw).sortingOrder =
      draw_order::kItem;
}

void BuildDoubleThorn(Object& root) {
  AddThorn(root, 0.52f, 0.27f);
  AddThorn(root, 0.74f, 0.27f);
}

/// A ring with an arrow that says "jump here".
void DrawJumpPoint(Painter& painter, Color) {
  constexpr Color kAmber = Color::Hex(0xffc45c);
  painter.Light({}, 0.5f, kAmber.Faded(0.7f));
  painter.Arc({}, 0.19f, 0.03f, 0, 360, kAmber);
  const StrokePoint arrow[] = {{{0.04f, -0.08f}, 0.035f, kWhite},
                               {{-0.05f, 0}, 0.035f, kWhite},
                               {{0.04f, 0.08f}, 0.035f, kWhite}};
  painter.Stroke(arrow);
}

void BuildController(Object& root) {
  root.SetTag(kStageTag);
  auto& section = root.Add<JumpStageController>();
  section.position.x = kGroundX - section.size.x / 2;
}

const RegisteredTemplate kController("pfb_JSC", BuildController);
const RegisteredTemplate kGround("pfb_jumpGround", BuildGround);
const RegisteredTemplate kWall("pfb_jumpStageWall", BuildWall);
const RegisteredTemplate kThorn("pfb_jumpStageEnemy",
                                [](Object& root) { AddThorn(root, JumpArc::halfJumpDis, 0.38f); });
const RegisteredTemplate kDoubleThorn("pfb_jumpDoubleEnemy", BuildDoubleThorn);
const RegisteredTemplate kPoint("pfb_jumpPoint", [](Object& root) {
  root.Add<ShapeRenderer>(Rect::Around({}, {1, 1}), DrawJumpPoint).sortingOrder = draw_order::kDot;
});

}  // namespace

}  // namespace game
