/*
 * Carries requests over libcurl on one worker thread. start() puts a Transfer in incoming and
 * wakes the worker, which configures it and keeps it in active while curl works; finish() then
 * settles the response and deliver() runs the completion there or leaves it in ready for poll().
 * cancel() removes a ready answer itself or leaves the id for the worker, which checks when taking
 * new work and again before delivery. The mutex guards what the threads share, while active
 * belongs to the worker.
 */
#include "engine/net/curl_transport.h"

#include "engine/core/log.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng::net {
namespace {

constexpr long kMaxRedirects = 10;

std::once_flag curlInitOnce;

// A body over the limit comes out as Other here, so run() tests for that case first.
TransportError mapError(CURLcode code) {
  switch (code) {
    case CURLE_OK: return TransportError::None;
    case CURLE_COULDNT_CONNECT: return TransportError::CannotConnect;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return TransportError::CannotResolve;
    case CURLE_OPERATION_TIMEDOUT: return TransportError::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE: return TransportError::Tls;
    case CURLE_TOO_MANY_REDIRECTS: return TransportError::TooManyRedirects;
    default: return TransportError::Other;
  }
}

// One request on its way from start() to its completion. curl holds raw pointers to it and into
// its request, so it stays at one heap address while its unique_ptr is passed along.
struct Transfer {
  RequestId id = 0;
  TransportRequest request;
  CompletionFn done;
  Delivery delivery = Delivery::Poll;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  TransportResponse response;
  bool tooLarge = false;

  ~Transfer() {
    if (headerList) curl_slist_free_all(headerList);
    if (easy) curl_easy_cleanup(easy);
  }
};

// With a limit of 10 bytes and 8 held, a piece of 2 is kept, but a piece of 3 makes 11 and stops
// the transfer. curl reports that only as a write error, hence the tooLarge flag.
size_t onBody(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * n;
  if (t->response.body.size() + bytes > t->request.maxResponseBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->response.body.append(data, bytes);
  return bytes;
}

// curl passes one header line per call and expects its full size back, so a line without a colon,
// such as the blank last one, is skipped without stopping the transfer.
size_t onHeader(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string_view line(data, size * n);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    // A new status line: a redirect hop or an interim response. Keep only the last one's headers.
    t->response.headers.clear();
    auto sp1 = line.find(' ');
    auto sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    // "HTTP/1.1 404 Not Found" has spaces at 8 and 12, which leaves "Not Found". "HTTP/2 200" has
    // no second space, so the reason stays empty and finish() supplies one.
    t->response.reason = sp2 == std::string_view::npos ? std::string() : std::string(line.substr(sp2 + 1));
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    t->response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  return size * n;
}

}  // namespace

struct CurlTransport::Impl {
  CURLM* multi = nullptr;
  std::thread worker;
  std::atomic<bool> stopping{false};
  std::atomic<RequestId> nextId{1};

  std::mutex mutex;  // guards the three queues below
  std::vector<std::unique_ptr<Transfer>> incoming;
  std::unordered_set<RequestId> cancels;
  // Vectors, not deques: an empty deque still takes heap memory, and poll() runs every frame.
  std::vector<std::pair<CompletionFn, TransportResponse>> ready;
  // Holds the id of the ready entry at the same index, so the two must change together.
  std::vector<RequestId> readyIds;

  std::unordered_map<RequestId, std::unique_ptr<Transfer>> active;  // worker thread only

  Impl() {
    std::call_once(curlInitOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
    // Started last, once multi and the members that run() uses exist.
    worker = std::thread([this] { run(); });
  }

  ~Impl() {
    stopping = true;
    curl_multi_wakeup(multi);
    // Nothing locks active, so the worker must be gone before it is touched here. Easy handles
    // then leave multi before they are freed, and multi goes last.
    worker.join();
    for (auto& [id, t] : active) curl_multi_remove_handle(multi, t->easy);
    active.clear();
    curl_multi_cleanup(multi);
  }

  bool configure(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    const auto& r = t.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    // Keeps curl from using signals for timeouts, which is unsuitable with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Stops a redirect from leading to another scheme, such as file.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Zero or less leaves the time unlimited. A timeout of 0.0004 s would be cut to 0 ms, which
    // curl takes as no timeout, so 1 ms is the least passed on.
    if (r.timeoutSeconds > 0)
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(r.timeoutSeconds * 1000.0)));
    // Refused up front when the length is announced; onBody stops the rest.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");

    if (r.method == "HEAD") {
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (r.method == "GET") {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
      // Changes only the method's name: a PUT goes out as a POST under another verb, so the body
      // options below serve both.
      if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // curl does not copy this body, so it must stay unchanged until the transfer ends.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }
    // Without this curl waits for "100 Continue" on bigger bodies, a needless round trip.
    t.headerList = curl_slist_append(t.headerList, "Expect:");
    for (const auto& [k, v] : r.headers) {
      if (!isValidHeader(k, v)) {
        log::warn("Dropped invalid request header \"{}\"", k);
        continue;
      }
      // "Name;" is curl's way to send a header with an empty value.
      std::string line = v.empty() ? k + ";" : k + ": " + v;
      t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    return true;
  }

  // An HTTP failure such as 404 is still an answer: error stays None and status holds 404. Status
  // 0 means the transfer itself failed.
  void finish(std::unique_ptr<Transfer> t, TransportError error) {
    TransportResponse& resp = t->response;
    resp.error = error;
    if (error == TransportError::None) {
      long code = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
      resp.status = static_cast<int>(code);
      if (resp.reason.empty()) resp.reason = std::string(reasonPhrase(resp.status));
    } else {
      resp.status = 0;
      resp.reason.clear();
      if (error == TransportError::TooLarge) resp.body = std::string();  // the part read is no answer
    }
    // Runs on the worker, for failed requests too. If it throws, the response is still delivered,
    // as prepare left it.
    if (t->request.prepare) {
      try {
        t->request.prepare(resp);
      } catch (const std::exception& e) {
        log::error("Web request preparation threw: {}", e.what());
      }
    }
    deliver(std::move(t));
  }

  void deliver(std::unique_ptr<Transfer> t) {
    if (t->delivery == Delivery::Direct) {
      {
        std::lock_guard lock(mutex);
        // Catches a cancel that came after takeNewWork(). The lock ends before the completion
        // runs, so the completion can call start() or cancel() without deadlock.
        if (cancels.erase(t->id)) return;
      }
      runCompletion(t->done, std::move(t->response));
      return;
    }
    std::lock_guard lock(mutex);
    if (cancels.erase(t->id)) return;
    ready.emplace_back(std::move(t->done), std::move(t->response));
    readyIds.push_back(t->id);
  }

  void takeNewWork() {
    std::vector<std::unique_ptr<Transfer>> fresh;
    std::unordered_set<RequestId> dropped;
    {
      std::lock_guard lock(mutex);
      if (incoming.empty() && cancels.empty()) return;
      // Both are taken under one lock, so a request started and cancelled before the worker looked
      // is found in dropped and never reaches curl.
      fresh.swap(incoming);
      dropped.swap(cancels);
    }
    for (RequestId id : dropped) {
      if (auto it = active.find(id); it != active.end()) {
        // curl must let go of the handle before the erase frees it.
        curl_multi_remove_handle(multi, it->second->easy);
        active.erase(it);
      }
    }
    for (auto& t : fresh) {
      if (dropped.count(t->id)) continue;
      if (!configure(*t)) {
        finish(std::move(t), TransportError::Other);
        continue;
      }
      curl_multi_add_handle(multi, t->easy);
      RequestId id = t->id;
      active.emplace(id, std::move(t));
    }
  }

  void run() {
    while (!stopping) {
      takeNewWork();
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        // Read before the handle is removed, because removal makes msg invalid.
        CURLcode code = msg->data.result;
        curl_multi_remove_handle(multi, msg->easy_handle);
        auto it = active.find(raw->id);
        if (it == active.end()) continue;
        auto t = std::move(it->second);
        active.erase(it);
        TransportError err = t->tooLarge || code == CURLE_FILESIZE_EXCEEDED ? TransportError::TooLarge : mapError(code);
        if (err != TransportError::None)
          log::debug("Web request failed ({}): {}", curl_easy_strerror(code), describeRequest(t->request));
        finish(std::move(t), err);
      }
      // Sleeps until a socket needs attention, a wakeup comes or 1000 ms pass. A wakeup sent
      // before this call still ends it at once, so new work does not wait out the second.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }
};

CurlTransport::CurlTransport() : impl_(std::make_unique<Impl>()) {}
CurlTransport::~CurlTransport() = default;

RequestId CurlTransport::start(TransportRequest request, CompletionFn done, Delivery delivery) {
  auto t = std::make_unique<Transfer>();
  t->id = impl_->nextId++;
  t->request = std::move(request);
  t->done = std::move(done);
  t->delivery = delivery;
  RequestId id = t->id;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->incoming.push_back(std::move(t));
  }
  curl_multi_wakeup(impl_->multi);
  return id;
}

void CurlTransport::cancel(RequestId id) {
  {
    std::lock_guard lock(impl_->mutex);
    // Already queued for poll(): drop it here. Otherwise the worker drops it.
    for (std::size_t i = 0; i < impl_->readyIds.size(); ++i) {
      if (impl_->readyIds[i] == id) {
        impl_->readyIds.erase(impl_->readyIds.begin() + static_cast<std::ptrdiff_t>(i));
        impl_->ready.erase(impl_->ready.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
    // An id that is unknown or already finished stays only until takeNewWork() next empties the
    // set.
    impl_->cancels.insert(id);
  }
  curl_multi_wakeup(impl_->multi);
}

void CurlTransport::poll() {
  std::vector<std::pair<CompletionFn, TransportResponse>> batch;
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->ready.empty()) return;
    // Swapped out so completions run unlocked and can start requests; answers arriving meanwhile
    // wait for the next poll().
    batch.swap(impl_->ready);
    impl_->readyIds.clear();
  }
  for (auto& [done, resp] : batch) runCompletion(done, std::move(resp));
}

}  // namespace eng::net
