/*
 * Builds a download on the virtual request, putting a file write between the answer and the
 * caller's callback.
 */
#include "platform/http.hpp"

#include "platform/files.hpp"

namespace platform {

void http_client::download(std::string url, std::filesystem::path file, tie life, http_callback on_done) {
  request({.url = std::move(url)}, std::move(life),
          [file = std::move(file), on_done = std::move(on_done)](const http_response& response) {
            // An unsuccessful response skips the write and, with no write error set, is passed on
            // unchanged.
            const auto error = response.is_success() ? write_file(file, response.body) : std::error_code();
            if (!error) return on_done(response);
            on_done({.error = "cannot store " + file.string() + ": " + error.message(),
                     .status = response.status});
          });
}

}  // namespace platform
