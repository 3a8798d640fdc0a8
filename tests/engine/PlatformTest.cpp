/*
 * Tests AES encryption, Base64, the stored device identifiers and the opening of web addresses by
 * an external program. The device tests use a temporary folder, in one as the place for data
 * directories and in the other as the whole PATH.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/Cipher.h"
#include "engine/platform/Device.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Cipher, MatchesThePublishedVectorAndPadsAWholeBlock) {
  const std::string key = DecodeBase64("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
  const std::string plain = DecodeBase64("ABEiM0RVZneImaq7zN3u/w==");
  const std::string cipher = EncryptAes(plain, key);
  // A text of exactly 16 bytes gains a full block of padding, so only the first half is compared
  // with the known result.
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(EncodeBase64(cipher.substr(0, 16)), "jqK3ylFnRb/q/EmQS0lgiQ==");
  EXPECT_EQ(DecryptAes(cipher, key), plain);

  // No data, a missing padding block and an incomplete block must each be refused.
  for (const size_t length : {0, 16, 31}) {
    EXPECT_THROW(DecryptAes(cipher.substr(0, length), key), std::runtime_error) << length;
  }
  EXPECT_THROW(EncryptAes(plain, "short"), std::runtime_error);
}

TEST(Cipher, Base64IsStrictExceptForWhiteSpace) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  EXPECT_EQ(DecodeBase64(" Zm\r\n8=\n"), "fo");
  // In turn: padding missing, too much padding, text after the padding, a character outside the
  // alphabet, and padding alone.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9-", "===="}) {
    EXPECT_THROW(DecodeBase64(text), std::runtime_error) << text;
  }
}

TEST(Device, IdentifiersLastAcrossRunsAndDamagedOnesAreReplaced) {
  const TemporaryFolder folder;
  // Each call starts and ends an application of its own, so an identifier can only be repeated by
  // way of the directory.
  const auto identifierIn = [&](const char* directory) {
    const Application application({.resources = ShippedResources(), .dataDirectory = folder / directory});
    EXPECT_NE(Device::Identifier(), Device::AdvertisingIdentifier());
    return Device::Identifier();
  };
  const std::string first = identifierIn("one");
  EXPECT_EQ(identifierIn("one"), first);
  EXPECT_NE(identifierIn("two"), first);

  WriteFile(folder / "one/device-id", "\"},{");
  EXPECT_THAT(identifierIn("one"), testing::MatchesRegex("[0-9a-f-]{36}"));
  // Nothing can be stored under a plain file, but an identifier must still be given.
  WriteFile(folder / "blocked", "a file where the directory should be");
  EXPECT_EQ(identifierIn("blocked").size(), first.size());
}

TEST(Device, OpensOnlyWebAddressesAndWithoutAShell) {
  const TemporaryFolder folder;
  // The copy is needed because setenv may invalidate what getenv returned.
  const std::string path = getenv("PATH");
  setenv("PATH", folder.Path().c_str(), 1);
  EXPECT_FALSE(Device::OpenAddress("https://example.org/")) << "there is no browser yet";

  // Renaming the finished file keeps the wait below from seeing a half-written one. mv has a full
  // path because PATH holds only this folder.
  WriteFile(folder / "xdg-open", "#!/bin/sh\necho \"$1\" > \"$0.new\"; /bin/mv \"$0.new\" \"$0.seen\"\n");
  fs::permissions(folder / "xdg-open", fs::perms::owner_all);
  for (const char* address : {"", "file:///etc/passwd", "--help", "http://a b", "https://a\n"}) {
    EXPECT_FALSE(Device::OpenAddress(address)) << address;
  }
  const bool opened = Device::OpenAddress("https://example.org/?a=$(b);c");
  // PATH is restored before the assertion, which leaves the test when it fails.
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(opened);
  for (int tries = 0; tries < 3000 && !fs::exists(folder / "xdg-open.seen"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A shell would have replaced $(b) and ended the command at the semicolon.
  EXPECT_EQ(ReadFile(folder / "xdg-open.seen"), "https://example.org/?a=$(b);c\n");
}

}  // namespace
}  // namespace engine
