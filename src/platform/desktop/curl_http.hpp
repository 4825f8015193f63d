// The HTTP interface on libcurl's multi interface.
#pragma once

#include <memory>

#include "platform/http.hpp"

namespace platform {

std::unique_ptr<http_client> open_http();

}  // namespace platform
