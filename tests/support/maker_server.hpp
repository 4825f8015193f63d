// The maker's server, on loopback: it speaks the protocol of docs/protocol.md and checks every signature and
// digest for itself. It runs on threads of its own; pair it with a rig that has `real_http`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quorvane/core/json_value.hpp"

namespace support {

struct received_request {
  std::string path;
  std::multimap<std::string, std::string> headers;
  std::string body;

  std::string header(const std::string& name) const;
};

class maker_server {
public:
  enum class mood {
    well,
    /// Status 403.
    refusing,
    /// Status 500.
    failing,
    /// A status of 2xx that is not 200, and a body that is not JSON.
    garbling,
    /// Holds each request until the mood changes, and then fails it.
    hanging,
  };

  /// A wrong signature or digest fails the test when the server goes.
  maker_server();
  ~maker_server();

  /// "http://127.0.0.1:<port>"
  std::string url() const;

  void set_mood(mood now);
  /// What a POST to "/a/" or "/r/", or a GET of any other path, is answered with.
  void set_reply(const std::string& path, std::string body);

  /// The social score store.
  void set_score(const std::string& user_id, const std::string& name, const quorvane::json_value& value);
  quorvane::json_value score(const std::string& user_id, const std::string& name) const;

  std::vector<received_request> requests(const std::string& path) const;
  /// The analytics records that it has taken, and their kinds, in the order in which they came.
  quorvane::json_value::list records() const;
  std::vector<std::string> record_kinds() const;

private:
  class state;
  std::unique_ptr<state> state_;
};

}  // namespace support
