#pragma once

// The small views of one game of the older games list: its banner, icon, name and install button, and the row that
// hands one game to all of them. Each refreshes when made and whenever its game or its target is set, and keeps what
// it shows until another game arrives. A target that the scene leaves empty is taken from the view's own object.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "promo/crosspromo/gameslist/MarrowCrossPicture.h"
#include "promo/crosspromo/gameslist/MarrowGames.h"

class Button;
class Image;
class Text;

/// What the banner and the icon share: a picture of the game in an image.
class MarrowCrossPictureView : public Component {
public:
    using MarrowGame = Marrowick::CrossPromotion::MarrowGame;

    static void Describe(Schema<MarrowCrossPictureView>& s);

    void OnCreate() override;

    const std::optional<MarrowGame>& game() const { return _game; }
    void game(std::optional<MarrowGame> value);
    Ref<Image> image();
    void image(Ref<Image> value);
    virtual void Refresh() = 0;
    /// Downloads the picture from the address, or with `isExternal` false shows the sprite at that asset path. A
    /// failed download leaves the picture as it was; a path that is no sprite shows nothing.
    void SetPicture(const std::string& path, bool isExternal);

protected:
    std::optional<MarrowGame> _game;

private:
    void Apply(const std::optional<Bitmap>& picture);

    Ref<Image> _image;
    Marrowick::CrossPromotion::ShownPicture shown;
    RoutineHandle download;
};

/// The game's banner picture.
class MarrowCrossGameBanner : public MarrowCrossPictureView {
public:
    static void Describe(Schema<MarrowCrossGameBanner>& s);
    void Refresh() override;
};

/// The game's store icon.
class MarrowCrossGameIcon : public MarrowCrossPictureView {
public:
    static void Describe(Schema<MarrowCrossGameIcon>& s);
    void Refresh() override;
};

/// The game's name, as the list writes it.
class MarrowCrossGameName : public Component {
public:
    using MarrowGame = Marrowick::CrossPromotion::MarrowGame;

    static void Describe(Schema<MarrowCrossGameName>& s);

    void OnCreate() override;

    const std::optional<MarrowGame>& game() const { return _game; }
    void game(std::optional<MarrowGame> value);
    Ref<Text> text();
    void text(Ref<Text> value);
    void Refresh();

private:
    Ref<Text> _text;
    std::optional<MarrowGame> _game;
};

/// A button that opens the game's store page.
class MarrowCrossInstallButton : public Component {
public:
    using MarrowGame = Marrowick::CrossPromotion::MarrowGame;

    static void Describe(Schema<MarrowCrossInstallButton>& s);

    void OnCreate() override;

    const std::optional<MarrowGame>& game() const { return _game; }
    void game(std::optional<MarrowGame> value);
    Ref<Button> button();
    void button(Ref<Button> value);
    /// The button then calls `InstallGame` alone, however often it is refreshed.
    void Refresh();
    /// Opens the Android store page on every platform.
    void InstallGame();

private:
    Ref<Button> _button;
    std::optional<MarrowGame> _game;
};

/// One game's row: hands its game to whichever of its parts it has, icon first.
class MarrowCrossGameObject : public Component {
public:
    using MarrowGame = Marrowick::CrossPromotion::MarrowGame;

    static void Describe(Schema<MarrowCrossGameObject>& s);

    const std::optional<MarrowGame>& game() const { return _game; }
    void game(std::optional<MarrowGame> value);

private:
    std::optional<MarrowGame> _game;
    Ref<MarrowCrossGameIcon> storeIcon;
    Ref<MarrowCrossGameName> gameName;
    Ref<MarrowCrossInstallButton> installButton;
};

/// Marks a name drawn as world text; it does nothing of its own.
class MarrowCrossGameTMName : public Component {
public:
    static void Describe(Schema<MarrowCrossGameTMName>& s);
};

/// Opens the store page of a game of the list, if it is a web or store address; never through a shell.
void OpenStorePage(const std::string& link);
