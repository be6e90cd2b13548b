/*
 * Fetches a picture in a routine that waits for the request, and wraps the decoded picture in a
 * sprite that its ShownPicture owns.
 */
#include "promo/crosspromo/gameslist/MarrowCrossPicture.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "promo/crosspromo/CrossPromoData.h"

namespace Marrowick::CrossPromotion {

Routine DownloadPicture(std::string address, Callback<const std::optional<Bitmap>&> done) {
    std::optional<Bitmap> picture;
    if (!CrossPromo::Rules::IsWebAddress(address)) {
        Log::Warning("the picture \"{}\" is not fetched, as it is no web address", address);
    } else {
        HttpRequest sent;
        sent.url = std::move(address);
        const std::shared_ptr<const WebRequest> request = Service<HttpClient>().Send(sent);
        // The routine holds the shared request across the wait, so the reference in the condition
        // stays valid.
        co_await Until{[&] { return request->IsDone(); }};
        if (request->Succeeded()) picture = Bitmap::Decode(request->body);
    }
    // Failures come here too, so a routine that runs to its end reports exactly once.
    done(picture);
}

ShownPicture::ShownPicture() = default;
ShownPicture::~ShownPicture() = default;

void ShownPicture::Show(Image& image, Bitmap picture) {
    std::unique_ptr<Sprite> made = Sprite::FromBitmap(std::move(picture));
    image.sprite = Ref<Sprite>(made.get());
    image.SetEnabled(true);
    // Assigning destroys the former sprite, so the image must already point at the new one.
    sprite = std::move(made);
}

}  // namespace Marrowick::CrossPromotion
