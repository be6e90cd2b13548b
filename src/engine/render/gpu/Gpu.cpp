#include "engine/render/gpu/Gpu.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr int kTextureSideWithoutLimit = 4096;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

int Pitch(const Bitmap& bitmap) {
    return bitmap.Width() * static_cast<int>(sizeof(Pixel));
}

/// Blending onto a clear target leaves the colours multiplied by their alpha.
void DivideByAlpha(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.Rows()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const float alpha = pixel.a;
        pixel = Pixel::From({pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, alpha / 255});
    }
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
    SDL_SetRenderDrawBlendMode(created, SDL_BLENDMODE_BLEND);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(created, &info);
    largestTextureSide = std::min(info.max_texture_width, info.max_texture_height);
    if (largestTextureSide <= 0) largestTextureSide = kTextureSideWithoutLimit;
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
    texture.handle.reset(created, SDL_DestroyTexture);
    return texture;
}

void Gpu::DrawTriangles(const Texture* texture, std::span<const GpuVertex> vertices, std::span<const int> indices) {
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
