/*
 * Builds sprites from picture files, bitmaps or other sprites. An SVG file brings its pivot and
 * borders as attributes of its root, while a variant takes over its source's picture and borders
 * in `OnLoaded`. `picture` is never null: it starts as a clear pixel and is replaced only by
 * another picture.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view kInlineFolder = "inline/";

}  // namespace

void Sprite::Describe(Schema<Sprite>& s) {
    s.Field("source", &Sprite::source).Required();
    s.Field("recolor", &Sprite::recolor);
    s.Field("pivot", &Sprite::pivot);
}

// A variant whose source is missing stays this one clear pixel.
Sprite::Sprite() : picture(std::make_shared<Picture>(Bitmap({1, 1}))) {}

std::unique_ptr<Asset> Sprite::FromFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("the file cannot be read");
    if (file.extension() != ".svg") {
        if (std::unique_ptr<Sprite> sprite = FromBytes(*bytes)) return sprite;
        throw std::runtime_error("expected a PNG or JPEG picture");
    }
    auto sprite = MakeObject<Sprite>();
    sprite->picture = std::make_shared<Picture>(std::move(*bytes));
    // Needs `picture` to be set, since it reads the root's attributes and checks the borders
    // against the size.
    sprite->ReadMetadata();
    return sprite;
}

std::unique_ptr<Sprite> Sprite::FromBitmap(Bitmap bitmap) {
    auto sprite = MakeObject<Sprite>();
    // An empty bitmap leaves the default clear pixel in place.
    if (!bitmap.IsEmpty()) sprite->picture = std::make_shared<Picture>(std::move(bitmap));
    return sprite;
}

std::unique_ptr<Sprite> Sprite::FromBytes(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

Ref<Sprite> Sprite::FindInline(std::string_view name) {
    // "12" becomes "inline/12", while "icons/star" is used as the path it is.
    const bool isNumber = name.find_first_not_of("0123456789") == name.npos;
    return Assets().Require<Sprite>(std::string(isNumber ? kInlineFolder : "").append(name));
}

void Sprite::OnLoaded() {
    // The source may be a variant whose turn has not come. Dropping the reference first ends any cycle.
    const Ref<Sprite> original = std::exchange(source, nullptr);
    // True for a sprite that is no variant and for one already resolved, so a repeated call
    // changes nothing. If A and B name each other, A resolves B first, B finds A without a source
    // and copies its clear pixel, and A then takes that from B.
    if (!original) return;
    original->OnLoaded();
    // Without swaps the two sprites share one picture, and so one id. Swaps on a bitmap source
    // throw.
    picture = recolor.empty() ? original->picture : std::make_shared<Picture>(original->picture->Recolored(recolor));
    // The variant's own pivot wins, but the borders come from the source.
    pivot = pivot.value_or(original->Pivot());
    border = original->border;
}

Vec2 Sprite::Size() const {
    return picture->Size();
}

Rect Sprite::Bounds() const {
    const Vec2 size = Size() / kPixelsPerUnit;
    // A 144 x 72 picture with a centred pivot is 2 x 1 units, with its lower left corner at (-1,
    // -0.5).
    return {-Pivot() * size, size};
}

void Sprite::ReadMetadata() {
    if (const std::string_view text = picture->Attribute("data-pivot"); !text.empty()) {
        const std::vector<float> numbers = ParseNumbers(text);
        if (numbers.size() != 2) throw std::runtime_error(R"(expected data-pivot="x y")");
        pivot = Vec2(numbers[0], numbers[1]);
    }
    if (const std::string_view text = picture->Attribute("data-slice"); !text.empty()) {
        const std::vector<float> numbers = ParseNumbers(text);
        if (numbers.size() != 4) throw std::runtime_error(R"(expected data-slice="left bottom right top")");
        border = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
        // On a picture 40 wide, borders of 25 and 20 leave -5 and are refused; 20 and 20 leave 0
        // and pass.
        const Vec2 middle = Size() - border.leftBottom - border.rightTop;
        if (middle.x < 0 || middle.y < 0) throw std::runtime_error("the borders of data-slice overlap");
    }
}
