/*
 * Holds a sprite's pixels as SVG text or as a bitmap, and turns either into a bitmap of a
 * requested size. The SVG constructor finds where the root tag's attributes begin and end, and
 * later steps rest on those two offsets: `Attribute` searches between them, and `Rasterize`
 * inserts a new size at the end. The stored text is not edited; `Recolored` builds a new picture
 * with its own id.
 */
#include "engine/render/Picture.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace {

constexpr std::string_view kRootTag = "<svg";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
constexpr PixelSize kMiniatureSize{160, 90};

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

std::string Lowered(std::string text) {
    // `std::tolower` is undefined for a negative `char`, hence the cast to unsigned first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc{}) numbers.push_back(number);
        // On a failed parse `next` may equal `at`, so a step of at least one character keeps the
        // loop moving: "12px" gives 12, then skips "p" and "x".
        at = std::max(next, at + 1);
    }
    return numbers;
}

// `size` is declared before `bitmap`, so it is read before `pixels` is moved from.
Picture::Picture(Bitmap pixels) : id(NextId()), size(pixels.Size().ToVec2()), bitmap(std::move(pixels)) {}

Picture::Picture(std::string text) : id(NextId()), svg(std::move(text)) {
    const std::size_t root = svg.find(kRootTag);
    // A missing tag gives npos, from which this search finds nothing either, so one check covers
    // both cases.
    rootEnd = svg.find('>', root);
    if (rootEnd == std::string::npos) throw std::runtime_error("expected an <svg> root");
    rootBegin = root + kRootTag.size();
    // In a self-closing root the slash stays outside the attributes, or `Rasterize` would insert
    // its own after it.
    if (svg[rootEnd - 1] == '/') --rootEnd;

    const std::vector<float> width = ParseNumbers(Attribute("width"));
    const std::vector<float> height = ParseNumbers(Attribute("height"));
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    if (!(size.x > 0 && size.y > 0)) throw std::runtime_error("expected a width and a height on the <svg> root");
}

std::string_view Picture::Attribute(std::string_view name) const {
    const std::string_view root = std::string_view(svg).substr(rootBegin, rootEnd - rootBegin);
    // Starts at 1 so that `root[at - 1]` exists. The space before and the "=" after keep "width"
    // from matching inside "stroke-width".
    for (std::size_t at = root.find(name, 1); at != root.npos; at = root.find(name, at + 1)) {
        const std::size_t quote = at + name.size() + 1;
        if (quote >= root.size()) break;
        if (!std::isspace(static_cast<unsigned char>(root[at - 1])) || root[quote - 1] != '=') continue;
        return root.substr(quote + 1, root.find(root[quote], quote + 1) - quote - 1);
    }
    return {};
}

Picture Picture::Recolored(const std::map<std::string, std::string>& swaps) const {
    if (!IsDrawing()) throw std::runtime_error("only an SVG picture can be recoloured");
    std::map<std::string, std::string> lowered;
    for (const auto& [from, to] : swaps) lowered[Lowered(from)] = to;

    std::string text;
    std::size_t copied = 0;
    for (std::size_t at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1)) {
        // Takes the whole run of hex digits, so a swap for "#fff" leaves "#ffffff" alone.
        // Searching the old text rather than the result lets two colours trade places.
        const std::size_t end = std::min(svg.find_first_not_of(kHexDigits, at + 1), svg.size());
        const auto swap = lowered.find(Lowered(svg.substr(at, end - at)));
        if (swap == lowered.end()) continue;
        text.append(svg, copied, at - copied).append(swap->second);
        copied = end;
    }
    return Picture(text.append(svg, copied));
}

Bitmap Picture::Rasterize(PixelSize pixels) const {
    if (!IsDrawing()) return bitmap.Resized(pixels);

    // The later of two attributes wins. Stretching to whole pixels leaves no half-covered edge to show as a seam.
    std::string sizing =
        fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.width, pixels.height);
    // Without a viewBox, a 40 x 20 drawing asked for at 80 x 40 would keep its scale; "0 0 40 20"
    // stretches it twofold.
    if (Attribute("viewBox").empty()) sizing += fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
    const std::string sized = std::string(svg).insert(rootEnd, sizing);
    std::optional<Bitmap> drawn = Bitmap::Decode(std::string_view(sized).substr(rootBegin - kRootTag.size()));
    // A drawing that fails to decode, or comes out at another size, gives a blank bitmap of the
    // requested size.
    return drawn && drawn->Size() == pixels ? std::move(*drawn) : Bitmap(pixels);
}

const Bitmap& Picture::Miniature() const {
    if (miniature.IsEmpty()) miniature = Rasterize(kMiniatureSize);
    return miniature;
}
