/*
 * Decodes, encodes and reworks pictures in memory, with SDL for the file formats. Rows are stored
 * from the top while coordinates count from the bottom, and `Index` converts between the two.
 * Decoding and encoding therefore pass the pixel memory along as it is, while the picture
 * operations address it by coordinates. Cropping, resizing and extruding return new bitmaps;
 * bleeding edits in place.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, and a half rounds up
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

/// Averages pixels by their alpha, so that clear ones lend no colour.
class PixelSum {
public:
    void Add(Pixel pixel, float weight) {
        const float alpha = pixel.a * weight;
        rgb += Vec3(pixel.r, pixel.g, pixel.b) * alpha;
        alphas += alpha;
        weights += weight;
    }
    Pixel Average() const {
        // Nothing visible was added, or nothing at all; this also avoids dividing by zero.
        if (alphas <= 0) return {};
        // Opaque red and a clear pixel at weight 1 each give red 65025 / (255 * 255) = 1 and alpha
        // 255 / (2 * 255) = 0.5: still pure red, half as opaque.
        const Vec3 mean = rgb / (alphas * 255);
        return Pixel::From({mean.x, mean.y, mean.z, alphas / (weights * 255)});
    }

private:
    Vec3 rgb{0, 0, 0};
    float alphas = 0;
    float weights = 0;
};

/// How much of the pixel at `index` lies between `from` and `to`.
float Coverage(int index, float from, float to) {
    // Pixel 1 spans 1 to 2, so between 0.5 and 1.5 it counts for 0.5. The result is negative for a
    // pixel outside the range; callers must pass only those that overlap it.
    return std::min(to, index + 1.0f) - std::max(from, static_cast<float>(index));
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL takes a count below the one requested as a failed write.
    return count;
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Bitmap::Bitmap(PixelSize size, Pixel fill)
    : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    // The 1 makes SDL_image close the stream. The stream reads `bytes` in place, without a copy.
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                         SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // RGBA32 means the byte order r, g, b, a on every platform, which is the layout of `Pixel`.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Bitmap bitmap({rgba->w, rgba->h});
    // The format stays the same; this call drops any padding at the end of the surface's rows,
    // since the bitmap's rows are packed.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), rgba->w * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    if (IsEmpty()) return {};
    // The surface borrows the pixels and does not free them. The cast only satisfies SDL's
    // signature, as saving just reads.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.width, size.height, 32,
                                           size.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 leaves the stream open: it lives on the stack and has no close function to call.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a write that fails only then still shows in `good`.
    out.close();
    return out.good();
}

Bitmap Bitmap::Cropped(const Rect& area) const {
    const Rect within = area.Intersection({{0, 0}, size.ToVec2()});
    if (within.IsEmpty()) return {};
    // Edges are rounded, not the width, so areas that share an edge still meet: 1.4 to 3.6 becomes
    // 1 to 4, three pixels wide.
    const int left = RoundToInt(within.min.x);
    const int bottom = RoundToInt(within.min.y);
    Bitmap part({RoundToInt(within.Max().x) - left, RoundToInt(within.Max().y) - bottom});
    // A thin area can round to nothing, as 1.1 to 1.4 does.
    if (part.IsEmpty()) return {};
    for (int y = 0; y < part.Height(); ++y) std::copy_n(&pixels[Index(left, bottom + y)], part.Width(), &part.At(0, y));
    return part;
}

Bitmap Bitmap::Resized(PixelSize newSize) const {
    if (newSize == size) return *this;
    Bitmap resized(newSize);
    // Old pixels per new one. From width 4 to 2 the step is 2, and new pixel 1 covers 2 to 4. When
    // enlarging, the step is below 1 and a new pixel may lie within a single old one.
    const Vec2 step = size.ToVec2() / newSize.ToVec2();
    for (int y = 0; y < newSize.height; ++y) {
        for (int x = 0; x < newSize.width; ++x) {
            const Vec2 from = Vec2(x, y) * step;
            // Rounding could push the last edge past the picture, and the loops would then read
            // outside it.
            const Vec2 to = glm::min(from + step, size.ToVec2());
            PixelSum sum;
            for (int row = static_cast<int>(from.y); row < to.y; ++row) {
                for (int column = static_cast<int>(from.x); column < to.x; ++column) {
                    sum.Add(At(column, row), Coverage(column, from.x, to.x) * Coverage(row, from.y, to.y));
                }
            }
            resized.At(x, y) = sum.Average();
        }
    }
    return resized;
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger({size.width + 2, size.height + 2});
    for (int y = 0; y < larger.Height(); ++y) {
        // The rim rows fall back on the nearest real row: for height 4, row 0 reads row 0 and row
        // 5 reads row 3. The bitmap needs at least one pixel, or the bounds of `clamp` cross.
        const Pixel* row = &pixels[Index(0, std::clamp(y - 1, 0, size.height - 1))];
        larger.At(0, y) = row[0];
        std::copy_n(row, size.width, &larger.At(1, y));
        larger.At(size.width + 1, y) = row[size.width - 1];
    }
    return larger;
}

void Bitmap::BleedEdges() {
    // Only pixels on an edge of the picture have clear neighbours, and there are few of them.
    const auto bleedFrom = [this](int x, int y) {
        const Pixel source = At(x, y);
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size.height - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size.width - 1); ++column) {
                // Alpha stays 0, so a filled pixel never becomes a source and colour spreads by
                // one pixel only. Where several sources touch it, the last one visited wins.
                if (Pixel& pixel = At(column, row); pixel.a == 0) pixel = {source.r, source.g, source.b, 0};
            }
        }
    };
    for (int y = 0; y < size.height; ++y) {
        const Pixel* row = &At(0, y);
        // At the border a pixel is compared with itself, and as it is not clear there, the
        // picture's rim does not count as an edge.
        const Pixel* below = &At(0, std::max(y - 1, 0));
        const Pixel* above = &At(0, std::min(y + 1, size.height - 1));
        for (int x = 0; x < size.width; ++x) {
            if (row[x].a == 0) continue;
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, size.width - 1);
            // Only the four sides decide, but `bleedFrom` then fills clear diagonal neighbours
            // too.
            if (row[left].a == 0 || row[right].a == 0 || below[x].a == 0 || above[x].a == 0) bleedFrom(x, y);
        }
    }
}
