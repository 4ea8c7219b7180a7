

namespace game {
namespace {

/// Slow stars that drift down behind the home page. Lengths are world units.
void BuildStarRain(Object& root) {
  root.SetLayer("UI");
  root.SetLocalPosition(Vec3(0, 0, 10));
  auto& stars = root.Add<ParticleSystem>();
  stars.sprite = Sprite::Load(kit::icon::kSparkle);
  stars.playOnEnable = stars.loop = stars.prewarm = true;
  stars.rate = 2.5f;
  stars.area = kScreenSize / kPixelsPerUnit;
  stars.direction = {255, 270};
  stars.speed = {0.04f, 0.16f};
  stars.lifetime = {5, 9};
  stars.size = {0.04f, 0.14f};
  stars.palette = {kit::kText, kit::kText, kit::kMuted, kit::kIce, kit::kGold};
  stars.colorOverLife = {
      {0, kWhite.WithAlpha(0)}, {0.3f, kWhite.WithAlpha(0.8f)}, {1, kWhite.WithAlpha(0)}};
}

/// A treasure chest for the menu's backdrop. It starts hidden.
void BuildChest(Object& root) {
  root.SetLayer("UI");
  root.SetLocalPosition(Vec3(0, 0, 10));
  root.Add<SpriteRenderer>("home_chest");
  root.SetActive(false);
}

const RegisteredTemplate kStarRain("StarRainold", BuildStarRain);
const RegisteredTemplate kChest("baoxiang", BuildChest);

}  // namespace
}  // namespace game
