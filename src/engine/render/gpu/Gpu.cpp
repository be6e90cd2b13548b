/*
 * Creates SDL's renderer and textures, and draws lists of triangles to the window or to a bitmap.
 * The constructor finds out what the renderer can do: its texture limit, and whether it works in
 * software, in which case `DrawTriangles` splits large triangles first. `DrawToWindow` and
 * `DrawToBitmap` choose the target, clear it and then run the caller's function. That function
 * must have drawn everything by the time it returns, since the picture is shown or read back right
 * after.
 */
#include "engine/render/gpu/Gpu.h"

#include <SDL.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace {

constexpr int kTextureSideWithoutLimit = 4096;
/// In pixels. SDL's software renderer overflows on the texture coordinates of larger triangles.
constexpr float kLongestSoftwareEdge = 200;

// Call it straight after the SDL call that failed, before another one can replace the error
// message.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

int Pitch(const Bitmap& bitmap) {
    return bitmap.Width() * static_cast<int>(sizeof(Pixel));
}

/// Blending onto a clear target leaves the colours multiplied by their alpha.
void DivideByAlpha(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.Rows()) {
        // Alpha 0 would divide by zero, and alpha 255 changes nothing. Otherwise a red of 64 at
        // alpha 128 becomes 64 / 128, half of full red, and the alpha stays as it was.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const float alpha = pixel.a;
        pixel = Pixel::From({pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, alpha / 255});
    }
}

GpuVertex Midway(const GpuVertex& a, const GpuVertex& b) {
    // The sum is an `int`, so 200 + 100 does not wrap. Swapping the two ends gives the same
    // result, which neighbours rely on when they walk a shared edge in opposite directions.
    const auto mean = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x + y) / 2); };
    const Pixel color{mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b),
                      mean(a.color.a, b.color.a)};
    return {(a.position + b.position) * 0.5f, color, (a.uv + b.uv) * 0.5f};
}

/// Halves the longest edge until all are short. Neighbours split a shared edge alike, so no cracks open.
void AppendSplit(std::array<GpuVertex, 3> corners, const Rect& target, std::vector<GpuVertex>& out) {
    const auto edge = [&](int i) { return glm::distance(corners[i].position, corners[(i + 1) % 3].position); };
    const Rect bounds = Rect::FromCorners(corners[0].position, corners[1].position).Union({corners[2].position});
    // Halves that fall outside the target are dropped here too, so a huge triangle is split finely
    // only where it shows.
    if (bounds.Intersection(target).IsEmpty()) return;
    const int longest = std::ranges::max({0, 1, 2}, {}, edge);
    // An infinite edge stays infinite when halved, and the recursion would not end.
    if (!std::isfinite(edge(longest))) return;
    if (edge(longest) <= kLongestSoftwareEdge) {
        out.insert(out.end(), corners.begin(), corners.end());
        return;
    }
    // Brings the longest edge to the front without changing the winding. An edge of 500 pixels
    // becomes 250 and then 125, which is short enough.
    std::ranges::rotate(corners, corners.begin() + longest);
    const GpuVertex middle = Midway(corners[0], corners[1]);
    AppendSplit({corners[0], middle, corners[2]}, target, out);
    AppendSplit({middle, corners[1], corners[2]}, target, out);
}

}  // namespace

void Texture::Upload(int left, int top, const Bitmap& bitmap) {
    const SDL_Rect area{left, top, bitmap.Width(), bitmap.Height()};
    SDL_UpdateTexture(handle.get(), &area, bitmap.Rows().data(), Pitch(bitmap));
}

Gpu::Gpu(SDL_Window* window, bool waitForDisplay) {
    SDL_Renderer* created = SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!created) Fail("draw in the window");
    renderer.reset(created, SDL_DestroyRenderer);
    // Triangles without a texture blend by the renderer's own mode, the others by the mode of
    // their texture.
    SDL_SetRenderDrawBlendMode(created, SDL_BLENDMODE_BLEND);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(created, &info);
    largestTextureSide = std::min(info.max_texture_width, info.max_texture_height);
    // A renderer may report 0 for its largest size; taken literally, that would leave the atlas
    // pages with no area.
    if (largestTextureSide <= 0) largestTextureSide = kTextureSideWithoutLimit;
    isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Read back from the renderer, as what was asked for may not have been granted.
    waitsForDisplay = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

PixelSize Gpu::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
}

Texture Gpu::CreateTexture(PixelSize size) {
    return CreateTexture(size, SDL_TEXTUREACCESS_STATIC);
}

Texture Gpu::CreateTexture(PixelSize size, int access) {
    SDL_Texture* created = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height);
    if (!created) Fail("make a texture");
    SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
    Texture texture;
    texture.size = size;
    // Copies of a `Texture` share this handle, and the last one to go destroys the SDL texture.
    texture.handle.reset(created, SDL_DestroyTexture);
    return texture;
}

void Gpu::DrawTriangles(const Texture* texture, std::span<const GpuVertex> vertices, std::span<const int> indices) {
    std::vector<GpuVertex> split;
    if (isSoftware) {
        SDL_Rect viewport{};
        SDL_RenderGetViewport(renderer.get(), &viewport);
        for (; indices.size() >= 3; indices = indices.subspan(3)) {
            AppendSplit({vertices[indices[0]], vertices[indices[1]], vertices[indices[2]]},
                        {{0, 0}, {viewport.w, viewport.h}}, split);
        }
        // The split triangles share no corners. Without indices SDL takes the vertices in order,
        // three to a triangle.
        vertices = split;
        indices = {};
    }
    // The cast below also needs the members in SDL's order: position, colour, texture coordinates.
    // Equal sizes alone do not prove that.
    static_assert(sizeof(GpuVertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(renderer.get(), texture ? texture->handle.get() : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void Gpu::DrawToWindow(const std::function<void()>& draw) {
    SDL_SetRenderTarget(renderer.get(), nullptr);
    Clear(Pixel::From(kBlack));
    draw();
    SDL_RenderPresent(renderer.get());
}

Bitmap Gpu::DrawToBitmap(PixelSize size, const std::function<void()>& draw) {
    // Destroying the target hands the renderer back to the window.
    const Texture target = CreateTexture(size, SDL_TEXTUREACCESS_TARGET);
    if (SDL_SetRenderTarget(renderer.get(), target.handle.get()) != 0) Fail("draw to a texture");
    Clear({});
    draw();
    Bitmap bitmap(size);
    // This has to happen while the texture is still the target. No rectangle means the whole of
    // it, and any result but 0 is a failure.
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Rows().data(), Pitch(bitmap))) {
        Fail("read the picture back");
    }
    DivideByAlpha(bitmap);
    return bitmap;
}

void Gpu::Clear(Pixel color) {
    SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer.get());
}
