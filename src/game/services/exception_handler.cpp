/*
 * Writes logged errors to text files in the Crashlog folder and limits how many there are. OnStart
 * creates the folder and registers Handler, which drops other log types, picks a file named after
 * the current second and appends a record. Errors within one second share a file until it has
 * passed the size limit. Before a new file is started, MakeRoomForAnother deletes the oldest ones.
 */
#include "game/services/exception_handler.h"

#include <fstream>

#include "platform/services.h"

namespace game {
namespace {

using platform::LogType;

/// Null for what is not written.
const char* TypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Exception: return "Exception";
    default: return nullptr;
  }
}

/// The files' names sort by time.
void MakeRoomForAnother(const Path& folder) {
  std::set<Path> logs;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    logs.insert(entry->path());
  }
  // Stopping below the limit leaves room for the new file: with 100 present one is deleted, and
  // the new one makes it 100 again.
  while (logs.size() >= ExceptionHandler::kMostFiles) {
    DeleteFile(logs.extract(logs.begin()).value());
  }
}

}  // namespace

Path ExceptionHandler::Folder() { return platform::Services::Current().dataFolder / "Crashlog"; }

void ExceptionHandler::OnStart() {
  LogPath = Folder();
  Log::Info("init Crashlog LogPath:{}", LogPath.string());
  std::error_code ignored;
  create_directories(LogPath, ignored);
  // The path is copied into the callback, so Handler needs no access to the component.
  platform::Services::Current().crashReporter->SetLogCallback(std::bind_front(Handler, LogPath));
}

void ExceptionHandler::Handler(const Path& folder, const std::string& logString,
                               const std::string& stackTrace, LogType type) {
  if (!TypeName(type)) return;
  const DateTime now = DateTime::Now();
  const Path path =
      folder / fmt::format("{}_{:02}_{:02}-{:02}_{:02}_{:02}.txt", now.Year(), now.Month(),
                           now.Day(), now.Hour(), now.Minute(), now.Second());
  Log::Info("文件LogPath:{}", path.string());

  // A file whose size cannot be read counts as new, as happens at the first error of a second.
  std::error_code isNew;
  const uintmax_t size = file_size(path, isNew);
  if (isNew) {
    MakeRoomForAnother(folder);
  } else if (size > kMostFileBytes) {
    return;
  }
  std::ofstream(path, std::ios::app)
      << fmt::format("[time]:{}\r\n[type]:{}\r\n[exception message]:{}\r\n[stack trace]:{}\r\n",
                     now.ToString(), TypeName(type), logString, stackTrace);
}

void ExceptionHandler::OnDestory() {
  platform::Services::Current().crashReporter->SetLogCallback({});
}

}  // namespace game
