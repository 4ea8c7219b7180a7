/*
 * Runs one request on a libcurl easy handle and streams the body to a receiver. The constructor
 * sets the options, HeadersOnly and StartAt adjust them before Run, and Run blocks its thread
 * until the transfer ends or is stopped. Meanwhile OnData passes on each block and keeps the
 * receiver's answer in `received_`, from which Run later picks the reason to report. The
 * response's details are read from the handle itself, so a receiver can already ask for them.
 */
#include "platform/cloud/curl_transfer.h"

#include <curl/curl.h>

#include "engine/base/log.h"
#include "engine/base/version.h"
#include "platform/request.h"

namespace platform {

using namespace engine;

namespace {

constexpr long kReceiveBufferBytes = 204800;
constexpr long kMostRedirects = 5;
constexpr long kRangeNotSatisfiable = 416;

/// Unlike the easy interface, this can be woken in the middle of a stall.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                                    &curl_multi_cleanup);
  // Declared after `multi` so that it is destroyed first: its destructor waits for a callback
  // under way, which therefore can't wake a freed handle.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), easy);
  int running = 1;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
         running) {
    // Waits for up to a second. A wake-up that comes just before the poll is not lost, since it
    // makes the next poll return at once.
    curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
  }
  int left = 0;
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &left);
  // No message means that the transfer did not finish, as after a stop, and that must count as an
  // error. The code is copied here because the message does not survive the removal of the handle.
  const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return code;
}

}  // namespace

void CurlTransfer::InitLibrary() {
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlTransfer::CurlTransfer(const std::string& url, const std::string& protocols)
    : easy_(curl_easy_init(), &curl_easy_cleanup) {
  CURL* easy = easy_.get();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols.c_str());
  // A transfer that starts with https can't be led down to http, and "file" is never a target,
  // even where `protocols` allows it.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                   url.starts_with("https") ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, ("Orvanta/" + AppVersion()).c_str());
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  // Keeps libcurl from using signals, which does not go with transfers on several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // An abandoned request must not wait for a name look-up that hangs.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnData);
}

void CurlTransfer::HeadersOnly() { curl_easy_setopt(easy_.get(), CURLOPT_NOBODY, 1L); }

void CurlTransfer::StartAt(int64_t offset) {
  // An open range: 100 gives "100-", from byte 100 to the end.
  curl_easy_setopt(easy_.get(), CURLOPT_RANGE, fmt::format("{}-", offset).c_str());
}

Result<> CurlTransfer::Run(std::stop_token stop, Receiver receiver) {
  // A server may take any time to answer, and the game must not stop for it.
  if (!AnswersARequest()) {
    Log::Error("A transfer was asked of the game's own thread");
    return Failure{"a transfer runs only on a request's thread"};
  }
  receiver_ = std::move(receiver);
  curl_easy_setopt(easy_.get(), CURLOPT_WRITEDATA, this);
  const CURLcode code = Perform(easy_.get(), stop);
  code_ = code;
  // The order matters. A refused body or a failing receiver also ends in curl's write error, so
  // the status and the receiver's own reason go first, being more telling.
  if (Status() >= 300) return Failure{fmt::format("HTTP {}", Status())};
  if (!received_) return received_;
  if (code != CURLE_OK) return Failure{curl_easy_strerror(code)};
  return {};
}

size_t CurlTransfer::OnData(char* data, size_t, size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  // FAILONERROR only covers 400 and above; this also keeps the body of an unfollowed 3xx from the
  // receiver.
  if (transfer.Status() >= 300) return CURL_WRITEFUNC_ERROR;
  // libcurl can call with no bytes for an empty file, and the receiver is not bothered with that.
  if (count > 0) transfer.received_ = transfer.receiver_({data, count});
  return transfer.received_ ? count : CURL_WRITEFUNC_ERROR;
}

long CurlTransfer::Status() const {
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  return status;
}

std::optional<int64_t> CurlTransfer::ContentLength() const {
  curl_off_t length = -1;
  curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length < 0) return std::nullopt;
  return length;
}

std::string CurlTransfer::Header(const char* name) const {
  curl_header* header = nullptr;
  // The -1 picks the last request, so after a redirect the header is that of the final response.
  const CURLHcode found = curl_easy_header(easy_.get(), name, 0, CURLH_HEADER, -1, &header);
  return found == CURLHE_OK ? header->value : "";
}

bool CurlTransfer::RangeRefused() const {
  // Over HTTP the status tells; for a local file, which has none, curl's own code does. That code
  // is set only when Run ends.
  return Status() == kRangeNotSatisfiable || code_ == CURLE_BAD_DOWNLOAD_RESUME;
}

}  // namespace platform
