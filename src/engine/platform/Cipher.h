#pragma once

#include <string>
#include <string_view>

// All of these work on bytes and throw std::runtime_error for input that they cannot take.
namespace engine {

/// AES-256 in electronic-codebook mode with PKCS#7 padding; the key has 32 bytes.
std::string EncryptAes(std::string_view plain, std::string_view key);
std::string DecryptAes(std::string_view cipher, std::string_view key);

/// The standard alphabet, padded, on one line. Decoding passes over white space.
std::string EncodeBase64(std::string_view bytes);
std::string DecodeBase64(std::string_view text);

}  // namespace engine
