/*
 * Creates sprites, which are shared handles to a Texture, from packaged PNG files or from given
 * pixels. For a file, Find reads just the size and notes from its head and remembers the sprite by
 * path, so equal paths share one texture. Generated sprites hold their pixels and can be repainted
 * through SetPixels, which gives the texture a new revision.
 */
#include "platform/render/Sprite.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace tarsel {
namespace {

int BigEndianAt(const std::string& bytes, size_t at) {
  std::uint32_t value = 0;
  // The cast keeps bytes from 0x80 up from turning negative and spoiling the higher bits. Bytes 0,
  // 0, 1, 44 give 300.
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<int>(value);
}

/// Reads the size and the packer's notes from the start of a PNG file, leaving the pixels for
/// later.
void ReadPngHead(Texture& texture) {
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  constexpr size_t kFirstChunkAt = 33;
  constexpr size_t kChunkFrame = 12;  // length, type and checksum

  // The buffer starts as zeros, so a file that cannot be opened fails the check for "PNG" too.
  std::string head(256, '\0');
  std::ifstream(texture.file, std::ios::binary).read(head.data(), std::ssize(head));
  if (head.compare(1, 3, "PNG") != 0) throw std::runtime_error(texture.path + " is no PNG file");
  texture.width = BigEndianAt(head, kWidthAt);
  texture.height = BigEndianAt(head, kHeightAt);

  // Notes count only if they directly follow the header chunk and start within these 256 bytes;
  // the first chunk of another type ends the loop.
  for (size_t at = kFirstChunkAt; at + 8 < head.size() && head.compare(at + 4, 4, "tEXt") == 0;) {
    const size_t length = BigEndianAt(head, at);
    std::istringstream note(head.substr(at + 8, length));
    std::string key;
    std::getline(note, key, '\0');
    if (key == "border") {
      Insets& border = texture.border;
      note >> border.left >> border.top >> border.right >> border.bottom;
    } else if (key == "inline") {
      InlineMetrics& metrics = texture.inlineMetrics.emplace();
      note >> metrics.offset.x >> metrics.offset.y >> metrics.height >> metrics.advance;
    }
    // A "border" note holding "4 4 4 4" is 6 + 1 + 7 = 14 bytes long, so the chunk after one at 33
    // starts at 59.
    at += length + kChunkFrame;
  }
}

}  // namespace

Sprite Sprite::Find(std::string_view path) {
  static std::map<std::string, Sprite, std::less<>> known;
  if (const auto found = known.find(path); found != known.end()) return found->second;
  const auto file = Resources::FindFile(path, ".png");
  if (!file) return {};
  Sprite sprite;
  sprite.texture_ = std::make_shared<Texture>();
  sprite.texture_->path = path;
  sprite.texture_->file = *file;
  ReadPngHead(*sprite.texture_);
  // Reached only after the head was read, so neither a missing nor a broken file is remembered,
  // and the next call tries again.
  return known.emplace(path, sprite).first->second;
}

Sprite Sprite::Load(std::string_view path) {
  Sprite sprite = Find(path);
  if (!sprite) throw std::runtime_error(fmt::format("missing sprite \"{}\"", path));
  return sprite;
}

Sprite Sprite::FromPixels(int width, int height, const std::vector<Color>& pixels, bool smooth) {
  Sprite sprite;
  sprite.texture_ = std::make_shared<Texture>();
  sprite.texture_->width = width;
  sprite.texture_->height = height;
  // The bitmap must have its size before SetPixels, which compares the pixel counts.
  sprite.texture_->generated = Bitmap(width, height);
  sprite.texture_->smooth = smooth;
  sprite.SetPixels(pixels);
  return sprite;
}

void Sprite::SetPixels(const std::vector<Color>& pixels) {
  if (!texture_ || texture_->generated.pixels.size() != pixels.size()) {
    throw std::logic_error("the pixels do not fit the sprite");
  }
  std::ranges::transform(pixels, texture_->generated.pixels.begin(), Rgba::Of);
  texture_->revision = Texture::NextRevision();
}

// Needs a generated sprite and a position inside it. Channels come back as rounded bytes: 0.5 was
// stored as 128 and reads as about 0.502.
Color Sprite::Pixel(int column, int row) const {
  const Rgba pixel = texture_->generated.At(column, row);
  const auto channel = [](std::uint8_t byte) { return static_cast<float>(byte) / 255; };
  return {channel(pixel.r), channel(pixel.g), channel(pixel.b), channel(pixel.a)};
}

std::string Sprite::Path() const { return texture_ ? texture_->path : ""; }

Vec2 Sprite::Size() const {
  if (!texture_) return {};
  return {static_cast<float>(texture_->width), static_cast<float>(texture_->height)};
}

}  // namespace tarsel
