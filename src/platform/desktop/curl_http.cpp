/*
 * Runs HTTP requests side by side on one libcurl multi handle, driven by whoever calls poll. A
 * request becomes a transfer in the running list; poll drops those whose tie has died, lets
 * libcurl work, and moves finished ones to the answered list, from which the callbacks are made.
 * libcurl keeps pointers into a transfer, so transfers live in list nodes and change lists by
 * splicing, which leaves their addresses alone.
 */
#include "platform/desktop/curl_http.hpp"

#include <algorithm>
#include <list>

#include <curl/curl.h>

namespace platform {
namespace {

constexpr std::size_t largest_body = std::size_t{32} << 20U;

/// One request, from its start to its answer.
class transfer {
public:
  transfer(CURLM* multi, const http_request& request, tie life, http_callback on_done)
      : multi_(multi), easy_(curl_easy_init()), life_(std::move(life)), on_done_(std::move(on_done)) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected down to http; one that starts on http
    // may go to either.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up a request waits, on the game's thread, for a name server that does not answer.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &transfer::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_.body);
    if (request.method == "POST") {
      // The size goes first: libcurl then copies exactly that many bytes, where it would otherwise
      // stop at the first zero byte.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.data());
    } else {
      curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    }

    // A header without a value removes the one libcurl would add itself, so a large POST does not
    // wait for a 100 Continue before it sends its body.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request.headers) {
      headers_ = curl_slist_append(headers_, std::string(name).append(": ").append(value).c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_multi_add_handle(multi_, easy_);
  }

  ~transfer() {
    // The handle leaves the multi handle before it is freed. libcurl does not copy the header
    // list, so that goes last.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  transfer(const transfer&) = delete;
  transfer& operator=(const transfer&) = delete;

  CURL* easy() const { return easy_; }
  bool is_wanted() const { return life_.alive(); }

  // A 404 is still CURLE_OK: the status says 404 and the error stays empty. When no answer came at
  // all, the status is 0.
  void conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (result != CURLE_OK) response_.error = curl_easy_strerror(result);
  }

  void deliver() const {
    if (is_wanted() && on_done_) on_done_(response_);
  }

private:
  static std::size_t receive(char* data, std::size_t /*always_one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes libcurl abort with a write error, so a body past
    // 32 MiB fails instead of being cut short.
    if (body.size() + count > largest_body) return 0;
    body.append(data, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  tie life_;
  http_callback on_done_;
  http_response response_;
};

class curl_http final : public http_client {
public:
  ~curl_http() override {
    if (!multi_) return;
    // Each transfer takes itself out of the multi handle, so both lists must be empty before that
    // is cleaned up.
    running_.clear();
    answered_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void request(http_request request, tie life, http_callback on_done) override {
    // Started on first use: a game without a server never pays for it.
    if (!multi_) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi_ = curl_multi_init();
    }
    running_.emplace_back(multi_, request, std::move(life), std::move(on_done));
  }

  // Answers still waiting for their callback count as pending; running requests whose tie has died
  // do not.
  std::size_t pending_count() const override {
    return std::ranges::count_if(running_, &transfer::is_wanted) + answered_.size();
  }

  void poll(milliseconds patience) override {
    running_.remove_if([](const transfer& each) { return !each.is_wanted(); });
    if (!running_.empty()) drive(patience);

    // One at a time, so that a callback that throws costs no other its answer.
    while (!answered_.empty()) {
      std::list<transfer> next;
      next.splice(next.end(), answered_, answered_.begin());
      next.front().deliver();
    }
  }

private:
  void drive(milliseconds patience) {
    int count = 0;
    if (patience > milliseconds::zero()) {
      curl_multi_poll(multi_, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    }
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      const auto done = std::ranges::find(running_, message->easy_handle, &transfer::easy);
      if (message->msg != CURLMSG_DONE || done == running_.end()) continue;
      done->conclude(message->data.result);
      answered_.splice(answered_.end(), running_, done);
    }
  }

  CURLM* multi_ = nullptr;
  std::list<transfer> running_;
  std::list<transfer> answered_;
};

}  // namespace

std::unique_ptr<http_client> open_http() {
  return std::make_unique<curl_http>();
}

}  // namespace platform
