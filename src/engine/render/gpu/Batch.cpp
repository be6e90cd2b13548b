/*
 * Cuts convex shapes to a stack of masks and collects what is left as indexed triangles. `Add`
 * settles the texture, `AddClipped` takes the shape through the clips from the oldest to the
 * newest, and `Emit` stores each part that comes through. Triangles wait until the texture changes
 * or `Flush` is called, so a frame runs from `Begin` to a last `Flush`, and a texture must live
 * until its triangles are drawn.
 */
#include "engine/render/gpu/Batch.h"

#include <algorithm>

namespace {

/// In pixels. A shorter edge has no direction that rounding would leave intact.
constexpr float kShortestEdge = 0.01f;

// Sums a fan of triangles around the first corner; positive when the corners run counterclockwise
// with y up. A square of side 2 gives 4 + 4 = 8.
float TwiceSignedArea(const Mask::Polygon& polygon) {
    float area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        area += Affine{polygon[i - 1] - polygon[0], polygon[i] - polygon[0]}.Determinant();
    }
    return area;
}

Rect BoundsOf(const Mask& mask) {
    std::optional<Rect> bounds;
    for (const Mask::Polygon& piece : mask.pieces) {
        for (const Vec2& point : piece) bounds = bounds.value_or(Rect{point}).Union({point});
    }
    return bounds.value_or(Rect{});
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

void Batch::Begin(PixelSize target) {
    viewport = {{0, 0}, target.ToVec2()};
    clips.clear();
    vertices.clear();
    indices.clear();
    texture = nullptr;
    drawCalls = 0;
    triangles = 0;
}

void Batch::Flush() {
    if (indices.empty()) return;
    gpu.DrawTriangles(texture, vertices, indices);
    ++drawCalls;
    triangles += static_cast<int>(indices.size() / 3);
    vertices.clear();
    indices.clear();
}

void Batch::PushClip(const Mask& mask) {
    Clip clip{.isHole = mask.isHole, .visibleArea = VisibleArea()};
    if (!mask.isHole) clip.visibleArea = clip.visibleArea.Intersection(BoundsOf(mask));
    for (const Mask::Polygon& polygon : mask.pieces) {
        if (Piece piece = EdgesOf(polygon); piece.size() >= 3) clip.pieces.push_back(std::move(piece));
    }
    clips.push_back(std::move(clip));
}

void Batch::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

void Batch::Add(const Texture* shapeTexture, std::span<const Vertex> shape) {
    // A plain shape borrows the present texture's white spot, if it has one, and so needs no draw
    // call of its own. Otherwise `Flush` must come before the switch, because it draws with the
    // old texture.
    plainUv = !shapeTexture && texture ? texture->whiteUv : std::nullopt;
    if (!plainUv && shapeTexture != texture) {
        Flush();
        texture = shapeTexture;
    }
    AddClipped(shape, 0);
}

Batch::Piece Batch::EdgesOf(const Mask::Polygon& polygon) {
    const float area = TwiceSignedArea(polygon);
    if (area == 0) return {};
    Piece edges;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 along = polygon[(i + 1) % polygon.size()] - polygon[i];
        if (glm::length(along) < kShortestEdge) continue;
        // The normal to the left points inward on a counterclockwise polygon; the sign turns it
        // for a clockwise one. It keeps the edge's length, as only the signs and ratios of depths
        // matter.
        edges.push_back({polygon[i], Vec2(-along.y, along.x) * glm::sign(area)});
    }
    return edges;
}

Batch::Shape Batch::Cut(std::span<const Vertex> shape, const Edge& edge) {
    Shape kept;
    kept.reserve(shape.size() + 1);
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vertex& from = shape[i];
        const Vertex& to = shape[(i + 1) % shape.size()];
        const float fromDepth = edge.Depth(from.position);
        const float toDepth = edge.Depth(to.position);
        if (fromDepth >= 0) kept.push_back(from);
        // Depths 3 and -1 put the new corner 3 / 4 of the way along. A corner right on the edge
        // has depth 0 and is kept once, without a twin.
        if (fromDepth * toDepth < 0) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

void Batch::AddClipped(std::span<const Vertex> shape, std::size_t depth) {
    if (shape.size() < 3) return;
    if (depth == clips.size()) return Emit(shape);
    const Clip& clip = clips[depth];
    if (clip.isHole) return AddOutside(shape, clip.pieces, depth);
    // Each piece passes on its own share, so pieces that overlapped would blend the shape twice
    // there.
    for (const Piece& piece : clip.pieces) AddInside(shape, piece, depth);
}

void Batch::AddInside(std::span<const Vertex> shape, const Piece& piece, std::size_t depth) {
    Shape rest;
    for (const Edge& edge : piece) {
        if (std::ranges::all_of(shape, [&](const Vertex& v) { return edge.Depth(v.position) >= 0; })) continue;
        rest = Cut(shape, edge);
        shape = rest;
    }
    AddClipped(shape, depth + 1);
}

void Batch::AddOutside(std::span<const Vertex> shape, std::span<const Piece> holes, std::size_t depth) {
    if (holes.empty()) return AddClipped(shape, depth + 1);
    Shape rest(shape.begin(), shape.end());
    for (const Edge& edge : holes.front()) {
        if (rest.size() < 3) return;
        // What lies beyond this edge is clear of the first hole and goes on to the others. The
        // remainder meets the next edge, and what is left after the last one lies in the hole and
        // is dropped.
        AddOutside(Cut(rest, {edge.point, -edge.inward}), holes.subspan(1), depth);
        rest = Cut(rest, edge);
    }
}

void Batch::Emit(std::span<const Vertex> shape) {
    const int first = static_cast<int>(vertices.size());
    for (const Vertex& vertex : shape) {
        const Vec2 fromTop(vertex.position.x, viewport.size.y - vertex.position.y);
        vertices.push_back({fromTop, Pixel::From(vertex.color), plainUv.value_or(vertex.uv)});
    }
    for (int last = first + 2; last < static_cast<int>(vertices.size()); ++last) {
        indices.push_back(first);
        indices.push_back(last - 1);
        indices.push_back(last);
    }
}
