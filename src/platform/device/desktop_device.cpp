/*
 * Provides the desktop's side of Device, along with the language names and the desktop entry that
 * it needs. InstalledApps and CreateShortcut work on the same list of folders: the first reads
 * them all, the second writes to the front one. The entry's text comes from DesktopEntry, which
 * has the program's path escaped by QuotedArgument.
 */
#include "platform/device/desktop_device.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/window/desktop.h"
#include "platform/cloud/curl_network.h"

namespace platform {

using namespace engine;

namespace {

// Chinese is not listed, because its name depends on more than the language code.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},     {"de", "German"},     {"en", "English"}, {"es", "Spanish"},
    {"fr", "French"},     {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},     {"pt", "Portuguese"}, {"ru", "Russian"}, {"th", "Thai"},
    {"vi", "Vietnamese"},
};

/// An argument of an "Exec" line: escaped once for the command, and again for the file.
std::string QuotedArgument(std::string_view argument) {
  std::string command;
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') command += '\\';
    // A lone "%" would start a field code in an "Exec" line, so it is doubled.
    if (c == '%') command += '%';
    command += c;
  }
  // A "$" became "\$" above and becomes "\\$" here. Backslashes are doubled before newlines are
  // replaced, or the backslash of each new "\n" would be doubled too.
  return '"' + Replace(Replace(command, "\\", "\\\\"), "\n", "\\n") + '"';
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  // "zh_TW.UTF-8" gives "zh", "tw", "utf" and "8", hence ChineseTraditional; "pt_BR" gives "pt"
  // first, hence Portuguese.
  const std::vector<std::string> parts = Split(ToLower(locale), "_-.@");
  if (parts.front() == "zh") {
    const bool traditional = std::ranges::any_of(parts, [](const std::string& part) {
      return part == "tw" || part == "hk" || part == "mo" || part == "hant";
    });
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const auto& [code, name] : kLanguages) {
    if (parts.front() == code) return std::string(name);
  }
  return "Unknown";
}

Path AppIcon() { return Assets::Folder() / "sprites/logo_mark.png"; }

std::string DesktopEntry(const Path& program, const Path& icon) {
  return fmt::format(
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Orvanta\n"
      "Comment=A one-finger rhythm game\n"
      "Exec={}\n"
      "Icon={}\n"
      "Categories=Game;ArcadeGame;\n",
      QuotedArgument(program.string()), Replace(icon.string(), "\n", "\\n"));
}

std::string DesktopDevice::Id() const {
  // The system's own id is confidential, so only a digest of it is handed out.
  const Result<std::string> machine = ReadFile("/etc/machine-id");
  // The digest is 64 bits, padded to 16 hex digits; the id is empty when the file can't be read.
  return machine ? fmt::format("{:016x}", std::hash<std::string>()("orvanta" + *machine)) : "";
}

std::vector<std::string> DesktopDevice::InstalledApps() const {
  std::vector<std::string> ids;
  for (const Path& folder : applicationFolders_) {
    std::error_code error;
    // A folder that is missing or fails midway ends its own loop without an exception, and the
    // next folder is still read. An id found in two folders is listed twice.
    for (std::filesystem::directory_iterator entry(folder, error); !error && entry != end(entry);
         entry.increment(error)) {
      if (entry->path().extension() == ".desktop") ids.push_back(entry->path().stem().string());
    }
  }
  return ids;
}

bool DesktopDevice::Share(const std::string& /*title*/, const std::string& text) {
  // The clipboard holds a single text, so the title is dropped.
  return Desktop::SetClipboard(text);
}

bool DesktopDevice::OpenPage(const std::string& url) {
  // Checked first, so that an address such as "file:" never reaches the desktop's opener.
  return IsWebAddress(url) && Desktop::OpenUrl(url);
}

void DesktopDevice::CreateShortcut() {
  if (applicationFolders_.empty()) return;
  const std::string entry = DesktopEntry(ProgramFolder() / "orvanta", AppIcon());
  if (const Result<> written = WriteFile(applicationFolders_.front() / "orvanta.desktop", entry);
      !written) {
    Log::Warning("No shortcut was made: {}", written.Reason());
  }
}

void DesktopDevice::Vibrate(int milliseconds) { Desktop::Rumble(milliseconds); }

}  // namespace platform
