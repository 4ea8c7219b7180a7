/*
 * Turns a time-point text into a stage section, prints a summary of it and, on request, writes its
 * mesh or opens it in a window. The parsed flags fill one AuthorOptions, which BuildAndWrite
 * completes with the text and with the end that the built section has. Author shuts the loop down
 * after that build, and only then may Play launch a window with the completed order. A failed
 * build travels up as a Result and ends as one line on standard error with status 1.
 */
#include "app/author.h"

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "game/stage/stage_controller.h"
#include "game/tools/authoring/diy_line_record.h"
#include "game/tools/authoring/diy_snake_path_mesh_window.h"
#include "game/tools/authoring/section_preview.h"
#include "game/tools/authoring/time_point_text.h"

namespace app {
namespace {

using namespace game;

/// Unlike `CLI::Range`, this refuses "nan".
CLI::Validator NumberWithin(float low, float high) {
  // Both comparisons are false for nan, so it gets the message, as does a text that gives no
  // value. An empty string tells CLI11 that the value passed. The limits are captured by copy
  // because the check runs after this function has returned.
  const auto check = [=](const std::string& text) {
    const auto value = ParseFloat(text);
    if (value && low <= *value && *value <= high) return std::string();
    return fmt::format("expected a number from {} to {}", low, high);
  };
  return {check, ""};
}

void PrintSummary(const AuthoredSection& section) {
  const DIYLineRecord& tool = *section.tool;
  const StageController& controller = *tool.stageController;
  // A tap at exactly the end time is left out: with an end of 12 s, taps at 11.9 and 12 count as
  // one.
  const auto taps = std::ranges::count_if(controller.inputTimePoints,
                                          [&](float time) { return time < tool.endTime; });
  // The triangles are a flat list of indices, three for each, so 36 indices are reported as 12
  // triangles.
  fmt::print("{} s to {} s: {} taps, {} revive points, {} diamonds; {} vertices, {} triangles\n",
             tool.startTime, tool.endTime, taps, controller.reviveTimePoints.size(),
             controller.diamonds.size(), section.path.vertices.size(),
             section.path.triangles.size() / 3);
  // Standard output is buffered in blocks when it is not a terminal. Without the flush, a reader
  // on a pipe could wait for this line until the window closes.
  std::fflush(stdout);
}

/// Completes the order with its text and its end.
Result<> BuildAndWrite(AuthorOptions& options) {
  const Result<std::string> text = ReadFile(options.textFile);
  if (!text) return Failure{text.Reason()};
  if (!options.song.empty()) {
    // The clip is dropped at once: it is opened only so that an unusable song is refused here,
    // before anything is built or written. Play hands on the path, not this clip.
    if (const auto song = AudioClip::FromFile(options.song); !song) return Failure{song.Reason()};
  }
  options.order.text = *text;
  const Result<AuthoredSection> section = BuildSection(options.order);
  if (!section) return Failure{section.Reason()};
  // Play passes this same order on, so the preview gets the end that the build settled on even
  // when no --end was given.
  options.order.end = section->tool->endTime;

  if (!options.objFile.empty()) {
    // Reached only after a successful build, so a text that fails leaves an existing mesh file as
    // it was.
    const Result<> written = WriteFile(std::filesystem::absolute(options.objFile),
                                       DIYSnakePathMeshWindow::MeshToString(section->path, "path"));
    if (!written) return written;
  }
  PrintSummary(*section);
  return {};
}

int Refuse(const std::string& reason) {
  fmt::print(stderr, "orvanta-author: {}\n", reason);
  return 1;
}

/// On a profile of its own, which goes away with the window.
int Play(const AuthorOptions& options) {
  std::error_code error;
  // mkdtemp replaces the six X's in place, so `folder` holds the real name afterwards. It is not
  // called when the temporary folder itself could not be found.
  std::string folder = std::filesystem::temp_directory_path(error) / "orvanta-author-XXXXXX";
  if (error || !mkdtemp(folder.data())) return Refuse("cannot make a temporary folder");
  // Capturing by reference is sound because Launch returns only after the window has closed. With
  // `contained` set, the services folder defaults to one inside `data`, so it goes away with the
  // profile.
  const int status = Launch({.data = folder, .contained = true}, [&options] {
    StartGame();
    Object::Create("SectionPreview")
        .Add<SectionPreview>(options.order, options.song,
                             options.songStart.value_or(options.order.offset));
  });
  // Must wait for Launch to return, as its services keep the store in this folder open until then.
  // Passing `error` keeps a failed removal from throwing, and the exit status stays that of the
  // run.
  std::filesystem::remove_all(folder, error);
  return status;
}

}  // namespace

void AddAuthorFlags(CLI::App& commandLine, AuthorOptions& options) {
  // Static because the --type callback looks names up here during parsing, when this function has
  // already returned. IsMember refuses unknown names first, so `at` finds its key.
  static const std::map<std::string, SectionType> kTypes{
      {"line", SectionType::Line}, {"snake", SectionType::Snake}, {"jump", SectionType::Jump}};
  const auto seconds = NumberWithin(-kLongestAuthoredSeconds, kLongestAuthoredSeconds);
  const auto moment = NumberWithin(0, kLongestAuthoredSeconds);
  SectionOrder& order = options.order;

  commandLine.add_option("text", options.textFile, "The time-point text")->required();
  commandLine
      .add_option_function<std::string>(
          "--type", [&order](const std::string& name) { order.type = kTypes.at(name); },
          "The kind of section; a line unless given")
      ->check(CLI::IsMember(kTypes));
  commandLine.add_option("--offset", order.offset, "Seconds added to every time")->check(seconds);
  commandLine.add_option("--start", order.start, "The window's start; 0")->check(moment);
  commandLine.add_option("--end", order.end, "The window's end; 1.5 s after the last point")
      ->check(moment);
  commandLine.add_option("--merge", order.mergeDis, "The length of a line's targets; 1.5")
      ->check(NumberWithin(0.1f, 10));
  commandLine.add_flag_callback(
      "--not-first", [&order] { order.first = false; }, "Another section comes before");
  commandLine.add_flag_callback(
      "--not-last", [&order] { order.last = false; }, "Another section follows, behind a door");
  commandLine.add_option("--obj", options.objFile, "Writes the path mesh to this file");
  commandLine.add_flag("--play", options.play, "Opens the section in a window");
  commandLine.add_option("--song", options.song, "An Ogg, MP3 or WAV file to play it to");
  // An optional, so that a given 0 differs from no flag at all: with an offset of 2.5, leaving the
  // flag out starts the song at 2.5 and "--song-start 0" at 0.
  commandLine.add_option("--song-start", options.songStart, "When the song starts; at the offset")
      ->check(seconds);
}

int Author(AuthorOptions options) {
  const Result<> built = BuildAndWrite(options);
  // Runs whether or not the build worked. By now BuildAndWrite has let go of its section, and Play
  // has not yet launched the game.
  Loop::Shutdown();
  if (!built) return Refuse(built.Reason());
  return options.play ? Play(options) : 0;
}

}  // namespace app
