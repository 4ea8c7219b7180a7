/*
 * Builds whole stage sections from short texts with the authoring tool and checks what ends up in
 * the scene: time points, targets, rotations, doors, jump surfaces and meshes. Build turns an
 * order into a section and hands back its tool, whose lists and controller the tests then read.
 * Two mesh tests call the generators directly with hand-made paths, and the JumpArc test needs no
 * scene at all.
 */
#include "game/stage/items/collectibles.h"
#include "game/stage/jump/jump_stage_controller.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/snake/path_geometry.h"
#include "game/tools/authoring/authored_section.h"
#include "game/tools/authoring/diy_line_record.h"
#include "game/tools/authoring/diy_obj_mesh_colors.h"
#include "game/tools/authoring/diy_snake_path_mesh_window.h"
#include "game/tools/authoring/diy_snake_stage_controller.h"
#include "support/engine_test.h"

namespace {

using namespace game;
using namespace testing;
using enum SectionType;
using Meshes = DIYSnakePathMeshWindow;

class Authoring : public support::EngineTest {
 protected:
  static DIYLineRecord& Build(const SectionOrder& order) {
    // The returned reference is used after this local section is gone, so the tool must not belong
    // to it.
    const auto section = BuildSection(order);
    if (!section) throw std::runtime_error(section.Reason());
    return *section->tool;
  }
  static std::string Taps(std::vector<float> times) {
    return fmt::format("{}\tInput\n", fmt::join(times, "\tInput\n"));
  }
};

TEST_F(Authoring, ReadsATextAfreshEachTime) {
  DIYLineRecord& tool = Build(
      {.text = "V2\t0\t1\t1\r\n# note\r\n1.5\tInput\tS\tCrown\r\n\r\n2\tE\tR\r\n", .offset = 1});
  // The section has been built from the same text already, so this reading must replace the lists
  // and not add to them. The order's offset moves the time points, 1.5 to 2.5 and 2 to 3, but not
  // the rotations, which stay at 1.5 and 2.
  ASSERT_TRUE(tool.LoadTimePointConfig());
  EXPECT_THAT(tool.timePoints, ElementsAre(2.5f, 3));
  EXPECT_THAT(tool.StartRotateTime, ElementsAre(1.5f));
  EXPECT_THAT(tool.EndRotateTime, ElementsAre(2));
  EXPECT_EQ(tool.Restarttimes, 2);
  EXPECT_TRUE(tool.timePointConfigList[0].input && !tool.timePointConfigList[0].crown);
}

TEST_F(Authoring, RefusesWhatCannotBePlayedAndLeavesNothing) {
  const std::pair<SectionOrder, std::string> cases[] = {
      {{.text = "1\tInput\n1,5\tInput"}, "line 2"},
      {{.text = "nan\tInput"}, "line 1"},
      {{.text = "2\tInput\n1\tInput"}, "earlier"},
      {{.text = "# nothing\n"}, "no time point"},
      {{.text = "1\tDiamond"}, "no tap"},
      {{.text = "1\tInput\n9\tInput", .start = 2, .end = 8}, "no tap"},
      {{.text = "1\tInput", .start = 3, .end = 0}, "no tap"},
  };
  for (const SectionType type : {Line, Snake, Jump}) {
    for (auto [order, reason] : cases) {
      order.type = type;
      const auto section = BuildSection(order);
      ASSERT_FALSE(section) << order.text;
      EXPECT_THAT(section.Reason(), HasSubstr(reason));
    }
  }
  // The door needs 0.4 s before the end. At 2.39 it would stand at 1.99, just before the tap at 2.
  EXPECT_FALSE(BuildSection({.text = Taps({1, 2}), .end = 2.39f, .last = false}));
  EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(Authoring, GroupsCloseTargetsAndPutsTheLineControllerBack) {
  // The first three taps lie 0.2 s apart and share one target, named by its first and last index,
  // 0-2. The tap at 3 gets its own, and the name 1 finds nothing because that tap is inside the
  // group.
  DIYLineRecord& tool = Build({.text = Taps({1, 1.2f, 1.4f, 3}), .end = 4, .last = false});
  EXPECT_EQ(tool.GetIndex("0-2"), 0);
  EXPECT_EQ(tool.GetIndex("3"), 1);
  EXPECT_EQ(tool.GetIndex("1"), -1);
  EXPECT_EQ(tool.linePosition4Mesh.size(), 6u);
  EXPECT_NEAR(tool.target->Find("pfb_TransitionDoor")->Position().y, 3.6f * 5, 1e-3);
  const auto& line = dynamic_cast<BreakLineStageController&>(*tool.stageController);
  EXPECT_EQ(line.position, Vec2(-line.pathLenX, 0));
  EXPECT_FALSE(line.invincible);
}

TEST_F(Authoring, GivesASnakeWindowItsOwnRotationsAndRoomForItsDoor) {
  // The window runs from 3 to 9. The rotation from 1 to 2 lies before it, and the one that starts
  // at 8 has no end, so two remain.
  DIYLineRecord& tool = Build({.type = Snake,
                               .text = "1\tS\n2\tE\n4\tInput\tS\n5\tE\n6\tS\n7\tInput\tE\n8\tS\n",
                               .start = 3,
                               .end = 9,
                               .last = false});
  std::vector<std::tuple<int, float, float>> rotations;
  for (const auto& point : tool.ssc->rotatePoints) {
    rotations.emplace_back(point->Direcation, point->StartTime, point->EndTime);
  }
  EXPECT_THAT(rotations, ElementsAre(FieldsAre(-1, 4, 5), FieldsAre(1, 6, 7)));
  // The last entry, 9, is the window's end and not a tap, which is why the beat count is 2.
  EXPECT_THAT(tool.ssc->inputTimePoints, ElementsAre(4, 7, 9));
  EXPECT_EQ(tool.ssc->beatCount(), 2);
  EXPECT_FLOAT_EQ(tool.ssc->clipLen, 5.6f);
  EXPECT_NEAR(Distances(tool.snakePosition4Mesh).back(), 5.6f * tool.ssc->moveSpeed, 1e-3);
}

TEST_F(Authoring, DropsJumpsThatComeTooSoonAndBuildsLaddersOfQuickOnes) {
  DIYLineRecord& tool = Build({.type = Jump, .text = Taps({1, 2.1f, 2.3f, 2.49f, 2.6f, 4, 5})});
  // The tap at 2.49 comes 0.19 s after the one at 2.3 and is dropped. The next gap is then counted
  // from 2.3, so 2.6 stays with 0.3 s, although it is just 0.11 s from the dropped tap.
  EXPECT_THAT(tool.stageController->inputTimePoints, ElementsAre(1, 2.1f, 2.3f, 2.6f, 4, 5));
  const auto thorns = [&](const char* name) { return tool.target->Find(name)->ChildCount(); };
  EXPECT_EQ(thorns("0"), 1);
  EXPECT_EQ(thorns("1"), 2);
  for (const char* rung : {"2", "3"}) {
    EXPECT_NEAR(tool.target->Find(rung)->Get<JumpSurface>()->WorldBounds().max.x, 1.5f, 1e-4);
  }
  EXPECT_EQ(thorns("4"), 1);
}

TEST(JumpArc, PredictsTheStateAtAnyTime) {
  struct Case {
    float time;
    bool isGround;
    float x;
  };
  const float top = JumpArc::GetHalfJumpTime();
  // The third tap falls at the top of the second jump. A half jump covers 1.34 - 0.652 = 0.688, so
  // a further one from there ends at 0.652 - 0.688 = -0.036.
  const float taps[] = {1, 2, 2 + top};
  for (const Case& expected :
       {Case{0.5f, true, 1.34f}, Case{1, false, 1.34f}, Case{1 + top, false, 0.652f},
        Case{1.39f, false, 1.45f}, Case{1.4f, true, 1.34f}, Case{2 + 2 * top, false, -0.036f}}) {
    const auto state = JumpArc::GetStateByTime(taps, 1.5f, {1, 0}, {.position = {1.34f, 0}},
                                               JumpArc::moveSpeed, 0, expected.time);
    EXPECT_EQ(state.isGround, expected.isGround) << expected.time;
    EXPECT_NEAR(state.position.x, expected.x, 0.002f) << expected.time;
    EXPECT_NEAR(state.position.y, expected.time * JumpArc::moveSpeed, 1e-4f);
  }
}

TEST_F(Authoring, WritesAStraightRoadAsAMirroredStrip) {
  const DIYLineRecord tool;
  const Vec2 path[] = {{0, 0}, {0, 2}, {0, 3}};
  const Mesh road = Meshes::Generate(tool, path, 0.5f, 0, 4, false);
  EXPECT_THAT(road.colors, ElementsAre(Field(&Color::a, 0), _, Field(&Color::a, 0.25f), _,
                                       Field(&Color::a, 0), _));
  // Two path segments give two triangles each, with indices from 1. The second texture coordinate
  // is half the distance along the path: 0, 1 and 1.5 for 0, 2 and 3.
  EXPECT_EQ(Meshes::MeshToString(road, "road"),
            "mtllib design.mtl\ng road\n"
            "v -0.5 0 0\nv 0.5 0 0\nv -0.5 2 0\nv 0.5 2 0\nv -0.5 3 0\nv 0.5 3 0\n\n"
            "vt 0 0\nvt 1 0\nvt 0 1\nvt 1 1\nvt 0 1.5\nvt 1 1.5\n\nusemtl Material_design\n"
            "f 1/1 3/3 2/2\nf 2/2 3/3 4/4\nf 3/3 5/5 4/4\nf 4/4 5/5 6/6\n");
}

TEST_F(Authoring, MakesFiniteMeshesOfDegeneratePaths) {
  const DIYLineRecord tool;
  // Paths with too few points, repeated points or a turn straight back, where a length or a corner
  // can come out as zero and a division would give nan or inf.
  const std::vector<Vec2> paths[] = {
      {}, {{0, 0}}, {{0, 0}, {1, 0}}, {{1, 1}, {1, 1}, {1, 1}}, {{0, 0}, {0, 1}, {0, 0}, {0, 0}}};
  for (const auto& path : paths) {
    for (const bool last : {false, true}) {
      for (const Mesh& mesh :
           {Meshes::Generate(tool, path, 1, -1, 0, last), Meshes::GenerateLine(path, 1, last)}) {
        EXPECT_THAT(Meshes::MeshToString(mesh, "x"), Not(ContainsRegex("nan|inf")));
        for (const Color& color : mesh.colors) EXPECT_TRUE(std::isfinite(color.a));
      }
    }
  }
}

TEST_F(Authoring, ColoursTheGuideLineByItsProgress) {
  DIYLineRecord& tool = Build({.type = Snake, .text = Taps({1, 2, 3}), .end = 4});
  auto& values = *tool.target->GetInChildren<DIYObjMeshColors>();
  values.Computer4StageLine(99);
  EXPECT_THAT(values.color_r, Each(1));
  values.Computer4StageLine(2);
  values.color_r.resize(12);
  Steps(1);
  const auto& colors = values.Owner().Get<MeshRenderer>()->GetMesh().colors;
  ASSERT_EQ(colors.size(), 16u);
  EXPECT_NEAR(colors[8].a, (8 + kGuideGap) / 16, 1e-4);
  EXPECT_EQ(colors[8].r, 1);
  EXPECT_NEAR(colors[9].r, 1 - (4 - 2 * kGuideGap) / (8 - kGuideGap), 1e-4);
  EXPECT_EQ(colors[15].r, 1);
}

}  // namespace
