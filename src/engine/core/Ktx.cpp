/*
 * Writes pictures as KTX 1.1 and reads back where their pixels lie. Both directions share the
 * identifier, the header's word order and the orientation key. ReadLayout checks the header in
 * stages and stops at the pixels without loading them, leaving that to its caller.
 */
#include "engine/core/Ktx.h"

#include <array>
#include <cstring>

#include "engine/core/Errors.h"

namespace engine::ktx {
namespace {

constexpr std::array<unsigned char, 12> kIdentifier = {0xAB, 'K',  'T',  'X',  ' ',  '1',
                                                       '1',  0xBB, '\r', '\n', 0x1A, '\n'};
// Written as a native word; on a machine of the other byte order it reads as 0x01020304.
constexpr uint32_t kEndianness = 0x04030201;
constexpr uint32_t kUnsignedByte = 0x1401, kRgba = 0x1908, kRgba8 = 0x8058;
/// The orientation key says which way the rows run.
constexpr std::string_view kOrientationKey = "KTXorientation";
constexpr std::string_view kTopFirst = "S=r,T=d";

/// The words of the header after its identifier, in their order.
struct Header {
  // Read straight from the file, so the members must stay 32-bit and in the order in which Encode
  // writes them.
  uint32_t endianness, type, typeSize, format, internalFormat, baseInternalFormat;
  uint32_t width, height, depth, arrayElements, faces, levels, keyValueBytes;
};

void Append(std::string& bytes, uint32_t word) { bytes.append(reinterpret_cast<const char*>(&word), 4); }

size_t Padded(size_t bytes) { return (bytes + 3) / 4 * 4; }

/// Whether the key and value pairs say that the top row comes first.
bool SaysTopFirst(std::string_view pairs) {
  while (pairs.size() >= 4) {
    uint32_t length = 0;
    std::memcpy(&length, pairs.data(), 4);
    // substr cuts a length that runs past the block down to what is left.
    const std::string_view pair = pairs.substr(4, length);
    const size_t end = pair.find('\0');
    if (end != std::string_view::npos && pair.substr(0, end) == kOrientationKey) {
      return pair.substr(end + 1).starts_with(kTopFirst);
    }
    // Pairs start at multiples of four bytes, so the step includes padding. The limit lets the
    // last step empty the view instead of overrunning it.
    pairs.remove_prefix(std::min(pairs.size(), 4 + Padded(length)));
  }
  return false;
}

}  // namespace

std::string Encode(const Picture& picture) {
  std::string orientation = std::string(kOrientationKey) + '\0' + std::string(kTopFirst) + '\0';
  // Key, value and their two terminators take 14 + 1 + 7 + 1 = 23 bytes, padded to 24; the length
  // word makes it 28.
  const size_t pairBytes = 4 + Padded(orientation.size());
  orientation.resize(pairBytes - 4, '\0');

  std::string bytes(kIdentifier.begin(), kIdentifier.end());
  const auto width = static_cast<uint32_t>(picture.width), height = static_cast<uint32_t>(picture.height);
  for (const uint32_t word : {kEndianness, kUnsignedByte, 1u, kRgba, kRgba8, kRgba, width, height, 0u, 0u, 1u,
                              1u, static_cast<uint32_t>(pairBytes)}) {
    Append(bytes, word);
  }
  Append(bytes, static_cast<uint32_t>(orientation.size()));
  bytes += orientation;
  Append(bytes, static_cast<uint32_t>(picture.rgba.size()));
  bytes.append(reinterpret_cast<const char*>(picture.rgba.data()), picture.rgba.size());
  return bytes;
}

Layout ReadLayout(std::istream& file, const std::string& name) {
  const auto refuse = [&](const std::string& why) { return ContentError(name + ": " + why); };
  std::array<unsigned char, kIdentifier.size()> identifier{};
  Header header{};
  file.read(reinterpret_cast<char*>(identifier.data()), identifier.size());
  file.read(reinterpret_cast<char*>(&header), sizeof header);
  // A file too short for the header fails the stream and is refused here too.
  if (!file || identifier != kIdentifier) throw refuse("not a KTX 1.1 file");
  // Must come before the other words are judged, as they would be misread in the wrong order.
  if (header.endianness != kEndianness) throw refuse("its bytes are in the wrong order");
  if (header.type != kUnsignedByte || header.format != kRgba || header.internalFormat != kRgba8) {
    throw refuse("only uncompressed eight-bit RGBA is read");
  }
  if (header.depth > 0 || header.arrayElements > 0 || header.faces != 1 || header.levels > 1) {
    throw refuse("only a flat picture of one level is read; leave the mipmaps to the game");
  }
  std::string pairs(header.keyValueBytes, '\0');
  file.read(pairs.data(), static_cast<std::streamsize>(pairs.size()));
  uint32_t imageBytes = 0;
  file.read(reinterpret_cast<char*>(&imageBytes), 4);
  if (!file) throw refuse("the file ends early");
  // Multiplied in 64 bits: in 32, a size of 65536 x 65536 would wrap to 0 bytes and match an empty
  // image.
  if (imageBytes != static_cast<uint64_t>(header.width) * header.height * 4) {
    throw refuse("its pixels do not match its size");
  }
  return {.size = {header.width, header.height}, .pixels = file.tellg(), .topFirst = SaysTopFirst(pairs)};
}

}  // namespace engine::ktx
