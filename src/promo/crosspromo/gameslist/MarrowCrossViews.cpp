/*
 * Shows one promoted game through small components that share a pattern: a setter stores the game
 * or the target widget and then calls `Refresh`, which does nothing while there is no game. The
 * row passes its game to the icon, name and install button through those same setters. Pictures go
 * through `SetPicture`, where a download ends later in `Apply`, while a tap on the install button
 * ends in `OpenStorePage`.
 */
#include "promo/crosspromo/gameslist/MarrowCrossViews.h"

#include "device/Links.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "promo/crosspromo/CrossPromoData.h"

// An address that fails the check is logged and dropped here, so `Links` never receives it.
void OpenStorePage(const std::string& link) {
    if (!Marrowick::CrossPromo::Rules::IsStoreOrWebAddress(link)) {
        Log::Warning("the store page \"{}\" is not opened, as it is no web or store address", link);
        return;
    }
    Service<Links>().Open(link);
}

void MarrowCrossPictureView::Describe(Schema<MarrowCrossPictureView>& s) {
    s.Field("_image", &MarrowCrossPictureView::_image);
    s.Field("_game", &MarrowCrossPictureView::_game);
}

void MarrowCrossPictureView::OnCreate() {
    Refresh();
}

void MarrowCrossPictureView::game(std::optional<MarrowGame> value) {
    _game = std::move(value);
    Refresh();
}

// The component found is kept for later calls. When none is found `_image` stays null, so the next
// call looks again.
Ref<Image> MarrowCrossPictureView::image() {
    if (!_image) _image = GetComponent<Image>();
    return _image;
}

// Setting null goes back to the view's own object, since the next call of `image()` looks the
// component up there.
void MarrowCrossPictureView::image(Ref<Image> value) {
    _image = value;
    Refresh();
}

void MarrowCrossPictureView::SetPicture(const std::string& path, bool isExternal) {
    if (isExternal) {
        // The earlier download is stopped first. Otherwise, if game A's picture arrived after game
        // B was set, it would replace B's.
        download.Stop();
        download = StartRoutine(Marrowick::CrossPromotion::DownloadPicture(
            path, {this, [this](const std::optional<Bitmap>& picture) { Apply(picture); }}));
        return;
    }
    const Ref<Image> target = image();
    if (!target) return;
    target->sprite = Assets().Load<Sprite>(path);
    // Set both ways, so that an image switched off by a path without a sprite comes back when a
    // later path loads one.
    target->SetEnabled(static_cast<bool>(target->sprite));
}

// Runs when the download ends, so the image is asked for again here: the target may have been set
// anew since the download began.
void MarrowCrossPictureView::Apply(const std::optional<Bitmap>& picture) {
    const Ref<Image> target = image();
    if (!picture || !target) return;
    shown.Show(*target, *picture);
}

void MarrowCrossGameBanner::Describe(Schema<MarrowCrossGameBanner>& s) {
    s.Extends<MarrowCrossPictureView>();
}

// Reached from the base class, through `OnCreate` and the setters of the game and the image. The
// address comes from the list's reply, hence the download and not an asset path.
void MarrowCrossGameBanner::Refresh() {
    if (!_game) return;
    SetPicture(_game->socialImage, true);
    Log::Info("Refresh");
    Log::Info("{}", _game->socialImage);
}

void MarrowCrossGameIcon::Describe(Schema<MarrowCrossGameIcon>& s) {
    s.Extends<MarrowCrossPictureView>();
}

void MarrowCrossGameIcon::Refresh() {
    if (_game) SetPicture(_game->storeIcon, true);
}

void MarrowCrossGameName::Describe(Schema<MarrowCrossGameName>& s) {
    s.Field("_text", &MarrowCrossGameName::_text);
    s.Field("_game", &MarrowCrossGameName::_game);
}

void MarrowCrossGameName::OnCreate() {
    Refresh();
}

void MarrowCrossGameName::game(std::optional<MarrowGame> value) {
    _game = std::move(value);
    Refresh();
}

Ref<Text> MarrowCrossGameName::text() {
    if (!_text) _text = GetComponent<Text>();
    return _text;
}

void MarrowCrossGameName::text(Ref<Text> value) {
    _text = value;
    Refresh();
}

// Passing no game leaves the old name on the label, because the return comes before the text is
// touched.
void MarrowCrossGameName::Refresh() {
    if (!_game) return;
    if (const Ref<Text> target = text()) target->SetText(_game->name);
}

void MarrowCrossInstallButton::Describe(Schema<MarrowCrossInstallButton>& s) {
    s.Field("_button", &MarrowCrossInstallButton::_button);
    s.Field("_game", &MarrowCrossInstallButton::_game);
    s.Action("InstallGame", &MarrowCrossInstallButton::InstallGame);
}

void MarrowCrossInstallButton::OnCreate() {
    Refresh();
}

void MarrowCrossInstallButton::game(std::optional<MarrowGame> value) {
    _game = std::move(value);
    Refresh();
}

Ref<Button> MarrowCrossInstallButton::button() {
    if (!_button) _button = GetComponent<Button>();
    return _button;
}

void MarrowCrossInstallButton::button(Ref<Button> value) {
    _button = value;
    Refresh();
}

void MarrowCrossInstallButton::Refresh() {
    if (!_game) return;
    const Ref<Button> target = button();
    if (!target) return;
    // `Refresh` runs again at each change of game or button. Without this, two games set in turn
    // would leave two listeners, and one tap would open the page twice. It also removes listeners
    // that others have added to this button.
    target->onClick.Clear();
    target->onClick.Add(this, &MarrowCrossInstallButton::InstallGame);
}

// Reads the game at the time of the tap, not when the listener was added, so the page is that of
// the game now held.
void MarrowCrossInstallButton::InstallGame() {
    if (_game) OpenStorePage(_game->androidLink);
}

void MarrowCrossGameObject::Describe(Schema<MarrowCrossGameObject>& s) {
    s.Field("_game", &MarrowCrossGameObject::_game);
    s.Field("storeIcon", &MarrowCrossGameObject::storeIcon);
    s.Field("gameName", &MarrowCrossGameObject::gameName);
    s.Field("installButton", &MarrowCrossGameObject::installButton);
}

// Only this setter passes the game on: the row has no `OnCreate` of its own, so a `_game` filled
// in from data does not reach the parts by itself. Each part gets its own copy and refreshes at
// once.
void MarrowCrossGameObject::game(std::optional<MarrowGame> value) {
    _game = std::move(value);
    if (storeIcon) storeIcon->game(_game);
    if (gameName) gameName->game(_game);
    if (installButton) installButton->game(_game);
}

// It has no field that data sets.
void MarrowCrossGameTMName::Describe(Schema<MarrowCrossGameTMName>&) {}
