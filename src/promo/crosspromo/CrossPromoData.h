#pragma once

// The records of the cross-promotion service: what this app is, what the service answers, and the rules that read them
// without a scene.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

class Random;

namespace Marrowick::CrossPromo {

enum class Audience { MixedAudience = 0, GeneralAudience = 1 };

/// Which app this is, for the service: "CrossPromo/CrossPromoID".
class CrossPromoID : public Asset {
public:
    static void Describe(Schema<CrossPromoID>& s);
    /// Empty when the asset is missing.
    static Ref<CrossPromoID> Load();

    std::string id;
    /// A general-audience app takes every player as an adult.
    Audience audience = Audience::MixedAudience;
    std::string iosStoreId;
    /// The key of the service's query.
    std::string androidStoreId;
    bool autoRefreshQueries = false;
    std::vector<std::string> iosQueries;
};

struct CrossPromoMedia {
    enum class ImageSize {
        InterstitialLandscape,
        InterstitialPortrait,
        InlineRectangle,
        Rectangle,
        Banner,
        LargeBanner,
        Icon
    };

    static constexpr std::string_view SizeInterstitialLandscape = "INTERSTITIAL_LANDSCAPE_2048x1536";
    static constexpr std::string_view SizeInterstitialPortrait = "INTERSTITIAL_PORTRAIT_1536x2048";
    static constexpr std::string_view SizeInlineRectangle = "INLINE_RECTANGLE_600x500";
    static constexpr std::string_view SizeRectangle = "RECTANGLE_800x800";
    static constexpr std::string_view SizeBanner = "BANNER_640x100";
    static constexpr std::string_view SizeLargeBanner = "LARGE_BANNER_640x200";
    static constexpr std::string_view SizeIcon = "ICON_128x128";

    static void Describe(Schema<CrossPromoMedia>& s);
    /// Empty for a value that is no size.
    static std::string_view ImageSizeString(ImageSize size);

    /// The file's name on the media host and on disk.
    std::string filename;
    std::string imageSize;
    bool enabled = false;
};

struct CrossPromoPromotedApplication {
    static void Describe(Schema<CrossPromoPromotedApplication>& s);

    /// `clickUrl`, else the store's web page of the package.
    std::string GetStoreURL() const;
    bool HasMediaOfSize(CrossPromoMedia::ImageSize size) const;

    std::string id;
    std::string name;
    std::string iosStoreId;
    std::string androidStoreId;
    std::vector<CrossPromoMedia> media;
    std::int32_t weight = 0;
    std::string impressionUrl;
    std::string clickUrl;
};

struct CrossPromoCurrentApplication {
    static void Describe(Schema<CrossPromoCurrentApplication>& s);

    std::string id;
    std::string name;
    std::string iosStoreId;
    std::string androidStoreId;
    /// Seconds that must pass between two shown ads; 0 for no limit.
    std::int32_t spacingLength = 0;
    std::vector<CrossPromoPromotedApplication> crossSale;
};

struct CrossPromoConfig {
    static void Describe(Schema<CrossPromoConfig>& s);

    CrossPromoCurrentApplication application;
    /// A media file's address is this, then "<app id>/<filename>".
    std::string cdnUrl;
};

struct CrossPromoData {
    static void Describe(Schema<CrossPromoData>& s);
    /// Nothing when the text is no JSON, holds a member of the wrong kind, or has no `data` object.
    static std::optional<CrossPromoData> Parse(std::string_view text);

    CrossPromoConfig data;
};

// The service's list of applications. The game reads none of it.

struct CrossPromoApplicationShort {
    static constexpr std::string_view MixedAudience = "MIXED";
    static constexpr std::string_view GeneralAudience = "GENERAL";

    static void Describe(Schema<CrossPromoApplicationShort>& s);

    std::string id;
    std::string iosStoreId;
    std::string androidStoreId;
    std::string audience;
};

struct CrossPromoApplications {
    static void Describe(Schema<CrossPromoApplications>& s);

    std::vector<CrossPromoApplicationShort> applications;
};

struct CrossPromoApplicationsData {
    static void Describe(Schema<CrossPromoApplicationsData>& s);

    CrossPromoApplications data;
};

namespace Rules {

/// Whether `name` names one file in one folder: not empty, not "." or "..", no separator or NUL, before and after
/// percent-decoding. The service's ids and file names become paths only when this holds.
bool IsPlainPathComponent(std::string_view name);
/// Web addresses only, for images and impression reports.
bool IsWebAddress(std::string_view address);
/// Web addresses and the store's own scheme, for where a tap leads.
bool IsStoreOrWebAddress(std::string_view address);
/// `path` relative to `relativeTo`, decoded, with the platform's separators; "./" before a name without one. Empty
/// when `path` does not lie under `relativeTo`.
std::string GetRelativePath(std::string_view relativeTo, std::string_view path);
/// A stored Unix time in seconds; nothing when the text is not a whole number.
std::optional<std::int64_t> ParseStamp(std::string_view text);
/// The id drawn by weight from the apps, in order, that have media of the size and are not installed: an app's chance
/// is its weight over the sum. Empty when none has a positive weight.
std::string DrawAppId(const std::vector<const CrossPromoPromotedApplication*>& eligible, Random& random);

}  // namespace Rules

}  // namespace Marrowick::CrossPromo
