#pragma once

#include <filesystem>

#include "platform/render/Texture.h"

namespace tarsel {

/// Throws when the file cannot be decoded.
Bitmap DecodeImage(const std::filesystem::path& file);
/// A packaged texture's pixels, halved `shrink` times and ready for smooth sampling.
Bitmap LoadShrunk(const Texture& texture, int shrink);
bool IsOpaque(const Bitmap& bitmap);

}  // namespace tarsel
