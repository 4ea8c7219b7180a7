/*
 * Runs two local servers for the cloud files: one inside the test that answers wrongly on demand,
 * and a real nginx in a child process. FaultyServer handles requests on pool threads while the
 * test changes its faults and replaced files, so both maps are read and written under one mutex.
 * Nginx is steered through its configuration and a folder of replaced files. Both constructors
 * return once their server is up.
 */
#include "support/cloud_servers.h"

#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace support {

using namespace engine;
using namespace std::chrono_literals;

namespace {

Path CloudFolder() { return Assets::Folder().parent_path() / "cloud"; }

int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which makes the system pick a free one; getsockname then tells which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* name = reinterpret_cast<sockaddr*>(&address);
  const bool found = bind(probe, name, size) == 0 && getsockname(probe, name, &size) == 0;
  close(probe);
  return found ? ntohs(address.sin_port) : 0;
}

// This is a format string, so literal braces are doubled and the two single pairs take the port
// and the cloud folder. Without daemon and master the forked process is the server itself, and
// killing it is enough. A range of "bytes=0-" is held to 16k a second, and a rate of 0 means no
// limit. Replaced files are tried before built ones.
constexpr const char* kNginxConfiguration = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
  client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp;
  uwsgi_temp_path temp; scgi_temp_path temp;
  log_format ranges '$request_method $uri $http_range $status';
  access_log access.log ranges;
  map $http_range $rate {{ default 0; bytes=0- 16k; }}
  server {{
    listen 127.0.0.1:{};
    limit_rate $rate;
    location / {{ root replaced; try_files $uri @built; }}
    location @built {{ root "{}"; }}
  }}
}}
)";

}  // namespace

std::string CloudFile(const std::string& path) { return *ReadFile(CloudFolder() / path); }

FaultyServer::FaultyServer() : server_(std::make_unique<httplib::Server>()) {
  // A request that is held keeps its thread, so there must be enough threads for others to be
  // answered meanwhile. The server takes ownership of the raw pointer.
  server_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(16).release(); };
  server_->Get(".*", std::bind_front(&FaultyServer::Answer, this));
  // Binding comes before the thread starts, so the port is known when Url is called.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(1ms);
}

FaultyServer::~FaultyServer() {
  // Set first, so that held requests let go. The thread is the last member and so is joined first,
  // before the server it uses is destroyed.
  closing_ = true;
  server_->stop();
}

std::string FaultyServer::Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

void FaultyServer::Set(const std::string& path, Fault fault) {
  const std::scoped_lock lock(mutex_);
  faults_[path] = fault;
}

void FaultyServer::Replace(const std::string& path, std::string bytes) {
  const std::scoped_lock lock(mutex_);
  replaced_[path] = std::move(bytes);
}

FaultyServer::Fault FaultyServer::FaultOf(const std::string& path) {
  const std::scoped_lock lock(mutex_);
  // A path that was never set gets the enum's zero value, None.
  return faults_[path];
}

void FaultyServer::HoldWhile(const std::string& path, Fault fault) {
  // The lock is taken afresh at each look and not held while sleeping, so Set can lift the fault
  // in between. The count lets a test see that a request has arrived and is waiting.
  ++stalled_;
  while (!closing_ && FaultOf(path) == fault) std::this_thread::sleep_for(2ms);
  --stalled_;
}

void FaultyServer::Answer(const httplib::Request& request, httplib::Response& response) {
  // Without its leading slash the path matches the keys given to Set and Replace.
  const std::string path = request.path.substr(1);
  const Fault fault = FaultOf(path);
  const bool fetched = request.method == "GET";
  Result<std::string> file = ReadFile(CloudFolder() / path);
  if (const std::scoped_lock lock(mutex_); replaced_.contains(path)) file = replaced_[path];
  // The library would otherwise serve the range by itself, and correctly.
  const auto ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});

  // Once the fault is lifted, the request goes on to an ordinary answer.
  if (fault == Fault::Silence) HoldWhile(path, fault);
  if (fetched && fault == Fault::RedirectToDisk) {
    return response.set_redirect("file://" + (CloudFolder() / path).string());
  }
  // NotFound applies to every method, but the other two errors need a GET, so a HEAD request still
  // finds the file.
  response.status = !file || fault == Fault::NotFound                ? 404
                    : fetched && fault == Fault::ServerError         ? 500
                    : fetched && fault == Fault::RangeNotSatisfiable ? 416
                                                                     : 200;
  if (response.status != 200) return response.set_content("<html>Sorry</html>", "text/html");

  std::string body = *file;
  if (!ranges.empty() && fault != Fault::IgnoredRange) {
    // Only the start of the first range is used, and the answer runs to the end of the file. With
    // WrongRange a request from byte 100 gets the bytes from 107 on, and the header says so.
    const size_t from = ranges[0].first + (fault == Fault::WrongRange ? 7 : 0);
    response.status = 206;
    response.set_header("Content-Range",
                        fmt::format("bytes {}-{}/{}", from, body.size() - 1, body.size()));
    body.erase(0, from);
  }
  // Shortened before the length is announced, so the transfer itself looks complete.
  if (fault == Fault::ShortLength) body.resize(body.size() / 2);
  // The body is captured by value because it is sent after this method has returned. The full
  // length is announced, so when half is written and false returned, the client sees a broken
  // transfer. Stall waits between the two.
  response.set_content_provider(
      body.size(), "application/octet-stream", [=, this](size_t, size_t, httplib::DataSink& sink) {
        const bool whole = fault != Fault::CutConnection && fault != Fault::Stall;
        sink.write(body.data(), whole ? body.size() : body.size() / 2);
        if (fault == Fault::Stall) HoldWhile(path, fault);
        return whole;
      });
}

Nginx::Nginx() : port_(FreePort()) {
  const std::string text = fmt::format(kNginxConfiguration, port_, CloudFolder().string());
  if (!WriteFile(folder_ / "nginx.conf", text)) throw std::runtime_error("cannot configure nginx");
  process_ = fork();
  if (process_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/usr/sbin/nginx", "nginx", "-p", folder_.Path().c_str(), "-c", "nginx.conf", "-e",
          "stderr", nullptr);
    _exit(127);
  }
  // Any answer will do, even an error status. waitpid with WNOHANG returns 0 while the child
  // lives, so a failed start ends the loop instead of hanging it.
  while (!httplib::Client(Url()).Head("/remote_config.json")) {
    if (waitpid(process_, nullptr, WNOHANG) != 0) throw std::runtime_error("nginx did not start");
    std::this_thread::sleep_for(5ms);
  }
}

Nginx::~Nginx() {
  kill(process_, SIGKILL);
  // Collects the killed child, which would otherwise remain as a zombie.
  waitpid(process_, nullptr, 0);
}

std::string Nginx::Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

void Nginx::Replace(const std::string& path, const std::string& bytes) {
  if (!WriteFile(folder_ / "replaced" / path, bytes))
    throw std::runtime_error("cannot write " + path);
}

std::string Nginx::AccessLog() const { return *ReadFile(folder_ / "access.log"); }

}  // namespace support
