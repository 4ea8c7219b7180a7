/*
 * Turns each SVG drawing under art into a PNG by running rsvg-convert in a scratch folder. The
 * build receives a name, a digest of the drawing's text and a maker that does the conversion when
 * called.
 */
#include "pack/sprites.h"

#include "pack/tool.h"

namespace pack {
namespace {

Result<std::string> Rasterize(const Source& drawing) {
  const Scratch scratch;
  if (auto written = WriteFile(scratch / "in.svg", drawing.text); !written) {
    return drawing.Fault(written.Reason());
  }
  const auto ran = RunTool({"rsvg-convert", "-o", scratch / "out.png", scratch / "in.svg"});
  if (!ran) return drawing.Fault(ran.Reason());
  return ReadFile(scratch / "out.png");
}

std::string SpriteName(const Source& drawing) {
  // Only drawings directly in art/Localization keep a folder in their name; elsewhere
  // art/ui/play.svg becomes plain "play".
  const bool localized = drawing.path.parent_path() == "art/Localization";
  return (localized ? "Localization/" : "") + drawing.path.stem().string();
}

}  // namespace

std::string RasterDigest(const Source& drawing) { return Digest({"raster 1", drawing.text}); }

Maker Rasterizer(const Build& build, const Source& drawing) {
  return build.Cached(RasterDigest(drawing), [drawing] { return Rasterize(drawing); });
}

void AddSprites(Build& build) {
  std::map<std::string, Path> taken;
  for (const Source& drawing : build.Sources("art", ".svg")) {
    const std::string name = SpriteName(drawing);
    // The first drawing keeps the name, and a later one is reported and left out.
    if (const auto [first, fresh] = taken.emplace(name, drawing.path); !fresh) {
      build.Fail(drawing.Fault("has the same name as content/" + first->second.string()).reason);
      continue;
    }
    build.Add("data/sprites/" + name + ".png", RasterDigest(drawing), Rasterizer(build, drawing));
  }
}

}  // namespace pack
