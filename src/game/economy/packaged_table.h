#pragma once

#include "game/prelude.h"

namespace game {

/// A table that ships with the game; an empty one, and an error in the log, if it cannot be read.
template <class Table>
Table PackagedTable(std::string_view fileName) {
  const auto text = ReadFile(Assets::Folder() / fileName);
  auto table = text ? Table::Parse(*text) : Failure{text.Reason()};
  if (table) return *std::move(table);
  Log::Error("{}: {}", fileName, table.Reason());
  return {};
}

}  // namespace game
