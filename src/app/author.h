#pragma once

#include "engine/base/files.h"
#include "game/tools/authoring/authored_section.h"

namespace CLI {
class App;
}

namespace app {

/// The command line of the authoring tool.
struct AuthorOptions {
  engine::Path textFile;
  /// All but its text.
  game::SectionOrder order;
  /// Where to write the path mesh, if anywhere.
  engine::Path objFile;
  bool play = false;
  engine::Path song;
  /// By default the offset, which makes the text's times those of the song.
  std::optional<float> songStart;
};

void AddAuthorFlags(CLI::App& commandLine, AuthorOptions& options);

/// Builds the section, says what it holds, and writes or plays it. Gives the exit status: 1 after
/// one line that says what is wrong.
int Author(AuthorOptions options);

}  // namespace app
