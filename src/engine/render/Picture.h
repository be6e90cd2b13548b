#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// The unchanging source of a sprite's pixels: a drawing that can be rasterised at any size, or a bitmap.
class Picture {
public:
    explicit Picture(Bitmap bitmap);
    /// Throws `std::runtime_error` unless there is an <svg> root with a size.
    explicit Picture(std::string svg);

    /// No two pictures that differ have the same one.
    std::uint64_t Id() const { return id; }
    /// In reference pixels.
    Vec2 Size() const { return size; }
    bool IsDrawing() const { return !svg.empty(); }
    /// An attribute of the drawing's root; empty when there is none.
    std::string_view Attribute(std::string_view name) const;

    /// A drawing with colours swapped, such as "#aabbcc" for "#ddeeff". Case is ignored, and each is swapped once.
    Picture Recolored(const std::map<std::string, std::string>& swaps) const;
    Bitmap Rasterize(PixelSize pixels) const;
    /// The picture at a small fixed size, made once: for reading its grey levels.
    const Bitmap& Miniature() const;

private:
    std::uint64_t id;
    Vec2 size{0, 0};
    Bitmap bitmap;
    mutable Bitmap miniature;
    std::string svg;
    /// Where the attributes of the root tag begin and end.
    std::size_t rootBegin = 0;
    std::size_t rootEnd = 0;
};

/// The numbers in an attribute such as "0.5 0" or "12px".
std::vector<float> ParseNumbers(std::string_view text);
