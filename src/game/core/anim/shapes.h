#pragma once

#include "game/prelude.h"

namespace game {

/// Draws y = a x² + b x + c from `l` to `r` with its line renderer, in `count` segments.
class Parabola final : public Component {
 public:
  float a = 0, b = 0, c = 0;
  float l = 0, r = 0;
  int count = 0;

 private:
  void Update() override;
};

/// Gives its mesh a fixed alpha, and perhaps a red, for each vertex.
class ObjMeshColors final : public Component {
 public:
  bool a_override = true;
  std::vector<float> a;
  bool r_override = false;
  std::vector<float> color_r;

  std::vector<Color> Colors() const;

 private:
  void OnStart() override;
};

}  // namespace game
