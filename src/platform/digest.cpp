/*
 * Makes MD5 and SHA-1 digests as hexadecimal text through one OpenSSL helper, and escapes text for
 * URLs byte by byte.
 */
#include "platform/digest.hpp"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace platform {
namespace {

std::string hex_digest(const EVP_MD* kind, std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, kind, nullptr) != 1) {
    throw std::runtime_error("OpenSSL refused to make a digest");
  }
  // Only the first `length` bytes of the array belong to the digest: 16 for MD5, thus 32 digits,
  // with 10 written as 0a.
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(length), ""));
}

bool needs_no_escape(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string md5(std::string_view data) {
  return hex_digest(EVP_md5(), data);
}

std::string sha1(std::string_view data) {
  return hex_digest(EVP_sha1(), data);
}

std::string url_escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (needs_no_escape(c)) {
      escaped += c;
    } else {
      // The cast keeps a byte above 127 from counting as a negative char: é in UTF-8 gives %c3%a9.
      escaped += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace platform
