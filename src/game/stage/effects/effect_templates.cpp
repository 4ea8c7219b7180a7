/*
 * Builds the stage's effects in code and registers each builder under a template name. A builder
 * hangs texts, shapes or particle systems on the root and adds the component that plays them, with
 * its curves and timings. Components derived from ParkedBurst collect the particle systems from
 * their object by themselves, while LineStageBoomEffect and ComboEffects are handed theirs in ps.
 */
#include "game/core/pool/audio_source_pool_able.h"
#include "game/stage/draw_order.h"
#include "game/stage/effects/bursts.h"
#include "game/stage/effects/combo_effects.h"
#include "game/stage/effects/hints.h"
#include "game/stage/effects/particles.h"

namespace game {
namespace {

constexpr Color kWarm = Color::Hex(0xffd98a);
constexpr Color kCream = Color::Hex(0xfff3c9);
constexpr Color kBlush = Color::Hex(0xffc2dc);

TextMesh& AddText(Object& object, float size, TextAlign align) {
  auto& text = object.Add<TextMesh>();
  text.SetStyle({.size = size, .align = align});
  // kHint is above kHitEffect, so the ripple's rings do not cover the words.
  text.sortingOrder = draw_order::kHint;
  return text;
}

void BuildMissText(Object& root) {
  AddText(root, 84, TextAlign::Centre);
  root.Add<GotScoreHit>();
}

void BuildPerfectHint(Object& root) {
  auto& hint = root.Add<NewPerfectHint>();
  hint.target = root.AddChild("Target");
  // Low enough that the figure never runs through the words.
  hint.target->SetLocalPosition(Vec2(0, -1.45f));
  hint.sr = AddText(hint.target->AddChild("Word"), 66, TextAlign::Left);
  hint.textMesh = AddText(hint.target->AddChild("Combo"), 66, TextAlign::Left);
  hint.time = 0.6f;
  // OutBack overshoots before it settles at full size, so the words pop in.
  hint.scaleCurve = {{0, 0.6f}, {0.16f, 1, ease::OutBack}};
  // The words stay cream up to 0.55 on the curve and are clear at 1.
  hint.color = {{0.55f, kCream}, {1, kCream.WithAlpha(0)}};
}

void AddPerfectBurst(Object& root, Color color, int sparks) {
  AddFlash(root, color.Faded(0.7f), 2, 0.25f);
  AddRing(root, color, 1.5f, 0.55f);
  // The outer ring's curve is white from half strength to nothing: it holds a fade, not a hue.
  AddRing(root, color, 2.3f, 0.55f).colorOverLife = {{0, kWhite.WithAlpha(0.5f)},
                                                     {1, kWhite.WithAlpha(0)}};
  AddSparks(root, color, sparks, 1.3f, 0.7f);
}

void BuildPerfectBurst(Object& root) {
  AddPerfectBurst(root, kWarm, 18);
  // ParkedBurst::OnCreate gathers the particle systems that it finds, so they must be on the
  // object before it runs.
  root.Add<NewHitLineEffect>();
}

void BuildEndlessBurst(Object& root) {
  // White, because HitLineEffect::PlayEffect gives the systems the bar's colour at each play.
  AddPerfectBurst(root, kWhite, 28);
  root.Add<HitLineEffect>();
}

/// It is turned so that its 45 degrees point the way that the figure was sprinting.
void BuildHitBurst(Object& root) {
  AddRing(root, kWhite, 1, 0.35f);
  auto& sparks = AddSparks(root, kWhite, 8, 1, 0.45f);
  // The range is centred on those 45 degrees, with 40 to either side.
  sparks.direction = {5, 85};
  sparks.size = {0.08f, 0.18f};
  root.Add<HitLineEffect>();
}

void BuildRipple(Object& root, Color color, int sparks) {
  auto& ripple = root.Add<SnakeTouchAnim>();
  // The rings get a child of their own, handed over as the target, while the sparks stay on the
  // root.
  ripple.target = root.AddChild("Rings");
  ripple.sr =
      ripple.target->Add<ShapeRenderer>(Rect::Around({}, {2, 2}), [](Painter& painter, Color tint) {
        painter.Arc({}, 0.68f, 0.04f, 0, 360, tint);
        painter.Arc({}, 1, 0.018f, 0, 360, tint.Faded(0.45f));
      });
  ripple.sr->sortingOrder = draw_order::kHitEffect;
  ripple.time = 0.65f;
  ripple.scale = 1.1f;
  ripple.scaleCurve = {{0, 0.25f}, {1, 1, ease::OutCubic}};
  ripple.color = {{0, color}, {1, color.WithAlpha(0)}};
  // The sparks are given the ripple's own time, so a change to that 0.65 reaches both.
  ripple.sparks = AddSparks(root, color, sparks, 1.2f, ripple.time);
}

void BuildPickUp(Object& root) {
  AddFlash(root, kCream.Faded(0.8f), 1.4f, 0.3f);
  AddSparks(root, kWhite, 12, 0.8f, 0.55f).palette = {kWhite, kit::kIce, kit::kGold};
  root.Add<CrownAndDiamondEatEffect>();
}

void BuildBoom(Object& root) {
  auto& shards = AddSparks(root, kWhite, 36, 2.2f, 0.9f);
  shards.palette = {kWhite, kWarm, kit::kRose};
  shards.size = {0.12f, 0.34f};
  shards.spin = {-240, 240};
  shards.gravity = {0, -2.5f};
  // The shards must stay first: LineStageBoomEffect::Update recycles the object as soon as the
  // first system stops, and their 0.9 is the longest of the four times.
  root.Add<LineStageBoomEffect>().ps = {shards, AddFlash(root, kit::kRose, 3.4f, 0.4f),
                                        AddRing(root, kit::kRose, 3, 0.55f),
                                        AddRing(root, kWhite, 1.7f, 0.4f)};
}

void BuildComboEffects(Object& root) {
  root.SetLocalPosition(Vec3(0, 1.8f, 10));
  auto& effects = root.Add<ComboEffects>();
  Object& word = root.AddChild("Word");
  auto& text = AddText(word, kit::kTitle, TextAlign::Centre);
  for (int level = 0; level < 5; ++level) {
    // The levels get 0, 8, 16, 24 and 32 sparks. The empty system at level 0 is never played, but
    // it keeps the index in ps equal to the level that Show computes.
    effects.ps.push_back(AddSparks(root, kWarm, 8 * level, 1.4f, 0.8f));
  }
  // Show picks by the manager's nextStageColorIndex, so the order has to follow the themes: 0 is
  // kWarm and 6 is kGold.
  effects.colors = {kWarm, kit::kIce, kBlush, kit::kMint, kCream, kWhite, kit::kGold};
  // Show plays the clip by this name. The word grows from half to full size by 0.2 s, stays solid
  // until 0.6 s and has faded out at 0.9 s, the clip's end. The lambda keeps a reference to the
  // text, which must therefore live as long as the Animator.
  root.Add<Animator>()
      .Define("ComboEffectsAnim", 0.9f)
      .Scale(word, {{0, 0.5f}, {0.2f, 1, ease::OutBack}})
      .Drive({{0.6f, 1}, {0.9f, 0}}, [&text](float alpha) { text.color = kCream.Faded(alpha); });
}

// The Endless entries reuse SnakeTouchAnim and HitLineEffect with more sparks: 26 for 16, and 28
// for 8.
const RegisteredTemplate kTemplates[] = {
    {"pfb_AudioSourcePoolAble", [](Object& root) { root.Add<AudioSourcePoolAble>(); }},
    {"pfb_GotScoreHit", BuildMissText},
    {"pfb_NewPerfectHint", BuildPerfectHint},
    {"pfb_NewHitLinePrefectEffect", BuildPerfectBurst},
    {"pfb_HitLinePrefectEffectEndless", BuildEndlessBurst},
    {"pfb_HitLineEffect", BuildHitBurst},
    {"pfb_SnakeTouchAnim", [](Object& root) { BuildRipple(root, kBlush, 16); }},
    {"pfb_SnakeTouchAnimEndless", [](Object& root) { BuildRipple(root, kWarm, 26); }},
    {"pfb_EatCrownAndDiamondEffect", BuildPickUp},
    {"pfb_LineStageBoomEffect", BuildBoom},
    {"pfb_ComboEffects", BuildComboEffects},
};

}  // namespace

}  // namespace game
