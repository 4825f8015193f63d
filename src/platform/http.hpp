// Asynchronous HTTP. Answers arrive on the game's thread, at the start of a frame.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.hpp"
#include "platform/lifetime.hpp"

namespace platform {

struct http_request {
  /// "GET" or "POST". A POST is form-encoded unless a header says otherwise.
  std::string method = "GET";
  /// http and https only.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /// In real time, whatever the game's clock is.
  milliseconds timeout{30'000};
};

struct http_response {
  /// Why no whole answer came; empty when one did, whatever its status.
  std::string error;
  int status = 0;
  std::string body;

  bool is_error() const { return !error.empty(); }
  bool is_success() const { return !is_error() && status >= 200 && status <= 299; }
};

using http_callback = std::function<void(const http_response&)>;

class http_client {
public:
  virtual ~http_client() = default;

  /// `on_done` never runs inside this call. When the lifetime ends the request is abandoned.
  virtual void request(http_request request, tie life, http_callback on_done) = 0;

  /// A GET whose body, when the status is 2xx, is stored whole as the file. Failing to store it is an error.
  void download(std::string url, std::filesystem::path file, tie life, http_callback on_done);

  virtual std::size_t pending_count() const = 0;
  /// Delivers the answers that have come, waiting up to `patience` for the network to stir.
  virtual void poll(milliseconds patience) = 0;
};

}  // namespace platform
