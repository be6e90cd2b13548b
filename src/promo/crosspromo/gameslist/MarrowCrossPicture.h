#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/object/Callback.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Routine.h"

class Image;
class Sprite;

namespace Marrowick::CrossPromotion {

/// Fetches a picture by GET and hands it over, or none when the address is no web address, the request fails or the
/// reply is no picture. Start it on the view that shows the picture, so that hiding the view drops the answer.
Routine DownloadPicture(std::string address, Callback<const std::optional<Bitmap>&> done);

/// A picture made at run time and the image that shows it: the image's sprite lives as long as this does.
class ShownPicture {
public:
    ShownPicture();
    ~ShownPicture();

    /// Shows the whole picture, pivot at its centre, and enables the image.
    void Show(Image& image, Bitmap picture);

private:
    std::unique_ptr<Sprite> sprite;
};

}  // namespace Marrowick::CrossPromotion
