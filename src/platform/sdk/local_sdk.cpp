/*
 * Writes each session start and event as one JSON line at the end of a file, through Append, which
 * opens the file when it must and swaps it out when it is full.
 */
#include "platform/sdk/local_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"

namespace platform {

using namespace engine;

// Nobody checks a key on this side of the network, and a secret has no place in the file.
void LocalSdk::Start(const std::string& /*key*/, const EventParams& details) {
  started_ = true;
  Append("sdk_start", details);
}

void LocalSdk::Send(const std::string& name, const EventParams& params) {
  Append(name, params);
  onSend(name, params);
}

void LocalSdk::Append(const std::string& name, const EventParams& params) {
  using Json = nlohmann::ordered_json;
  Json record{{"time", DateTime::Now().ToString()}, {"event", name}, {"params", Json::object()}};
  for (const auto& [key, value] : params) record["params"][key] = value;
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  // A stream that failed is opened again here, so one bad write does not end the record.
  if (!file_.is_open() || !file_) OpenFile();
  // The position counts what earlier runs left: at 262,100 bytes, a line of 60 would end past the
  // cap of 262,144, so it goes to a fresh file.
  if (int64_t{file_.tellp()} + std::ssize(line) > kMostBytes) {
    std::error_code ignored;
    rename(path_, Path(path_) += ".old", ignored);
    OpenFile();
  }
  file_ << line << std::flush;
}

void LocalSdk::OpenFile() {
  std::error_code ignored;
  create_directory(path_.parent_path(), ignored);
  file_ = std::ofstream(path_, std::ios::app | std::ios::ate);
}

}  // namespace platform
