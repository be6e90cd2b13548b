/*
 * Ties the cross-promotion records to their stored keys and holds the rules for judging the values
 * inside them. A reply enters through `CrossPromoData::Parse`, which gives a record or nothing but
 * checks only structure, not what the strings say. Callers therefore put ids, file names and
 * addresses through `Rules` before using them as paths or links. Those functions keep no state of
 * their own; the draw advances only the generator it is given.
 */
#include "promo/crosspromo/CrossPromoData.h"

#include <algorithm>
#include <limits>

#include "device/Settings.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Json.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/object/AppState.h"
#include "engine/object/Codec.h"

namespace Marrowick::CrossPromo {

namespace {

const ContentName kIdPath{"asset", "CrossPromo/CrossPromoID"};
constexpr std::string_view kStoreSetting = "storeWebPage";

bool BeginsWith(std::string_view address, std::string_view scheme) {
    return Strings::EqualsIgnoreCase(address.substr(0, scheme.size()), scheme);
}

bool HasNoControls(std::string_view address) {
    // The unsigned type matters: where plain `char` is signed, the bytes of non-ASCII UTF-8 text
    // would be negative and count as control characters.
    return std::ranges::none_of(address, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

bool IsPlainName(std::string_view name) {
    // Both slashes are refused on every platform, and the colon rules out drive prefixes such as
    // "C:".
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

void CrossPromoID::Describe(Schema<CrossPromoID>& s) {
    s.Field("id", &CrossPromoID::id);
    s.Field("audience", &CrossPromoID::audience);
    s.Field("iosStoreId", &CrossPromoID::iosStoreId);
    s.Field("androidStoreId", &CrossPromoID::androidStoreId);
    s.Field("autoRefreshQueries", &CrossPromoID::autoRefreshQueries);
    s.Field("iosQueries", &CrossPromoID::iosQueries);
}

Ref<CrossPromoID> CrossPromoID::Load() {
    return Assets().Load<CrossPromoID>(kIdPath);
}

void CrossPromoMedia::Describe(Schema<CrossPromoMedia>& s) {
    s.Field("filename", &CrossPromoMedia::filename);
    s.Field("imageSize", &CrossPromoMedia::imageSize);
    s.Field("enabled", &CrossPromoMedia::enabled);
}

std::string_view CrossPromoMedia::ImageSizeString(ImageSize size) {
    switch (size) {
        case ImageSize::InterstitialLandscape: return SizeInterstitialLandscape;
        case ImageSize::InterstitialPortrait: return SizeInterstitialPortrait;
        case ImageSize::InlineRectangle: return SizeInlineRectangle;
        case ImageSize::Rectangle: return SizeRectangle;
        case ImageSize::Banner: return SizeBanner;
        case ImageSize::LargeBanner: return SizeLargeBanner;
        case ImageSize::Icon: return SizeIcon;
    }
    // Reached only by a number cast to the enum that matches none of its names. Without a
    // `default` above, compilers can warn when a new size lacks a case.
    return {};
}

void CrossPromoPromotedApplication::Describe(Schema<CrossPromoPromotedApplication>& s) {
    s.Field("id", &CrossPromoPromotedApplication::id);
    s.Field("name", &CrossPromoPromotedApplication::name);
    s.Field("iosStoreId", &CrossPromoPromotedApplication::iosStoreId);
    s.Field("androidStoreId", &CrossPromoPromotedApplication::androidStoreId);
    s.Field("media", &CrossPromoPromotedApplication::media);
    s.Field("weight", &CrossPromoPromotedApplication::weight);
    s.Field("impressionUrl", &CrossPromoPromotedApplication::impressionUrl);
    s.Field("clickUrl", &CrossPromoPromotedApplication::clickUrl);
}

// A `clickUrl` is returned as it came, unchecked. The package name is encoded so that it stays one
// query value: "a&b" becomes "a%26b" instead of starting a second parameter.
std::string CrossPromoPromotedApplication::GetStoreURL() const {
    if (!clickUrl.empty()) return clickUrl;
    return Service<Settings>().Text(kStoreSetting) + "?id=" + Strings::PercentEncode(androidStoreId);
}

bool CrossPromoPromotedApplication::HasMediaOfSize(CrossPromoMedia::ImageSize size) const {
    const std::string_view wanted = CrossPromoMedia::ImageSizeString(size);
    // The match is on the exact text, case included, so a size string that the service spells
    // differently is not found.
    return std::ranges::any_of(media, [&](const CrossPromoMedia& item) { return item.imageSize == wanted; });
}

void CrossPromoCurrentApplication::Describe(Schema<CrossPromoCurrentApplication>& s) {
    s.Field("id", &CrossPromoCurrentApplication::id);
    s.Field("name", &CrossPromoCurrentApplication::name);
    s.Field("iosStoreId", &CrossPromoCurrentApplication::iosStoreId);
    s.Field("androidStoreId", &CrossPromoCurrentApplication::androidStoreId);
    s.Field("spacingLength", &CrossPromoCurrentApplication::spacingLength);
    s.Field("crossSale", &CrossPromoCurrentApplication::crossSale);
}

void CrossPromoConfig::Describe(Schema<CrossPromoConfig>& s) {
    s.Field("application", &CrossPromoConfig::application);
    s.Field("cdnUrl", &CrossPromoConfig::cdnUrl);
}

void CrossPromoData::Describe(Schema<CrossPromoData>& s) {
    s.Field("data", &CrossPromoData::data);
}

// Gives one result for every kind of bad reply: text that is no JSON fails the `data` test, and a
// member of the wrong kind throws and is caught. Callers need no handler, unlike those of
// `RewardResponseParser::ParseData`.
std::optional<CrossPromoData> CrossPromoData::Parse(std::string_view text) {
    const Json json = Json::ParseOrNull(text);
    if (!json["data"].IsObject()) return std::nullopt;
    try {
        return FromJson<CrossPromoData>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void CrossPromoApplicationShort::Describe(Schema<CrossPromoApplicationShort>& s) {
    s.Field("id", &CrossPromoApplicationShort::id);
    s.Field("iosStoreId", &CrossPromoApplicationShort::iosStoreId);
    s.Field("androidStoreId", &CrossPromoApplicationShort::androidStoreId);
    s.Field("audience", &CrossPromoApplicationShort::audience);
}

void CrossPromoApplications::Describe(Schema<CrossPromoApplications>& s) {
    s.Field("applications", &CrossPromoApplications::applications);
}

void CrossPromoApplicationsData::Describe(Schema<CrossPromoApplicationsData>& s) {
    s.Field("data", &CrossPromoApplicationsData::data);
}

namespace Rules {

bool IsPlainPathComponent(std::string_view name) {
    // Both forms are tested because either may end up in a path: "%2e%2e" looks harmless as
    // written but decodes to "..", and "a%2Fb" decodes to "a/b".
    return IsPlainName(name) && IsPlainName(Strings::PercentDecode(name));
}

bool IsWebAddress(std::string_view address) {
    return (BeginsWith(address, "https://") || BeginsWith(address, "http://")) && HasNoControls(address);
}

bool IsStoreOrWebAddress(std::string_view address) {
    return IsWebAddress(address) || (BeginsWith(address, "market://") && HasNoControls(address));
}

// With "cdn/" as the base, "cdn/app/a%20b.png?v=2" gives "app/a b.png" where the separator is a
// slash. The prefix is compared as plain text, so a base without its final slash leaves a leading
// separator in the result.
std::string GetRelativePath(std::string_view relativeTo, std::string_view path) {
    if (!path.starts_with(relativeTo)) return {};
    std::string_view rest = path.substr(relativeTo.size());
    // The query and fragment are cut before decoding, so an encoded "%3F" or "%23" stays part of
    // the file name instead of ending it.
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string relative = Strings::PercentDecode(rest);
    constexpr char kSeparator = std::filesystem::path::preferred_separator;
    std::ranges::replace(relative, '/', kSeparator);
    // The braces build a string of two characters; parentheses would select the constructor that
    // takes a count and a character.
    if (relative.find(kSeparator) == std::string::npos) relative = std::string{'.', kSeparator} + relative;
    return relative;
}

std::optional<std::int64_t> ParseStamp(std::string_view text) {
    return NumberText::ParseInt64(text);
}

// Lays the weights end to end and finds where a random number falls. Weights 3, 0 and 2 total 5:
// draws 0 to 2 pick the first app, 3 and 4 the third, and the second is never picked.
std::string DrawAppId(const std::vector<const CrossPromoPromotedApplication*>& eligible, Random& random) {
    std::uint64_t total = 0;
    for (const CrossPromoPromotedApplication* app : eligible)
        total += static_cast<std::uint64_t>(std::max(0, app->weight));
    // Also guards the remainders below against division by zero.
    if (total == 0) return {};
    // Drawing below the largest multiple of the total keeps every weight's share exact.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % total;
    // On a small scale, with a largest value of 10 and a total of 4, the limit is 8: draws of 8 to
    // 10 are repeated, and 0 to 7 give each remainder exactly twice.
    std::uint64_t draw = random.Next();
    while (draw >= limit) draw = random.Next();
    draw %= total;
    for (const CrossPromoPromotedApplication* app : eligible) {
        const auto weight = static_cast<std::uint64_t>(std::max(0, app->weight));
        if (draw < weight) return app->id;
        // Makes the draw relative to the next app: with weights 3, 0 and 2, a draw of 4 becomes 1,
        // passes the zero weight unchanged and falls within the 2.
        draw -= weight;
    }
    // Only satisfies the compiler: the draw is below the total, so the loop has already returned.
    return {};
}

}  // namespace Rules

}  // namespace Marrowick::CrossPromo
