#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Straight (not premultiplied) colour, a byte a channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    Vec2 ToVec2() const { return {width, height}; }
    bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory. As everywhere in the engine, (0, 0) is the lower left corner.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = {});

    /// Reads the bytes of a PNG, JPEG or SVG file; nothing when they are no picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// False when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;

    PixelSize Size() const { return size; }
    int Width() const { return size.width; }
    int Height() const { return size.height; }
    bool IsEmpty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels[Index(x, y)]; }
    /// Row after row from the top, the order of picture files and textures.
    std::span<Pixel> Rows() { return pixels; }
    std::span<const Pixel> Rows() const { return pixels; }

    /// The part of `area` that lies within the bitmap.
    Bitmap Cropped(const Rect& area) const;
    /// Each new pixel is the average of those it covers.
    Bitmap Resized(PixelSize newSize) const;
    /// With a rim of one pixel that repeats the edge.
    Bitmap Extruded() const;
    /// Gives clear pixels the colour of their neighbours, so that filtering leaves no dark fringe.
    void BleedEdges();

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(size.height - 1 - y) * size.width + x; }

    PixelSize size;
    std::vector<Pixel> pixels;
};
