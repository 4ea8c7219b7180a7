/*
 * Answers network requests by running CurlTransfers as the work of Requests. Probe, Fetch and
 * Download each build such work from copies of the address and the protocols, and Send refuses it
 * when Reach finds no network. For a download, Stream drives the transfer and tells the sink the
 * length first, then the blocks, then the completion. Reach gives a fixed answer where one is set,
 * and otherwise looks at the machine's interfaces, about once a second at most.
 */
#include "platform/cloud/curl_network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/strings.h"
#include "platform/cloud/curl_transfer.h"

namespace platform {

using namespace engine;

namespace {

constexpr long kPartialContent = 206;
constexpr double kSecondsBetweenLooks = 1;

bool IsOnThisMachine(const std::string& url) {
  if (!IsWebAddress(url)) return true;
  const std::string authority = Split(url, "/").at(2);
  const std::string host = Split(authority, ":").front();
  // Cutting at the first colon leaves only "[" of an IPv6 host, so that one is matched on the
  // whole authority.
  return host == "localhost" || host == "127.0.0.1" || authority.starts_with("[::1]");
}

Reachability ReachOfInterfaces() {
  ifaddrs* first = nullptr;
  // A download will find out the truth.
  if (getifaddrs(&first) != 0) return Reachability::LocalArea;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);

  Reachability best = Reachability::None;
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    if (family != AF_INET && family != AF_INET6) continue;
    // Loopback runs even with no network at all, so it must not count.
    if (!(link->ifa_flags & IFF_RUNNING) || (link->ifa_flags & IFF_LOOPBACK)) continue;
    const std::string_view name = link->ifa_name;
    const bool mobile = name.starts_with("ww") || name.starts_with("rmnet");
    // Relies on the order of the enumerators: None, Carrier, LocalArea. One running LocalArea link
    // outweighs any number of mobile ones.
    best = std::max(best, mobile ? Reachability::Carrier : Reachability::LocalArea);
  }
  return best;
}

/// Tells the sink where in the file the response's body belongs.
Result<> Announce(const CurlTransfer& transfer, int64_t offset, DownloadSink& sink) {
  // A plain 200 means that the server ignored the range and sends the file from byte 0, while a
  // local file does start at `offset`.
  if (transfer.Status() != kPartialContent) {
    const bool localFile = transfer.Status() == 0;
    return sink.ReceiveContentLength(localFile ? offset : 0, transfer.ContentLength());
  }
  // "bytes 100-199/200", with "*" for a total that is not known.
  const std::vector<std::string> range = Split(transfer.Header("Content-Range"), " -/");
  const std::optional<int64_t> start = range.size() == 4 ? ParseInt64(range[1]) : std::nullopt;
  // An unreadable header leaves `start` empty, which equals neither number and is refused as well.
  // Past this check `range` is known to have four parts. A start of 0 is accepted, because the
  // sink is told where the data begins.
  if (start != offset && start != 0) {
    sink.RangeRefused();
    return Failure{"the server sent another range than was asked for"};
  }
  const std::optional<int64_t> total = ParseInt64(range[3]);
  // For "bytes 100-199/200" this announces offset 100 and a length of 200 - 100 = 100.
  return sink.ReceiveContentLength(*start, total ? *total - *start : transfer.ContentLength());
}

Result<> Stream(CurlTransfer& transfer, int64_t offset, DownloadSink& sink, std::stop_token stop) {
  bool announced = false;
  // The response's headers are known only when the first block comes, so the announcement waits
  // for it. The flag is set before the sink answers, so a refusal is not followed by a second
  // announcement.
  const auto announce = [&] {
    return std::exchange(announced, true) ? Result<>() : Announce(transfer, offset, sink);
  };
  transfer.StartAt(offset);
  Result<> outcome = transfer.Run(stop, [&](std::string_view block) {
    const Result<> ready = announce();
    return ready ? sink.ReceiveData(block) : ready;
  });
  if (transfer.RangeRefused()) sink.RangeRefused();
  // A local file that has nothing left to send gives its whole size as the length.
  const bool nothingLeft = !announced && transfer.Status() == 0;
  // An empty body brings no block, so the sink has heard no length yet and hears it here. After a
  // failed run nothing more is announced or completed.
  if (outcome) outcome = nothingLeft ? sink.ReceiveContentLength(offset, 0) : announce();
  return outcome ? sink.CompleteContent() : outcome;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

CurlNetwork::CurlNetwork(const std::string& cloudUrl)
    : protocols_(IsWebAddress(cloudUrl) ? "http,https" : "http,https,file") {
  CurlTransfer::InitLibrary();
  // A local cloud can be reached with every interface down, so they are not asked.
  if (IsOnThisMachine(cloudUrl)) fixedReach_ = Reachability::LocalArea;
}

Reachability CurlNetwork::Reach() const {
  if (fixedReach_) return *fixedReach_;
  if (!lastLook_ || clock_.Seconds() > *lastLook_ + kSecondsBetweenLooks) {
    lastLook_ = clock_.Seconds();
    lastReach_ = ReachOfInterfaces();
  }
  return lastReach_;
}

template <class T>
Request<T> CurlNetwork::Send(const std::string& url, typename Request<T>::Work work) const {
  // Being offline comes back as a failed request, so callers have one way of handling failure.
  if (!Online()) return Request<T>(Result<T>(Failure{"there is no network"}));
  return Request<T>(std::move(work), IsWebAddress(url) ? Job::Kind::Network : Job::Kind::Compute);
}

Request<std::string> CurlNetwork::Probe(const std::string& url) {
  const auto work = [url, protocols = protocols_](std::stop_token stop) -> Result<std::string> {
    CurlTransfer transfer(url, protocols);
    transfer.HeadersOnly();
    const Result<> outcome = transfer.Run(stop, [](std::string_view) { return Result<>(); });
    // These statuses say that the server does not support a request for headers alone, not that
    // the file is missing, so the address is given back.
    const bool serverOnlyGets = transfer.Status() == 405 || transfer.Status() == 501;
    if (!outcome && !serverOnlyGets) return Failure{outcome.Reason()};
    return url;
  };
  return Send<std::string>(url, work);
}

Request<std::string> CurlNetwork::Fetch(const std::string& url, int64_t maxBytes) {
  const auto work = [=, protocols = protocols_](std::stop_token stop) -> Result<std::string> {
    std::string bytes;
    const Result<> outcome =
        CurlTransfer(url, protocols).Run(stop, [&](std::string_view block) -> Result<> {
          bytes += block;
          // A file of exactly `maxBytes` passes; the block that goes beyond it ends the transfer.
          if (std::ssize(bytes) <= maxBytes) return {};
          return Failure{fmt::format("the file is larger than {} bytes", maxBytes)};
        });
    if (!outcome) return Failure{outcome.Reason()};
    return bytes;
  };
  return Send<std::string>(url, work);
}

Request<> CurlNetwork::Download(const std::string& url, int64_t offset,
                                std::shared_ptr<DownloadSink> sink) {
  // The work holds its own share of the sink, which keeps it alive until the work is gone.
  const auto work = [=, protocols = protocols_](std::stop_token stop) {
    CurlTransfer transfer(url, protocols);
    return Stream(transfer, offset, *sink, stop);
  };
  return Send<std::monostate>(url, work);
}

}  // namespace platform
