/*
 * Runs an HTTP server on a thread of its own and answers by the mood that the test has set. Every
 * request is recorded first, whatever the mood; in the mood "well" it goes on to the analytics
 * intake, a scripted reply or the score store. The test's thread and the server's handlers share
 * the state under one mutex. Faults found in requests are gathered and turned into test failures
 * when the state is destroyed, after the server has stopped.
 */
#include "support/maker_server.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/digest.hpp"
#include "platform/files.hpp"
#include "quorvane/core/text_utils.hpp"
#include "support/paths.hpp"

namespace support {
namespace {

using quorvane::json_value;

// Takes the prefix from the settings in the source tree, so the expected signatures follow that
// file; if it can't be read, value() throws.
std::string shared_prefix() {
  const auto settings = platform::read_file(source_dir() / "assets/quorvane/settings.jsn");
  return json_value::parse(settings.value())["signature_prefix"].text_or();
}

std::map<std::string, std::string> form_of(const std::string& body) {
  httplib::Params fields;
  httplib::detail::parse_query_text(body, fields);
  return {fields.begin(), fields.end()};
}

// The values are joined without separators, the batch's three before the record's own, so the
// order of both key lists is part of the digest.
std::string digest_of(const json_value& batch, const json_value& record) {
  std::string text;
  for (const char* key : {"aid", "did", "st"}) text += batch[key].text_or();
  for (const char* key :
       {"v", "t", "c", "m", "o", "p", "e", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8"}) {
    text += record[key].text_or();
  }
  return platform::md5(text);
}

}  // namespace

class maker_server::state {
public:
  state() {
    // A connection that is kept alive would hold stop() up.
    http_.set_keep_alive_max_count(1);
    http_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      answer(request, "", response);
    });
    // With a reader, forms of any size are let in.
    http_.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) {
      std::string body;
      // The comma expression appends the piece and then yields true, which tells the reader to go
      // on.
      read([&](const char* bytes, std::size_t count) { return body.append(bytes, count), true; });
      answer(request, body, response);
    });
    // Binding comes before the thread starts, so the port is known and the URL complete before any
    // handler reads it.
    url = "http://127.0.0.1:" + std::to_string(http_.bind_to_any_port("127.0.0.1"));
    listener_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }

  ~state() {
    // Once the listener has been joined no handler runs any more, so the faults can be read
    // without the lock.
    http_.stop();
    listener_.join();
    for (const auto& fault : faults_) ADD_FAILURE() << fault;
  }

  std::string url;
  std::mutex guard;
  std::condition_variable mood_changed;
  mood present_mood = mood::well;
  std::map<std::string, std::string> replies{{"/a/", "{}"}};
  std::map<std::string, json_value::fields> scores;
  std::vector<received_request> requests;
  json_value::list records;

private:
  void answer(const httplib::Request& request, const std::string& body, httplib::Response& response) {
    // Held for the whole answer, so requests are handled one at a time, except while one hangs.
    std::unique_lock lock(guard);
    requests.push_back({request.path, {request.headers.begin(), request.headers.end()}, body});
    switch (present_mood) {
      case mood::well: serve(request, body, response); break;
      case mood::refusing: response.status = 403; break;
      case mood::garbling:
        response.status = 203;
        response.body = "<html>\xff\xfe{\"params\":";
        break;
      case mood::hanging:
        // The wait releases the lock, which lets set_mood() in and other requests be recorded.
        // Afterwards the request gets a 500, even if the new mood is "well".
        mood_changed.wait(lock, [this] { return present_mood != mood::hanging; });
        [[fallthrough]];
      case mood::failing: response.status = 500; break;
    }
  }

  // The order of the branches decides. Analytics batches come before the signature check, as their
  // records carry digests instead. Other POSTs must pass it, while a GET goes straight to the
  // replies. A scripted reply for "/fb/" takes precedence over the score store.
  void serve(const httplib::Request& request, const std::string& body, httplib::Response& response) {
    if (request.path == "/t/" || request.path == "/t2/") {
      take_batch(json_value::parse(form_of(body)["data"]));
    } else if (request.method == "POST" &&
               request.get_header_value("X-signature") !=
                   platform::sha1(prefix_ + "\n" + url + request.path + "\n" + body)) {
      faults_.push_back("wrong signature on " + request.path);
      response.status = 401;
    } else if (replies.contains(request.path)) {
      response.body = replies[request.path];
    } else if (request.path == "/fb/") {
      response.body = use_score_store(form_of(body)).dump();
    } else {
      response.status = 404;
    }
  }

  void take_batch(const json_value& batch) {
    if (batch["events"].size() == 0) faults_.emplace_back("a batch without records");
    for (const auto& record : batch["events"].items()) {
      if (record["s"] != digest_of(batch, record)) faults_.push_back("wrong digest in " + record.dump());
      // A record with a wrong digest is kept as well, so the test can still look at it.
      records.push_back(record);
    }
  }

  json_value use_score_store(std::map<std::string, std::string> form) {
    if (form["a"] != "get") {
      int index = 0;
      // The suffixes run "", "1", "2" and so on, up to the first gap: a form with n, n1 and n3
      // stores two scores.
      for (std::string suffix; form.contains("n" + suffix); suffix = std::to_string(++index)) {
        scores[form["fbu"]][form["n" + suffix]] = form["v" + suffix];
      }
      return json_value::object();
    }

    json_value::fields by_user;
    for (const auto& user : quorvane::split(",", form["fbu"])) {
      // Unknown users are left out of the answer: asked for "best" of users 1 and 2 when just 1 is
      // known, it holds an entry for 1 alone.
      if (!scores.contains(user)) continue;
      json_value::fields wanted;
      for (const auto& name : quorvane::split(",", form["n"])) wanted[name] = scores[user][name];
      by_user[user] = json_value::object(form["n"] == "*" ? scores[user] : wanted);
    }
    return json_value::object({{"response", json_value::object(by_user)}});
  }

  const std::string prefix_ = shared_prefix();
  std::vector<std::string> faults_;
  httplib::Server http_;
  std::thread listener_;
};

std::string received_request::header(const std::string& name) const {
  // This map compares names by their exact case, although HTTP itself does not, so ask for the
  // header as it was sent.
  const auto found = headers.find(name);
  return found == headers.end() ? "" : found->second;
}

maker_server::maker_server() : state_(std::make_unique<state>()) {}

maker_server::~maker_server() {
  // Wakes requests that are still hanging; otherwise the server's stop would wait for them
  // forever.
  set_mood(mood::failing);
}

std::string maker_server::url() const {
  return state_->url;
}

void maker_server::set_mood(mood now) {
  const std::scoped_lock lock(state_->guard);
  state_->present_mood = now;
  state_->mood_changed.notify_all();
}

void maker_server::set_reply(const std::string& path, std::string body) {
  const std::scoped_lock lock(state_->guard);
  state_->replies[path] = std::move(body);
}

void maker_server::set_score(const std::string& user_id, const std::string& name, const json_value& value) {
  const std::scoped_lock lock(state_->guard);
  state_->scores[user_id][name] = value;
}

json_value maker_server::score(const std::string& user_id, const std::string& name) const {
  const std::scoped_lock lock(state_->guard);
  return state_->scores.contains(user_id) ? state_->scores[user_id][name] : json_value();
}

std::vector<received_request> maker_server::requests(const std::string& path) const {
  const std::scoped_lock lock(state_->guard);
  // A copy, since handlers may add requests as soon as the lock is released.
  auto found = state_->requests;
  std::erase_if(found, [&](const received_request& each) { return each.path != path; });
  return found;
}

json_value::list maker_server::records() const {
  const std::scoped_lock lock(state_->guard);
  return state_->records;
}

std::vector<std::string> maker_server::record_kinds() const {
  std::vector<std::string> kinds;
  // records() takes the lock itself and returns a copy, so none is taken here; the mutex is not
  // recursive.
  for (const auto& record : records()) kinds.push_back(record["e"].text_or());
  return kinds;
}

}  // namespace support
