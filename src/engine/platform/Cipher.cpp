/*
 * Encrypts and decrypts with AES-256 and converts bytes to and from Base64, all through OpenSSL.
 * Both AES functions run through Aes and differ only in the direction. Strings serve as plain byte
 * buffers here: each is made large enough first and then cut to what was written.
 */
#include "engine/platform/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;
// Four digits carry three bytes, so a last group with a single byte has two digits and two "=".
constexpr size_t kMostPadding = 2;

// OpenSSL takes 0 for decryption and 1 for encryption, so the order of these two matters.
enum Direction { kDecrypt, kEncrypt };

const unsigned char* In(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Aes(Direction direction, std::string_view input, std::string_view key) {
  if (key.size() != kKeyBytes) throw std::runtime_error("an AES key must have 32 bytes");
  // Frees the context on every way out, including the throw below. A failed allocation is caught
  // by the first test of the chain.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32. One spare block is enough in
  // either direction.
  std::string output(input.size() + kBlockBytes, '\0');
  int body = 0, tail = 0;
  // The steps must run in this order, and the first failure skips the rest. The final call writes
  // behind the body; when decrypting, it also checks the padding and that the input was whole
  // blocks.
  const bool worked =
      context && EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, In(key), nullptr, direction) &&
      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
  if (!worked) throw std::runtime_error("the AES data is damaged, or the key is wrong");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string EncryptAes(std::string_view plain, std::string_view key) { return Aes(kEncrypt, plain, key); }

std::string DecryptAes(std::string_view cipher, std::string_view key) { return Aes(kDecrypt, cipher, key); }

std::string EncodeBase64(std::string_view bytes) {
  // The extra byte is for the zero that EVP_EncodeBlock writes at the end; the resize drops it
  // again.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });

  // OpenSSL takes "=" anywhere and drops some stray characters, so the text is checked here.
  const auto end = std::ranges::find_if_not(digits, [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
  });
  // Everything from the first character that is not a digit must be padding: "QQ==" gives 2, while
  // "Q=Q=" gives 3 and is refused.
  const size_t padding = digits.end() - end;
  if (digits.size() % 4 != 0 || padding > kMostPadding ||
      !std::all_of(end, digits.end(), [](char c) { return c == '='; })) {
    throw std::runtime_error("the text is not Base64");
  }

  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to three bytes, and cutting two
  // leaves "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
