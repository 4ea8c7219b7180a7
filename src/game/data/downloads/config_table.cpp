/*
 * Decides which text of a table the game uses, the copy on this machine or the cloud's. Load reads
 * a local copy first, and without a usable one it returns nothing and does not ask the cloud.
 * Otherwise it gets a download address, fetches the text, compares and checks it, and returns the
 * chosen text while a task writes a new one to disk. When the address is late, Load returns the
 * local text and SaveLate carries on in the background. Analytics events report how each attempt
 * went.
 */
#include "game/data/downloads/config_table.h"

#include "game/data/ktr_resource_manager.h"
#include "game/services/cloud_services_setup.h"
#include "game/services/push_event_button.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::Request;
using platform::Services;
using Text = std::optional<std::string>;

constexpr float kAddressSeconds = 3;
// Over two and a half hours, so in test mode the wait for an address is practically without limit.
constexpr float kTestAddressSeconds = 10000;
/// Start-up waits for a table, so a server that stalls must not hold it for good.
constexpr float kDownloadSeconds = 60;
// 8 << 20 is 8,388,608 bytes, or 8 MiB.
constexpr int64_t kMostTableBytes = 8 << 20;

Path LocalPath(const ConfigTable& table) { return KTRResourceManager::rootPath() / table.fileName; }

void Send(ConfigTable::Event event, const std::string& r, bool withLanguage = false) {
  if (!event) return;
  EventParams params{{"r", r}};
  if (withLanguage) params["lan"] = Services::Current().device->Language();
  PushEventButton::PushEvent(*event, params);
}

void ReportNoDownload(const ConfigTable::Reports& reports) {
  if (reports.outcomeOfFailures) Send(reports.outcome, "0");
}

void ReportFailure(const ConfigTable::Reports& reports, const std::string& reason,
                   bool withLanguage) {
  ReportNoDownload(reports);
  Send(reports.failure, reason, withLanguage);
}

Text ReadLocal(const ConfigTable& table) {
  std::vector<Path> copies{Assets::Folder() / table.fileName};
  if (std::error_code ignored; exists(LocalPath(table), ignored)) {
    copies.insert(copies.begin(), LocalPath(table));
  } else {
    Log::Info("path not exist:{}", LocalPath(table).string());
  }
  if (!table.standIn.empty()) copies.push_back(Assets::Folder() / table.standIn);

  for (const Path& path : copies) {
    const Result<std::string> bytes = ReadFile(path);
    // In test mode an unreadable file is passed over. Otherwise it ends the search, and the copies
    // after it are not tried. A file that can be read but fails the check leads on to the next
    // copy in both modes.
    if (!bytes && table.testMode) continue;
    if (!bytes) {
      Log::Warning("[ERROR]本地文件出现问题{}", bytes.Reason());
      return std::nullopt;
    }
    const std::string text(WithoutByteOrderMark(*bytes));
    const Result<> sound = table.check(text);
    if (sound) return text;
    Log::Warning("{} is passed over: {}", path.string(), sound.Reason());
  }
  return std::nullopt;
}

Async<Result<std::string>> Download(std::string address) {
  const auto download = Services::Current().network->Fetch(address, kMostTableBytes);
  if (!co_await download.Within(kDownloadSeconds)) co_return Failure{"下载超时"};
  if (!download.Outcome()) co_return download.Outcome();
  // The byte order mark is cut off as in ReadLocal, so that the version comparison and the check
  // see both texts in the same form.
  co_return std::string(WithoutByteOrderMark(*download.Outcome()));
}

Task Save(Path path, std::string text) {
  // The lambda holds its own copies of the path and the text, so the write does not depend on this
  // coroutine's frame.
  const Request<> written([=](std::stop_token) { return WriteFile(path, text); });
  co_await written.Wait();
  if (!written.Outcome()) Log::Warning("A table was not saved: {}", written.Outcome().Reason());
}

/// Keeps a table that came after start-up had gone on, for the next run.
Task SaveLate(ConfigTable table, Request<std::string> address) {
  co_await address.Wait();
  if (!address.Outcome()) {
    co_return ReportFailure(table.reports, table.reports.lateNoAddressText, false);
  }
  const Result<std::string> text = co_await Download(*address.Outcome());
  const Result<> sound = text ? table.check(*text) : Failure{text.Reason()};
  if (!sound) {
    co_return ReportFailure(table.reports, "超时 拉取到了下载地址但是:" + sound.Reason(), false);
  }
  co_await Save(LocalPath(table), *text);
  Send(table.reports.outcome, "2");
}

/// The cloud's text, if it comes in time, is sound and is another version than `local`.
Async<Text> FetchOtherVersion(ConfigTable table, std::string local, Component& host,
                              platform::CloudFileStore& cloud) {
  const ConfigTable::Reports& reports = table.reports;
  Request<std::string> address = cloud.DownloadAddress("Resources/" + table.fileName);
  if (!co_await address.Within(table.testMode ? kTestAddressSeconds : kAddressSeconds)) {
    Send(reports.timeOut, reports.timeOutText);
    // The pending request is handed over rather than made again, so the late task receives the
    // answer to the question already asked.
    host.StartTask(SaveLate(table, std::move(address)));
    co_return std::nullopt;
  }
  if (!address.Outcome()) {
    Send(reports.failure, "没有拉取到下载地址", true);
    ReportNoDownload(reports);
    co_return std::nullopt;
  }

  const Result<std::string> text = co_await Download(*address.Outcome());
  const bool wanted = text && IsOtherVersion(*text, table.testMode ? "" : local);
  // Three cases meet here: a failed download carries its reason on, another version has to pass
  // the check, and an unchanged one counts as sound unchecked. An unchanged table therefore also
  // reports "1", and the function returns nothing for it.
  const Result<> sound = !text ? Failure{text.Reason()} : wanted ? table.check(*text) : Result<>();
  if (!sound) {
    ReportFailure(reports, "拉取到了下载地址但是:" + sound.Reason(), true);
    co_return std::nullopt;
  }
  Send(reports.outcome, "1");
  co_return wanted ? Text(*text) : std::nullopt;
}

}  // namespace

// Compares the download's first line, newline included, with the start of the local text. The
// newline matters: "v1" would match a local "v12", while "v1\n" does not. A change below an
// identical first line goes unnoticed, so every new version needs a new first line.
bool IsOtherVersion(std::string_view downloaded, std::string_view local) {
  const size_t lineEnd = downloaded.find('\n');
  return !local.starts_with(lineEnd == downloaded.npos ? downloaded
                                                       : downloaded.substr(0, lineEnd + 1));
}

Async<Text> ConfigTable::Load(Component& host, platform::CloudFileStore* cloud) const {
  const Text local = ReadLocal(*this);
  if (!local) co_return std::nullopt;
  // A null cloud is allowed. The report then carries the setup's failure text instead of the one
  // for being offline, and the local text is used in both cases.
  if (!cloud || !Services::Current().network->Online()) {
    ReportFailure(reports, cloud ? "没网" : CloudServicesSetup::kFailedText, true);
    co_return local;
  }
  const Text other = co_await FetchOtherVersion(*this, *local, host, *cloud);
  // Saved in a task of the host, so the caller gets the text without waiting for the disk.
  if (other) host.StartTask(Save(LocalPath(*this), *other));
  co_return other ? other : local;
}

}  // namespace game
