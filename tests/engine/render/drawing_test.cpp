#include <GLES3/gl3.h>

#include <climits>
#include <cstdlib>
#include <limits>
#include <span>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/light_pictures.h"
#include "engine/text/markup.h"
#include "engine/window/framebuffer.h"
#include "engine/window/gl_backend.h"
#include "engine/window/gl_window.h"
#include "engine/window/screenshot.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Drawing : public support::EngineTest {
 protected:
  void SetUp() override {
    camera = Object::Create("").Add<Camera>();
    camera->Owner().SetPosition(Vec3(0, 0, -10));
  }

  static Renderer& Disc(Vec2 at, Color color) {
    const auto paint = [color](Painter& painter, Color) { painter.FillCircle({0, 0}, 1, color); };
    auto& disc = Object::Create("").Add<ShapeRenderer>(Rect{{-1, -1}, {1, 1}}, paint);
    disc.Owner().SetPosition(at);
    return disc;
  }

  /// The colour seen at a world position, as 0xBBGGRR, while the camera is at the origin.
  static uint32_t Seen(Vec2 world) {
    const auto picture = TakeScreenshot(0.25f);
    const glm::ivec2 pixel = (kScreenSize / 2.f + world * Vec2(1, -1) * kPixelsPerUnit) / 4.f;
    return picture->Row(pixel.y)[pixel.x] & 0xffffff;
  }

  /// The most that a colour channel of one picture differs from the other's.
  static int LargestDifference(std::span<const uint32_t> one, std::span<const uint32_t> other) {
    int largest = 0;
    for (size_t i = 0; i < one.size(); ++i) {
      for (int shift = 0; shift < 24; shift += 8) {
        const int change =
            static_cast<int>(one[i] >> shift & 0xff) - static_cast<int>(other[i] >> shift & 0xff);
        largest = std::max(largest, std::abs(change));
      }
    }
    return largest;
  }

  /// A picture beneath that holds still long enough to go into the base, then a disc that moves
  /// over it, the picture made anew, and another background for a frame, which draws it and the
  /// next whole: each frame's list, drawn at a quarter of the screen's size, goes to `draw`.
  void PlayChangingFrames(const std::function<void(const DrawList&, int frame)>& draw) {
    const auto still = [](uint32_t shade) {
      const auto texture = std::make_shared<Texture>(4, 4);
      Bitmap& pixels = texture->Edit(0, 4);
      for (int i = 0; i < 16; ++i) pixels.pixels[i] = 0xff000000 | shade * (i % 5);
      return Sprite::FromTexture(texture);
    };
    auto& picture = Object::Create("").Add<SpriteRenderer>();
    picture.SetSprite(still(0x102030));
    picture.SetSize({6, 10});
    Renderer& moving = Disc({0.5f, 0.5f}, Color::Hex(0xff0000).WithAlpha(0.5f));
    Disc({0, 0}, Color::Hex(0x204080)).Owner().SetLocalScale(2.5f);
    DrawList list;
    for (int frame = 0; frame < 60; ++frame) {
      if (frame > FramePlanner::kSettledFrames + 2) {
        moving.Owner().SetPosition(Vec2(0.05f * frame, 0.3f));
      }
      if (frame == 45) picture.SetSprite(still(0x301020));
      camera->background = frame == 52 ? Color::Hex(0x302010) : kBlack;
      Loop::Draw(list, 0.25f);
      draw(list, frame);
    }
  }

  /// A quarter of the screen.
  static constexpr glm::ivec2 kSize{270, 480};

  Handle<Camera> camera;
};

TEST_F(Drawing, SortingOrderAndLayersDecideWhatIsSeen) {
  Renderer& red = Disc({1, 2}, Color::Hex(0xff0000));
  Disc({1, 2}, Color::Hex(0x00ff00));
  EXPECT_EQ(Seen({1, 2}), 0x00ff00);
  red.sortingOrder = 1;
  EXPECT_EQ(Seen({1, 2}), 0x0000ff);
  EXPECT_EQ(Seen({1, -2}), 0);
  red.Owner().SetLayer("Hidden");
  camera->cullingMask = LayerMask::Of({"Default"});
  EXPECT_EQ(Seen({1, 2}), 0x00ff00);
}

TEST_F(Drawing, WhatHasLainOutOfViewIsDrawnOnceItOrTheCameraMoves) {
  Renderer& disc = Disc({0, 50}, kWhite);
  const auto drawn = [] {
    DrawList list;
    for (int frame = 0; frame < 20; ++frame) Loop::Draw(list, 1);
    return !list.vertices.empty();
  };
  EXPECT_FALSE(drawn());
  camera->Owner().SetPosition(Vec2(0, 48));
  EXPECT_TRUE(drawn());
  disc.Owner().SetPosition(Vec2(0, 0));
  EXPECT_FALSE(drawn());
}

TEST_F(Drawing, AFrameDrawnOnlyWhereItChangedIsTheFrameDrawnWhole) {
  Disc({0, 0}, kWhite);
  Renderer& moving = Disc({1, 1}, Color::Hex(0xff0000).WithAlpha(0.5f));
  Disc({1.5f, 1}, Color::Hex(0x0000ff));
  // The first sends the atlas to the card; the second changes nothing and is retained.
  (void)TakeScreenshot(0.25f);
  (void)TakeScreenshot(0.25f);
  moving.Owner().SetPosition(Vec2(1.3f, 0.8f));
  const auto retained = TakeScreenshot(0.25f)->pixels;
  // The frames after one of another background cannot reuse the retained frame and are drawn whole.
  camera->background = kWhite;
  (void)TakeScreenshot(0.25f);
  camera->background = kBlack;
  const auto whole = TakeScreenshot(0.25f)->pixels;
  EXPECT_TRUE(retained == whole);
}

TEST_F(Drawing, WhatMovesOverAStillPictureAndBeneathAnOpaqueDiscIsRedrawnOnlyWhereItIsSeen) {
  // A picture of its own, drawn first and never changing, as a screen's background is.
  const auto backdrop = std::make_shared<Texture>(4, 4);
  Bitmap& pixels = backdrop->Edit(0, 4);
  for (int i = 0; i < 16; ++i) pixels.pixels[i] = 0xff000000 | 0x102030 * (i % 5);
  auto& picture = Object::Create("").Add<SpriteRenderer>();
  picture.SetSprite(Sprite::FromTexture(backdrop));
  picture.SetSize({6, 10});
  Renderer& moving = Disc({0.5f, 0.5f}, Color::Hex(0xff0000).WithAlpha(0.5f));
  // Drawn later, and large enough to cut what lies beneath it.
  Disc({0, 0}, Color::Hex(0x204080)).Owner().SetLocalScale(2.5f);
  (void)TakeScreenshot(0.25f);
  const std::vector<Vec2> steps = {{0.7f, 0.3f}, {0.6f, 2.2f}, {0.2f, 0.4f}};
  for (const Vec2 step : steps) {
    // A frame that changes nothing after one drawn whole is the first to be retained, and the
    // picture that stays goes into the base once it has stayed long enough.
    for (int frame = 0; frame <= FramePlanner::kSettledFrames; ++frame) (void)TakeScreenshot(0.25f);
    moving.Owner().SetPosition(step);
    const auto retained = TakeScreenshot(0.25f)->pixels;
    // Drawn whole after a frame of another background, which also empties the base.
    camera->background = kWhite;
    (void)TakeScreenshot(0.25f);
    camera->background = kBlack;
    EXPECT_TRUE(retained == TakeScreenshot(0.25f)->pixels) << step.x << ", " << step.y;
  }
}

TEST_F(Drawing, FramesReplayedOnlyAfterTheNextIsPlannedComeOutAsThoseDrawnAtOnce) {
  (void)TakeScreenshot(0.25f);  // for a context
  const Framebuffer atOnceDrawn(kSize), laterDrawn(kSize);
  GlBackend atOnce, later({.deferReplay = true});
  GlBackend::PlannedFrame* inHand = nullptr;
  Bitmap expected(0, 0);
  PlayChangingFrames([&](const DrawList& list, int frame) {
    atOnceDrawn.Bind();
    atOnce.Render(list, {0, 0}, kSize, kSize);
    later.Render(list, {0, 0}, kSize, kSize);
    // The frame before is replayed only now.
    laterDrawn.Bind();
    if (inHand) later.Replay(*inHand);
    if (frame > 0) EXPECT_TRUE(laterDrawn.Read().pixels == expected.pixels) << frame;
    expected = atOnceDrawn.Read();
    inHand = &later.Planned();
  });
}

TEST_F(Drawing, FramesRetainedTopFirstForAWindowThatKeepsItsRowsSoAreShownTheRightWayUp) {
  (void)TakeScreenshot(0.25f);
  SDL_Window* const shared = SDL_GL_GetCurrentWindow();
  const SDL_GLContext context = SDL_GL_GetCurrentContext();
  {
    const auto window = GlWindow::Open("", kSize.x, kSize.y, SDL_WINDOW_HIDDEN);
    EXPECT_TRUE(window) << window.Reason();
    const Framebuffer offscreen(kSize);
    GlBackend intoFramebuffer, intoWindow({.topFirstWindow = true});
    if (window) {
      PlayChangingFrames([&](const DrawList& list, int frame) {
        offscreen.Bind();
        intoFramebuffer.Render(list, {0, 0}, kSize, kSize);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        intoWindow.Render(list, {0, 0}, kSize, kSize);
        // The window's pixels have no alpha, and their blending rounds a step apart.
        EXPECT_LE(LargestDifference(ReadPixels(kSize).pixels, offscreen.Read().pixels), 1) << frame;
      });
    }
  }
  SDL_GL_MakeCurrent(shared, context);
}

TEST_F(Drawing, AWindowALittleLargerThanTheScreenIsBlackBesideItWhetherAFrameIsRetainedOrNot) {
  (void)TakeScreenshot(0.25f);
  camera->background = Color::Hex(0x204060);
  Disc({0, 0}, kWhite);
  // A pixel wider or taller, which the letterbox fits the screen to with no corner.
  for (const glm::ivec2 window : {kSize + glm::ivec2(1, 0), kSize + glm::ivec2(0, 1)}) {
    const Framebuffer target(window);
    GlBackend backend;
    DrawList list;
    // Drawn whole, then into the retained frame, then shown from it.
    for (int frame = 0; frame < 3; ++frame) {
      // What the window held before.
      glClearColor(1, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      Loop::Draw(list, 0.25f);
      backend.Render(list, {0, 0}, kSize, window);
      const Bitmap seen = target.Read();
      const auto spare = [&](int x, int y) {
        return x >= kSize.x || seen.height - 1 - y >= kSize.y;
      };
      int wrong = 0;
      for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) wrong += spare(x, y) && seen.Row(y)[x] != 0xff000000;
      }
      EXPECT_EQ(wrong, 0) << window.x << "×" << window.y << ", frame " << frame;
      EXPECT_EQ(seen.Row(seen.height - 1)[0] & 0xffffff, 0x604020);
    }
  }
}

TEST_F(Drawing, AGlowBeneathAnOpaqueFillIsLeftOutOnlyWhereTheFillHidesIt) {
  struct Case {
    Rect rect;
    float radius, spread;
    /// Which way the glow is cast, as a shadow is.
    Vec2 cast;
  };
  const Case cases[] = {
      {{{-1.5f, -0.5f}, {1.5f, 0.5f}}, 0.5f, 0.2f, {0, 0}},
      {{{-1.5f, -0.5f}, {1.5f, 0.5f}}, 0.2f, 0.3f, {0, -0.08f}},
      // Thinner than the glow is deep, so that its outlines inside meet in the middle.
      {{{-0.6f, -0.12f}, {0.6f, 0.12f}}, 0.12f, 0.3f, {0.05f, 0}},
      {{{-1, -1}, {1, 1}}, 0, 0.25f, {0, 0}},
  };
  for (const Case& each : cases) {
    float coveredFrom = std::numeric_limits<float>::infinity();
    const auto paint = [&](Painter& painter, Color) {
      const float shift = glm::length(each.cast);
      painter.Glow(each.rect.Moved(each.cast).Grown(-shift / 2), each.radius, each.spread,
                   Color::Hex(0xffa040).WithAlpha(0.8f), coveredFrom);
      painter.FillRounded(each.rect, each.radius,
                          Paint(Color::Hex(0x2040a0), Color::Hex(0x40d080), {0, 0}, {1, 1}));
    };
    Object& shape = Object::Create("").Add<ShapeRenderer>(each.rect.Grown(1), paint).Owner();
    const auto drawn = [] {
      DrawList list;
      Loop::Draw(list, 0.5f);
      return std::pair(TakeScreenshot(0.5f)->pixels, list.indices.size());
    };
    const auto [whole, allTriangles] = drawn();
    coveredFrom = glm::length(each.cast) / 2;
    const auto [seen, fewerTriangles] = drawn();
    // A rectangle's pixels that the rasteriser fills by its fast path are blended a step apart.
    EXPECT_LE(LargestDifference(seen, whole), 1) << each.radius << ", " << each.spread;
    EXPECT_LT(fewerTriangles, allTriangles) << each.radius << ", " << each.spread;
    shape.DestroyNow();
  }
}

TEST_F(Drawing, WhatIsDrawnAroundAnOpaqueDiscIsBlendedInOrderOnEverySide) {
  Disc({0, 0}, kWhite).Owner().SetLocalScale(3);
  Disc({0, 0}, Color::Hex(0xff0000).WithAlpha(0.5f)).Owner().SetLocalScale(2.5f);
  // Drawn last, and large enough that the two beneath are drawn in parts around it.
  Disc({0, 0}, Color::Hex(0x0000ff));
  const auto near = [](uint32_t seen, uint32_t meant) {
    for (int shift = 0; shift < 24; shift += 8) {
      if (std::abs(int(seen >> shift & 0xff) - int(meant >> shift & 0xff)) > 1) return false;
    }
    return true;
  };
  for (const Vec2 side : {Vec2(0, 1.8f), Vec2(0, -1.8f), Vec2(-1.8f, 0), Vec2(1.8f, 0)}) {
    EXPECT_PRED2(near, Seen(side), 0x8080ff) << side.x << ", " << side.y;
    EXPECT_EQ(Seen(side * 1.5f), 0xffffff) << side.x << ", " << side.y;
  }
  EXPECT_EQ(Seen({0, 0}), 0xff0000);
}

TEST_F(Drawing, ACutOffMeshEndsAtItsProgress) {
  auto& strip = Object::Create("").Add<MeshRenderer>();
  const Color start = kWhite.WithAlpha(0);
  strip.SetMesh({.vertices = {{-1, -4, 0}, {1, -4, 0}, {-1, 4, 0}, {1, 4, 0}},
                 .colors = {start, start, kWhite, kWhite},
                 .triangles = {0, 1, 2, 1, 3, 2, 1, 2, 99}});
  strip.material = std::make_shared<Material>(Material{Material::Shading::Cutoff, kWhite, 0.75f});
  EXPECT_EQ(Seen({0, 1.9f}), 0);
  EXPECT_EQ(Seen({0, 2.1f}), 0xffffff);
}

TEST_F(Drawing, ALightThatHoldsStillIsDrawnFromAPictureThatLooksAsItsRingsDid) {
  Disc({0, 0}, Color::Hex(0x3050a0)).Owner().SetLocalScale(4);
  // Enough of them to be pictured at once, apart as a rim's bulbs are, and one more a whole
  // number of window pixels below the first, which the same picture draws in its own place.
  const auto paint = [](Painter& painter, Color) {
    for (int light = 0; light < LightPictures::kLeastPicturedAtOnce; ++light) {
      const Vec2 place{-1.625f + 1.0703125f * static_cast<float>(light / 2),
                       light % 2 ? 0.5703125f : -0.5625f};
      painter.Light(place, 0.4f, Color::Hex(0xffe0b0, 0.6f));
    }
    painter.Light({-1.625f, -1.5625f}, 0.4f, Color::Hex(0xffe0b0, 0.6f));
  };
  Object& light = Object::Create("");
  light.Add<ShapeRenderer>(Rect{{-2.1f, -2.1f}, {2.1f, 1.1f}}, paint);
  const auto vertices = [] {
    DrawList list;
    Loop::Draw(list, 0.25f);
    return list.vertices.size();
  };
  // One that moves every frame keeps its rings.
  std::vector<size_t> moving;
  for (int frame = 0; frame < 4; ++frame) {
    light.SetPosition(Vec2(0.3f + 0.013f * frame, -0.21f));
    moving.push_back(vertices());
  }
  EXPECT_EQ(moving, std::vector(4, moving.front()));

  // Between window pixels, where each of its pixels is a share of several triangles; in binary
  // fractions, so that the lights a whole number of pixels apart are so exactly.
  light.SetPosition(Vec2(0.359375f, -0.203125f));
  const auto rings = TakeScreenshot(0.25f)->pixels;
  for (int frame = 0; frame <= LightPictures::kStillFrames; ++frame) (void)vertices();
  const auto pictured = TakeScreenshot(0.25f)->pixels;
  EXPECT_LT(vertices(), moving.front() - 200 * LightPictures::kLeastPicturedAtOnce);
  // The rasteriser blends the faintest edge of either a step apart from the true colour.
  EXPECT_LE(LargestDifference(pictured, rings), 2);
  // It lies in sight, brighter than the disc beneath.
  EXPECT_GT(Seen({0.359375f - 1.625f, -0.203125f + 0.5703125f}) & 0xff, 0xa0u);
  EXPECT_GT(Seen({0.359375f - 1.625f, -0.203125f - 1.5625f}) & 0xff, 0xa0u);

  // One alone keeps its rings, however long it holds still.
  light.SetActive(false);
  const auto one = [](Painter& painter, Color) { painter.Light({0, 0}, 0.5f, kWhite); };
  Object::Create("").Add<ShapeRenderer>(Rect{{-1, -1}, {1, 1}}, one);
  const size_t alone = vertices();
  for (int frame = 0; frame <= 2 * LightPictures::kStillFrames; ++frame) (void)vertices();
  EXPECT_EQ(vertices(), alone);
}

TEST_F(Drawing, PicturesOutliveAFullAtlas) {
  Object::Create("").Add<SpriteRenderer>("soft_dot").SetSize({4, 4});
  const auto words = [](Painter& painter, Color) {
    TextLayout("Full", TextStyle{.size = 1.5f}).Draw(painter, {-2, -2}, kWhite);
  };
  Object::Create("").Add<ShapeRenderer>(Rect{{-2, -4}, {2, -2}}, words);
  const auto before = TakeScreenshot(0.25f)->pixels;
  // Elsewhere in a texture, a picture may be filtered a step of one channel differently.
  const auto alike = [&before] {
    const auto now = TakeScreenshot(0.25f)->pixels;
    for (size_t i = 0; i < now.size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int change = static_cast<int>((now[i] >> shift & 0xff) - (before[i] >> shift & 0xff));
        if (std::abs(change) > 1) return false;
      }
    }
    return true;
  };
  const std::shared_ptr<Texture> full = Atlas::Instance().White().texture;
  const int generation = Atlas::Instance().Generation();
  while (Atlas::Instance().Generation() == generation) Atlas::Instance().Add(Bitmap(500, 500));
  EXPECT_NE(Seen({0, 0}), 0);
  EXPECT_TRUE(alike());
  // Readying pages between frames, however often, lets the full texture be.
  for (int i = 0; i < 3; ++i) Loop::Prepare(Object::Create("Page"));
  EXPECT_NE(full->Pixels().width, 0);

  // What is still drawn moves into the new texture, so the full one can go.
  DrawList list;
  Loop::Draw(list, 0.25f);
  for (const auto& batch : list.batches) EXPECT_NE(batch.texture, full);
  for (int frame = 0; frame < 120; ++frame) Loop::Draw(list, 0.25f);
  EXPECT_EQ(full->Pixels().width, 0);
  EXPECT_TRUE(alike());

  // Once the card has made room for the next texture ahead, its pictures are sent as they come.
  while (!Atlas::Instance().Next()) {
    Atlas::Instance().Add(Bitmap(500, 500));
    EXPECT_TRUE(alike());
  }
  const std::shared_ptr<Texture> readied = Atlas::Instance().Next();
  while (Atlas::Instance().White().texture != readied) Atlas::Instance().Add(Bitmap(500, 500));
  for (int frame = 0; frame < 3; ++frame) Loop::Draw(list, 0.25f);
  for (const auto& batch : list.batches) EXPECT_EQ(batch.texture, readied);
  EXPECT_TRUE(alike());
}

TEST_F(Drawing, APictureDecodedAtOnceLooksTheSameAtEverySizeAndAfterAFullAtlas) {
  const std::string png = *ReadFile(Assets::Folder() / "sprites/logo_mark.png");
  const SpriteRef lazy = Sprite::FromPng("lazy", png), decoded = Sprite::Decoded("decoded", png);
  ASSERT_TRUE(decoded);
  EXPECT_FALSE(Sprite::Decoded("broken", png.substr(0, 100)));
  auto& picture = Object::Create("").Add<SpriteRenderer>();
  const auto shot = [&](const SpriteRef& sprite) {
    picture.SetSprite(sprite);
    return TakeScreenshot(0.25f)->pixels;
  };
  // From the full picture, which is not kept, down to the smallest copy.
  Bitmap::Pixels previous;
  for (const float size : {60.f, 8.f, 2.f, 0.3f}) {
    picture.SetSize({size, size});
    const auto expected = shot(lazy);
    EXPECT_NE(expected, std::exchange(previous, expected)) << size;
    EXPECT_EQ(shot(decoded), expected) << size;
    const int generation = Atlas::Instance().Generation();
    while (Atlas::Instance().Generation() == generation) Atlas::Instance().Add(Bitmap(500, 500));
    EXPECT_EQ(shot(decoded), expected) << size;
  }
}

TEST_F(Drawing, AReadiedPageHasNothingLeftToAddToTheAtlasWhenShown) {
  Object& canvas = Object::Create("Canvas");
  canvas.Add<Canvas>();
  Object& page = canvas.AddChild("Page");
  page.SetActive(false);
  const auto picture = [&](const char* name) -> Image& {
    auto& rect = RectTransform::Of(page.AddChild(name));
    rect.SetSize({200, 200});
    rect.SetAnchoredPosition({5000, 0});
    auto& image = rect.Owner().Add<Image>();
    image.sprite = Sprite::Load(name);
    return image;
  };
  Image& readied = picture("icon_lock");
  auto& title = RectTransform::Of(page.AddChild("Title"));
  title.SetSize({600, 100});
  Text& label = title.Owner().Add<Text>();
  label.SetFontSize(70);
  // Out with what other drawings left in the atlas.
  const int generation = Atlas::Instance().Generation();
  while (Atlas::Instance().Generation() == generation) Atlas::Instance().Add(Bitmap(500, 500));
  DrawList list;
  const auto added = [&] {
    Atlas::Instance().White().texture->TakeChangedRows();
    page.SetActive(true);
    Loop::Draw(list, 1);
    const auto [top, bottom] = Atlas::Instance().White().texture->TakeChangedRows();
    page.SetActive(false);
    return bottom > top;
  };
  Loop::Draw(list, 1);
  Loop::Prepare(page);
  readied.Owner().Get<RectTransform>()->SetAnchoredPosition({0, 0});
  EXPECT_FALSE(added());
  picture("icon_heart").Owner().Get<RectTransform>()->SetAnchoredPosition({0, 0});
  EXPECT_TRUE(added());

  // A label readied for the texts that it is yet to show.
  Loop::PrepareGlyphs(label, "Qbjkz 7");
  label.SetText("jQ zk7b");
  EXPECT_FALSE(added());
  label.SetText("jQ zk7b8");
  EXPECT_TRUE(added());
}

TEST_F(Drawing, APictureCannotHideItsSizeBehindAnotherChunk) {
  const std::string png = *ReadFile(Assets::Folder() / "sprites/logo_mark.png");
  EXPECT_TRUE(Bitmap::DecodePng(png));
  const std::string decoy(
      "\0\0\0\x08"
      "faKe"
      "\0\0\0\1\0\0\0\1"
      "crc!",
      20);
  EXPECT_FALSE(Bitmap::DecodePng(std::string(png).insert(8, decoy)));
}

/// Each script in the forms of its own language. With `ORVANTA_SHOTS` naming a folder, the lines
/// are also saved there as `scripts.png`, each drawn while its language was set.
TEST_F(Drawing, EveryScriptHasItsGlyphsWrapsAndDraws) {
  const std::pair<const char*, const char*> lines[] = {
      {"en", "Score 123 points"},   {"ru", "Счёт 123 очка"},     {"vi", "Điểm số 123 của bạn"},
      {"zh-CN", "你的得分是123分"}, {"ja", "スコアは123点です"}, {"ko", "점수는 123점"},
      {"th", "คะแนนของคุณคือ123"},    {"ar", "نتيجتك 123 نقطة"},   {"ar", "نتيجتك ١٢٣ نقطة"}};
  constexpr float kBand = 200;
  Object& root = Object::Create("Root");
  root.Add<Canvas>();
  for (size_t i = 0; i < std::size(lines); ++i) {
    auto& rect = RectTransform::Of(root.AddChild("Line"));
    rect.SetSize({1000, kBand});
    rect.SetAnchoredPosition({0, kScreenSize.y / 2 - kBand * (static_cast<float>(i) + 0.5f)});
    auto& text = rect.Owner().Add<Text>();
    text.SetText(lines[i].second);
    text.SetFontSize(80);
  }

  Bitmap picture(1080, 1920);
  for (size_t i = 0; i < std::size(lines); ++i) {
    const auto [language, text] = lines[i];
    TextLayout::SetLanguage(language);
    const TextLayout line(text, {});
    EXPECT_FALSE(line.HasMissingGlyphs()) << text;
    const TextLayout wrapped(text, {}, line.Size().x * 0.8f);
    EXPECT_EQ(wrapped.LineCount(), 2) << text;
    EXPECT_LE(wrapped.Size().x, line.Size().x * 0.8f) << text;

    Loop::Step(1 / 60.0);
    const auto shot = TakeScreenshot();
    ASSERT_TRUE(shot) << shot.Reason();
    const int top = static_cast<int>(kBand * i), bottom = static_cast<int>(kBand * (i + 1));
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
      std::copy(shot->Row(y), shot->Row(y + 1), picture.Row(y));
      ink += static_cast<int>(std::count_if(shot->Row(y), shot->Row(y + 1),
                                            [](uint32_t pixel) { return pixel & 0x80'80'80; }));
    }
    EXPECT_GT(ink, 1000) << text;
  }
  TextLayout::SetLanguage("en");
  EXPECT_TRUE(TextLayout("\U0010fffd", {}).HasMissingGlyphs());
  if (const char* shots = std::getenv("ORVANTA_SHOTS")) {
    create_directories(Path(shots));
    EXPECT_TRUE(picture.SavePng(Path(shots) / "scripts.png"));
  }
}

/// A wrapped paragraph in a right-to-left language starts each line at the right, and what ends
/// its sentence (here a red "!") sits at the left end. Elsewhere lines stay where they were.
TEST_F(Drawing, ArabicParagraphsReadFromTheRight) {
  constexpr std::string_view kArabic = "شاهد إعلانا قصيرا لتربح ماسا أكثر قبل أن تغادر";
  constexpr std::string_view kEnglish = "Watch a short ad for more diamonds before you go";
  struct Case {
    const char* language;
    std::string text;
    TextAlign align;
    /// How much of the last line's room to spare lies to its left: 0 flush left, 1 flush right.
    float slackOnLeft;
    bool markOnLeft;
  };
  const Case cases[] = {
      {"ar", std::string(kArabic), TextAlign::Left, 1, true},
      {"ar", std::string(kArabic), TextAlign::Centre, 0.5f, true},
      {"ar", std::string(kArabic), TextAlign::Right, 1, true},
      // Led by a name in Latin letters, it is still an Arabic sentence.
      {"ar", fmt::format("Orvanta: {}", kArabic), TextAlign::Left, 1, true},
      // An Arabic paragraph in a left-to-right language keeps its absolute alignment.
      {"en", std::string(kArabic), TextAlign::Left, 0, true},
      {"en", std::string(kEnglish), TextAlign::Left, 0, false},
      {"ar", std::string(kEnglish), TextAlign::Left, 0, false},
      {"de", std::string(kEnglish), TextAlign::Right, 1, false},
  };
  constexpr float kSize = 40, kPitch = 1.25f * kSize, kHeight = 600;
  constexpr int kTop = static_cast<int>(kScreenSize.y - kHeight) / 2;
  // The ink of each kind in one line: [left, right) in screen pixels.
  struct Ink {
    int left = INT_MAX, right = INT_MIN;
    int Width() const { return right - left; }
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", test.language, test.text, static_cast<int>(test.align)));
    TextLayout::SetLanguage(test.language);
    Object& root = Object::Create("Root");
    root.Add<Canvas>();
    auto& text = root.AddChild("Paragraph").Add<Text>();
    text.vertical = Text::Vertical::Top;
    text.SetFontSize(kSize);
    text.SetAlign(test.align);
    text.SetText(test.text + "<color=#ff0000>!</color>");
    // Two lines, the second clearly shorter.
    const float width = std::round(TextLayout(text.GetText(), text.Style()).Size().x * 0.7f);
    text.GetRect().SetSize({width, kHeight});
    Loop::Step(1 / 60.0);
    const auto shot = TakeScreenshot();
    ASSERT_TRUE(shot) << shot.Reason();

    const int lines = TextLayout(text.GetText(), text.Style(), width).LineCount();
    ASSERT_GE(lines, 2);
    const auto inkOfLine = [&](int line, bool red) {
      Ink ink;
      // The middle of the line, clear of the lines above and below.
      const int top = kTop + static_cast<int>(kPitch * line);
      for (int y = top + static_cast<int>(kSize / 4); y < top + static_cast<int>(kSize); ++y) {
        for (int x = 0; x < shot->width; ++x) {
          const uint32_t pixel = shot->Row(y)[x];
          const bool lit = red ? (pixel & 0xff) > 0x80 && (pixel >> 8 & 0xff) < 0x40
                               : (pixel >> 8 & 0xff) > 0x80;
          if (lit) ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x + 1);
        }
      }
      return ink;
    };
    const Ink first = inkOfLine(0, false), letters = inkOfLine(lines - 1, false);
    const Ink mark = inkOfLine(lines - 1, true);
    const Ink last{std::min(letters.left, mark.left), std::max(letters.right, mark.right)};
    const float slack = static_cast<float>(first.Width() - last.Width());
    ASSERT_GT(slack, 12) << "the last line is too long to show its alignment";
    EXPECT_NEAR(last.left - first.left, test.slackOnLeft * slack, 4);
    EXPECT_EQ(mark.right <= letters.left, test.markOnLeft);
    EXPECT_EQ(mark.left >= letters.right, !test.markOnLeft);
    root.DestroyNow();
  }
  TextLayout::SetLanguage("en");
}

TEST_F(Drawing, OnlyWellFormedColourTagsLeaveTheText) {
  const MarkedText text("a<color=#ff0000>b</color>c</color><color=#12>");
  EXPECT_EQ(text.plain, "abc</color><color=#12>");
  EXPECT_EQ(text.ColorAt(1), Color::Hex(0xff0000));
  EXPECT_FALSE(text.ColorAt(0) || text.ColorAt(2));
}

}  // namespace
}  // namespace engine
