#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace engine {

using Path = std::filesystem::path;

Result<std::string> ReadFile(const Path& path);

/// Writes under a temporary name and renames, so that nobody ever reads half a file. Makes the
/// folders on the way.
Result<> WriteFile(const Path& path, std::string_view bytes);

bool FileExists(const Path& path);

/// Deletes a file if it is there; never a folder.
void DeleteFile(const Path& path);

/// Whether a name from outside stays inside the folder that it is joined to.
bool IsPlainFileName(std::string_view name);

/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace engine
